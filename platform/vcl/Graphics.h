#pragma once
#include <QColor>
#include <QImage>
#include <cstdint>
#include <functional>

#include "rtl/AnsiString.h"
#include "vcl/SmallSet.h"

// Colours as the program writes them: $00BBGGRR, or a system colour with the
// high byte set.
using TColor = std::int32_t;
constexpr TColor clBlack = 0x000000;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clNavy = 0x800000;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clBtnFace = TColor(0xFF00000F);
constexpr TColor clWindowText = TColor(0xFF000008);

QColor ColorToQColor(TColor color);

enum TFontCharset : std::uint8_t { ANSI_CHARSET = 0, DEFAULT_CHARSET = 1, CHINESEBIG5_CHARSET = 136 };

enum TFontStyle { fsBold, fsItalic };
using TFontStyles = SmallSet<TFontStyle>;

// A control's font. Height is in pixels (negative: the character height
// without internal leading); Size is in points at 96 pixels per inch.
class TFont {
public:
    TFont() = default;
    TFont(const TFont&) = delete;
    TFont& operator=(const TFont&) = delete;

    AnsiString Name() const { return name_; }
    void SetName(const AnsiString& name);
    TFontCharset Charset() const { return charset_; }
    void SetCharset(TFontCharset charset);
    int Height() const { return height_; }
    void SetHeight(int height);
    int Size() const;
    void SetSize(int points);
    TFontStyles Style() const { return style_; }
    void SetStyle(TFontStyles style);
    TColor Color() const { return color_; }
    void SetColor(TColor color);

    // Copies name, character set, height, style and colour.
    void Assign(const TFont& source);

    // Set by the control that owns the font, which repaints. A setter that
    // leaves the value as it was changes nothing.
    std::function<void()> OnChange;

private:
    void Changed();

    AnsiString name_ = "MS Sans Serif";
    TFontCharset charset_ = DEFAULT_CHARSET;
    int height_ = -11;
    TFontStyles style_;
    TColor color_ = clWindowText;
};

// A picture. For a button glyph the colour of the lower-left pixel is the
// transparent colour.
class TBitmap {
public:
    TBitmap() = default;
    TBitmap(const TBitmap& other) : image_(other.image_) {}
    // Copies the picture only; the owner keeps being told of changes, and of
    // none when the picture is the same.
    TBitmap& operator=(const TBitmap& other);

    // Writable access tells the owner, which repaints once the caller has
    // changed the picture.
    QImage& Image();
    const QImage& Image() const { return image_; }
    int Width() const { return image_.width(); }
    int Height() const { return image_.height(); }
    bool Empty() const { return image_.isNull(); }

    std::function<void()> OnChange;

private:
    QImage image_;
};

class TBrush {
public:
    TColor Color() const { return color_; }
    void SetColor(TColor color);

    std::function<void()> OnChange;

private:
    TColor color_ = clWhite;
};

class TPen {
public:
    TColor Color() const { return color_; }
    void SetColor(TColor color);
    int Width() const { return width_; }
    void SetWidth(int width);

    std::function<void()> OnChange;

private:
    TColor color_ = clBlack;
    int width_ = 1;
};
