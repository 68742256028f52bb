#pragma once
#include "vcl/Controls.h"

enum TButtonLayout { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };

// A flat button that shows only its glyph, centred; a glyph larger than the
// button shows its middle part.
class TSpeedButton : public TGraphicControl {
public:
    explicit TSpeedButton(TComponent* AOwner);

    TBitmap& Glyph() { return glyph_; }
    const TBitmap& Glyph() const { return glyph_; }
    // Where a caption would put the glyph; without a caption it is centred.
    TButtonLayout Layout() const { return layout_; }
    void SetLayout(TButtonLayout layout);

protected:
    void Paint(QPainter& painter) const override;

private:
    TBitmap glyph_;
    TButtonLayout layout_ = blGlyphLeft;
};

// A push button with a window of its own, its glyph left of the caption.
class TBitBtn : public TWinControl {
public:
    explicit TBitBtn(TComponent* AOwner);

    TBitmap& Glyph() { return glyph_; }
    const TBitmap& Glyph() const { return glyph_; }
    int TabOrder() const { return tabOrder_; }
    void SetTabOrder(int tabOrder) { tabOrder_ = tabOrder; }

protected:
    void CaptionChanged() override;
    void FontChanged() override;

private:
    void GlyphChanged();

    TBitmap glyph_;
    int tabOrder_ = 0;
};
