/*
 * Gives month lengths, and encodes dates with a day past the month's end pulled back to it: 31
 * April becomes 30 April.
 */
#include "calendar/F_Calendar.h"

Word DaysOfMonth(Word AYear, Word AMonth)
{
    // Zero marks an invalid month and keeps the index inside the table.
    if (AMonth < 1 || AMonth > 12) return 0;
    return MonthDays[IsLeapYear(AYear)][AMonth - 1];
}

Word DaysOfMonthOf(TDateTime ADate)
{
    Word year = 0, month = 0, day = 0;
    DecodeDate(ADate, year, month, day);
    return DaysOfMonth(year, month);
}

TDateTime SafeEncodeDate(Word AYear, Word AMonth, Word ADay)
{
    const Word length = DaysOfMonth(AYear, AMonth);
    return EncodeDate(AYear, AMonth, ADay > length ? length : ADay);
}
