/*
 * Checks how top, client and bottom alignment divide a frame among three panels, and that the
 * space is divided again when the frame is resized, a panel is hidden or its height changes. The
 * fixture starts from bounds that already fit, and the tests compare the bounds after each change,
 * in places also the geometry of the Qt widget.
 */
#include <gtest/gtest.h>

#include <QWidget>

#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"

namespace {

struct Bounds {
    int left, top, width, height;
    bool operator==(const Bounds&) const = default;
};

Bounds BoundsOf(const TControl& c) { return {c.Left(), c.Top(), c.Width(), c.Height()}; }

// GoogleTest finds this by argument type, so a failed comparison prints as "0,92 400x295" instead
// of raw bytes.
void PrintTo(const Bounds& b, std::ostream* os) { *os << b.left << "," << b.top << " " << b.width << "x" << b.height; }

// Top, client and bottom panels in a 400 x 450 frame, aligned in that order.
class Aligning : public testing::Test {
protected:
    Aligning()
    {
        frame.SetBounds(0, 0, 400, 450);
        // The heights fill the frame exactly: 92 + 295 + 63 = 450, with the bottom panel at 92 +
        // 295 = 387.
        for (auto [panel, align, top, height] :
             {std::tuple{&top_, alTop, 0, 92}, {&client, alClient, 92, 295}, {&bottom, alBottom, 387, 63}}) {
            panel->SetParent(&frame);
            panel->SetBounds(0, top, 400, height);
            panel->SetAlign(align);
        }
    }

    // Declared before the panels and so destroyed after them, which keeps their parent alive while
    // they go.
    TFrame frame{nullptr};
    TPanel top_{nullptr};
    TPanel client{nullptr};
    TPanel bottom{nullptr};
};

TEST_F(Aligning, TopClientAndBottomShareTheParent)
{
    EXPECT_EQ(BoundsOf(top_), (Bounds{0, 0, 400, 92}));
    EXPECT_EQ(BoundsOf(client), (Bounds{0, 92, 400, 295}));
    EXPECT_EQ(BoundsOf(bottom), (Bounds{0, 387, 400, 63}));
    EXPECT_EQ(client.Widget()->geometry(), QRect(0, 92, 400, 295));
}

TEST_F(Aligning, TheClientTakesWhatTheOthersLeave)
{
    frame.SetBounds(0, 0, 300, 500);
    EXPECT_EQ(BoundsOf(top_), (Bounds{0, 0, 300, 92}));
    // The client gets 500 - 92 - 63 = 345 rows, and the bottom panel starts at 437.
    EXPECT_EQ(BoundsOf(client), (Bounds{0, 92, 300, 345}));
    EXPECT_EQ(BoundsOf(bottom), (Bounds{0, 437, 300, 63}));

    top_.SetVisible(false);
    // The hidden panel gives up its 92 rows: 345 + 92 = 437.
    EXPECT_EQ(BoundsOf(client), (Bounds{0, 0, 300, 437}));
    bottom.SetHeight(100);
    // The lower edge stays at 500, so growing from 63 to 100 moves the top up to 400.
    EXPECT_EQ(BoundsOf(bottom), (Bounds{0, 400, 300, 100}));
    EXPECT_EQ(BoundsOf(client), (Bounds{0, 0, 300, 400}));
}

TEST_F(Aligning, AnUnalignedControlKeepsItsPlace)
{
    TPanel loose(nullptr);
    loose.SetParent(&client);
    loose.SetBounds(13, 46, 43, 43);
    // Leaves the client only 200 - 92 - 63 = 45 rows, so the loose panel's top of 46 is now beyond
    // it and still must not change.
    frame.SetBounds(0, 0, 200, 200);
    EXPECT_EQ(BoundsOf(loose), (Bounds{13, 46, 43, 43}));
    EXPECT_EQ(loose.Widget()->geometry(), QRect(13, 46, 43, 43));
}

}  // namespace
