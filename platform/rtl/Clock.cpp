/*
 * Gives the current date as a whole day, from the pinned value while one is set and otherwise from
 * the system clock in local time.
 */
#include "rtl/Clock.h"

#include <cmath>
#include <ctime>
#include <optional>

namespace {

std::optional<TDateTime> fixedToday;

}  // namespace

TDateTime Date()
{
    if (fixedToday) return *fixedToday;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return EncodeDate(static_cast<Word>(local.tm_year + 1900), static_cast<Word>(local.tm_mon + 1),
                      static_cast<Word>(local.tm_mday));
}

// Rounds down, so a pinned value loses its time of day.
void SetFixedToday(TDateTime today) { fixedToday = std::floor(today); }

void UseSystemClock() { fixedToday.reset(); }
