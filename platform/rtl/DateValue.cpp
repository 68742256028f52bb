#include "rtl/DateValue.h"

#include <cmath>
#include <optional>

#include "rtl/Exceptions.h"

const std::array<TDayTable, 2> MonthDays = {{
    {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31},
    {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31},
}};

namespace {

// Day 0 of the date value is 30 December 1899: the civil-day count of
// 1970-01-01 minus 25569.
constexpr long kDaysFrom1970To1899 = 25569;

// Days since 1970-01-01 of a proleptic Gregorian date (Howard Hinnant's
// days_from_civil), and back.
long DaysFromCivil(long y, unsigned m, unsigned d)
{
    y -= m <= 2;
    const long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long>(doe) - 719468;
}

void CivilFromDays(long z, long& y, unsigned& m, unsigned& d)
{
    z += 719468;
    const long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp < 10 ? mp + 3 : mp - 9;
    y = static_cast<long>(yoe) + era * 400 + (m <= 2);
}

// The date values of 1 January 0001 and 31 December 9999, the days that
// EncodeDate can make.
constexpr double kFirstDay = -693593;
constexpr double kLastDay = 2958465;

// The whole day of a date value of those years, or nothing for any other value
// (NaN and the infinities included), whose day count need not fit an integer.
std::optional<long> WholeDays(TDateTime date)
{
    const double days = std::floor(date);
    if (!(days >= kFirstDay && days <= kLastDay)) return std::nullopt;
    return static_cast<long>(days);
}

}  // namespace

bool IsLeapYear(Word year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

TDateTime EncodeDate(Word year, Word month, Word day)
{
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
        day > MonthDays[IsLeapYear(year)][month - 1]) {
        throw EConvertError("Invalid argument to date encode");
    }
    return static_cast<TDateTime>(DaysFromCivil(year, month, day) + kDaysFrom1970To1899);
}

void DecodeDate(TDateTime date, Word& year, Word& month, Word& day)
{
    const std::optional<long> days = WholeDays(date);
    if (!days) {
        year = month = day = 0;
        return;
    }
    long y = 0;
    unsigned m = 0;
    unsigned d = 0;
    CivilFromDays(*days - kDaysFrom1970To1899, y, m, d);
    year = static_cast<Word>(y);
    month = static_cast<Word>(m);
    day = static_cast<Word>(d);
}

int DayOfWeek(TDateTime date)
{
    // Day 0, 30 December 1899, was a Saturday.
    const std::optional<long> days = WholeDays(date);
    if (!days) return 0;
    return static_cast<int>(((*days + 6) % 7 + 7) % 7) + 1;
}
