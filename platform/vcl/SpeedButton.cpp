/*
 * Draws a button face with a two-pixel edge and a glyph in its middle. While the button is held
 * down, the edge swaps its light and dark sides and the glyph moves one pixel right and down. The
 * setters only store a changed value and ask for a repaint; Paint does the drawing.
 */
#include <QPainter>

#include "vcl/Buttons.h"
#include "vcl/Glyph.h"

namespace {

// The two-pixel edge of a push button: light above and left, dark below and
// right, and the other way round while it is held down.
const QColor kHighlight(255, 255, 255);
const QColor kLight(227, 227, 227);
const QColor kShadow(160, 160, 160);
const QColor kDarkShadow(105, 105, 105);

// One ring, one pixel thick. The bottom and right strips come last, so they own the top right and
// bottom left corners.
void DrawEdge(QPainter& painter, const QRect& r, const QColor& topLeft, const QColor& bottomRight)
{
    painter.fillRect(r.left(), r.top(), r.width(), 1, topLeft);
    painter.fillRect(r.left(), r.top(), 1, r.height(), topLeft);
    painter.fillRect(r.left(), r.bottom(), r.width(), 1, bottomRight);
    painter.fillRect(r.right(), r.top(), 1, r.height(), bottomRight);
}

}  // namespace

TSpeedButton::TSpeedButton(TComponent* AOwner) : TGraphicControl(AOwner)
{
    glyph_.OnChange = [this] { Invalidate(); };
}

void TSpeedButton::SetLayout(TButtonLayout layout)
{
    if (layout == layout_) return;
    layout_ = layout;
    Invalidate();
}

void TSpeedButton::ShowHeldDown(bool down)
{
    if (down == down_) return;
    down_ = down;
    Invalidate();
}

void TSpeedButton::Paint(QPainter& painter) const
{
    const QRect outer(0, 0, Width(), Height());
    painter.fillRect(outer, ColorToQColor(clBtnFace));
    if (down_) {
        DrawEdge(painter, outer, kShadow, kHighlight);
        DrawEdge(painter, outer.adjusted(1, 1, -1, -1), kDarkShadow, kLight);
    } else {
        DrawEdge(painter, outer, kLight, kDarkShadow);
        // The inner ring: a 24 by 24 button has it at 1, 1 with a size of 22 by 22.
        DrawEdge(painter, outer.adjusted(1, 1, -1, -1), kHighlight, kShadow);
    }
    if (glyph_.Empty()) return;
    const int shift = down_ ? 1 : 0;
    // A 16-pixel glyph in a width of 24 starts at 4, or at 5 while held down.
    painter.drawImage(QPoint((Width() - glyph_.Width()) / 2 + shift, (Height() - glyph_.Height()) / 2 + shift),
                      TransparentGlyph(glyph_.Image()));
}
