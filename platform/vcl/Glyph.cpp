/*
 * Clears the background of a button picture by comparing each pixel with the lower-left one.
 */
#include "vcl/Glyph.h"

namespace {

constexpr QRgb kColorBits = 0x00FFFFFF;

}  // namespace

QImage TransparentGlyph(const QImage& picture)
{
    QImage glyph = picture.convertToFormat(QImage::Format_ARGB32);
    if (glyph.isNull()) return glyph;
    // Alpha is left out of the comparison, so pixels match on colour alone.
    const QRgb transparent = glyph.pixel(0, glyph.height() - 1) & kColorBits;
    for (int y = 0; y < glyph.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(glyph.scanLine(y));
        for (int x = 0; x < glyph.width(); ++x) {
            if ((row[x] & kColorBits) == transparent) row[x] = qRgba(0, 0, 0, 0);
        }
    }
    return glyph;
}
