#include "support/Pixels.h"

#include <QPixmap>
#include <QWidget>
#include <stdexcept>

#include "support/WindowInput.h"

QImage Grab(const TControl& control)
{
    const TWinControl& windowed = WindowedOf(control);
    const QRect area = &windowed == &control ? QRect(QPoint(), windowed.Widget()->size()) : control.BoundsRect();
    QImage image = windowed.Widget()->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
    if (image.devicePixelRatio() != 1.0) throw std::logic_error("the screen is scaled");
    return image;
}

TColor PixelAt(const QImage& image, int x, int y)
{
    if (!image.valid(x, y)) throw std::out_of_range("pixel outside the image");
    const QRgb rgb = image.pixel(x, y);
    return static_cast<TColor>(qRed(rgb) | (qGreen(rgb) << 8) | (qBlue(rgb) << 16));
}
