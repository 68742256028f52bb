#pragma once
#include "rtl/AnsiString.h"
#include "rtl/DateValue.h"

// The process-wide date settings. Only the separator affects the patterns
// below; the two formats are kept for the program that sets them.
struct TFormatSettings {
    AnsiString LongTimeFormat = "hh:nn:ss";
    AnsiString ShortDateFormat = "d/MM/yyyy";
    char DateSeparator = '-';
};
extern TFormatSettings FormatSettings;

// Date formatting by pattern. Letters y, m, d (either case) form the fields:
// "yyyy" four-digit year, "yy" two-digit year, "mm"/"dd" zero-padded month and
// day, "m"/"d" without padding; "/" prints FormatSettings.DateSeparator; text in
// double or single quotes and every other character are copied as they stand.
AnsiString FormatDateTime(const AnsiString& pattern, TDateTime date);
