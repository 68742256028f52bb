#include "vcl/Controls.h"

// A graphic control shows only through its parent's window: each change asks
// the parent to repaint the rectangles it covered and covers. Qt merges the
// requests until it paints.

void TGraphicControl::Invalidate() const
{
    if (Parent() == nullptr || !Visible()) return;
    Parent()->InvalidateRect(BoundsRect());
}

void TGraphicControl::BoundsChanged(const QRect& oldBounds)
{
    if (Parent() == nullptr || !Visible()) return;
    Parent()->InvalidateRect(oldBounds);
    Parent()->InvalidateRect(BoundsRect());
}

void TGraphicControl::VisibilityChanged()
{
    // Shown, it paints there; hidden, what lies under it does.
    if (Parent() == nullptr) return;
    Parent()->InvalidateRect(BoundsRect());
}
