#include "datecn/U_DateCn.h"
#include "rtl/DateFormat.h"
#include "rtl/IntText.h"

// The patterns hold no separator, so the process-wide date settings cannot
// change the numbers read back.
int GetYearNum(TDateTime ADate) { return StrToInt(FormatDateTime("yyyy", ADate)); }

int GetMonthNum(TDateTime ADate) { return StrToInt(FormatDateTime("mm", ADate)); }

int GetDayNum(TDateTime ADate) { return StrToInt(FormatDateTime("dd", ADate)); }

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
