#pragma once
#include "rtl/AnsiString.h"
#include "rtl/DateValue.h"

// What the calendar should show for a date, worked out from the engine's
// answers alone.

// The text under a day number: the lunar festival, else the solar term, else
// the public holiday, else the Gregorian festival, else the lunar day, or the
// lunar month on the first day of a lunar month.
AnsiString ExpectedLunarText(TDateTime date);

// Year, month and day as eight digits.
AnsiString ExpectedChooseDate(Word year, Word month, Word day);
