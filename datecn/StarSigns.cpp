#include "datecn/Cp950Table.h"
#include "datecn/U_DateCn.h"

namespace {

// The day of each month on which the next sign begins; the days before it
// keep the sign that the month began with.
constexpr int kSignChangeDay[12] = {20, 19, 21, 20, 21, 22, 23, 23, 23, 24, 22, 22};

}  // namespace

AnsiString GetStarSignOfDay(int Day, TDateTime ADate)
{
    Word year = 0;
    Word month = 0;
    Word ignoredDay = 0;
    DecodeDate(ADate, year, month, ignoredDay);
    return GetStarSign(EncodeDate(year, month, static_cast<Word>(Day)));
}

AnsiString GetStarSign(TDateTime ADate)
{
    // Sign i begins in month i + 1 and holds into month i + 2.
    static const auto signs = Cp950Table({
        "水瓶座", "雙魚座", "牡羊座", "金牛座", "雙子座", "巨蟹座",
        "獅子座", "處女座", "天秤座", "天蠍座", "射手座", "摩羯座",
    });
    const int month = GetMonthNum(ADate);
    // A value that is no date decodes as month 0; no other month may index
    // the tables either.
    if (month < 1 || month > 12) return {};
    const bool nextSignBegun = GetDayNum(ADate) >= kSignChangeDay[month - 1];
    return signs[nextSignBegun ? month - 1 : (month + 10) % 12];
}
