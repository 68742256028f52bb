/*
 * Asks the engine for each text a day may show and takes the first that is not empty, falling back
 * on the lunar day or month name; a second function prints a date as digits.
 */
#include "stress/ExpectedTexts.h"

#include <cstdio>

#include "datecn/U_DateCn.h"
#include "rtl/Cp950.h"

namespace {

int DayOf(TDateTime date)
{
    Word year = 0, month = 0, day = 0;
    DecodeDate(date, year, month, day);
    return day;
}

}  // namespace

AnsiString ExpectedLunarText(TDateTime date)
{
    const int day = DayOf(date);
    for (const AnsiString& text : {GetLunarFestival(date), GetSolarTerm(date), GetNationalHoliday(false, day, date),
                                   GetGregorianFestival(false, day, date)}) {
        if (!text.empty()) return text;
    }
    static const AnsiString firstDay = Cp950FromUtf8("初一");
    const AnsiString lunarDay = GetCnDayName(date);
    return lunarDay == firstDay ? GetCnMonthName(date) : lunarDay;
}

AnsiString ExpectedChooseDate(Word year, Word month, Word day)
{
    // Three 16-bit numbers take at most 15 digits, which leaves room for the terminator.
    char digits[16];
    std::snprintf(digits, sizeof digits, "%04d%02d%02d", year, month, day);
    return digits;
}
