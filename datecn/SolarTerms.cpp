/*
 * Finds the solar term on a day from a table with one byte per month, then looks up its name.
 */
#include "datecn/Cp950Table.h"
#include "datecn/SolarTermTable.h"
#include "datecn/U_DateCn.h"

Word SolarTermIndex(Word year, Word month, Word day)
{
    if (year < FirstYear || year > LastYear || month < 1 || month > 12) return 0;
    const std::uint8_t terms = SolarTermTable[static_cast<std::size_t>(year - FirstYear) * 12 + (month - 1)];
    // The halves of the byte are distances from the 15th: in February, 11 and 4 put terms 3 and 4
    // on the 4th and the 19th.
    if (day < 15) return day == 15 - (terms >> 4) ? static_cast<Word>(2 * month - 1) : 0;
    return day == 15 + (terms & 0x0F) ? static_cast<Word>(2 * month) : 0;
}

AnsiString GetSolarTerm(TDateTime ADate)
{
    static const auto names = Cp950Table({
        "小寒", "大寒", "立春", "雨水", "驚蟄", "春分", "清明", "穀雨", "立夏", "小滿", "芒種", "夏至",
        "小暑", "大暑", "立秋", "處暑", "白露", "秋分", "寒露", "霜降", "立冬", "小雪", "大雪", "冬至",
    });
    Word year = 0;
    Word month = 0;
    Word day = 0;
    DecodeDate(ADate, year, month, day);
    const Word term = SolarTermIndex(year, month, day);
    return term == 0 ? AnsiString() : names[term - 1];
}
