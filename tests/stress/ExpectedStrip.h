#pragma once
#include "rtl/AnsiString.h"
#include "rtl/DateValue.h"

// The two lines of the information strip for a date, built from the lunar
// date code and the solar-term number alone (both checked day by day against
// reference calendars) with the run's own names and rules, not from the
// engine's texts that the window puts together.

// Stem "/" branch " 農:" lunar month and day.
AnsiString ExpectedLunarDateLine(TDateTime date);
// The solar term, the lunar festival and the long Gregorian festival.
AnsiString ExpectedAnnotations(TDateTime date);
