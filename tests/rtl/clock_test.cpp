#include <gtest/gtest.h>

#include <ctime>

#include "rtl/Clock.h"

namespace {

TEST(Clock, TodayIsTheLocalDateUnlessPinned)
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    Word y = 0, m = 0, d = 0;
    DecodeDate(Date(), y, m, d);
    EXPECT_EQ(y, local.tm_year + 1900);
    EXPECT_EQ(m, local.tm_mon + 1);
    EXPECT_EQ(d, local.tm_mday);

    SetFixedToday(EncodeDate(2060, 5, 17) + 0.5);
    EXPECT_EQ(Date(), EncodeDate(2060, 5, 17));
    UseSystemClock();
    DecodeDate(Date(), y, m, d);
    EXPECT_EQ(y, local.tm_year + 1900);
}

}  // namespace
