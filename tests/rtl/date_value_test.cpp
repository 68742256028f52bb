#include <gtest/gtest.h>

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

TEST(DateValue, RejectsDatesThatDoNotExist)
{
    const Word invalid[][3] = {{2015, 2, 29}, {2016, 4, 31}, {2016, 1, 0}, {2016, 0, 1},
                               {2016, 13, 1}, {0, 1, 1},     {10000, 1, 1}, {1900, 2, 29}};
    for (const auto& v : invalid) {
        SCOPED_TRACE(testing::Message() << v[0] << "-" << v[1] << "-" << v[2]);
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
