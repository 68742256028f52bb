/*
 * Checks the plain calendar numbers taken from a date, first on chosen days and then, for the day
 * of the year, against date subtraction over the whole range.
 */
#include <gtest/gtest.h>

#include "datecn/U_DateCn.h"
#include "datecn_testing.h"

namespace {

TEST(GregorianNumbers, AreTheYearMonthAndDayOfTheDate)
{
    const TDateTime date = EncodeDate(2016, 2, 8);
    EXPECT_EQ(GetYearNum(date), 2016);
    EXPECT_EQ(GetMonthNum(date), 2);
    EXPECT_EQ(GetDayNum(date), 8);
    // 8 and 9, which a reading of "08" and "09" as octal numbers would lose.
    EXPECT_EQ(GetMonthNum(EncodeDate(2016, 8, 9)), 8);
    EXPECT_EQ(GetDayNum(EncodeDate(2016, 8, 9)), 9);
}

TEST(GregorianNumbers, IgnoreTheTimeOfDay)
{
    // The fraction of a TDateTime is the time of day, so 0.99 is shortly before midnight; rounding
    // it instead of cutting it off would give 1 January 2017.
    const TDateTime lateEvening = EncodeDate(2016, 12, 31) + 0.99;
    EXPECT_EQ(GetYearNum(lateEvening), 2016);
    EXPECT_EQ(GetDayNum(lateEvening), 31);
    EXPECT_EQ(DayOfYearNum(lateEvening), 366);
}

TEST(DayOfYearNum, CountsTheLeapDay)
{
    // 1 March shows whether 29 February was counted: 31 + 29 + 1 = 61 in 2000, but 60 in 1900, a
    // century year without a leap day.
    const struct {
        Ymd date;
        int dayOfYear;
    } cases[] = {
        {{2016, 1, 1}, 1},   {{2000, 3, 1}, 61},    {{2001, 3, 1}, 60},
        {{2000, 12, 31}, 366}, {{1901, 12, 31}, 365}, {{1900, 3, 1}, 60},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DayOfYearNum(ToDate(c.date)), c.dayOfYear) << DateText(c.date);
    }
}

TEST(DayOfYearNum, AgreesWithTheDaysSinceNewYearOverTheRange)
{
    ForEachDayOfRange([](TDateTime date) {
        const TDateTime newYear = EncodeDate(static_cast<Word>(GetYearNum(date)), 1, 1);
        ASSERT_EQ(DayOfYearNum(date), static_cast<int>(date - newYear) + 1) << DateText(date);
    });
}

}  // namespace
