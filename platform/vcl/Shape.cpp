/*
 * Draws a rectangle, or otherwise an ellipse, within the control's bounds, and asks for a repaint
 * when its shape, pen or brush changes.
 */
#include <QPainter>
#include <algorithm>

#include "vcl/ExtCtrls.h"

TShape::TShape(TComponent* AOwner) : TGraphicControl(AOwner)
{
    brush_.OnChange = [this] { Invalidate(); };
    pen_.OnChange = [this] { Invalidate(); };
}

void TShape::SetShape(TShapeType shape)
{
    if (shape == shape_) return;
    shape_ = shape;
    Invalidate();
}

void TShape::Paint(QPainter& painter) const
{
    const int penWidth = std::max(1, pen_.Width());
    const QColor penColor = ColorToQColor(pen_.Color());
    const QColor brushColor = ColorToQColor(brush_.Color());
    if (shape_ == stRectangle) {
        // The outline lies inside the bounds; a shape thinner than two
        // outlines is outline only.
        painter.fillRect(0, 0, Width(), Height(), penColor);
        // A width of 10 with a pen of 2 leaves 6 for the brush.
        const int innerWidth = Width() - 2 * penWidth;
        const int innerHeight = Height() - 2 * penWidth;
        if (innerWidth > 0 && innerHeight > 0) {
            painter.fillRect(penWidth, penWidth, innerWidth, innerHeight, brushColor);
        }
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(penColor, penWidth));
    painter.setBrush(brushColor);
    // Qt centres the outline on its path, so the path lies half a pen in: for a width of 20 and a
    // pen of 4 it runs from 2 to 18, and the line covers 0 to 20.
    const qreal inset = penWidth / 2.0;
    painter.drawEllipse(QRectF(inset, inset, Width() - penWidth, Height() - penWidth));
}
