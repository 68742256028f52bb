#pragma once
#include <gtest/gtest.h>

#include <QPoint>
#include <optional>
#include <ostream>
#include <string>

#include "app/Unit1.h"
#include "rtl/DateValue.h"
#include "support/FreshApplication.h"
#include "support/PinnedToday.h"

// What the window shows of the chosen day, in UTF-8, with the variables
// behind it.
struct ShownDay {
    Word year = 0;
    Word month = 0;
    Word day = 0;
    std::string headerYear;
    std::string headerMonth;
    std::string headerDay;
    std::string star;
    std::string lunarLine;
    std::string annotations;
    std::string chooseDate;
    QPoint box;

    bool operator==(const ShownDay&) const = default;
};
void PrintTo(const ShownDay& shown, std::ostream* out);

// The program's window, opened with the clock reading a given day, and real
// mouse input on it.
class CalendarWindow : public testing::Test {
public:
    ~CalendarWindow() override;

    // Creates the form as the program does and shows it; a window already
    // open is closed first.
    void Open(Word year, Word month, Word day);

    TForm1& Form() const { return *form_; }
    Tframe_Calendar& Frame() const { return *form_->fram_Calendar; }

    void Click(QPoint position, TMouseButton button = mbLeft) const;
    // Right-clicks the number that opens the popup, then chooses the item.
    void ChooseFromPopup(QPoint number, TPopupMenu& popup, TMenuItem& item) const;
    // The cell of that day in the month on screen.
    int CellOf(Word day) const;
    ShownDay Shown() const;

private:
    void Close();

    FreshApplication application_;
    std::optional<PinnedToday> today_;
    TForm1* form_ = nullptr;
};

// Names a case of a table after its row.
struct RowName {
    template <class Info>
    std::string operator()(const Info& info) const
    {
        return info.param.name;
    }
};

// The day as the chosen-date text writes it.
std::string Digits(Word year, Word month, Word day);
