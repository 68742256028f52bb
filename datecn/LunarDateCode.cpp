#include <array>
#include <cstdlib>

#include "datecn/LunarYearTable.h"
#include "datecn/U_DateCn.h"

namespace {

constexpr int kSlots = 16;

// The lunar months of one Gregorian year's entry: slot 0 is the month in
// progress on 1 January, the later slots follow it in order. A leap month has
// the negated number of the month it follows.
struct MonthSlots {
    std::array<int, kSlots> month;
    std::array<int, kSlots> length;
};

MonthSlots BuildSlots(const std::uint8_t* entry)
{
    const int lengthMap = entry[1] << 8 | entry[2];
    const int leapMonth = entry[3];
    MonthSlots slots{};
    int month = (entry[0] & 0x80) != 0 ? 12 : 11;
    for (int k = 0; k < kSlots; ++k) {
        slots.month[k] = month;
        slots.length[k] = (lengthMap >> (15 - k) & 1) != 0 ? 30 : 29;
        if (month == leapMonth) {
            month = -leapMonth;
        } else {
            month = std::abs(month) + 1;
            if (month > 12) month = 1;
        }
    }
    return slots;
}

// Every year's slots, unpacked once: the table's bits are read for every
// date, and unpacking them costs more than the rest of the conversion.
const MonthSlots& SlotsOfYear(int year)
{
    static const auto all = [] {
        std::array<MonthSlots, LastYear - FirstYear + 1> slots{};
        for (std::size_t i = 0; i < slots.size(); ++i) slots[i] = BuildSlots(&LunarYearTable[i * 4]);
        return slots;
    }();
    return all[static_cast<std::size_t>(year - FirstYear)];
}

int Code(int month, int day) { return month > 0 ? month * 100 + day : month * 100 - day; }

}  // namespace

int LunarDateCode(TDateTime ADate)
{
    Word year = 0;
    Word gregorianMonth = 0;
    Word gregorianDay = 0;
    DecodeDate(ADate, year, gregorianMonth, gregorianDay);
    if (year < FirstYear || year > LastYear) return 0;

    const std::uint8_t* entry = &LunarYearTable[static_cast<std::size_t>(year - FirstYear) * 4];
    const int firstDay = entry[0] & 0x7F;
    const MonthSlots& slots = SlotsOfYear(year);
    // Days since 1 January.
    int n = gregorianDay - 1;
    for (int m = 1; m < gregorianMonth; ++m) n += MonthDays[IsLeapYear(year)][m - 1];

    // The day n of the last day of the slots passed so far.
    int slotEnd = slots.length[0] - firstDay;
    if (n <= slotEnd) {
        // The table cannot tell whether the month in progress on 1 January is
        // a leap month; the last day of the year before can.
        int month = slots.month[0];
        if (year > FirstYear && LunarDateCode(EncodeDate(year - 1, 12, 31)) < 0) month = -month;
        return Code(month, firstDay + n);
    }
    int i = 1;
    while (i < kSlots - 1 && n > slotEnd + slots.length[i]) {
        slotEnd += slots.length[i];
        ++i;
    }
    return Code(slots.month[i], n - slotEnd);
}
