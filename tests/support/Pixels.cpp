#include "support/Pixels.h"

#include <QPixmap>
#include <QWidget>
#include <stdexcept>

QImage Grab(const TControl& control)
{
    QImage image = control.Widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (image.devicePixelRatio() != 1.0) throw std::logic_error("the screen is scaled");
    return image;
}

TColor PixelAt(const QImage& image, int x, int y)
{
    if (!image.valid(x, y)) throw std::out_of_range("pixel outside the image");
    const QRgb rgb = image.pixel(x, y);
    return static_cast<TColor>(qRed(rgb) | (qGreen(rgb) << 8) | (qBlue(rgb) << 16));
}
