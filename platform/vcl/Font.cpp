/*
 * Setters that store a font property and report it through OnChange only when the value differs.
 * Size has no field of its own: it is converted to and from height_, with the sign reversed.
 */
#include <cstdint>

#include "vcl/Graphics.h"

namespace {

constexpr int kPixelsPerInch = 96;
constexpr int kPointsPerInch = 72;

// number * numerator / denominator, rounded half away from zero, as the
// desktop's own point and pixel conversion rounds.
int MulDiv(int number, int numerator, int denominator)
{
    const std::int64_t product = std::int64_t{number} * numerator;
    const std::int64_t half = denominator / 2;
    // Integer division drops the fraction towards zero, so half the denominator is added on the
    // product's own side.
    return static_cast<int>(product >= 0 ? (product + half) / denominator : (product - half) / denominator);
}

}  // namespace

void TFont::SetName(const AnsiString& name)
{
    if (name == name_) return;
    name_ = name;
    Changed();
}

void TFont::SetCharset(TFontCharset charset)
{
    if (charset == charset_) return;
    charset_ = charset;
    Changed();
}

void TFont::SetHeight(int height)
{
    if (height == height_) return;
    height_ = height;
    Changed();
}

int TFont::Size() const { return -MulDiv(height_, kPointsPerInch, kPixelsPerInch); }

// 8 points give (768 + 36) / 72 = 11, stored as height -11; Size() turns that back into 8.
void TFont::SetSize(int points) { SetHeight(-MulDiv(points, kPixelsPerInch, kPointsPerInch)); }

void TFont::SetStyle(TFontStyles style)
{
    if (style == style_) return;
    style_ = style;
    Changed();
}

void TFont::SetColor(TColor color)
{
    if (color == color_) return;
    color_ = color;
    Changed();
}

void TFont::Assign(const TFont& source)
{
    // Comparing all fields first lets a copy of several properties raise one OnChange, or none.
    // OnChange itself is not copied.
    if (source.name_ == name_ && source.charset_ == charset_ && source.height_ == height_ &&
        source.style_ == style_ && source.color_ == color_) {
        return;
    }
    name_ = source.name_;
    charset_ = source.charset_;
    height_ = source.height_;
    style_ = source.style_;
    color_ = source.color_;
    Changed();
}

void TFont::Changed()
{
    if (OnChange) OnChange();
}
