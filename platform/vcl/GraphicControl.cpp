#include "vcl/Controls.h"

// A graphic control shows only through its parent's window: each change asks
// the parent to repaint the rectangles it covered and covers. A drawing of a
// month changes each day label several times over, so the control asks Qt
// for its rectangle once until the parent paints. A new parent has another
// stamp, so a request made of the old one counts for nothing there.

void TGraphicControl::AskRepaint() const
{
    const TWinControl& parent = *Parent();
    if (askedAt_ == parent.paintStamp_) return;
    parent.InvalidateRect(BoundsRect());
    askedAt_ = parent.paintStamp_;
}

void TGraphicControl::Invalidate() const
{
    if (Parent() == nullptr || !Visible()) return;
    AskRepaint();
}

void TGraphicControl::BoundsChanged(const QRect& oldBounds)
{
    askedAt_ = 0;
    if (Parent() == nullptr || !Visible()) return;
    Parent()->InvalidateRect(oldBounds);
    AskRepaint();
}

void TGraphicControl::VisibilityChanged()
{
    // Shown, it paints there; hidden, what lies under it does.
    if (Parent() == nullptr) return;
    AskRepaint();
}
