#include "chart/ChartSurface.h"

#include "platform/WindowsColour.h"

#include <QPainter>

ChartSurface::ChartSurface(QWidget* parent) : QWidget(parent) {}

void ChartSurface::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    auto outline = [&](const Shape& shape) {
        // A coloured border is drawn heavier, so the selected row and type stand out.
        painter.setPen(QPen(QtColour(shape.border), shape.border == 0 ? 1 : 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(shape.rect.adjusted(1, 1, -1, -1));
    };
    for (const Shape& border : Asset_Border)
        outline(border);
    for (std::size_t k = 0; k < BSP.size(); ++k) {
        if (int(k) != frontMarker)
            outline(BSP[k]);
    }
    // The selected marker and the rail come to the front together.
    outline(BSP[std::size_t(frontMarker)]);
    painter.setPen(QPen(QtColour(0xA0A0A0), 1));
    painter.drawLine(Line2);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawLine(Follow_Line);
}
