#pragma once
#include "rtl/DateValue.h"

// Today's local date as a whole day.
TDateTime Date();

// Tests pin "today" to a fixed date; UseSystemClock undoes it.
void SetFixedToday(TDateTime today);
void UseSystemClock();
