#pragma once
#include "rtl/DateValue.h"
#include "stress/UserEvent.h"

// Where the calendar should be after each event: the year and month on show
// and the chosen day of the month, kept across months.
struct CalendarModel {
    Word year = 0;
    Word month = 0;
    Word day = 0;

    static CalendarModel At(TDateTime date);

    void Apply(const UserEvent& event);

    // The chosen day as shown: the kept day, or the month's last day.
    Word ShownDay() const;
    // The cell of the month's first day, 1 (Sunday) to 7 (Saturday).
    int FirstCell() const;
    int Length() const;
};
