/*
 * Draws each picture on its own transparent 24-pixel square: a sheet of paper first, then, for
 * colour mode and quality, bars or dots painted over it.
 */
#include "files/PrintformerPictures.h"

#include <QPainter>

#include <array>

namespace {

constexpr int Side = 24;

QPixmap blank()
{
    // A new QPixmap has undefined pixels, so it is filled before a painter touches it.
    QPixmap picture(Side, Side);
    picture.fill(Qt::transparent);
    return picture;
}

// A sheet of paper with a folded corner inside the rectangle.
void drawSheet(QPainter& p, const QRect& sheet)
{
    p.setPen(QColor(64, 64, 64));
    p.setBrush(Qt::white);
    p.drawRect(sheet);
    p.drawLine(sheet.right() - 4, sheet.top(), sheet.right(), sheet.top() + 4);
}

} // namespace

QPixmap OrientationPicture(int orientation)
{
    QPixmap picture = blank();
    QPainter p(&picture);
    drawSheet(p, orientation == 2 ? QRect(2, 6, 19, 12) : QRect(6, 2, 12, 19));
    return picture;
}

QPixmap ColourPicture(int colorMode)
{
    QPixmap picture = blank();
    QPainter p(&picture);
    drawSheet(p, QRect(4, 2, 15, 19));
    const std::array<QColor, 3> colours = colorMode == 2
        ? std::array<QColor, 3>{QColor(220, 40, 40), QColor(40, 170, 60), QColor(40, 80, 220)}
        : std::array<QColor, 3>{QColor(30, 30, 30), QColor(110, 110, 110), QColor(190, 190, 190)};
    for (int i = 0; i < 3; ++i)
        p.fillRect(QRect(7, 6 + i * 5, 10, 3), colours[std::size_t(i)]);
    return picture;
}

QPixmap QualityPicture(int level)
{
    QPixmap picture = blank();
    QPainter p(&picture);
    drawSheet(p, QRect(4, 2, 15, 19));
    // More quality, denser dots.
    const int step = 5 - level;
    // Level 1 steps by 4 pixels and leaves 12 dots; level 4 steps by 1 and fills a solid block 10
    // wide and 14 high. The level must stay below 5, since a step of 0 would never end the loops.
    for (int y = 5; y < 19; y += step)
        for (int x = 7; x < 17; x += step)
            p.fillRect(QRect(x, y, 1, 1), Qt::black);
    return picture;
}
