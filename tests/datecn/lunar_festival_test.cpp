#include <gtest/gtest.h>

#include <map>
#include <string>

#include "datecn/U_DateCn.h"
#include "datecn_testing.h"

namespace {

TEST(LunarFestival, EdgeCases)
{
    const struct {
        Ymd date;
        const char* festival;
    } cases[] = {
        {{2016, 1, 17}, "臘八節"},
        {{2016, 2, 6}, ""},
        {{2016, 2, 7}, "除夕"},    // the 29th ends a 29-day 12th month
        {{2017, 1, 26}, ""},       // the 29th of a 30-day 12th month
        {{2017, 1, 27}, "除夕"},
        {{2016, 2, 8}, "春節"},
        {{2016, 2, 9}, ""},
        {{2016, 2, 22}, "元宵節"},
        {{2016, 3, 8}, ""},        // the last day of the first month
        {{2016, 6, 9}, "端午節"},
        {{2016, 8, 9}, "七夕節"},
        {{2016, 9, 15}, "中秋節"},
        {{2016, 10, 9}, "重陽節"},
        {{1995, 10, 9}, ""},       // the 15th of the leap 8th month
        {{1998, 6, 28}, ""},       // the 5th of the leap 5th month
        {{2017, 7, 23}, ""},       // the 1st of the leap 6th month
        {{2034, 1, 19}, ""},       // the last day of the leap 11th month
        {{2034, 1, 27}, "臘八節"},
        {{2034, 2, 18}, "除夕"},
        {{2034, 2, 19}, "春節"},
        {{1901, 1, 27}, "臘八節"},
        {{1901, 2, 18}, "除夕"},
        {{1901, 2, 19}, "春節"},
        {{1900, 12, 31}, ""},      // its next day lies in the range
        {{2051, 1, 1}, ""},
        {{1850, 2, 12}, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utf8(GetLunarFestival(ToDate(c.date))), c.festival) << DateText(c.date);
    }
}

// Each festival falls once in every lunar year, and 150 times in the range:
// the lunar year 1900 contributes its 臘八節 and 除夕, the one beginning in
// 2050 everything up to 重陽節.
TEST(LunarFestival, EachFallsOncePerLunarYear)
{
    std::map<std::string, int> total;
    std::map<std::string, int> inLunarYear;
    int newYearsEveOn29th = 0;
    int newYearsEveOn30th = 0;
    ForEachDayOfRange([&](TDateTime date) {
        if (LunarDateCode(date) == 101) inLunarYear.clear();
        const std::string festival = Utf8(GetLunarFestival(date));
        if (festival.empty()) return;
        ASSERT_EQ(++inLunarYear[festival], 1) << DateText(date) << " " << festival;
        ++total[festival];
        if (festival == "除夕") {
            const int code = LunarDateCode(date);
            ASSERT_EQ(code / 100, 12) << DateText(date);
            (code % 100 == 29 ? newYearsEveOn29th : newYearsEveOn30th) += 1;
        }
    });
    if (HasFailure()) return;  // the loop stopped at the failing day; its counts mean nothing
    const std::map<std::string, int> expected = {
        {"春節", 150},   {"元宵節", 150}, {"端午節", 150}, {"七夕節", 150},
        {"中秋節", 150}, {"重陽節", 150}, {"臘八節", 150}, {"除夕", 150},
    };
    EXPECT_EQ(total, expected);
    EXPECT_EQ(newYearsEveOn29th, 56);
    EXPECT_EQ(newYearsEveOn30th, 94);
}

}  // namespace
