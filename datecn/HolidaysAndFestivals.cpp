#include <string_view>

#include "datecn/U_DateCn.h"
#include "rtl/Cp950.h"

namespace {

// A text that falls on a fixed day of a Gregorian month, with a long form
// where the short one leaves something out.
struct DayRule {
    int month;
    int day;
    AnsiString shortText;
    AnsiString longText;
};

DayRule MakeDayRule(int month, int day, std::string_view utf8)
{
    AnsiString text = Cp950FromUtf8(utf8);
    return {month, day, text, text};
}

DayRule MakeDayRule(int month, int day, std::string_view shortUtf8, std::string_view longUtf8)
{
    return {month, day, Cp950FromUtf8(shortUtf8), Cp950FromUtf8(longUtf8)};
}

template <typename Rules>
AnsiString TextOnDay(const Rules& rules, bool longText, int month, int day)
{
    for (const DayRule& rule : rules) {
        if (rule.month == month && rule.day == day) return longText ? rule.longText : rule.shortText;
    }
    return {};
}

}  // namespace

AnsiString GetNationalHoliday(bool LongText, int Day, TDateTime ADate)
{
    static const DayRule holidays[] = {
        MakeDayRule(1, 1, "元旦"),
        MakeDayRule(2, 28, "228日", "228紀念日"),
        MakeDayRule(4, 5, "清明節"),
        MakeDayRule(5, 1, "勞動節"),
        MakeDayRule(10, 10, "雙十節"),
        MakeDayRule(12, 25, "行憲紀念"),
    };
    return TextOnDay(holidays, LongText, GetMonthNum(ADate), Day);
}

AnsiString GetGregorianFestival(bool LongText, int Day, TDateTime ADate)
{
    static const DayRule festivals[] = {
        MakeDayRule(2, 14, "情人節"),
        MakeDayRule(3, 8, "婦女節"),
        MakeDayRule(3, 29, "青年節"),
        MakeDayRule(4, 1, "愚人節"),
        MakeDayRule(8, 8, "父親節"),
        MakeDayRule(9, 28, "教師節"),
        MakeDayRule(10, 31, "萬聖節", "蔣公誕辰/萬聖節"),
        MakeDayRule(11, 12, "國父誕辰", "國父誕辰紀念日"),
        MakeDayRule(12, 24, "平安夜"),
    };
    static const AnsiString mothersDay = Cp950FromUtf8("母親節");

    const int month = GetMonthNum(ADate);
    if (month != 5) return TextOnDay(festivals, LongText, month, Day);

    // Mother's Day is the second Sunday of May. The date is made before any
    // test, so a day that May lacks raises EConvertError.
    const TDateTime date =
        EncodeDate(static_cast<Word>(GetYearNum(ADate)), static_cast<Word>(month), static_cast<Word>(Day));
    if (DayOfWeek(date) != 1) return {};
    return (Day - 1) / 7 == 1 ? mothersDay : AnsiString();
}
