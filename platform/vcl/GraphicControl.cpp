#include "vcl/Controls.h"

// A graphic control shows only through its parent's window: each change asks
// the parent to repaint the rectangles it covered and covers.

void TGraphicControl::Invalidate() const
{
    if (Parent() == nullptr || !Visible() || repaintAsked_) return;
    Parent()->InvalidateRect(BoundsRect());
    repaintAsked_ = true;
}

void TGraphicControl::BoundsChanged(const QRect& oldBounds)
{
    if (Parent() == nullptr || !Visible()) return;
    Parent()->InvalidateRect(oldBounds);
    Parent()->InvalidateRect(BoundsRect());
    repaintAsked_ = true;
}

void TGraphicControl::VisibilityChanged()
{
    // Shown, it paints there; hidden, what lies under it does.
    if (Parent() == nullptr || repaintAsked_) return;
    Parent()->InvalidateRect(BoundsRect());
    repaintAsked_ = true;
}
