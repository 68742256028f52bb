#pragma once
#include <array>
#include <cstdint>

using Word = std::uint16_t;

// Days since 30 December 1899; the fraction is the time of day.
using TDateTime = double;

using TDayTable = std::array<Word, 12>;

// Month lengths: MonthDays[IsLeapYear(y)][m - 1].
extern const std::array<TDayTable, 2> MonthDays;

bool IsLeapYear(Word year);

// Raises EConvertError "Invalid argument to date encode" for a date that does
// not exist (year outside 1..9999, month outside 1..12, day outside the month).
TDateTime EncodeDate(Word year, Word month, Word day);

// The whole-day part of the date; the time of day is ignored. A value that is
// not a number or lies outside the years 1 to 9999 decodes as 0, 0, 0.
void DecodeDate(TDateTime date, Word& year, Word& month, Word& day);

// 1 = Sunday ... 7 = Saturday; 0 for a value that DecodeDate gives as 0, 0, 0.
int DayOfWeek(TDateTime date);
