/*
 * Changes to a picture, brush or pen reach the owner through OnChange, and assigning an equal
 * value reports nothing.
 */
#include "vcl/Graphics.h"

TBitmap& TBitmap::operator=(const TBitmap& other)
{
    if (other.image_ == image_) return *this;
    image_ = other.image_;
    if (OnChange) OnChange();
    return *this;
}

QImage& TBitmap::Image()
{
    // Runs before the caller writes, so a handler reading the picture here sees it unchanged.
    if (OnChange) OnChange();
    return image_;
}

void TBrush::SetColor(TColor color)
{
    if (color == color_) return;
    color_ = color;
    if (OnChange) OnChange();
}

void TPen::SetColor(TColor color)
{
    if (color == color_) return;
    color_ = color;
    if (OnChange) OnChange();
}

void TPen::SetWidth(int width)
{
    if (width == width_) return;
    width_ = width;
    if (OnChange) OnChange();
}
