// What the frame paints for 8 February 2016 (today), read back from a grab.
#include <QImage>
#include <QRect>
#include <set>

#include "CalendarFixture.h"
#include "support/Pixels.h"

namespace {

constexpr TColor kBoxGreen = 8454016;
constexpr TColor kOrange = 33023;
constexpr TColor kAzure = 16744448;
constexpr TColor kHeaderPink = 12635642;
constexpr TColor kStripBlue = 8404992;
constexpr TColor kBackYearPink = 15265277;
constexpr TColor kBackMonthGreen = 14475482;
constexpr TColor kArrowBlue = 1 | 128 << 8 | 207 << 16;
constexpr TColor kArrowWhite = 0xFEFEFE;

QRect BoundsOf(const TControl& control)
{
    return {control.Left(), control.Top(), control.Width(), control.Height()};
}

template <class Matches>
int CountPixelsWhere(const QImage& image, const QRect& area, Matches matches)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) count += matches(PixelAt(image, x, y));
    }
    return count;
}

int CountPixels(const QImage& image, const QRect& area, TColor colour)
{
    return CountPixelsWhere(image, area, [colour](TColor c) { return c == colour; });
}

int Red(TColor c) { return c & 0xFF; }
int Green(TColor c) { return c >> 8 & 0xFF; }
int Blue(TColor c) { return c >> 16 & 0xFF; }

// The smoothed edges of Latin digits blend into the background: count the
// pixels near black.
int CountDarkPixels(const QImage& image, const QRect& area)
{
    return CountPixelsWhere(image, area, [](TColor c) { return Red(c) < 64 && Green(c) < 64 && Blue(c) < 64; });
}


using FramePixels = CalendarFrameTest;

TEST_F(FramePixels, TheChosenCellStandsOnTheLightGreenBox)
{
    const QImage grid = Grab(*Frame().pal_Calendar);
    const QRect box = BoundsOf(*Frame().Choose_Box);
    ASSERT_EQ(box, QRect(68, 86, 43, 43));  // cell 9, the 8th
    EXPECT_EQ(PixelAt(grid, box.left() + 3, box.top() + 3), kBoxGreen);
    EXPECT_EQ(PixelAt(grid, box.left(), box.center().y()), clBlack);  // its one-pixel pen
    EXPECT_NE(PixelAt(grid, box.left() - 2, box.center().y()), kBoxGreen);
    // The cell's labels are painted over the box: its digit and its festival show on green.
    EXPECT_GT(CountDarkPixels(grid, BoundsOf(*DayLabels[9])), 10);
    EXPECT_GT(CountPixels(grid, BoundsOf(*CnDayLabels[9]), kOrange), 10);
    EXPECT_GT(CountPixels(grid, BoundsOf(*CnDayLabels[9]), kBoxGreen), 100);
}

TEST_F(FramePixels, SundayNumbersAreRedAndWeekdayNumbersBlack)
{
    const QImage grid = Grab(*Frame().pal_Calendar);
    const QRect sunday = BoundsOf(*DayLabels[8]);   // the 7th
    const QRect tuesday = BoundsOf(*DayLabels[3]);  // the 2nd
    EXPECT_GT(CountPixels(grid, sunday, clRed), 5);
    EXPECT_EQ(CountDarkPixels(grid, sunday), 0);
    EXPECT_GT(CountDarkPixels(grid, tuesday), 5);
    EXPECT_EQ(CountPixels(grid, tuesday, clRed), 0);
}

TEST_F(FramePixels, TheSolarTermIsWrittenInAzure)
{
    const QImage grid = Grab(*Frame().pal_Calendar);
    EXPECT_GT(CountPixels(grid, BoundsOf(*CnDayLabels[5]), kAzure), 20);  // 立春 on the 4th
    EXPECT_EQ(CountPixels(grid, BoundsOf(*CnDayLabels[4]), kAzure), 0);   // 廿五 on the 3rd
}

TEST_F(FramePixels, TheYearAndMonthStandPaleBehindTheGrid)
{
    const QImage grid = Grab(*Frame().pal_Calendar);
    const QRect year = BoundsOf(*Frame().lbl_BackYear);
    const QRect month = BoundsOf(*Frame().lbl_BackMonth);
    EXPECT_GT(CountPixels(grid, year, kBackYearPink), 1000);
    EXPECT_GT(CountPixels(grid, month, kBackMonthGreen), 1000);
    // Around the digits the labels paint the grid's white.
    EXPECT_EQ(PixelAt(grid, year.left() + 2, year.top() + 10), clWhite);
    EXPECT_EQ(PixelAt(grid, month.right() - 2, month.bottom() - 2), clWhite);
}

TEST_F(FramePixels, TodayIsAYellowOvalOnTheBlueStrip)
{
    const QImage strip = Grab(*Frame().Panel3);
    const QRect oval = BoundsOf(*Frame().Shape3);
    EXPECT_EQ(PixelAt(strip, oval.left() + 6, oval.center().y()), clYellow);
    EXPECT_EQ(PixelAt(strip, oval.center().x(), oval.top() + 3), clYellow);
    // Outside the ellipse the strip shows through, also under the transparent label.
    EXPECT_EQ(PixelAt(strip, oval.left() + 2, oval.top() + 2), kStripBlue);
    EXPECT_EQ(PixelAt(strip, oval.right() - 1, oval.bottom() - 1), kStripBlue);
    EXPECT_GT(CountPixels(strip, BoundsOf(*Frame().lbl_Today), clBlack), 20);
}

TEST_F(FramePixels, ArrowButtonsShowABlueDiscWithAWhiteArrowOnARaisedButton)
{
    // The face, its edge, the disc and the arrow: no half-blended rim.
    const std::set<TColor> buttonColours = {kArrowBlue, kArrowWhite, 0xF0F0F0, clWhite, 0xE3E3E3, 0xA0A0A0, 0x696969};
    const QImage header = Grab(*Frame().Panel1);
    for (const TSpeedButton* button :
         {Frame().btn_PriorYear, Frame().btn_NextYear, Frame().btn_PriorMonth, Frame().btn_NextMonth}) {
        SCOPED_TRACE(button->Name());
        const QRect r = BoundsOf(*button);
        ASSERT_EQ(r.size(), QSize(35, 22));
        // The picture's white corners are transparent: the button face shows.
        EXPECT_EQ(PixelAt(header, r.left() + 2, r.top() + 2), 0xF0F0F0);
        EXPECT_EQ(PixelAt(header, r.right() - 2, r.top() + 2), 0xF0F0F0);
        EXPECT_EQ(PixelAt(header, r.left() + 4, r.center().y()), kArrowBlue);
        // The arrow in the middle is white, not the face showing through.
        EXPECT_EQ(PixelAt(header, r.center().x(), r.center().y()), kArrowWhite);
        for (int y = r.top(); y <= r.bottom(); ++y) {
            for (int x = r.left(); x <= r.right(); ++x) {
                ASSERT_TRUE(buttonColours.contains(PixelAt(header, x, y))) << std::hex << PixelAt(header, x, y) << " at "
                                                                            << std::dec << x << ", " << y;
            }
        }
    }
}

}  // namespace
