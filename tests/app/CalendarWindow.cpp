/*
 * Drives the program's real form for the tests: it pins the clock, creates and shows the form,
 * sends it mouse input and reads back what it displays. Open has to come first, as the other calls
 * go through form_, which is null before it and after Close. Shown mixes the program's global date
 * variables with the frame's captions, turned from code page 950 into UTF-8, so one comparison
 * covers both.
 */
#include "CalendarWindow.h"

#include <cstdio>
#include <utility>

#include "rtl/Cp950.h"
#include "rtl/IntText.h"
#include "support/MenuInput.h"
#include "support/WindowInput.h"

void PrintTo(const ShownDay& shown, std::ostream* out)
{
    *out << "{Cur " << shown.year << "-" << shown.month << "-" << shown.day << "; header " << shown.headerYear << "/"
         << shown.headerMonth << "/" << shown.headerDay << "; star " << shown.star << "; lunar " << shown.lunarLine
         << "; annotations " << shown.annotations << "; ChooseDate " << shown.chooseDate << "; box (" << shown.box.x()
         << ", " << shown.box.y() << ")}";
}

// Runs before the members are destroyed, so the form goes while application_ still stands.
CalendarWindow::~CalendarWindow() { Close(); }

void CalendarWindow::Open(Word year, Word month, Word day)
{
    Close();
    // The clock is pinned before the form is created, so that the form starts on the given day.
    today_.emplace(EncodeDate(year, month, day));
    Application->CreateForm(Form1);
    form_ = Form1;
    ShowAndWait(*form_);
}

void CalendarWindow::Close()
{
    // The form is deleted before the clock is released, and Form1 is cleared so that it does not
    // dangle. With no form open this deletes null, which does nothing.
    delete std::exchange(form_, nullptr);
    Form1 = nullptr;
    today_.reset();
}

void CalendarWindow::Click(QPoint position, TMouseButton button) const { ClickAt(*form_, position, button); }

void CalendarWindow::ChooseFromPopup(QPoint number, TPopupMenu& popup, TMenuItem& item) const
{
    Click(number, mbRight);
    ChooseMenuItem(popup, item);
    ProcessEvents();
}

int CalendarWindow::CellOf(Word day) const
{
    const Word year = static_cast<Word>(StrToInt(Frame().lbl_ChooseYear->Caption()));
    const Word month = static_cast<Word>(StrToInt(Frame().lbl_ChooseMonth->Caption()));
    // DayOfWeek counts from Sunday as 1, and cell 1 is the first Sunday column. 8 February 2016:
    // the 1st is a Monday, 2, so 2 + 8 - 1 = cell 9.
    return DayOfWeek(EncodeDate(year, month, 1)) + day - 1;
}

ShownDay CalendarWindow::Shown() const
{
    const Tframe_Calendar& frame = Frame();
    return {CurYear,
            CurMonth,
            CurDay,
            Cp950ToUtf8(frame.lbl_ChooseYear->Caption()),
            Cp950ToUtf8(frame.lbl_ChooseMonth->Caption()),
            Cp950ToUtf8(frame.lbl_ChooseDay->Caption()),
            Cp950ToUtf8(frame.lbl_Star->Caption()),
            Cp950ToUtf8(frame.lbl_ChnDateShow->Caption()),
            Cp950ToUtf8(frame.lbl_Vaction->Caption()),
            frame.ChooseDate,
            QPoint(frame.Choose_Box->Left(), frame.Choose_Box->Top())};
}

std::string Digits(Word year, Word month, Word day)
{
    // Three 16-bit numbers take at most five digits each, so 15 characters and the terminator fit.
    char text[16];
    std::snprintf(text, sizeof text, "%04u%02u%02u", unsigned{year}, unsigned{month}, unsigned{day});
    return text;
}
