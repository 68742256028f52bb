#include <QFontMetrics>
#include <QPainter>

#include "vcl/FontMapping.h"
#include "vcl/QtText.h"
#include "vcl/StdCtrls.h"

namespace {

// An empty caption still measures as one blank, so the label keeps a height.
QString MeasuredText(const AnsiString& caption) { return caption.empty() ? QStringLiteral(" ") : ToQString(caption); }

}  // namespace

TLabel::TLabel(TComponent* AOwner) : TGraphicControl(AOwner)
{
    SetParentColor(true);
    AdjustSize();
}

void TLabel::SetAutoSize(bool autoSize)
{
    autoSize_ = autoSize;
    AdjustSize();
}

void TLabel::SetAlignment(TAlignment alignment)
{
    alignment_ = alignment;
    Invalidate();
}

void TLabel::SetLayout(TTextLayout layout)
{
    layout_ = layout;
    Invalidate();
}

void TLabel::SetTransparent(bool transparent)
{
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
    const QFontMetrics metrics(ToQFont(Font()));
    SetBounds(Left(), Top(), metrics.horizontalAdvance(MeasuredText(Caption())), metrics.height());
}

void TLabel::Paint(QPainter& painter) const
{
    if (!transparent_) painter.fillRect(0, 0, Width(), Height(), ColorToQColor(Color()));

    const QFont font = ToQFont(Font());
    const QFontMetrics metrics(font);
    const QString text = ToQString(Caption());
    // Whole-pixel placement, so the text sits on the same pixels everywhere.
    const int textWidth = metrics.horizontalAdvance(text);
    const int textHeight = metrics.height();
    int x = 0;
    if (alignment_ == taCenter) x = (Width() - textWidth) / 2;
    if (alignment_ == taRightJustify) x = Width() - textWidth;
    int y = 0;
    if (layout_ == tlCenter) y = (Height() - textHeight) / 2;
    if (layout_ == tlBottom) y = Height() - textHeight;

    painter.setFont(font);
    painter.setPen(ColorToQColor(Font().Color()));
    painter.drawText(QPoint(x, y + metrics.ascent()), text);
}
