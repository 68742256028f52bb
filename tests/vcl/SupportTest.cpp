#include <gtest/gtest.h>

#include "rtl/Clock.h"
#include "rtl/Cp950.h"
#include "support/Cp950Printer.h"
#include "support/PinnedToday.h"

namespace {

TEST(PinnedToday, HoldsTodayWhileItLivesAndThenLetsTheClockGo)
{
    const TDateTime pinned = EncodeDate(2016, 2, 8);
    {
        PinnedToday today(pinned);
        EXPECT_EQ(Date(), pinned);
    }
    EXPECT_NE(Date(), pinned);
}

TEST(Readable, ShowsCodePage950TextAsUtf8AndOtherBytesEscaped)
{
    EXPECT_EQ(Readable(Cp950FromUtf8("春節 1")), "春節 1");
    // A lone lead byte at the end and 0xFF are no code page 950 text.
    EXPECT_EQ(Readable("ok\x81"), "ok\\x81");
    EXPECT_EQ(Readable("\xFF!"), "\\xFF!");
}

}  // namespace
