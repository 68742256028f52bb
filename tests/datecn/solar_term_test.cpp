/*
 * Checks which days carry a solar term, both by name from a date and by number from a year, month
 * and day. The numbers run from 1 to 24 through the year, two to a month: 2 * month - 1 and 2 *
 * month, with 0 for a day without a term. The last test relies on this numbering to tell the two
 * terms of a month apart while it walks the range.
 */
#include <gtest/gtest.h>

#include "datecn/U_DateCn.h"
#include "datecn_testing.h"

namespace {

TEST(SolarTerm, EdgeCases)
{
    const struct {
        Ymd date;
        const char* term;
    } cases[] = {
        {{1901, 1, 5}, ""},       {{1901, 1, 6}, "小寒"},   {{1901, 1, 7}, ""},
        {{1901, 1, 21}, "大寒"},  {{2016, 2, 4}, "立春"},   {{2016, 2, 5}, ""},
        {{2016, 2, 18}, ""},      {{2016, 2, 19}, "雨水"},  {{2016, 3, 5}, "驚蟄"},
        {{2016, 8, 23}, "處暑"},  {{2050, 12, 7}, "大雪"},  {{2050, 12, 22}, "冬至"},
        {{2050, 12, 31}, ""},     {{1900, 12, 22}, ""},     {{2051, 1, 5}, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utf8(GetSolarTerm(ToDate(c.date))), c.term) << DateText(c.date);
    }
    EXPECT_EQ(Utf8(GetSolarTerm(EncodeDate(2016, 2, 4) + 0.9)), "立春");
}

TEST(SolarTermIndex, NumbersTheTermsThroughTheYear)
{
    EXPECT_EQ(SolarTermIndex(2016, 2, 4), 3);
    EXPECT_EQ(SolarTermIndex(2016, 2, 19), 4);
    EXPECT_EQ(SolarTermIndex(2050, 12, 22), 24);
    EXPECT_EQ(SolarTermIndex(2016, 2, 5), 0);
}

TEST(SolarTermIndex, NoTermOutsideTheRange)
{
    // 1900 and 2051 lie right beside the range. The arguments are plain numbers, so even 31
    // February can be asked for and has to give 0.
    for (Word year : {Word{1900}, Word{2051}, Word{1}, Word{9999}}) {
        for (Word month = 1; month <= 12; ++month) {
            for (Word day = 1; day <= 31; ++day) ASSERT_EQ(SolarTermIndex(year, month, day), 0) << year;
        }
    }
}

// Month 0 would read before a year's row and month 13 the next year's, or
// past the end of the table.
TEST(SolarTermIndex, NoTermInAMonthThatDoesNotExist)
{
    // The first and last years put a bad month at the ends of the table; 2016 puts it among the
    // rows of other years.
    for (Word year : {FirstYear, Word{2016}, LastYear}) {
        for (Word month : {Word{0}, Word{13}, Word{24}, Word{65535}}) {
            for (Word day = 0; day <= 31; ++day) {
                ASSERT_EQ(SolarTermIndex(year, month, day), 0) << year << "-" << month << "-" << day;
            }
        }
    }
}

// Every month of the range has its two terms, the first before and the second
// after the 15th, each on one of the days the almanac allows it.
TEST(SolarTerm, EveryMonthHasItsTwoTerms)
{
    const struct {
        int firstEarliest, firstLatest, secondEarliest, secondLatest;
    } window[12] = {
        {5, 7, 19, 21}, {3, 5, 18, 20}, {5, 7, 20, 22}, {4, 6, 19, 21}, {5, 7, 20, 22}, {5, 7, 20, 22},
        {6, 8, 22, 24}, {7, 9, 21, 24}, {7, 9, 22, 24}, {7, 9, 23, 24}, {7, 8, 21, 23}, {6, 8, 21, 23},
    };
    for (Word year = FirstYear; year <= LastYear; ++year) {
        for (Word month = 1; month <= 12; ++month) {
            SCOPED_TRACE(testing::Message() << year << "-" << month);
            int firstDay = 0;
            int secondDay = 0;
            int terms = 0;
            // The bool picks the row, 1 for a leap year. The length keeps the loop to days that
            // exist, since EncodeDate raises for others.
            const Word length = MonthDays[IsLeapYear(year)][month - 1];
            for (Word day = 1; day <= length; ++day) {
                const Word term = SolarTermIndex(year, month, day);
                if (term == 0) continue;
                ++terms;
                if (term == 2 * month - 1) firstDay = day;
                if (term == 2 * month) secondDay = day;
                // Two characters of two bytes each in code page 950; a numbered term without a
                // name would fail here.
                ASSERT_EQ(GetSolarTerm(EncodeDate(year, month, day)).size(), 4u) << day;
            }
            // Two hits alone could be the same term twice; then the other day stays 0 and falls
            // outside its window below.
            ASSERT_EQ(terms, 2);
            const auto& w = window[month - 1];
            ASSERT_TRUE(firstDay >= w.firstEarliest && firstDay <= w.firstLatest) << firstDay;
            ASSERT_TRUE(secondDay >= w.secondEarliest && secondDay <= w.secondLatest) << secondDay;
        }
    }
}

}  // namespace
