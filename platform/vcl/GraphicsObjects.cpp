#include "vcl/Graphics.h"

TBitmap& TBitmap::operator=(const TBitmap& other)
{
    image_ = other.image_;
    if (OnChange) OnChange();
    return *this;
}

QImage& TBitmap::Image()
{
    if (OnChange) OnChange();
    return image_;
}

void TBrush::SetColor(TColor color)
{
    color_ = color;
    if (OnChange) OnChange();
}

void TPen::SetColor(TColor color)
{
    color_ = color;
    if (OnChange) OnChange();
}

void TPen::SetWidth(int width)
{
    width_ = width;
    if (OnChange) OnChange();
}
