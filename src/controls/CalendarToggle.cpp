/*
 * Draws a button panel with an arrow at its right end and reports a click when a left press is
 * followed by a left release inside the widget. The open state is fixed at construction and picks
 * the arrow's direction; the pressed state lasts from press to release, and either one sinks the
 * panel.
 */
#include "controls/CalendarToggle.h"

#include "platform/Twips.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>

CalendarToggle::CalendarToggle(bool open, QWidget* parent)
    : QWidget(parent)
    , m_open(open)
{
    setToolTip(QStringLiteral("Show or Hide..."));
    setCursor(Qt::PointingHandCursor);
}

void CalendarToggle::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    option.state |= m_pressed || m_open ? QStyle::State_Sunken : QStyle::State_Raised;
    style()->drawPrimitive(QStyle::PE_PanelButtonCommand, &option, &painter, this);

    // The arrow sits in the strip right of the date box: the last 420 of
    // the 1545 designed twips, however wide the box has grown.
    const int left = width() - TwipsToPixels(420);
    // The largest square that fits the strip, less 6 pixels; at a height of 6 nothing is left and
    // the panel stays without an arrow.
    const int side = qMin(width() - left, height()) - 6;
    if (side <= 0)
        return;
    QStyleOption arrow = option;
    arrow.rect = QRect(left + (width() - left - side) / 2, (height() - side) / 2, side, side);
    style()->drawPrimitive(m_open ? QStyle::PE_IndicatorArrowUp : QStyle::PE_IndicatorArrowDown, &arrow, &painter,
                           this);
}

void CalendarToggle::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_pressed = true;
    update();
}

void CalendarToggle::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_pressed)
        return;
    m_pressed = false;
    update();
    // A release outside the widget raises the panel again but emits nothing.
    if (rect().contains(event->position().toPoint()))
        emit clicked();
}
