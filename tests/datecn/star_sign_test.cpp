/*
 * Checks the star sign of a date, and of a day number put into the month of a date. The boundaries
 * in each month come first; the sweep through a leap year then shows that the sign changes nowhere
 * else. The last tests cover the variant that takes the day as its own argument.
 */
#include <gtest/gtest.h>

#include "datecn/U_DateCn.h"
#include "datecn_testing.h"
#include "rtl/Exceptions.h"

namespace {

// The last day of the sign that each month begins with, and the next day.
TEST(StarSign, BoundaryInEveryMonth)
{
    const struct {
        int month;
        int lastDay;
        const char* sign;
        const char* nextSign;
    } cases[] = {
        {1, 19, "摩羯座", "水瓶座"},  {2, 18, "水瓶座", "雙魚座"},  {3, 20, "雙魚座", "牡羊座"},
        {4, 19, "牡羊座", "金牛座"},  {5, 20, "金牛座", "雙子座"},  {6, 21, "雙子座", "巨蟹座"},
        {7, 22, "巨蟹座", "獅子座"},  {8, 22, "獅子座", "處女座"},  {9, 22, "處女座", "天秤座"},
        {10, 23, "天秤座", "天蠍座"}, {11, 21, "天蠍座", "射手座"}, {12, 21, "射手座", "摩羯座"},
    };
    for (const auto& c : cases) {
        const Ymd last{2016, c.month, c.lastDay};
        const Ymd next{2016, c.month, c.lastDay + 1};
        EXPECT_EQ(Utf8(GetStarSign(ToDate(last))), c.sign) << DateText(last);
        EXPECT_EQ(Utf8(GetStarSign(ToDate(next))), c.nextSign) << DateText(next);
    }
}

TEST(StarSign, YearPlaysNoPart)
{
    // 摩羯座 spans the turn of the year, so 31 December and 1 January share it; 1850 and 2100 lie
    // outside the lunar range, which must not matter here.
    const Ymd cases[] = {{1850, 1, 1}, {1901, 1, 1}, {2100, 1, 1}, {2016, 12, 31}};
    for (const Ymd& c : cases) EXPECT_EQ(Utf8(GetStarSign(ToDate(c))), "摩羯座") << DateText(c);
    EXPECT_EQ(Utf8(GetStarSign(EncodeDate(2016, 2, 29))), "雙魚座");
}

// Every day has a sign, and the twelve signs follow each other through the
// year, each beginning once.
TEST(StarSign, EachSignBeginsOnceAYear)
{
    std::string previous = Utf8(GetStarSign(EncodeDate(2016, 1, 1)));
    int changes = 0;
    ForEachDay(EncodeDate(2016, 1, 2), EncodeDate(2016, 12, 31), [&](TDateTime date) {
        const std::string sign = Utf8(GetStarSign(date));
        ASSERT_FALSE(sign.empty()) << DateText(date);
        if (sign != previous) ++changes;
        previous = sign;
    });
    if (HasFailure()) return;  // the loop stopped at the failing day; its counts mean nothing
    // The year opens inside 摩羯座: the eleven other signs begin once each, and 摩羯座 begins again on
    // 22 December, which makes 12.
    EXPECT_EQ(changes, 12);
}

TEST(StarSignOfDay, TakesTheDayApartFromTheDate)
{
    // The date's own day would give another sign: 31 March is 牡羊座, but day 1 of that month is 雙魚座.
    EXPECT_EQ(Utf8(GetStarSignOfDay(1, EncodeDate(2016, 3, 31))), "雙魚座");
    EXPECT_EQ(Utf8(GetStarSignOfDay(21, EncodeDate(2016, 3, 1))), "牡羊座");
    EXPECT_EQ(Utf8(GetStarSignOfDay(23, EncodeDate(2016, 8, 1))), "處女座");
}

TEST(StarSignOfDay, ADayTheMonthLacksIsAnError)
{
    // The dates themselves are valid, so the error comes from the day argument: 31 April is not
    // carried over to 1 May.
    EXPECT_THROW(GetStarSignOfDay(31, EncodeDate(2016, 4, 10)), EConvertError);
    EXPECT_THROW(GetStarSignOfDay(29, EncodeDate(2015, 2, 1)), EConvertError);
    EXPECT_THROW(GetStarSignOfDay(0, EncodeDate(2016, 6, 15)), EConvertError);
    EXPECT_EQ(Utf8(GetStarSignOfDay(29, EncodeDate(2016, 2, 1))), "雙魚座");
}

}  // namespace
