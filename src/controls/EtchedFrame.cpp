/*
 * Paints two overlapping outlines, the light one first, so that the dark one, a pixel up and left,
 * covers it where they cross.
 */
#include "controls/EtchedFrame.h"

#include <QPainter>

EtchedFrame::EtchedFrame(QWidget* parent) : QWidget(parent)
{
    setAutoFillBackground(true);
}

void EtchedFrame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int right = width() - 1;
    const int bottom = height() - 1;
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(1, 1, right - 1, bottom - 1);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(0, 0, right - 1, bottom - 1);
}
