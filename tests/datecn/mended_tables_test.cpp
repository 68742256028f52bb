#include <gtest/gtest.h>

#include "datecn/U_DateCn.h"
#include "datecn_testing.h"

namespace {

// Days that astronomy at UTC+8 puts a lunar month or a solar term on, where
// tables in circulation are a day or two off.
TEST(MendedTables, LunarMonthsBeginOnTheAstronomicalDay)
{
    const struct {
        Ymd date;
        int code;
    } cases[] = {
        {{1989, 8, 1}, 630},  // the 6th month of 1989 has 30 days
        {{1989, 8, 2}, 701},
        {{2013, 6, 7}, 429},  // the 4th month of 2013 has 29 days
        {{2013, 6, 8}, 501},
    };
    for (const auto& c : cases) EXPECT_EQ(LunarDateCode(ToDate(c.date)), c.code) << DateText(c.date);
    EXPECT_EQ(Utf8(GetLunarFestival(EncodeDate(2013, 6, 12))), "端午節");
    EXPECT_EQ(Utf8(GetLunarFestival(EncodeDate(2013, 6, 13))), "");
}

TEST(MendedTables, SolarTermsFallOnTheAstronomicalDay)
{
    const struct {
        int year;
        int month;
        int day;
        int wrongDay;
        const char* term;
    } cases[] = {
        {1904, 10, 9, 8, "寒露"},  {1929, 10, 9, 8, "寒露"},  {1929, 11, 23, 22, "小雪"},
        {1949, 8, 23, 24, "處暑"}, {1954, 10, 24, 23, "霜降"}, {1962, 1, 20, 21, "大寒"},
        {1973, 2, 19, 20, "雨水"}, {1976, 8, 23, 24, "處暑"}, {1977, 5, 5, 6, "立夏"},
        {1981, 11, 7, 8, "立冬"},  {1991, 5, 6, 7, "立夏"},   {1995, 8, 23, 21, "處暑"},
        {2033, 7, 22, 23, "大暑"}, {2034, 8, 7, 8, "立秋"},   {2049, 4, 4, 5, "清明"},
        {2049, 4, 19, 20, "穀雨"}, {2050, 9, 7, 8, "白露"},
    };
    for (const auto& c : cases) {
        const Ymd termDay{c.year, c.month, c.day};
        const Ymd wrongDay{c.year, c.month, c.wrongDay};
        EXPECT_EQ(Utf8(GetSolarTerm(ToDate(termDay))), c.term) << DateText(termDay);
        EXPECT_EQ(Utf8(GetSolarTerm(ToDate(wrongDay))), "") << DateText(wrongDay);
    }
}

}  // namespace
