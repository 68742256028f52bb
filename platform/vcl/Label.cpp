/*
 * Sizes a text label to its caption and draws it. A change of caption or font measures the text
 * again while auto-size is on, then asks for a repaint; alignment, layout and transparency need
 * only the repaint. Painting puts the text straight onto the parent's surface when transparent,
 * and otherwise reuses a picture of background and text.
 */
#include <QPainter>
#include <utility>

#include "vcl/FontMapping.h"
#include "vcl/StdCtrls.h"

TLabel::TLabel(TComponent* AOwner) : TGraphicControl(AOwner)
{
    SetParentColor(true);
    AdjustSize();
}

void TLabel::SetAutoSize(bool autoSize)
{
    if (autoSize == autoSize_) return;
    autoSize_ = autoSize;
    AdjustSize();
}

void TLabel::SetAlignment(TAlignment alignment)
{
    if (alignment == alignment_) return;
    alignment_ = alignment;
    Invalidate();
}

void TLabel::SetLayout(TTextLayout layout)
{
    if (layout == layout_) return;
    layout_ = layout;
    Invalidate();
}

void TLabel::SetTransparent(bool transparent)
{
    if (transparent == transparent_) return;
    transparent_ = transparent;
    Invalidate();
}

void TLabel::CaptionChanged()
{
    AdjustSize();
    Invalidate();
}

void TLabel::FontChanged()
{
    AdjustSize();
    Invalidate();
}

void TLabel::AdjustSize()
{
    if (!autoSize_) return;
    const QtFont& font = DrawingFont();
    // An empty caption still measures as one blank, so the label keeps a height.
    const int width = font.Measured(Caption().empty() ? AnsiString(" ") : Caption()).width;
    SetBounds(Left(), Top(), width, font.metrics.height());
}

void TLabel::Paint(QPainter& painter) const
{
    if (transparent_) {
        DrawText(painter);
        return;
    }
    // An image without area is null and cannot be painted on.
    if (Width() <= 0 || Height() <= 0) return;
    // Everything the opaque picture depends on is in the key. A new property that affects the
    // drawing must join it, or a stale picture is shown.
    PictureKey key{Caption(), &DrawingFont(), Color(), Font().Color(), Width(), Height(), alignment_, layout_};
    if (picture_.isNull() || key != pictureKey_) {
        picture_ = QImage(Width(), Height(), QImage::Format_ARGB32_Premultiplied);
        QPainter onPicture(&picture_);
        onPicture.fillRect(0, 0, Width(), Height(), ColorToQColor(Color()));
        DrawText(onPicture);
        pictureKey_ = std::move(key);
    }
    painter.drawImage(0, 0, picture_);
}

void TLabel::DrawText(QPainter& painter) const
{
    const QtFont& font = DrawingFont();
    const QtFont::MeasuredText& shaped = font.Measured(Caption());
    // Whole-pixel placement, so the text sits on the same pixels everywhere.
    const int textHeight = font.metrics.height();
    int x = 0;
    // Text wider than the label gives a negative x: width 50 and text 70 start at -10.
    if (alignment_ == taCenter) x = (Width() - shaped.width) / 2;
    if (alignment_ == taRightJustify) x = Width() - shaped.width;
    int y = 0;
    if (layout_ == tlCenter) y = (Height() - textHeight) / 2;
    if (layout_ == tlBottom) y = Height() - textHeight;

    painter.setFont(font.font);
    painter.setPen(ColorToQColor(Font().Color()));
    // drawText takes the baseline, hence the ascent added to the top.
    painter.drawText(QPoint(x, y + font.metrics.ascent()), shaped.text);
}
