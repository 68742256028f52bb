/*
 * Draws a panel as a flat fill of its colour with a raised bevel one pixel wide.
 */
#include <QPainter>

#include "vcl/WindowWidget.h"
#include "vcl/ExtCtrls.h"

namespace {

const QColor kBevelLight(255, 255, 255);
const QColor kBevelShadow(160, 160, 160);

}  // namespace

TPanel::TPanel(TComponent* AOwner) : TWinControl(AOwner, &WindowWidget::Make) {}

void TPanel::Paint(QPainter& painter) const
{
    const int right = Width() - 1;
    const int bottom = Height() - 1;
    painter.fillRect(0, 0, Width(), Height(), ColorToQColor(Color()));
    painter.setPen(kBevelLight);
    painter.drawLine(0, 0, right, 0);
    painter.drawLine(0, 0, 0, bottom);
    // Drawn after the light lines, so the corners both share, top right and bottom left, end up
    // dark.
    painter.setPen(kBevelShadow);
    painter.drawLine(0, bottom, right, bottom);
    painter.drawLine(right, 0, right, bottom);
}
