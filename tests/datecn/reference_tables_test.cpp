#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>

#include "datecn/U_DateCn.h"
#include "datecn_testing.h"
#include "reference_file.h"

namespace {

// Every day of the range against the lunar months of an independent
// calendar, so that one wrong bit of LunarYearTable (a month length, a leap
// month, a first day) fails.
TEST(ReferenceTables, EveryLunarDayMatchesTheReference)
{
    const auto rows = ReadReferenceRows("lunar-months.tsv");
    ASSERT_FALSE(rows.empty()) << "lunar-months.tsv not read";
    TDateTime next = ReferenceDate(rows.front()[0]);
    for (const auto& row : rows) {
        ASSERT_EQ(row.size(), 4u);
        const TDateTime first = ReferenceDate(row[0]);
        const int month = std::stoi(row[1]);
        const bool leap = row[2] == "1";
        const int length = std::stoi(row[3]);
        // Each month follows the last without a gap, so no day goes unchecked.
        ASSERT_EQ(DateText(first), DateText(next));
        const TDateTime end = length == 0 ? LastDayOfRange() + 1 : first + length;
        for (TDateTime date = std::max(first, FirstDayOfRange()); date < end; date += 1) {
            const int code = month * 100 + static_cast<int>(date - first) + 1;
            ASSERT_EQ(LunarDateCode(date), leap ? -code : code) << DateText(date);
        }
        next = end;
    }
    EXPECT_EQ(next, LastDayOfRange() + 1) << "the reference stops before the end of the range";
}

// Every day of the range against the solar-term days of the reference, so
// that one wrong nibble of SolarTermTable fails.
TEST(ReferenceTables, EverySolarTermDayMatchesTheReference)
{
    std::map<TDateTime, std::pair<int, std::string>> terms;
    for (const auto& row : ReadReferenceRows("solar-terms.tsv")) {
        ASSERT_EQ(row.size(), 3u);
        terms[ReferenceDate(row[0])] = {std::stoi(row[1]), row[2]};
    }
    ASSERT_EQ(terms.size(), 24u * (LastYear - FirstYear + 1)) << "solar-terms.tsv not read in full";
    ForEachDayOfRange([&](TDateTime date) {
        const auto found = terms.find(date);
        const int number = found == terms.end() ? 0 : found->second.first;
        const std::string name = found == terms.end() ? "" : found->second.second;
        ASSERT_EQ(Utf8(GetSolarTerm(date)), name) << DateText(date);
        ASSERT_EQ(SolarTermIndex(static_cast<Word>(GetYearNum(date)), static_cast<Word>(GetMonthNum(date)),
                                 static_cast<Word>(GetDayNum(date))),
                  number)
            << DateText(date);
    });
}

}  // namespace
