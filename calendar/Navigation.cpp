#include "calendar/F_Calendar.h"
#include "datecn/U_DateCn.h"
#include "rtl/Clock.h"
#include "rtl/IntText.h"

namespace {

// The arrows read the shown number back from its caption; a caption that is
// not a number leaves the calendar as it is.
bool ReadCaption(TLabel* label, Word& value)
{
    try {
        value = static_cast<Word>(StrToInt(label->Caption()));
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace

void Tframe_Calendar::Redraw() { ShowCalendar(SafeEncodeDate(CurYear, CurMonth, CurDay)); }

// At the ends of the range a month arrow stays on the month shown rather than
// wrapping the other way round the year.
void Tframe_Calendar::btn_PriorMonthClick(TObject*)
{
    Word month = 0;
    if (!ReadCaption(lbl_ChooseMonth, month)) return;
    if (month <= 1 && CurYear <= FirstYear) {
        CurMonth = month;
    } else if (--month < 1) {
        CurMonth = 12;
        --CurYear;
    } else {
        CurMonth = month;
    }
    Redraw();
}

void Tframe_Calendar::btn_NextMonthClick(TObject*)
{
    Word month = 0;
    if (!ReadCaption(lbl_ChooseMonth, month)) return;
    if (month >= 12 && CurYear >= LastYear) {
        CurMonth = month;
    } else if (++month > 12) {
        CurMonth = 1;
        ++CurYear;
    } else {
        CurMonth = month;
    }
    Redraw();
}

// A year arrow never jumps into the range against its direction: from a year
// already at or past the end it moves toward (a clock set outside the range),
// it stays put.
void Tframe_Calendar::btn_PriorYearClick(TObject*)
{
    if (!ReadCaption(lbl_ChooseYear, CurYear)) return;
    if (CurYear > FirstYear) --CurYear;
    Redraw();
}

void Tframe_Calendar::btn_NextYearClick(TObject*)
{
    if (!ReadCaption(lbl_ChooseYear, CurYear)) return;
    if (CurYear < LastYear) ++CurYear;
    Redraw();
}

void Tframe_Calendar::MenuMonth_1Click(TObject* Sender)
{
    CurMonth = static_cast<Word>(ObjectAs<TMenuItem>(Sender)->Tag());
    Redraw();
}

void Tframe_Calendar::MenuYearClick(TObject* Sender)
{
    CurYear = static_cast<Word>(ObjectAs<TMenuItem>(Sender)->Tag());
    Redraw();
}

void Tframe_Calendar::lbl_TodayClick(TObject*)
{
    const TDateTime today = Date();
    DecodeDate(today, CurYear, CurMonth, CurDay);
    ShowCalendar(today);
}
