#pragma once
#include <random>
#include <string>

#include "rtl/DateValue.h"
#include "vcl/Events.h"

// One thing a user does to the calendar window.
struct UserEvent {
    enum Kind { PriorYear, NextYear, PriorMonth, NextMonth, MonthItem, YearItem, CellClick, Today };

    Kind kind = PriorYear;
    int month = 0;        // MonthItem: 1 to 12
    int year = 0;         // YearItem: FirstYear to LastYear
    int cell = 0;         // CellClick: 1 to 37, shown or not
    bool onLunar = false; // CellClick: the lunar label's place rather than the day number's
    TMouseButton button = mbLeft;  // CellClick: any of the three
    TDateTime today = 0;  // Today: the clock at the click

    std::string Describe() const;
};

// A clock anywhere from 1895 to 2060, beyond the range at both ends.
TDateTime RandomClock(std::mt19937& random);

// Events drawn by weight: mostly arrows and cell clicks, the popups and "today"
// often enough to jump across and out of the range.
UserEvent RandomEvent(std::mt19937& random);
