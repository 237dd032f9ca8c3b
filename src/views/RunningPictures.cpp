/*
 * Draws the window's small pictures with a painter on transparent images, so no image files are
 * needed.
 */
#include "views/RunningPictures.h"

#include <QPainter>
#include <QPolygonF>

QImage StatementButtonPicture(int index, bool pressed)
{
    QImage image(25, 25, QImage::Format_ARGB32_Premultiplied);
    // The pressed look is only a grey ground; the drawing on it is the same.
    image.fill(pressed ? QColor(0xD0, 0xD0, 0xD0) : QColor(Qt::transparent));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x30, 0x30, 0x30), 1));
    // Later shapes cover earlier ones, so the body hides the paper's lower edge. Any index but 0
    // gives the envelope.
    if (index == 0) {
        p.setBrush(Qt::white);
        // The half-pixel offsets keep one-pixel outlines sharp under antialiasing.
        p.drawRect(QRectF(7.5, 3.5, 10, 8));   // the paper
        p.setBrush(QColor(0x70, 0x80, 0x90));
        p.drawRect(QRectF(3.5, 10.5, 18, 8));  // the body
        p.setBrush(Qt::white);
        p.drawRect(QRectF(7.5, 16.5, 10, 5));  // the printed sheet
    } else {
        p.setBrush(QColor(0xFF, 0xF4, 0xD0));
        p.drawRect(QRectF(3.5, 6.5, 18, 12));
        p.drawPolyline(QPolygonF({QPointF(3.5, 6.5), QPointF(12.5, 13.5), QPointF(21.5, 6.5)}));
    }
    return image;
}

QImage ReversePicture()
{
    QImage image(16, 16, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // No outline, so each arrow's head and shaft join without a seam.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x20, 0x40, 0x90));
    p.drawPolygon(QPolygonF({QPointF(4, 1), QPointF(8, 6), QPointF(0, 6)}));
    p.drawRect(QRectF(3, 6, 2, 9));
    p.drawPolygon(QPolygonF({QPointF(12, 15), QPointF(8, 10), QPointF(16, 10)}));
    p.drawRect(QRectF(11, 1, 2, 9));
    return image;
}
