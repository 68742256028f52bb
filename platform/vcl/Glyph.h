#pragma once
#include <QImage>

// A button picture with every pixel of its lower-left pixel's colour made
// transparent.
QImage TransparentGlyph(const QImage& picture);
