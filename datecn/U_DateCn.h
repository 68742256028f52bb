#pragma once
#include <array>

#include "rtl/AnsiString.h"
#include "rtl/DateValue.h"

// The lunar calendar engine: the lunar date of a Gregorian day of 1901 to 2050
// and the texts that describe a day. Every text is code page 950; the empty
// text means that nothing falls on the date. Only the whole day of a date
// value counts.

// The years that the lunar and solar-term tables cover.
constexpr Word FirstYear = 1901;
constexpr Word LastYear = 2050;

// Lunar month names by month number; entry 0 is empty.
extern const std::array<AnsiString, 13> CnMonthNames;

// Gregorian year, month (1-12) and day of the month (1-31) of a date; 0 for a
// value that is no date (see DecodeDate), which the engine treats as lying
// outside FirstYear to LastYear.
int GetYearNum(TDateTime ADate);
int GetMonthNum(TDateTime ADate);
int GetDayNum(TDateTime ADate);
// 1 for 1 January, up to 365 or 366.
int DayOfYearNum(TDateTime ADate);

// month * 100 + day for a day of an ordinary lunar month, -(month * 100 + day)
// for a day of the leap month that follows that month, 0 outside 1901-2050.
int LunarDateCode(TDateTime ADate);
// One of CnMonthNames, or "閏" alone on every day of a leap month.
AnsiString GetCnMonthName(TDateTime ADate);
AnsiString GetCnDayName(TDateTime ADate);

// The lunar year of the date: branch and zodiac animal ("申猴"), and stem and
// branch ("丙申"). Always four bytes; outside 1901-2050 the Gregorian year is
// named, and a value that is no date names the year 0 ("申猴", "庚申").
AnsiString GetBranchAnimal(TDateTime ADate);
AnsiString GetStemBranch(TDateTime ADate);

// The solar term falling on the day, and its number 1-24 (0 for none, and for
// a month outside 1-12).
AnsiString GetSolarTerm(TDateTime ADate);
Word SolarTermIndex(Word year, Word month, Word day);

// Public holidays and Gregorian festivals on day Day of the month of ADate
// (the day of ADate itself is not looked at). LongText picks the long form of
// a text that has one. In May, a Day that the month lacks raises EConvertError.
AnsiString GetNationalHoliday(bool LongText, int Day, TDateTime ADate);
AnsiString GetGregorianFestival(bool LongText, int Day, TDateTime ADate);

// The festival of the lunar calendar on the date, "除夕" on the last day of the
// lunar year.
AnsiString GetLunarFestival(TDateTime ADate);

// The western star sign of day Day of the month of ADate; EConvertError when
// the month lacks that day, and for a value that is no date, which has no
// month.
AnsiString GetStarSignOfDay(int Day, TDateTime ADate);
// The western star sign of the date; the empty text for a value that is no date.
AnsiString GetStarSign(TDateTime ADate);
