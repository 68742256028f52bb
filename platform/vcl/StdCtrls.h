#pragma once
#include <QImage>

#include "vcl/Controls.h"

// A line of text. AutoSize makes the size follow the text; an opaque label
// fills its rectangle with its colour (by default the parent's).
class TLabel : public TGraphicControl {
public:
    explicit TLabel(TComponent* AOwner);

    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize);
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment);
    TTextLayout Layout() const { return layout_; }
    void SetLayout(TTextLayout layout);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool transparent);

protected:
    void Paint(QPainter& painter) const override;
    void CaptionChanged() override;
    void FontChanged() override;

private:
    void AdjustSize();
    void DrawText(QPainter& painter) const;

    // An opaque label looks as its own properties say, whatever lies under
    // it; so it keeps its last picture, redrawn only once they change. Large
    // text is drawn from outlines each time, which costs more than the rest
    // of the window together.
    struct PictureKey {
        AnsiString caption;
        const QtFont* font = nullptr;
        TColor color = 0;
        TColor fontColor = 0;
        int width = 0;
        int height = 0;
        TAlignment alignment = taLeftJustify;
        TTextLayout layout = tlTop;
        bool operator==(const PictureKey&) const = default;
    };

    mutable PictureKey pictureKey_;
    mutable QImage picture_;
    bool autoSize_ = true;
    TAlignment alignment_ = taLeftJustify;
    TTextLayout layout_ = tlTop;
    bool transparent_ = false;
};
