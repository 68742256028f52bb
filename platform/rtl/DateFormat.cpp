/*
 * Walks the pattern once from left to right, turning each run of a date letter into one field and
 * copying what is no field. The date is decoded once before the walk; one that cannot be decoded
 * prints its fields as zeros.
 */
#include "rtl/DateFormat.h"

#include "rtl/IntText.h"

TFormatSettings FormatSettings;

namespace {

size_t RunLength(const AnsiString& pattern, size_t pos)
{
    // Setting bit 0x20 turns an ASCII capital into its small letter, so "yYyY" is one run of four.
    const char lower = static_cast<char>(pattern[pos] | 0x20);
    size_t end = pos;
    while (end < pattern.size() && static_cast<char>(pattern[end] | 0x20) == lower) ++end;
    return end - pos;
}

}  // namespace

AnsiString FormatDateTime(const AnsiString& pattern, TDateTime date)
{
    Word year = 0;
    Word month = 0;
    Word day = 0;
    DecodeDate(date, year, month, day);

    AnsiString out;
    size_t pos = 0;
    while (pos < pattern.size()) {
        const char c = pattern[pos];
        const char lower = static_cast<char>(c | 0x20);
        if (lower == 'y') {
            const size_t n = RunLength(pattern, pos);
            // For 2024, "yy" gives 24, while three letters already give 2024.
            out += n <= 2 ? FormatInt("%.2d", year % 100) : FormatInt("%.4d", year);
            pos += n;
        } else if (lower == 'm' || lower == 'd') {
            const size_t n = RunLength(pattern, pos);
            const int value = lower == 'm' ? month : day;
            out += n >= 2 ? FormatInt("%.2d", value) : IntToStr(value);
            pos += n;
        } else if (c == '/') {
            out += FormatSettings.DateSeparator;
            ++pos;
        } else if (c == '"' || c == '\'') {
            const size_t close = pattern.find(c, pos + 1);
            // A quote left open runs to the end of the pattern; pos then lands one past the size,
            // which still ends the loop.
            const size_t end = close == AnsiString::npos ? pattern.size() : close;
            out.append(pattern, pos + 1, end - pos - 1);
            pos = end + 1;
        } else {
            out += c;
            ++pos;
        }
    }
    return out;
}
