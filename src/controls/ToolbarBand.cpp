/*
 * Stores a gradient picture and a list of groove positions and paints both on demand; each setter
 * keeps its data and schedules a repaint, so the two can be called in either order and again
 * later.
 */
#include "controls/ToolbarBand.h"

#include "shell/BandGradient.h"

#include <QMouseEvent>
#include <QPainter>

ToolbarBand::ToolbarBand(QWidget* parent) : QWidget(parent)
{
    // Without tracking, Qt would deliver moves only while a mouse button is held.
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ToolbarBand::drawGradient(int width, int innerHeight, std::uint32_t background)
{
    m_picture = DrawBandPicture(width, innerHeight, background);
    update();
}

void ToolbarBand::setSeparators(const QList<int>& xPositions, int top, int bottom)
{
    m_separators = xPositions;
    m_separatorTop = top;
    m_separatorBottom = bottom;
    update();
}

void ToolbarBand::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // A window wider than the screen repeats the picture's last column.
    painter.drawImage(0, 0, m_picture);
    // At a width of 2000 with a 1920-pixel picture, column 1919 is stretched over the 80 columns
    // from 1920 on.
    if (width() > m_picture.width() && !m_picture.isNull())
        painter.drawImage(QRect(m_picture.width(), 0, width() - m_picture.width(), m_picture.height()), m_picture,
                          QRect(m_picture.width() - 1, 0, 1, m_picture.height()));
    for (int x : m_separators) {
        painter.setPen(palette().color(QPalette::Dark));
        painter.drawLine(x, m_separatorTop, x, m_separatorBottom);
        painter.setPen(palette().color(QPalette::Light));
        painter.drawLine(x + 1, m_separatorTop, x + 1, m_separatorBottom);
    }
}

void ToolbarBand::mouseMoveEvent(QMouseEvent* event)
{
    emit MouseMove(event->position().x(), event->position().y());
}
