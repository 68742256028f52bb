/*
 * Takes pictures of a control in two ways, by rendering its widget afresh and by cutting it out of
 * the window's screen contents. Both come out unscaled and in one 32-bit format, so they can be
 * compared directly or read pixel by pixel.
 */
#include "support/Pixels.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <stdexcept>

#include "support/WindowInput.h"

namespace {

// The control's rectangle in its windowed control.
QRect AreaIn(const TWinControl& windowed, const TControl& control)
{
    // A windowed control fills its own widget from (0, 0); a graphic one lies at its bounds in the
    // parent's widget.
    return &windowed == &control ? QRect(QPoint(), windowed.Widget()->size()) : control.BoundsRect();
}

QImage Unscaled(QImage image)
{
    if (image.devicePixelRatio() != 1.0) throw std::logic_error("the screen is scaled");
    return image.convertToFormat(QImage::Format_RGB32);
}

}  // namespace

QImage Grab(const TControl& control)
{
    const TWinControl& windowed = WindowedOf(control);
    return Unscaled(windowed.Widget()->grab(AreaIn(windowed, control)).toImage());
}

QImage Shown(const TControl& control)
{
    const TWinControl& windowed = WindowedOf(control);
    // The grabbed picture starts at the window's corner, so the area moves from widget to window
    // coordinates.
    const QRect area = AreaIn(windowed, control).translated(windowed.Widget()->mapTo(windowed.Widget()->window(), QPoint()));
    const QImage window = QGuiApplication::primaryScreen()->grabWindow(WindowOf(control)->winId()).toImage();
    return Unscaled(window.copy(area));
}

bool ShowsAsDrawn(const TControl& control, int timeoutMs)
{
    // Both pictures are taken anew on each try, so a repaint that comes late still counts until
    // the timeout.
    return QTest::qWaitFor([&] { return Shown(control) == Grab(control); }, timeoutMs);
}

TColor PixelAt(const QImage& image, int x, int y)
{
    if (!image.valid(x, y)) throw std::out_of_range("pixel outside the image");
    const QRgb rgb = image.pixel(x, y);
    // Red goes into the low byte and blue into the third: qRgb(255, 0, 0) becomes 0x0000FF.
    return static_cast<TColor>(qRed(rgb) | (qGreen(rgb) << 8) | (qBlue(rgb) << 16));
}
