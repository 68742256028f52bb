/*
 * Checks the date arithmetic under the calendar without creating a frame: the length of a month,
 * given as numbers or as a date, and the encoding that pulls a too-large day back to the month's
 * end. The cases sit in tables, and each failure message names its date.
 */
#include <gtest/gtest.h>

#include "calendar/F_Calendar.h"
#include "rtl/Exceptions.h"

namespace {

struct MonthLength {
    Word year;
    Word month;
    Word days;
};

TEST(DaysOfMonth, FollowsTheLeapYearRule)
{
    // 1900 and 2100 divide by 100 but not by 400, so February has 28 days; 2000 divides by 400 and
    // keeps 29.
    const MonthLength cases[] = {
        {2016, 2, 29}, {2015, 2, 28}, {2000, 2, 29}, {1900, 2, 28},
        {2100, 2, 28}, {2016, 4, 30}, {2016, 12, 31}, {2016, 1, 31},
    };
    for (const MonthLength& c : cases) {
        EXPECT_EQ(DaysOfMonth(c.year, c.month), c.days) << c.year << "-" << c.month;
    }
}

TEST(DaysOfMonth, IsZeroForAMonthOutsideTheYear)
{
    EXPECT_EQ(DaysOfMonth(2016, 0), 0);
    EXPECT_EQ(DaysOfMonth(2016, 13), 0);
    // 65535 is the largest Word, the value that 0 - 1 wraps to.
    EXPECT_EQ(DaysOfMonth(2016, 65535), 0);
}

TEST(DaysOfMonthOf, GivesTheLengthOfTheDatesMonthOnEveryDay)
{
    for (Word day = 1; day <= 29; ++day) EXPECT_EQ(DaysOfMonthOf(EncodeDate(2016, 2, day)), 29) << day;
    for (Word day = 1; day <= 28; ++day) EXPECT_EQ(DaysOfMonthOf(EncodeDate(2100, 2, day)), 28) << day;
    // The time of day plays no part.
    EXPECT_EQ(DaysOfMonthOf(EncodeDate(2016, 4, 30) + 0.75), 30);
}

struct ClampCase {
    Word year, month, day;
    Word expectedDay;
};

TEST(SafeEncodeDate, HoldsTheDayWithinTheMonth)
{
    const ClampCase cases[] = {
        {2017, 2, 31, 28}, {2016, 2, 31, 29}, {2016, 4, 31, 30},
        {2016, 1, 31, 31}, {2016, 3, 15, 15}, {2016, 2, 29, 29},
    };
    // Only a day past the end moves: 31 February 2017 becomes the 28th, while 15 March stays as it
    // is.
    for (const ClampCase& c : cases) {
        EXPECT_EQ(SafeEncodeDate(c.year, c.month, c.day), EncodeDate(c.year, c.month, c.expectedDay))
            << c.year << "-" << c.month << "-" << c.day;
    }
}

TEST(SafeEncodeDate, RaisesTheDateEncodeErrorWhenNoDayIsLeft)
{
    struct Invalid {
        Word year, month, day;
    };
    // Day 0; months without a length, which leaves day 0; a year the dates lack.
    const Invalid cases[] = {{2016, 3, 0}, {2016, 13, 15}, {2016, 0, 1}, {0, 1, 1}, {10000, 1, 1}};
    for (const Invalid& c : cases) {
        SCOPED_TRACE(testing::Message() << c.year << "-" << c.month << "-" << c.day);
        try {
            SafeEncodeDate(c.year, c.month, c.day);
            // Reached only when nothing was thrown; the failure is not fatal, so the remaining
            // cases still run.
            ADD_FAILURE() << "no EConvertError";
        } catch (const EConvertError& e) {
            EXPECT_STREQ(e.what(), "Invalid argument to date encode");
        }
    }
}

}  // namespace
