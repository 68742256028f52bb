#include "calendar/CalendarPictures.h"

#include <QPainter>
#include <QPolygon>

namespace {

const QColor kArrowBlue(1, 128, 207);
const QColor kSilver(192, 192, 192);
const QColor kShadowGrey(128, 128, 128);
// Pure white is the arrows' transparent colour; a white one step off it keeps
// the arrow from showing the panel through.
const QColor kArrowWhite(254, 254, 254);

TBitmap MakeArrowPicture(bool pointsUp)
{
    TBitmap picture;
    QImage& image = picture.Image();
    image = QImage(35, 35, QImage::Format_RGB888);
    image.fill(Qt::white);
    QPainter painter(&image);
    // Hard edges: a smoothed rim would leave a ring of half-white pixels that
    // the transparent colour does not take away.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kArrowBlue);
    painter.drawEllipse(QRectF(0.5, 0.5, 34, 34));

    // The arrow stays inside the middle 22 rows, which is all a 22-pixel button shows.
    QPolygon head;
    QRect shaft;
    if (pointsUp) {
        head << QPoint(17, 8) << QPoint(25, 17) << QPoint(9, 17);
        shaft = QRect(14, 17, 7, 9);
    } else {
        head << QPoint(17, 26) << QPoint(25, 17) << QPoint(9, 17);
        shaft = QRect(14, 9, 7, 9);
    }
    painter.setBrush(kArrowWhite);
    painter.drawPolygon(head);
    painter.drawRect(shaft);
    painter.end();
    // The lower-left pixel names the transparent colour: keep it pure white.
    image.setPixelColor(0, 34, Qt::white);
    return picture;
}

TBitmap MakeMarkPicture(const QPolygon& mark, const QColor& colour)
{
    TBitmap picture;
    QImage& image = picture.Image();
    image = QImage(24, 24, QImage::Format_RGB888);
    image.fill(kSilver);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kShadowGrey);
    painter.drawPolygon(mark.translated(2, 2));
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(colour);
    painter.drawPolygon(mark);
    painter.end();
    return picture;
}

}  // namespace

TBitmap MakeUpArrowPicture() { return MakeArrowPicture(true); }

TBitmap MakeDownArrowPicture() { return MakeArrowPicture(false); }

TBitmap MakeTickPicture()
{
    QPolygon tick;
    tick << QPoint(2, 12) << QPoint(6, 8) << QPoint(9, 12) << QPoint(18, 2) << QPoint(21, 6) << QPoint(9, 20);
    return MakeMarkPicture(tick, QColor(255, 0, 0));
}

TBitmap MakeCrossPicture()
{
    QPolygon cross;
    cross << QPoint(3, 6) << QPoint(6, 3) << QPoint(11, 8) << QPoint(16, 3) << QPoint(19, 6) << QPoint(14, 11)
          << QPoint(19, 16) << QPoint(16, 19) << QPoint(11, 14) << QPoint(6, 19) << QPoint(3, 16) << QPoint(8, 11);
    return MakeMarkPicture(cross, QColor(0, 128, 0));
}
