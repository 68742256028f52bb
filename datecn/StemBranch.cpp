#include <cstdlib>

#include "datecn/Cp950Table.h"
#include "datecn/U_DateCn.h"
#include "rtl/DateFormat.h"
#include "rtl/IntText.h"

namespace {

// 1972 began a cycle of the branches, 1974 one of the stems.
constexpr int kFirstBranchYear = 1972;
constexpr int kFirstStemYear = 1974;

// The lunar year that the date lies in: the Gregorian year, or the year before
// for a day of January to March still in the 11th or 12th lunar month. A leap
// month belongs with the month it follows, so the leap 11th month running into
// January 2034 still names 2033.
int NamedYear(TDateTime ADate)
{
    const AnsiString text = FormatDateTime("yyyy/mm/dd", ADate);
    const int year = StrToInt(std::string_view(text).substr(0, 4));
    const bool early = StrToInt(std::string_view(text).substr(5, 2)) < 4;
    const int lunarMonth = std::abs(LunarDateCode(ADate)) / 100;
    const bool newYearBegun = lunarMonth != 11 && lunarMonth != 12;
    return early && !newYearBegun ? year - 1 : year;
}

// The remainder 0 to cycle - 1, also for years before the cycle's start.
int CyclePosition(int year, int firstYear, int cycle) { return ((year - firstYear) % cycle + cycle) % cycle; }

const AnsiString& BranchAnimalOfYear(int lunarYear)
{
    static const auto names = Cp950Table({
        "子鼠", "丑牛", "寅虎", "卯兔", "辰龍", "巳蛇", "午馬", "未羊", "申猴", "酉雞", "戌狗", "亥豬",
    });
    return names[CyclePosition(lunarYear, kFirstBranchYear, 12)];
}

}  // namespace

AnsiString GetBranchAnimal(TDateTime ADate) { return BranchAnimalOfYear(NamedYear(ADate)); }

AnsiString GetStemBranch(TDateTime ADate)
{
    static const auto stems = Cp950Table({"甲", "乙", "丙", "丁", "戊", "己", "庚", "辛", "壬", "癸"});
    const int lunarYear = NamedYear(ADate);
    // The branch is the first character of the branch-and-animal text.
    return stems[CyclePosition(lunarYear, kFirstStemYear, 10)] + BranchAnimalOfYear(lunarYear).substr(0, 2);
}
