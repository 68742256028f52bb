/*
 * Checks how the controls of a sample form are drawn, by reading single pixels, by measuring the
 * bounds of drawn ink, and by recording which parts of a window are repainted. The fixture shows a
 * fresh form for each test and grabs it once; tests that read that picture use the form's
 * coordinates, while tests that change something grab the control again afterwards. Repaints and
 * queued calls are observed through event filters, which add up what passes and let it through.
 * Such tests drain pending events first or wait for the expected result, since painting happens
 * later than the setter that asks for it.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFontMetrics>
#include <QEvent>
#include <QImage>
#include <QObject>
#include <QPaintEvent>
#include <QRegion>
#include <QTest>
#include <QWidget>
#include <functional>
#include <memory>

#include "SampleForm.h"
#include "rtl/Cp950.h"
#include "support/Pixels.h"
#include "support/WindowInput.h"
#include "vcl/FontMapping.h"

namespace {

// These are greys with three equal bytes, so the order of red and blue within a TColor makes no
// difference to them.
constexpr TColor kBevelShadow = 0xA0A0A0;
constexpr TColor kSilver = 0xC0C0C0;
constexpr TColor kButtonFace = 0xF0F0F0;
constexpr TColor kEdgeLight = 0xE3E3E3;
constexpr TColor kEdgeDarkShadow = 0x696969;

// An inclusive box that starts out empty: the minimums lie far beyond the images used here and the
// maximums are -1, so the first ink pixel replaces all four. The centres mean something only when
// Found() is true, so tests assert that first.
struct Ink {
    int minX = 1 << 20, maxX = -1, minY = 1 << 20, maxY = -1;
    bool Found() const { return maxX >= 0; }
    int CentreX() const { return (minX + maxX) / 2; }
    int CentreY() const { return (minY + maxY) / 2; }
};

// The bounds of the pixels drawn in a colour (all, or those darker than mid-grey).
Ink InkOf(const QImage& image, std::function<bool(QRgb)> isInk)
{
    // With no matching pixel this is returned as it starts, and Found() is false. A single
    // matching pixel gives equal minimum and maximum, so a width in pixels is maxX - minX + 1.
    Ink ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (!isInk(image.pixel(x, y))) continue;
            ink.minX = std::min(ink.minX, x);
            ink.maxX = std::max(ink.maxX, x);
            ink.minY = std::min(ink.minY, y);
            ink.maxY = std::max(ink.maxY, y);
        }
    }
    return ink;
}

// qGray weighs the channels, so this takes in more than black text: pure red comes to 255 * 11 /
// 32 = 87 and counts as dark, while yellow comes to 215 and does not.
bool Dark(QRgb rgb) { return qGray(rgb) < 128; }

class Painting : public testing::Test {
protected:
    void SetUp() override
    {
        form = std::make_unique<SampleForm>(nullptr);
        ShowAndWait(*form);
        // Lets events still pending after the form is shown run before the grab, so that the
        // picture shows the settled form.
        ProcessEvents();
        image = Grab(*form);
    }

    std::unique_ptr<SampleForm> form;
    // The form as it stood at the end of SetUp. It does not follow later changes, so a test that
    // alters a control has to grab again.
    QImage image;
};

TEST_F(Painting, ALaterControlPaintsOverAnEarlierOne)
{
    // The box, parented first, shows around the opaque label parented after it.
    EXPECT_EQ(PixelAt(image, 15, 72), clRed);
    // The body starts 60 rows down the form, so the label at 20, 15 of the body covers 20 to 49 by
    // 75 to 94 here. This point lies inside it; the next, at x = 55, is past its right edge but
    // still within the box.
    EXPECT_EQ(PixelAt(image, 45, 90), clWhite);
    EXPECT_EQ(PixelAt(image, 55, 90), clRed);
}

TEST_F(Painting, TheBitButtonLiesAboveALabelParentedAfterIt)
{
    // The label sticks out to the left of the button, where its navy shows. The two points further
    // right lie where both overlap; there the test asks just that the navy is covered, not how the
    // button's face looks.
    EXPECT_EQ(PixelAt(image, 190, 25), clNavy);
    EXPECT_NE(PixelAt(image, 210, 25), clNavy);
    EXPECT_NE(PixelAt(image, 215, 30), clNavy);
}

TEST_F(Painting, AnOpaqueLabelFillsWithItsColourAndATransparentOneLetsTheShapeShow)
{
    EXPECT_EQ(PixelAt(image, 80, 25), clYellow) << "own colour";
    EXPECT_EQ(PixelAt(image, 30, 85), clWhite) << "the parent's colour";
    EXPECT_EQ(PixelAt(image, 85, 85), clRed) << "transparent over the box";
    EXPECT_EQ(PixelAt(image, 98, 93), clRed);
}

TEST_F(Painting, AnEllipseHasItsPenOnItsRimAndTheParentOutsideIt)
{
    // The oval stands at 130, 70 and is 60 x 40.
    EXPECT_EQ(PixelAt(image, 160, 90), clYellow);
    // The pen stays inside the bounds: the last row is 70 + 40 - 1 = 109 and the last column 130 +
    // 60 - 1 = 189. The two corner points further down are within the bounding rectangle but
    // outside the curve, so the body's white must remain there.
    EXPECT_EQ(PixelAt(image, 160, 70), clBlack);
    EXPECT_EQ(PixelAt(image, 160, 109), clBlack);
    EXPECT_EQ(PixelAt(image, 130, 90), clBlack);
    EXPECT_EQ(PixelAt(image, 189, 90), clBlack);
    EXPECT_EQ(PixelAt(image, 131, 71), clWhite);
    EXPECT_EQ(PixelAt(image, 188, 108), clWhite);
}

TEST_F(Painting, ARectangleHasItsPenOnItsEdge)
{
    EXPECT_EQ(PixelAt(image, 10, 80), clBlack);
    EXPECT_EQ(PixelAt(image, 109, 80), clBlack);
    EXPECT_EQ(PixelAt(image, 60, 70), clBlack);
    EXPECT_EQ(PixelAt(image, 60, 109), clBlack);
    // One pixel in from the corner is already the brush's red, which limits the pen to a width of
    // one; the point at x = 9 shows that it does not spill outwards either.
    EXPECT_EQ(PixelAt(image, 11, 71), clRed);
    EXPECT_EQ(PixelAt(image, 9, 80), clWhite);
}

TEST_F(Painting, APanelHasARaisedOnePixelBevel)
{
    // Light edges at the left and top, shadow at the right and bottom. The last two checks read
    // the pixel next to an edge, where the panel's own colour must begin, so a bevel two pixels
    // wide would fail.
    EXPECT_EQ(PixelAt(image, 0, 30), clWhite);
    EXPECT_EQ(PixelAt(image, 150, 0), clWhite);
    EXPECT_EQ(PixelAt(image, form->Header->Width() - 1, 30), kBevelShadow);
    EXPECT_EQ(PixelAt(image, 150, 59), kBevelShadow);
    EXPECT_EQ(PixelAt(image, 1, 30), SampleForm::kHeaderPink);
    EXPECT_EQ(PixelAt(image, 150, 58), SampleForm::kHeaderPink);
}

TEST_F(Painting, LabelsPlaceTheirTextByAlignmentAndLayout)
{
    struct Case {
        TLabel* label;
        int minX, maxX;  // where the centre of the ink may lie
    };
    const Case cases[] = {
        {form->LeftText, 0, 4},
        {form->CentredText, 43, 47},
        {form->RightText, 85, 89},
    };
    for (const Case& c : cases) {
        // The label is grabbed by itself, so positions count from its own left edge: in its 90
        // columns a centred bar lies near 45 and a right-aligned one near 87.
        const Ink ink = InkOf(Grab(*c.label), Dark);
        ASSERT_TRUE(ink.Found()) << c.label->Name();
        EXPECT_GE(ink.CentreX(), c.minX) << c.label->Name();
        EXPECT_LE(ink.CentreX(), c.maxX) << c.label->Name();
        // Layout centre: the text line sits in the middle of the 30 rows.
        EXPECT_NEAR(ink.CentreY(), 15, 2) << c.label->Name();
    }

    // Layout top moves the line up by the half of the room left around it.
    const int centredTop = InkOf(Grab(*form->LeftText), Dark).minY;
    form->LeftText->SetLayout(tlTop);
    const int lineHeight = QFontMetrics(ToQFont(form->LeftText->Font())).height();
    // Centred, the line has half of the spare rows above it; at the top it has none. With a line
    // height of 20, the ink would rise by (30 - 20) / 2 = 5 rows.
    EXPECT_EQ(centredTop - InkOf(Grab(*form->LeftText), Dark).minY, (30 - lineHeight) / 2);
}

TEST_F(Painting, ALabelPaintedBeforeDrawsAsANewOneOnceWhatItShowsChanges)
{
    struct Step {
        const char* what;
        std::function<void(TLabel&)> change;
    };
    const Step steps[] = {
        {"a wider caption", [](TLabel& l) { l.SetCaption("| | |"); }},
        {"a taller font", [](TLabel& l) { l.Font().SetHeight(-28); }},
        {"another face", [](TLabel& l) { l.Font().SetName(Cp950FromUtf8("細明體")); }},
        {"bold", [](TLabel& l) { l.Font().SetStyle({fsBold}); }},
        {"the first caption again", [](TLabel& l) { l.SetCaption("|"); }},
        {"another text colour", [](TLabel& l) { l.Font().SetColor(clNavy); }},
        {"the parent's new colour", [this](TLabel&) { form->Body->SetColor(clYellow); }},
        {"a colour of its own", [](TLabel& l) { l.SetColor(clWhite); }},
        {"centred", [](TLabel& l) { l.SetAlignment(taCenter); }},
        {"a wider box", [](TLabel& l) { l.SetWidth(100); }},
    };
    TLabel& label = *form->RightText;
    // The steps build on one another, as the same label goes through them all. Returning to the
    // first caption therefore happens under a changed font, where a picture or measurement kept
    // from the earlier caption would no longer match.
    for (const Step& step : steps) {
        step.change(label);
        TLabel fresh(nullptr);
        // Turned off before the caption and font are set, so that they cannot resize the label
        // away from the bounds it must share with the one compared.
        fresh.SetAutoSize(false);
        fresh.SetParent(form->Body);
        fresh.SetBounds(10, 130, label.Width(), label.Height());
        fresh.SetCaption(label.Caption());
        fresh.Font().Assign(label.Font());
        fresh.SetAlignment(label.Alignment());
        fresh.SetLayout(label.Layout());
        fresh.SetColor(label.Color());
        EXPECT_TRUE(Grab(label) == Grab(fresh)) << "after " << step.what;
    }
}

// The glyph is 13 rows taller than the button, and 13 / 2 = 6 of them are cut off at the top.
// Button rows 0 to 21 thus show glyph rows 6 to 27, which are form rows 33 to 54.
TEST_F(Painting, TheSpeedButtonShowsTheMiddleRowsOfItsGlyphOverARaisedFace)
{
    // The button stands at 10, 33 and is 35 x 22; the glyph is 35 x 35.
    EXPECT_EQ(PixelAt(image, 27, 33), ArrowRowColor(6));
    EXPECT_EQ(PixelAt(image, 27, 54), ArrowRowColor(27));
    // The glyph's transparent white lets the face and its edge through.
    EXPECT_EQ(PixelAt(image, 14, 40), kButtonFace);
    // The edge is two pixels deep: column 10 is the outer and 11 the inner one on the left; on the
    // right, 10 + 35 - 1 = 44 is the outer and 43 the inner one.
    EXPECT_EQ(PixelAt(image, 10, 40), kEdgeLight);
    EXPECT_EQ(PixelAt(image, 11, 40), clWhite);
    EXPECT_EQ(PixelAt(image, 44, 40), kEdgeDarkShadow);
    EXPECT_EQ(PixelAt(image, 43, 40), kBevelShadow);
    EXPECT_EQ(PixelAt(image, 9, 40), SampleForm::kHeaderPink) << "nothing outside the button";
}

// Held down by the left button, the button is sunken with its glyph a pixel
// right and down; it comes up as the pointer leaves, goes down as it comes
// back, and comes up on release.
TEST_F(Painting, TheSpeedButtonIsSunkenWhileTheLeftButtonIsHeldOnIt)
{
    const QPoint on = PointOf(*form->Arrow, {17, 11});
    const QPoint off = PointOf(*form->Body, {200, 150});
    QWindow* window = WindowOf(*form);
    struct Look {
        TColor topLeftEdge;
        TColor firstGlyphRow;
    };
    // Grabs the button anew on each call, so the two conditions below describe its state at the
    // moment they are asked, not when they were defined.
    const auto look = [&] {
        const QImage shown = Grab(*form->Arrow);
        return Look{PixelAt(shown, 0, 10), PixelAt(shown, 17, 0)};
    };
    // Moving the glyph down a pixel brings one more of its rows into view at the top, so the first
    // button row shows glyph row 5 instead of 6.
    const auto sunken = [&] { return look().topLeftEdge == kBevelShadow && look().firstGlyphRow == ArrowRowColor(5); };
    const auto raised = [&] { return look().topLeftEdge == kEdgeLight && look().firstGlyphRow == ArrowRowColor(6); };

    ASSERT_TRUE(raised());
    QTest::mousePress(window, Qt::LeftButton, {}, on);
    EXPECT_TRUE(sunken());
    QTest::mouseMove(window, off);
    EXPECT_TRUE(raised()) << "the pointer left it";
    QTest::mouseMove(window, on);
    EXPECT_TRUE(sunken()) << "the pointer came back";
    QTest::mouseRelease(window, Qt::LeftButton, {}, on);
    EXPECT_TRUE(raised());

    ClickAt(*form, on, mbRight);
    EXPECT_TRUE(raised()) << "only the left button holds it down";
    QTest::mousePress(window, Qt::RightButton, {}, on);
    EXPECT_TRUE(raised());
    QTest::mouseRelease(window, Qt::RightButton, {}, on);
}

TEST_F(Painting, TheBitButtonShowsItsGlyphLeftOfTheCaptionWithoutItsTransparentColour)
{
    const QImage button = Grab(*form->Ok);
    const Ink red = InkOf(button, [](QRgb rgb) { return rgb == qRgb(255, 0, 0); });
    ASSERT_TRUE(red.Found());
    // The bounds are inclusive, so a difference of 7 means a square 8 pixels wide, unscaled.
    EXPECT_EQ(red.maxX - red.minX, 7);
    EXPECT_EQ(red.maxY - red.minY, 7);
    EXPECT_LT(red.CentreX(), button.width() / 2);

    // Starts just right of the red square, which would itself count as dark, and leaves out four
    // pixels at the top, bottom and right, so that the button's border is not mistaken for text.
    const Ink text = InkOf(button.copy(red.maxX + 1, 4, button.width() - red.maxX - 5, button.height() - 8), Dark);
    EXPECT_TRUE(text.Found()) << "the caption stands right of the glyph";
    // The glyph is 16 x 16 with the red square in its middle 8 x 8.
    const QImage glyph = button.copy(red.minX - 4, red.minY - 4, 16, 16);
    // The square is inset by (16 - 8) / 2 = 4 on each side, which is how the copy above finds the
    // whole glyph. Silver left anywhere in it would mean that the transparent colour had been
    // drawn.
    EXPECT_FALSE(InkOf(glyph, [](QRgb rgb) { return rgb == ColorToQColor(kSilver).rgb(); }).Found());
}

// The regions of the paint events a window receives.
class PaintedRegions : public QObject {
public:
    // The union of the regions since the last reset, in the coordinates of the watched widget. It
    // tells where painting took place, not how many paint events there were.
    QRegion painted;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(event)->region();
        // Passes the event on; returning true would stop the widget from painting.
        return false;
    }
};

TEST_F(Painting, AChangeToAGraphicControlRepaintsOnlyItsRectangleOfTheParent)
{
    struct Step {
        const char* what;
        std::function<void()> change;
        QRegion repainted;
    };
    // In the body's coordinates, as are the paint regions. Moving the label from 20 to 200 must
    // repaint both the place it leaves and the one it takes, hence the shift by 180.
    const QRect opaque(20, 15, 30, 20);
    const Step steps[] = {
        {"a caption", [this] { form->Opaque->SetCaption("x"); }, QRegion(opaque)},
        {"a colour and a font, more than once",
         [this] {
             form->Opaque->SetColor(clYellow);
             form->Opaque->Font().SetColor(clNavy);
             form->Opaque->SetCaption("y");
         },
         QRegion(opaque)},
        {"hidden", [this] { form->Opaque->SetVisible(false); }, QRegion(opaque)},
        {"shown", [this] { form->Opaque->SetVisible(true); }, QRegion(opaque)},
        {"moved", [this] { form->Opaque->SetLeft(200); }, QRegion(opaque) + opaque.translated(180, 0)},
        {"the shape's brush", [this] { form->Box->Brush().SetColor(clNavy); }, QRegion(10, 10, 100, 40)},
    };
    PaintedRegions regions;
    form->Body->Widget()->installEventFilter(&regions);
    for (const Step& step : steps) {
        regions.painted = QRegion();
        step.change();
        // Waits until the region matches exactly, for up to a second, because the repaint comes
        // through the event loop. The check after ProcessEvents then catches painting that arrives
        // late and makes the region too large.
        EXPECT_TRUE(QTest::qWaitFor([&] { return regions.painted == step.repainted; }, 1000))
            << step.what << ": repainted " << regions.painted.boundingRect().x() << ","
            << regions.painted.boundingRect().y() << " " << regions.painted.boundingRect().width() << "x"
            << regions.painted.boundingRect().height();
        ProcessEvents();
        EXPECT_EQ(regions.painted, step.repainted) << step.what << ": nothing more";
    }
}

TEST_F(Painting, ASetterThatLeavesTheValueAsItWasRepaintsNothing)
{
    struct Setter {
        const char* what;
        std::function<void()> set;
    };
    // Copied before the filters are installed, so that the last setter assigns a glyph equal to
    // the one already there.
    const TBitmap glyph = form->Arrow->Glyph();
    const Setter setters[] = {
        {"label auto size", [this] { form->Opaque->SetAutoSize(false); }},
        {"label alignment", [this] { form->Opaque->SetAlignment(taLeftJustify); }},
        {"label layout", [this] { form->Opaque->SetLayout(tlTop); }},
        {"label transparency", [this] { form->Opaque->SetTransparent(false); }},
        {"label caption", [this] { form->Title->SetCaption(form->Title->Caption()); }},
        {"label bounds", [this] { form->Opaque->SetBounds(20, 15, 30, 20); }},
        {"label visible", [this] { form->Opaque->SetVisible(true); }},
        {"label parent colour", [this] { form->Opaque->SetParentColor(true); }},
        {"font name", [this] { form->LeftText->Font().SetName("Verdana"); }},
        {"font height", [this] { form->LeftText->Font().SetHeight(-16); }},
        {"font colour", [this] { form->LeftText->Font().SetColor(clBlack); }},
        {"font assigned from an equal one", [this] { form->LeftText->Font().Assign(form->CentredText->Font()); }},
        {"shape", [this] { form->Oval->SetShape(stEllipse); }},
        {"brush colour", [this] { form->Box->Brush().SetColor(clRed); }},
        {"pen colour", [this] { form->Box->Pen().SetColor(clBlack); }},
        {"pen width", [this] { form->Box->Pen().SetWidth(1); }},
        {"speed button layout", [this] { form->Arrow->SetLayout(blGlyphLeft); }},
        {"the same glyph", [this, &glyph] { form->Arrow->Glyph() = glyph; }},
    };
    PaintedRegions regions;
    // One recorder serves both panels, as the controls changed are spread over them. Their
    // coordinates mix in it, which does no harm because the test asks just whether anything was
    // painted.
    form->Header->Widget()->installEventFilter(&regions);
    form->Body->Widget()->installEventFilter(&regions);
    for (const Setter& setter : setters) {
        // Drains repaints left from before, so that they are not charged to the setter about to
        // run.
        ProcessEvents();
        regions.painted = QRegion();
        setter.set();
        // The absence of a repaint cannot be waited for, so the event loop gets a fixed 20 ms in
        // which an unwanted one would show up.
        QTest::qWait(20);
        EXPECT_TRUE(regions.painted.isEmpty()) << setter.what << " repainted";
    }
}

TEST_F(Painting, AGraphicControlPaintsOnlyWithinItsBounds)
{
    // A caption far wider than the 90 pixels of the label.
    form->LeftText->SetCaption("||||||||||||||||||||||||||||||||||||||||||||||||||||||||||||||||||||");
    const QImage body = Grab(*form->Body);
    // Left of the "|" of the centred label next to it, at about 155.
    const Ink ink = InkOf(body.copy(0, 70, 140, 30), Dark);
    ASSERT_TRUE(ink.Found());
    // The label starts at 10 and is 90 wide, so its last column is 10 + 90 - 1 = 99. Asking for
    // equality also requires the text to reach that column, so a caption cut short too early fails
    // as well.
    EXPECT_EQ(ink.maxX, 99) << "the label ends at 100";
}

// Counts the queued calls made in the program, whatever object they are for.
class QueuedCalls : public QObject {
public:
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Qt delivers a queued signal or queued invocation as a MetaCall event, so each one counts
        // once, on delivery.
        if (event->type() == QEvent::MetaCall) ++count;
        return false;
    }
};

TEST_F(Painting, AGlyphChangeIsTakenUpOnce)
{
    ProcessEvents();
    QueuedCalls calls;
    // A filter on the application object sees the events of every object in its thread. It is
    // installed after the pending events have run, so calls from building the form are not
    // counted.
    QCoreApplication::instance()->installEventFilter(&calls);
    TBitmap picture = form->Ok->Glyph();
    picture.Image().setPixel(0, 0, qRgb(0, 0, 255));
    form->Ok->Glyph() = picture;
    // Several rounds, so that a queued call that leads to a further one would be counted too.
    for (int round = 0; round < 3; ++round) ProcessEvents();
    EXPECT_EQ(calls.count, 1);
}

}  // namespace
