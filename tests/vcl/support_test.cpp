#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "rtl/Clock.h"
#include "rtl/Cp950.h"
#include "support/Cp950Printer.h"
#include "support/FreshApplication.h"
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

TEST(FreshApplication, StandsInForTheApplicationUntilItGoes)
{
    TApplication* const started = Application;
    {
        const FreshApplication fresh;
        EXPECT_NE(Application, started);
        EXPECT_EQ(Application->MainForm(), nullptr);
        EXPECT_FALSE(Application->Terminated());
        EXPECT_NONFATAL_FAILURE(Application->HandleException(nullptr, std::runtime_error("a fault")),
                                "an event handler let out: a fault");
    }
    EXPECT_EQ(Application, started);
}

}  // namespace
