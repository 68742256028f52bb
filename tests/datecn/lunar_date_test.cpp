/*
 * Checks the conversion of a Gregorian date to its lunar date, packed into one number: month times
 * 100 plus day, negative in a leap month and 0 outside the range. Chosen days pin exact codes and
 * their names; the sweeps over the range then test what has to hold between neighbouring days and
 * for the totals. The sweeps take codes apart with the two helpers below, which treat the sign
 * differently, and rely on ForEachDay to end at the first failure.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "datecn/U_DateCn.h"
#include "datecn_testing.h"

namespace {

// Division truncates toward zero, so the sign of a leap month stays: -601 gives -6, while 601
// gives 6.
int LunarMonth(int code) { return code / 100; }
// The abs comes first because % keeps the sign of the dividend: -601 % 100 would be -1, not day 1.
int LunarDay(int code) { return std::abs(code) % 100; }

TEST(LunarDateCode, EdgeCases)
{
    // The leap 11th month starts on 22 December 2033, so 1 January 2034 is its 11th day: -(11 *
    // 100 + 11) = -1111.
    const struct {
        Ymd date;
        int code;
        const char* monthName;
        const char* dayName;
    } cases[] = {
        {{1900, 12, 31}, 0, "", ""},           // below the range
        {{2051, 1, 1}, 0, "", ""},             // above the range
        {{1901, 1, 1}, 1111, "十一", "十一"},  // first day: no previous year to look at
        {{1901, 1, 19}, 1129, "十一", "廿九"}, // last day of slot 0
        {{1901, 1, 20}, 1201, "十二", "初一"},
        {{1901, 2, 18}, 1230, "十二", "三十"},
        {{1901, 2, 19}, 101, "正月", "初一"},
        {{1911, 1, 1}, 1201, "十二", "初一"},  // 1 January begins its month
        {{1919, 1, 1}, 1130, "十一", "三十"},  // slot 0 holds one day
        {{1919, 1, 2}, 1201, "十二", "初一"},
        {{2000, 2, 29}, 125, "正月", "廿五"},
        {{2016, 2, 7}, 1229, "十二", "廿九"},
        {{2016, 2, 8}, 101, "正月", "初一"},
        {{2017, 7, 22}, 629, "六月", "廿九"},
        {{2017, 7, 23}, -601, "閏", "初一"},
        {{2017, 8, 21}, -630, "閏", "三十"},
        {{2017, 8, 22}, 701, "七月", "初一"},
        {{2020, 5, 23}, -401, "閏", "初一"},
        {{2033, 12, 22}, -1101, "閏", "初一"},
        {{2033, 12, 31}, -1110, "閏", "初十"},
        {{2034, 1, 1}, -1111, "閏", "十一"},   // a leap month carried over from 2033
        {{2034, 1, 19}, -1129, "閏", "廿九"},
        {{2034, 1, 20}, 1201, "十二", "初一"},
        {{2034, 2, 19}, 101, "正月", "初一"},
        {{2050, 12, 31}, 1118, "十一", "十八"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(DateText(c.date));
        const TDateTime date = ToDate(c.date);
        EXPECT_EQ(LunarDateCode(date), c.code);
        EXPECT_EQ(Utf8(GetCnMonthName(date)), c.monthName);
        EXPECT_EQ(Utf8(GetCnDayName(date)), c.dayName);
    }
}

// The 12th lunar month of 1901 has 30 days: 20 January to 18 February.
TEST(LunarNames, DayNamesThroughAThirtyDayMonth)
{
    const char* const expected[] = {
        "初一", "初二", "初三", "初四", "初五", "初六", "初七", "初八", "初九", "初十",
        "十一", "十二", "十三", "十四", "十五", "十六", "十七", "十八", "十九", "二十",
        "廿一", "廿二", "廿三", "廿四", "廿五", "廿六", "廿七", "廿八", "廿九", "三十",
    };
    const TDateTime firstDay = EncodeDate(1901, 1, 20);
    for (int i = 0; i < 30; ++i) ASSERT_EQ(Utf8(GetCnDayName(firstDay + i)), expected[i]) << DateText(firstDay + i);
}

TEST(LunarDateCode, IgnoresTheTimeOfDay)
{
    EXPECT_EQ(LunarDateCode(EncodeDate(2017, 7, 23) + 0.75), -601);
    EXPECT_EQ(LunarDateCode(EncodeDate(2034, 1, 1) + 0.5), -1111);
}

TEST(LunarDateCode, EveryDayOfTheRangeHasAValidCode)
{
    ForEachDayOfRange([](TDateTime date) {
        const int code = LunarDateCode(date);
        const int month = std::abs(LunarMonth(code));
        // The code 0 of a day outside the tables gives month 0 and fails here, so a hole in the
        // range cannot pass.
        ASSERT_TRUE(month >= 1 && month <= 12) << DateText(date) << " " << code;
        ASSERT_TRUE(LunarDay(code) >= 1 && LunarDay(code) <= 30) << DateText(date) << " " << code;
    });
}

// A lunar month runs day by day to its 29th or 30th; the next one is the leap
// month of the same number or the month after it.
TEST(LunarDateCode, ConsecutiveDaysAreConsecutiveLunarDays)
{
    // Stops one day early: after the last day comes 1 January 2051, whose code 0 would look like a
    // broken month.
    ForEachDay(FirstDayOfRange(), LastDayOfRange() - 1, [](TDateTime date) {
        const int today = LunarDateCode(date);
        const int tomorrow = LunarDateCode(date + 1);
        if (LunarDay(tomorrow) != 1) {
            ASSERT_EQ(LunarMonth(tomorrow), LunarMonth(today)) << DateText(date);
            ASSERT_EQ(LunarDay(tomorrow), LunarDay(today) + 1) << DateText(date);
            return;
        }
        ASSERT_TRUE(LunarDay(today) == 29 || LunarDay(today) == 30) << DateText(date) << " " << today;
        const int month = LunarMonth(today);
        const int nextMonth = LunarMonth(tomorrow);
        // Without month > 0 a leap month could be followed by the plain month of its own number:
        // for -6, -month is 6.
        const bool leapFollows = month > 0 && nextMonth == -month;
        // The % 12 wraps the year from 12 to 1, and abs lets a leap month go on to the next
        // number: -6 gives 7.
        const bool nextInOrder = nextMonth == std::abs(month) % 12 + 1;
        ASSERT_TRUE(leapFollows || nextInOrder) << DateText(date) << " " << today << " -> " << tomorrow;
    });
}

TEST(LunarDateCode, NewYearsAndLeapMonthsOfTheRange)
{
    int newYears = 0;
    int leapMonths = 0;
    int leapEleventhMonths = 0;
    ForEachDayOfRange([&](TDateTime date) {
        const int code = LunarDateCode(date);
        if (code == 101) {
            ++newYears;
            const int month = GetMonthNum(date);
            const int day = GetDayNum(date);
            ASSERT_TRUE((month == 1 && day >= 21) || (month == 2 && day <= 20)) << DateText(date);
        }
        // Counting first days only makes the leap 11th month that runs from 2033 into 2034 one
        // leap month, not two.
        if (code < 0 && LunarDay(code) == 1) {
            ++leapMonths;
            if (code == -1101) ++leapEleventhMonths;
        }
    });
    if (HasFailure()) return;  // the loop stopped at the failing day; its counts mean nothing
    // One new year in each Gregorian year from 1901 to 2050.
    EXPECT_EQ(newYears, 150);
    EXPECT_EQ(leapMonths, 55);
    EXPECT_EQ(leapEleventhMonths, 1);
}

TEST(LunarNames, MonthNamesByNumber)
{
    const char* const expected[] = {"",     "正月", "二月", "三月", "四月", "五月", "六月",
                                    "七月", "八月", "九月", "十月", "十一", "十二"};
    // This has to be an ASSERT: the loop below takes its bound from CnMonthNames and would read
    // past expected if that were longer.
    ASSERT_EQ(CnMonthNames.size(), std::size(expected));
    for (std::size_t i = 0; i < CnMonthNames.size(); ++i) EXPECT_EQ(Utf8(CnMonthNames[i]), expected[i]) << i;
}

}  // namespace
