/*
 * Builds both strip lines in UTF-8 and converts them to code page 950 as the last step. The lunar
 * date code is the month times 100 plus the day, negative in a leap month, and the helpers turn
 * its parts into names. A code of 0 means no lunar date: the first line then ends after its label,
 * and no lunar festival is named.
 */
#include "stress/ExpectedStrip.h"

#include <array>
#include <cstdlib>
#include <string>

#include "datecn/U_DateCn.h"
#include "rtl/Cp950.h"

namespace {

// Each Chinese character is three bytes of UTF-8.
std::string Character(const char* characters, int index) { return std::string(characters + 3 * index, 3); }

constexpr const char* kDigits = "一二三四五六七八九十";

// The lunar year that the date belongs to: a day of January to March still in
// the 11th or 12th month, a leap one included, belongs to the year before.
int LunarYear(Word year, Word month, int code)
{
    const int lunarMonth = std::abs(code) / 100;
    // Both tests are needed: 7 February 2016 in the 12th month belongs to 2015, but 31 December
    // 2016, also in the 12th month, keeps its own year.
    return month <= 3 && lunarMonth >= 11 ? year - 1 : year;
}

// The year 4 began a sixty-year cycle at the first stem and the first branch.
std::string StemAndBranch(int lunarYear)
{
    const int sinceCycleStart = lunarYear - 4;
    // For 2016, 2012 % 10 = 2 gives 丙 and 2012 % 12 = 8 gives 申. The second modulo keeps the index
    // from going negative before the year 4.
    return Character("甲乙丙丁戊己庚辛壬癸", (sinceCycleStart % 10 + 10) % 10) + "/" +
           Character("子丑寅卯辰巳午未申酉戌亥", (sinceCycleStart % 12 + 12) % 12);
}

std::string MonthName(int code)
{
    // Must come first, as a negative code would give a negative index below.
    if (code < 0) return "閏";
    const int month = code / 100;
    if (month == 1) return "正月";
    if (month >= 11) return "十" + Character(kDigits, month - 11);
    return Character(kDigits, month - 1) + "月";
}

std::string DayName(int day)
{
    // Full tens stand apart because day % 10 - 1 would be -1 for them. The 23rd takes tens[2] and
    // index 2: 廿三.
    if (day == 10) return "初十";
    if (day == 20) return "二十";
    if (day == 30) return "三十";
    const std::array<const char*, 3> tens = {"初", "十", "廿"};
    return tens[day / 10] + Character(kDigits, day % 10 - 1);
}

std::string SolarTermName(Word term)
{
    static const char* const names[] = {
        "小寒", "大寒", "立春", "雨水", "驚蟄", "春分", "清明", "穀雨", "立夏", "小滿", "芒種", "夏至",
        "小暑", "大暑", "立秋", "處暑", "白露", "秋分", "寒露", "霜降", "立冬", "小雪", "大雪", "冬至",
    };
    return term == 0 ? "" : names[term - 1];
}

std::string LunarFestival(TDateTime date, int code)
{
    // The negative code of a leap month matches no case, so a festival is not named twice.
    switch (code) {
    case 101: return "春節";
    case 115: return "元宵節";
    case 505: return "端午節";
    case 707: return "七夕節";
    case 815: return "中秋節";
    case 909: return "重陽節";
    case 1208: return "臘八節";
    }
    // Found from the day after, since the last lunar month may have 29 or 30 days.
    return code != 0 && LunarDateCode(date + 1) == 101 ? "除夕" : "";
}

std::string LongGregorianFestival(Word year, Word month, Word day)
{
    const struct {
        Word month, day;
        const char* text;
    } festivals[] = {
        {2, 14, "情人節"}, {3, 8, "婦女節"},          {3, 29, "青年節"},           {4, 1, "愚人節"},   {8, 8, "父親節"},
        {9, 28, "教師節"}, {10, 31, "蔣公誕辰/萬聖節"}, {11, 12, "國父誕辰紀念日"}, {12, 24, "平安夜"},
    };
    for (const auto& festival : festivals) {
        if (festival.month == month && festival.day == day) return festival.text;
    }
    // Mother's Day: the second Sunday of May.
    const bool secondSundayOfMay = month == 5 && day >= 8 && day <= 14 && DayOfWeek(EncodeDate(year, 5, day)) == 1;
    return secondSundayOfMay ? "母親節" : "";
}

}  // namespace

AnsiString ExpectedLunarDateLine(TDateTime date)
{
    Word year = 0, month = 0, day = 0;
    DecodeDate(date, year, month, day);
    const int code = LunarDateCode(date);
    const std::string lunarDate = code == 0 ? "" : MonthName(code) + DayName(std::abs(code) % 100);
    return Cp950FromUtf8(StemAndBranch(LunarYear(year, month, code)) + " 農:" + lunarDate);
}

AnsiString ExpectedAnnotations(TDateTime date)
{
    Word year = 0, month = 0, day = 0;
    DecodeDate(date, year, month, day);
    return Cp950FromUtf8(SolarTermName(SolarTermIndex(year, month, day)) + LunarFestival(date, LunarDateCode(date)) +
                         LongGregorianFestival(year, month, day));
}
