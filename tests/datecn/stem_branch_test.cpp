#include <gtest/gtest.h>

#include "datecn/U_DateCn.h"
#include "datecn_testing.h"

namespace {

TEST(StemBranch, EdgeCases)
{
    const struct {
        Ymd date;
        const char* stemBranch;
        const char* branchAnimal;
    } cases[] = {
        {{2016, 2, 7}, "乙未", "未羊"},   // 12th month, still the lunar year 2015
        {{2016, 2, 8}, "丙申", "申猴"},   // lunar new year
        {{2016, 12, 31}, "丙申", "申猴"}, // 12th month but late in the year
        {{1901, 1, 1}, "庚子", "子鼠"},
        {{1901, 2, 19}, "辛丑", "丑牛"},
        {{1984, 2, 1}, "癸亥", "亥豬"},   // the year before wraps to the last branch
        {{1984, 2, 2}, "甲子", "子鼠"},
        {{2019, 2, 4}, "戊戌", "戌狗"},
        {{2019, 2, 5}, "己亥", "亥豬"},
        {{2019, 6, 1}, "己亥", "亥豬"},
        {{2019, 11, 1}, "己亥", "亥豬"},
        {{2020, 1, 24}, "己亥", "亥豬"},
        {{2020, 1, 25}, "庚子", "子鼠"},
        // The leap 11th month of 2033 running into 2034 still names 癸丑.
        {{2033, 12, 22}, "癸丑", "丑牛"},
        {{2033, 12, 31}, "癸丑", "丑牛"},
        {{2034, 1, 1}, "癸丑", "丑牛"},
        {{2034, 1, 19}, "癸丑", "丑牛"},
        {{2034, 1, 20}, "癸丑", "丑牛"},
        {{2034, 2, 18}, "癸丑", "丑牛"},
        {{2034, 2, 19}, "甲寅", "寅虎"},
        // A leap month elsewhere sits inside its lunar year.
        {{2017, 7, 23}, "丁酉", "酉雞"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(DateText(c.date));
        EXPECT_EQ(Utf8(GetStemBranch(ToDate(c.date))), c.stemBranch);
        EXPECT_EQ(Utf8(GetBranchAnimal(ToDate(c.date))), c.branchAnimal);
    }
}

// Mid-year days of twelve years in a row meet every stem and every branch.
TEST(StemBranch, TwelveYearsRunThroughBothCycles)
{
    const char* const stemBranches[] = {"丙申", "丁酉", "戊戌", "己亥", "庚子", "辛丑",
                                        "壬寅", "癸卯", "甲辰", "乙巳", "丙午", "丁未"};
    const char* const branchAnimals[] = {"申猴", "酉雞", "戌狗", "亥豬", "子鼠", "丑牛",
                                         "寅虎", "卯兔", "辰龍", "巳蛇", "午馬", "未羊"};
    for (int i = 0; i < 12; ++i) {
        const Ymd midYear{2016 + i, 7, 1};
        EXPECT_EQ(Utf8(GetStemBranch(ToDate(midYear))), stemBranches[i]) << DateText(midYear);
        EXPECT_EQ(Utf8(GetBranchAnimal(ToDate(midYear))), branchAnimals[i]) << DateText(midYear);
    }
}

TEST(StemBranch, OutsideTheRangeNamesTheGregorianYear)
{
    ForEachDay(EncodeDate(1900, 1, 1), EncodeDate(1900, 12, 31), [](TDateTime date) {
        ASSERT_EQ(Utf8(GetStemBranch(date)), "庚子") << DateText(date);
        ASSERT_EQ(Utf8(GetBranchAnimal(date)), "子鼠") << DateText(date);
    });
    ForEachDay(EncodeDate(2051, 1, 1), EncodeDate(2051, 12, 31), [](TDateTime date) {
        ASSERT_EQ(Utf8(GetStemBranch(date)), "辛未") << DateText(date);
        ASSERT_EQ(Utf8(GetBranchAnimal(date)), "未羊") << DateText(date);
    });
}

// The name of the lunar year holds from one lunar new year's day to the day
// before the next, and both texts agree on the branch.
TEST(StemBranch, ChangesExactlyOnLunarNewYearsDays)
{
    AnsiString previous = GetStemBranch(FirstDayOfRange());
    ForEachDay(FirstDayOfRange() + 1, LastDayOfRange(), [&](TDateTime date) {
        const AnsiString stemBranch = GetStemBranch(date);
        const AnsiString branchAnimal = GetBranchAnimal(date);
        ASSERT_EQ(stemBranch.size(), 4u) << DateText(date);
        ASSERT_EQ(branchAnimal.size(), 4u) << DateText(date);
        ASSERT_EQ(stemBranch.substr(2), branchAnimal.substr(0, 2)) << DateText(date);
        const bool newYear = LunarDateCode(date) == 101;
        ASSERT_EQ(stemBranch != previous, newYear) << DateText(date) << " " << Utf8(stemBranch);
        previous = stemBranch;
    });
}

// Any one-character separator leaves the year and month where they are read.
TEST(StemBranch, DoesNotDependOnTheDateSeparator)
{
    const char saved = FormatSettings.DateSeparator;
    FormatSettings.DateSeparator = '.';
    const std::string stemBranch = Utf8(GetStemBranch(EncodeDate(2016, 2, 7)));
    FormatSettings.DateSeparator = saved;
    EXPECT_EQ(stemBranch, "乙未");
}

}  // namespace
