/*
 * Checks the date value, a count of days from 30 December 1899 with the time of day as its
 * fraction. Known dates go through EncodeDate, DecodeDate and DayOfWeek, and 251 years are decoded
 * and encoded back day by day. What has no date is answered with an exception when encoding and
 * with zeros when decoding.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "rtl/DateValue.h"
#include "rtl/Exceptions.h"

namespace {

struct DateCase {
    Word year, month, day;
    double value;
    int weekday;  // 1 = Sunday
};

TEST(DateValue, EncodesDecodesAndNamesTheWeekday)
{
    const DateCase cases[] = {
        {1899, 12, 30, 0, 7},      {1900, 1, 1, 2, 2},        {1900, 3, 1, 61, 5},
        {1901, 1, 1, 367, 3},      {2000, 2, 29, 36585, 3},   {2016, 2, 8, 42408, 2},
        {2050, 12, 31, 55153, 7},  {1, 1, 1, -693593, 2},     {9999, 12, 31, 2958465, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.year << "-" << c.month << "-" << c.day);
        const TDateTime date = EncodeDate(c.year, c.month, c.day);
        EXPECT_EQ(date, c.value);
        Word y = 0, m = 0, d = 0;
        // The day must be found by rounding down, not towards zero: for 1 January of the year 1
        // the value is -693593 + 0.75 = -693592.25, which still belongs to day -693593.
        DecodeDate(date + 0.75, y, m, d);  // the time of day plays no part
        EXPECT_EQ(y, c.year);
        EXPECT_EQ(m, c.month);
        EXPECT_EQ(d, c.day);
        EXPECT_EQ(DayOfWeek(date), c.weekday);
    }
}

TEST(DateValue, ConsecutiveDaysRoundTripAcrossCenturies)
{
    Word y = 0, m = 0, d = 0;
    Word prevDay = 31;
    for (TDateTime date = EncodeDate(1850, 1, 1); date <= EncodeDate(2100, 12, 31); date += 1) {
        DecodeDate(date, y, m, d);
        ASSERT_EQ(EncodeDate(y, m, d), date);
        ASSERT_TRUE(d == prevDay + 1 || d == 1);
        prevDay = d;
    }
}

// Values that are not a number, or lie outside the years 1 to 9999, have no
// date: without the guard they overflowed the day count or wrapped round onto
// a real year (23978940 lies in the year 67552 and came out as 2016-02-08).
TEST(DateValue, AValueOutsideTheYearsOneTo9999IsNoDate)
{
    const double noDates[] = {
        std::nan(""), HUGE_VAL, -HUGE_VAL, 1e300, -1e300, 23978940, -23978940,
        2958466,     // 1 January 10000
        -693593.5,   // noon on the day before 1 January 0001
        9.3e18, -9.3e18,  // just beyond a 64-bit day count
    };
    for (const double value : noDates) {
        SCOPED_TRACE(value);
        // Nonzero at the start, so the zeros expected below can only come from DecodeDate.
        Word y = 1, m = 1, d = 1;
        DecodeDate(value, y, m, d);
        EXPECT_EQ(y, 0);
        EXPECT_EQ(m, 0);
        EXPECT_EQ(d, 0);
        EXPECT_EQ(DayOfWeek(value), 0);
    }
    Word y = 0, m = 0, d = 0;
    DecodeDate(2958465.999, y, m, d);
    // Joining the fields checks all three at once: 9999 * 10000 + 12 * 100 + 31 = 99991231.
    EXPECT_EQ(y * 10000 + m * 100 + d, 99991231);
    DecodeDate(-693593, y, m, d);
    EXPECT_EQ(y * 10000 + m * 100 + d, 10101);
}

TEST(DateValue, RejectsDatesThatDoNotExist)
{
    const Word invalid[][3] = {{2015, 2, 29}, {2016, 4, 31}, {2016, 1, 0}, {2016, 0, 1},
                               {2016, 13, 1}, {0, 1, 1},     {10000, 1, 1}, {1900, 2, 29}};
    for (const auto& v : invalid) {
        SCOPED_TRACE(testing::Message() << v[0] << "-" << v[1] << "-" << v[2]);
        // Caught by hand because the message is checked as well as the type; a call that returns
        // is reported as a failure.
        try {
            EncodeDate(v[0], v[1], v[2]);
            ADD_FAILURE() << "no exception";
        } catch (const EConvertError& e) {
            EXPECT_STREQ(e.what(), "Invalid argument to date encode");
        }
    }
}

TEST(DateValue, LeapYearsAndMonthLengths)
{
    EXPECT_TRUE(IsLeapYear(2016));
    EXPECT_TRUE(IsLeapYear(2000));
    EXPECT_FALSE(IsLeapYear(1900));
    EXPECT_FALSE(IsLeapYear(2100));
    EXPECT_FALSE(IsLeapYear(2015));
    // The first index is 1 for a leap year, the second is the month counted from 0.
    EXPECT_EQ(MonthDays[0][1], 28);
    EXPECT_EQ(MonthDays[1][1], 29);
    int common = 0, leap = 0;
    for (int m = 0; m < 12; ++m) {
        common += MonthDays[0][m];
        leap += MonthDays[1][m];
    }
    EXPECT_EQ(common, 365);
    EXPECT_EQ(leap, 366);
}

}  // namespace
