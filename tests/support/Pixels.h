#pragma once
#include <QImage>

#include "vcl/Controls.h"

// What the control looks like in its window, the controls over it included,
// one image pixel per screen pixel.
QImage Grab(const TControl& control);

TColor PixelAt(const QImage& image, int x, int y);
