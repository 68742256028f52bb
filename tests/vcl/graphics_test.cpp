/*
 * Checks the conversions between the design's colours, fonts and label sizes and what Qt draws
 * with. Tables pair an input with its expected result for colours, font sizes and font families,
 * while the label tests change the text and font step by step and read the size after each step.
 * Font names and captions are held in code page 950, so Chinese literals are converted on the way
 * in and back again for comparison.
 */
#include <gtest/gtest.h>

#include <QFontInfo>

#include "rtl/Cp950.h"
#include "vcl/FontMapping.h"
#include "vcl/StdCtrls.h"

namespace {

TEST(Colors, TheProgramsColourNumbersAreBlueGreenRed)
{
    // The low byte is red and the high one blue: 12635642 is 0xC0CDFA, which gives red 250, green
    // 205 and blue 192.
    const struct {
        TColor color;
        QColor expected;
    } cases[] = {
        {clRed, QColor(255, 0, 0)},       {clNavy, QColor(0, 0, 128)},
        {clYellow, QColor(255, 255, 0)},  {12635642, QColor(250, 205, 192)},
        {8404992, QColor(0, 64, 128)},    {clBtnFace, QColor(240, 240, 240)},
        {clWindowText, QColor(0, 0, 0)},
    };
    for (const auto& c : cases) EXPECT_EQ(ColorToQColor(c.color), c.expected) << c.color;
}

TEST(FontSize, HeightInPixelsGivesPointsAt96PixelsPerInchRounded)
{
    // Points are pixels times 72/96: 13 gives 9.75, rounded to 10, and 11 gives 8.25, rounded to
    // 8.
    const struct {
        int height, size;
    } cases[] = {{-13, 10}, {-16, 12}, {-11, 8}, {-15, 11}, {-27, 20}, {-29, 22}, {-96, 72}, {-1, 1}, {0, 0}};
    for (const auto& c : cases) {
        TFont font;
        font.SetHeight(c.height);
        EXPECT_EQ(font.Size(), c.size) << "height " << c.height;
    }
}

TEST(FontSize, PointsGiveTheHeightInPixelsRounded)
{
    // The reverse, pixels as points times 96/72, with a minus sign: 8 gives 10.67, so -11, and 10
    // gives 13.33, so -13.
    const struct {
        int size, height;
    } cases[] = {{8, -11}, {10, -13}, {12, -16}, {11, -15}, {9, -12}, {72, -96}};
    for (const auto& c : cases) {
        TFont font;
        font.SetSize(c.size);
        EXPECT_EQ(font.Height(), c.height) << "size " << c.size;
    }
}

TEST(FontAssign, CopiesNameCharsetHeightStyleAndColour)
{
    TFont source;
    source.SetName(Cp950FromUtf8("細明體"));
    source.SetCharset(CHINESEBIG5_CHARSET);
    source.SetHeight(-13);
    source.SetStyle({fsBold, fsItalic});
    source.SetColor(8421631);
    int changes = 0;
    TFont copy;
    // Set before the assignment, to show that copying five properties reports one change and not
    // five.
    copy.OnChange = [&] { ++changes; };

    copy.Assign(source);
    EXPECT_EQ(Cp950ToUtf8(copy.Name()), "細明體");
    EXPECT_EQ(copy.Charset(), CHINESEBIG5_CHARSET);
    EXPECT_EQ(copy.Height(), -13);
    EXPECT_EQ(copy.Style(), (TFontStyles{fsBold, fsItalic}));
    EXPECT_EQ(copy.Color(), 8421631);
    EXPECT_EQ(changes, 1);
}

TEST(FontMapping, TheDesignsFontNamesDrawWithInstalledFreeFonts)
{
    const struct {
        const char* name;
        std::string family;
    } cases[] = {
        {"細明體", "AR PL UMing TW"},
        {"微軟正黑體", "WenQuanYi Micro Hei"},
        {"Verdana", "DejaVu Sans"},
        {"MS Sans Serif", "DejaVu Sans"},
    };
    for (const auto& c : cases) {
        TFont font;
        font.SetName(Cp950FromUtf8(c.name));
        font.SetHeight(-15);
        font.SetStyle({fsBold});
        const QFont qtFont = ToQFont(font);
        // QFontInfo tells the font really used, while QFont would repeat the one asked for, so the
        // test needs these families installed.
        EXPECT_EQ(QFontInfo(qtFont).family().toStdString(), c.family) << c.name;
        EXPECT_EQ(qtFont.pixelSize(), 15);
        EXPECT_TRUE(qtFont.bold());
        EXPECT_FALSE(qtFont.italic());
    }
}

TEST(LabelAutoSize, TheSizeFollowsTheTextAndTheFont)
{
    TLabel label(nullptr);
    label.SetLeft(10);
    label.Font().SetName(Cp950FromUtf8("細明體"));
    label.Font().SetHeight(-16);
    label.SetCaption(Cp950FromUtf8("日一二"));
    // Chinese characters are square: as wide as the font is high.
    EXPECT_EQ(label.Width(), 48);
    const int lineHeight = label.Height();
    EXPECT_GE(lineHeight, 16);

    label.SetCaption(Cp950FromUtf8("日"));
    EXPECT_EQ(label.Width(), 16);
    // The caption stays the same: a change of font alone must measure the label again.
    label.Font().SetHeight(-32);
    EXPECT_EQ(label.Width(), 32);
    EXPECT_GT(label.Height(), lineHeight);
    EXPECT_EQ(label.Left(), 10);

    label.SetCaption("");
    EXPECT_GT(label.Width(), 0) << "an empty caption keeps the size of a blank";
}

TEST(LabelAutoSize, OffKeepsTheSizeSet)
{
    TLabel label(nullptr);
    // Switched off before the bounds are set, so neither the taller font nor the longer caption
    // may alter them.
    label.SetAutoSize(false);
    label.SetBounds(15, 51, 40, 17);
    label.Font().SetHeight(-32);
    label.SetCaption(Cp950FromUtf8("國父誕辰"));
    EXPECT_EQ(label.Width(), 40);
    EXPECT_EQ(label.Height(), 17);
}

}  // namespace
