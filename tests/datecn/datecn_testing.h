#pragma once
#include <gtest/gtest.h>

#include <string>

#include "datecn/U_DateCn.h"
#include "rtl/AnsiString.h"
#include "rtl/Cp950.h"
#include "rtl/DateFormat.h"
#include "rtl/DateValue.h"

// A date as the case tables write it.
struct Ymd {
    int year;
    int month;
    int day;
};

inline TDateTime ToDate(Ymd d)
{
    return EncodeDate(static_cast<Word>(d.year), static_cast<Word>(d.month), static_cast<Word>(d.day));
}

// The date for failure messages; the pattern holds no separator, so the
// process-wide settings do not change it.
inline std::string DateText(TDateTime date) { return FormatDateTime("yyyy-mm-dd", date); }

inline std::string DateText(Ymd d) { return DateText(ToDate(d)); }

inline std::string Utf8(const AnsiString& cp950) { return Cp950ToUtf8(cp950); }

inline TDateTime FirstDayOfRange() { return EncodeDate(FirstYear, 1, 1); }
inline TDateTime LastDayOfRange() { return EncodeDate(LastYear, 12, 31); }

// Visits the days from first to last while the current test has no failure:
// an ASSERT in the visit only leaves the visit, and one wrong day should print
// one message, not one for every day after it.
template <typename Visit>
void ForEachDay(TDateTime first, TDateTime last, Visit visit)
{
    for (TDateTime date = first; date <= last && !testing::Test::HasFailure(); date += 1) visit(date);
}

template <typename Visit>
void ForEachDayOfRange(Visit visit)
{
    ForEachDay(FirstDayOfRange(), LastDayOfRange(), visit);
}
