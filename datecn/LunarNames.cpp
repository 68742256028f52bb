/*
 * Names the lunar month and day of a date from the number LunarDateCode returns; the code 0
 * selects the empty entry 0 of either table.
 */
#include <cstdlib>

#include "datecn/Cp950Table.h"
#include "datecn/U_DateCn.h"

const std::array<AnsiString, 13> CnMonthNames = Cp950Table({
    "", "正月", "二月", "三月", "四月", "五月", "六月", "七月", "八月", "九月", "十月", "十一", "十二",
});

namespace {

const std::array<AnsiString, 31>& CnDayNames()
{
    static const auto names = Cp950Table({
        "",     "初一", "初二", "初三", "初四", "初五", "初六", "初七", "初八", "初九", "初十",
        "十一", "十二", "十三", "十四", "十五", "十六", "十七", "十八", "十九", "二十",
        "廿一", "廿二", "廿三", "廿四", "廿五", "廿六", "廿七", "廿八", "廿九", "三十",
    });
    return names;
}

// Carries no month number, so it matches no entry of CnMonthNames.
const AnsiString& LeapMonthName()
{
    static const AnsiString name = Cp950FromUtf8("閏");
    return name;
}

}  // namespace

AnsiString GetCnMonthName(TDateTime ADate)
{
    // Division truncates toward zero: 815 gives month 8, and -405, day 5 of a leap month, gives
    // -4.
    const int month = LunarDateCode(ADate) / 100;
    return month < 0 ? LeapMonthName() : CnMonthNames[month];
}

// Without the sign removed, a leap month's day would be a negative index.
AnsiString GetCnDayName(TDateTime ADate) { return CnDayNames()[std::abs(LunarDateCode(ADate)) % 100]; }
