// Pictures of the statement windows' image buttons.

#include "statements/StatementPictures.h"

#include "views/RunningPictures.h"

#include <QPainter>

namespace {

// Two sheets, one lying over the other.
QImage CopyPicture()
{
    QImage image(25, 26, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x30, 0x30, 0x30), 1));
    // The second sheet lies six pixels further right and down; drawn later with a white brush, it
    // covers the overlap.
    for (const double at : {3.5, 9.5}) {
        p.setBrush(Qt::white);
        p.drawRect(QRectF(at, at - 1, 11, 13));
        p.setPen(QPen(QColor(0x70, 0x80, 0x90), 1));
        // On the first sheet (at = 3.5) the three lines run from x 5.5 to 12, at y 6, 9 and 12.
        for (int line = 0; line < 3; ++line)
            p.drawLine(QPointF(at + 2, at + 2.5 + 3 * line), QPointF(at + 8.5, at + 2.5 + 3 * line));
        // Brings the dark outline back, or the next sheet's frame would take the lighter line
        // colour.
        p.setPen(QPen(QColor(0x30, 0x30, 0x30), 1));
    }
    return image;
}

} // namespace

QImage StatementImageButton(int index)
{
    return index == 2 ? CopyPicture() : StatementButtonPicture(index, false);
}

QImage StatementButtonDownPicture()
{
    QImage image(25, 25, QImage::Format_ARGB32_Premultiplied);
    // Partly transparent, so the button under it still shows through.
    image.fill(QColor(0xD0, 0xD0, 0xD0, 0x90));
    QPainter p(&image);
    p.setPen(QColor(0x80, 0x80, 0x80));
    p.drawLine(0, 0, 24, 0);
    p.drawLine(0, 0, 0, 24);
    p.setPen(Qt::white);
    p.drawLine(24, 1, 24, 24);
    p.drawLine(1, 24, 24, 24);
    return image;
}
