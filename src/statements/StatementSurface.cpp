// The persistent picture of a statement window.

#include "statements/StatementSurface.h"

#include "platform/Twips.h"

#include <QPaintEvent>
#include <QPainter>

StatementSurface::StatementSurface(QWidget* parent) : QWidget(parent)
{
    // Without tracking, moves would arrive only while a button is held, and the hover tip needs
    // them all the time.
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void StatementSurface::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    ShowPicture(p, event->region(), m_picture.image());
}

void StatementSurface::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Keeps the picture at least one pixel each way, even for an empty surface.
    m_picture.resize(size().expandedTo(QSize(1, 1)));
    CanvasPage page = m_picture.canvas().page();
    page.width = window()->frameGeometry().width() * double(TwipsPerPixel);
    m_picture.canvas().SetPage(page);
    // Set before the signal, since Form_Resize returns early while sized() is false.
    m_sized = true;
    emit resized();
}
