#pragma once
#include "rtl/Clock.h"
#include "rtl/DateValue.h"

// "Today" is the given date while this lives.
class PinnedToday {
public:
    explicit PinnedToday(TDateTime today) { SetFixedToday(today); }
    ~PinnedToday() { UseSystemClock(); }
    PinnedToday(const PinnedToday&) = delete;
    PinnedToday& operator=(const PinnedToday&) = delete;
};
