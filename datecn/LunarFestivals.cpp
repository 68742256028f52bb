#include <cstdlib>

#include "datecn/U_DateCn.h"
#include "rtl/Cp950.h"

AnsiString GetLunarFestival(TDateTime ADate)
{
    static const AnsiString springFestival = Cp950FromUtf8("春節");
    static const AnsiString dragonBoat = Cp950FromUtf8("端午節");
    static const AnsiString qixi = Cp950FromUtf8("七夕節");
    static const AnsiString laba = Cp950FromUtf8("臘八節");
    static const AnsiString doubleNinth = Cp950FromUtf8("重陽節");
    static const AnsiString midAutumn = Cp950FromUtf8("中秋節");
    static const AnsiString lantern = Cp950FromUtf8("元宵節");
    static const AnsiString newYearsEve = Cp950FromUtf8("除夕");

    // Month names are compared whole, so a leap month (named "閏" alone)
    // never has a festival.
    const AnsiString& first = CnMonthNames[1];
    const AnsiString month = GetCnMonthName(ADate);
    switch (std::abs(LunarDateCode(ADate)) % 100) {
    case 1: return month == first ? springFestival : AnsiString();
    case 5: return month == CnMonthNames[5] ? dragonBoat : AnsiString();
    case 7: return month == CnMonthNames[7] ? qixi : AnsiString();
    case 8: return month == CnMonthNames[12] ? laba : AnsiString();
    case 9: return month == CnMonthNames[9] ? doubleNinth : AnsiString();
    case 15:
        if (month == CnMonthNames[8]) return midAutumn;
        return month == first ? lantern : AnsiString();
    default:
        // The last day of the year is the one whose next day, but not itself,
        // lies in the first month.
        return month != first && GetCnMonthName(ADate + 1) == first ? newYearsEve : AnsiString();
    }
}
