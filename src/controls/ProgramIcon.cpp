#include "controls/ProgramIcon.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>

namespace {

// The ledger drawn on a square of `size` pixels, in a 32-pixel design.
QPixmap Ledger(int size)
{
    QPixmap picture(size, size);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 32.0, size / 32.0);

    // The pages showing at the fore edge, then the cover over them.
    p.setPen(QPen(QColor(0x8A, 0x80, 0x6A), 1));
    p.setBrush(QColor(0xFB, 0xF7, 0xEA));
    p.drawRoundedRect(QRectF(7.5, 4.5, 21, 25), 2, 2);
    QLinearGradient cover(QPointF(4, 2), QPointF(26, 28));
    cover.setColorAt(0, QColor(0x2F, 0x7D, 0x4F));
    cover.setColorAt(1, QColor(0x1B, 0x4E, 0x31));
    p.setPen(QPen(QColor(0x12, 0x36, 0x22), 1));
    p.setBrush(cover);
    p.drawRoundedRect(QRectF(3.5, 2.5, 22, 26), 2.5, 2.5);
    // The spine's binding.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x12, 0x36, 0x22));
    p.drawRect(QRectF(6, 3, 2, 25));

    // The T of a T-account in gold on the cover.
    p.setPen(QPen(QColor(0xE8, 0xC5, 0x4A), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(11, 9), QPointF(22, 9));
    p.drawLine(QPointF(16.5, 9), QPointF(16.5, 22));
    return picture;
}

} // namespace

QIcon ProgramIcon()
{
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64})
        icon.addPixmap(Ledger(size));
    return icon;
}
