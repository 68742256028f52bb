#include <gtest/gtest.h>

#include <cmath>

#include "datecn/U_DateCn.h"
#include "datecn_testing.h"
#include "rtl/Exceptions.h"

namespace {

// Values that decode as no date: not a number, infinite, huge, or beyond the
// years 1 to 9999 (23978940 lies in the year 67552 and once came out as
// 2016-02-08, 春節).
const double kNoDates[] = {
    std::nan(""), HUGE_VAL, -HUGE_VAL, 1e300, -1e300, 23978940, -23978940,
    2958466,  // 1 January 10000
    -693594,  // 31 December 0000
};

TEST(NoDate, LiesOutsideTheTablesAndHasNoTexts)
{
    for (const double value : kNoDates) {
        SCOPED_TRACE(value);
        EXPECT_EQ(GetYearNum(value), 0);
        EXPECT_EQ(GetMonthNum(value), 0);
        EXPECT_EQ(GetDayNum(value), 0);
        EXPECT_EQ(LunarDateCode(value), 0);
        EXPECT_EQ(GetCnMonthName(value), "");
        EXPECT_EQ(GetCnDayName(value), "");
        EXPECT_EQ(GetSolarTerm(value), "");
        EXPECT_EQ(GetLunarFestival(value), "");
        EXPECT_EQ(GetStarSign(value), "");
        EXPECT_EQ(GetNationalHoliday(true, 1, value), "");
        EXPECT_EQ(GetGregorianFestival(true, 14, value), "");
        // There is no month to make a day of.
        EXPECT_THROW(GetStarSignOfDay(1, value), EConvertError);
    }
}

// The year text of such a value reads "0000": the year 0 is named, and the
// naming never raises.
TEST(NoDate, NamesTheYearZero)
{
    for (const double value : kNoDates) {
        SCOPED_TRACE(value);
        EXPECT_EQ(Utf8(GetStemBranch(value)), "庚申");
        EXPECT_EQ(Utf8(GetBranchAnimal(value)), "申猴");
    }
}

// The first and the last day that the platform can make are real dates: their
// own Gregorian years are named.
TEST(NoDate, TheEndsOfTheYearsOneTo9999AreRealDates)
{
    const struct {
        Ymd date;
        const char* stemBranch;
        const char* branchAnimal;
    } cases[] = {
        {{1, 1, 1}, "辛酉", "酉雞"},
        {{9999, 12, 31}, "己亥", "亥豬"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(DateText(c.date));
        EXPECT_EQ(GetYearNum(ToDate(c.date)), c.date.year);
        EXPECT_EQ(Utf8(GetStemBranch(ToDate(c.date))), c.stemBranch);
        EXPECT_EQ(Utf8(GetBranchAnimal(ToDate(c.date))), c.branchAnimal);
    }
}

}  // namespace
