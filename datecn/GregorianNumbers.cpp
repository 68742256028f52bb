#include "datecn/U_DateCn.h"

namespace {

struct YearMonthDay {
    Word year = 0;
    Word month = 0;
    Word day = 0;
};

// The numbers a date's "yyyy", "mm" and "dd" would read back as, without
// writing and reading the text: every lunar fact asks for them, many times a
// month drawn.
YearMonthDay Decoded(TDateTime date)
{
    YearMonthDay result;
    DecodeDate(date, result.year, result.month, result.day);
    return result;
}

}  // namespace

int GetYearNum(TDateTime ADate) { return Decoded(ADate).year; }

int GetMonthNum(TDateTime ADate) { return Decoded(ADate).month; }

int GetDayNum(TDateTime ADate) { return Decoded(ADate).day; }

int DayOfYearNum(TDateTime ADate)
{
    Word year = 0;
    Word month = 0;
    Word day = 0;
    DecodeDate(ADate, year, month, day);
    const TDayTable& lengths = MonthDays[IsLeapYear(year)];
    int result = day;
    for (int m = 1; m < month; ++m) result += lengths[m - 1];
    return result;
}
