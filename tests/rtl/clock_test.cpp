#include <gtest/gtest.h>

#include <ctime>

#include "rtl/Clock.h"

namespace {

TDateTime LocalDateNow()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return EncodeDate(static_cast<Word>(local.tm_year + 1900), static_cast<Word>(local.tm_mon + 1),
                      static_cast<Word>(local.tm_mday));
}

// Midnight may pass while the clock is read, so today is the local date read
// just before Date() or the one read just after it.
void ExpectTodayIsTheLocalDate()
{
    const TDateTime before = LocalDateNow();
    const TDateTime today = Date();
    const TDateTime after = LocalDateNow();
    EXPECT_TRUE(today == before || today == after) << today << " read between " << before << " and " << after;
}

TEST(Clock, TodayIsTheLocalDateUnlessPinned)
{
    ExpectTodayIsTheLocalDate();
    SetFixedToday(EncodeDate(2060, 5, 17) + 0.5);
    EXPECT_EQ(Date(), EncodeDate(2060, 5, 17));
    UseSystemClock();
    ExpectTodayIsTheLocalDate();
}

}  // namespace
