#pragma once
#include "vcl/Controls.h"
#include "vcl/QtContext.h"

enum TButtonLayout { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };

// A button face with a raised edge and its glyph centred over it, the glyph's
// transparent colour letting the face through; a glyph larger than the button
// shows its middle part. While the left button is held on it, it is drawn
// sunken with the glyph a pixel right and down. Every left press and release
// on it is a click, the second press of a double click too.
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
    SecondPress SecondPressOfDoubleClick() const override { return SecondPress::Plain; }
    void ShowHeldDown(bool down) override;

private:
    TBitmap glyph_;
    TButtonLayout layout_ = blGlyphLeft;
    bool down_ = false;
};

// A push button with a window of its own, its glyph left of the caption.
// While the left button is held on it, it is drawn pushed in; the second
// press of a double click clicks again.
class TBitBtn : public TWinControl {
public:
    explicit TBitBtn(TComponent* AOwner);

    TBitmap& Glyph() { return glyph_; }
    const TBitmap& Glyph() const { return glyph_; }

protected:
    void CaptionChanged() override;
    void FontChanged() override;
    SecondPress SecondPressOfDoubleClick() const override { return SecondPress::DoubleThatClicks; }
    void ShowHeldDown(bool down) override;

private:
    void GlyphChanged();

    TBitmap glyph_;
    QtContext context_;
};
