#include <QPainter>

#include "vcl/Buttons.h"
#include "vcl/Glyph.h"

TSpeedButton::TSpeedButton(TComponent* AOwner) : TGraphicControl(AOwner)
{
    glyph_.OnChange = [this] { Invalidate(); };
}

void TSpeedButton::SetLayout(TButtonLayout layout)
{
    layout_ = layout;
    Invalidate();
}

void TSpeedButton::Paint(QPainter& painter) const
{
    if (glyph_.Empty()) return;
    painter.drawImage(QPoint((Width() - glyph_.Width()) / 2, (Height() - glyph_.Height()) / 2),
                      TransparentGlyph(glyph_.Image()));
}
