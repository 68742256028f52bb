#include "stress/CalendarModel.h"

#include <algorithm>

#include "datecn/U_DateCn.h"

CalendarModel CalendarModel::At(TDateTime date)
{
    CalendarModel model;
    DecodeDate(date, model.year, model.month, model.day);
    return model;
}

// The popups and the arrows move within the engine's years; "today" may lie
// outside them. No arrow moves the calendar against its own direction: where
// the range's bound would send it back, it stays on the month shown.
void CalendarModel::Apply(const UserEvent& event)
{
    switch (event.kind) {
    case UserEvent::PriorYear:
        if (year > FirstYear) --year;
        break;
    case UserEvent::NextYear:
        if (year < LastYear) ++year;
        break;
    case UserEvent::PriorMonth:
        if (month > 1) {
            --month;
        } else if (year > FirstYear) {
            month = 12;
            --year;
        }
        break;
    case UserEvent::NextMonth:
        if (month < 12) {
            ++month;
        } else if (year < LastYear) {
            month = 1;
            ++year;
        }
        break;
    case UserEvent::MonthItem: month = static_cast<Word>(event.month); break;
    case UserEvent::YearItem: year = static_cast<Word>(event.year); break;
    case UserEvent::CellClick:
        // A place without a day of this month selects nothing.
        if (event.cell >= FirstCell() && event.cell < FirstCell() + Length())
            day = static_cast<Word>(event.cell - FirstCell() + 1);
        break;
    case UserEvent::Today: *this = At(event.today); break;
    }
}

Word CalendarModel::ShownDay() const { return std::min<Word>(day, static_cast<Word>(Length())); }

int CalendarModel::FirstCell() const { return DayOfWeek(EncodeDate(year, month, 1)); }

int CalendarModel::Length() const { return MonthDays[IsLeapYear(year)][month - 1]; }
