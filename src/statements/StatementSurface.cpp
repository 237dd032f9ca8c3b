// The persistent picture of a statement window.

#include "statements/StatementSurface.h"

#include "platform/PainterCanvas.h"
#include "platform/Twips.h"

#include <QPainter>

StatementSurface::StatementSurface(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    makePicture();
}

StatementSurface::~StatementSurface()
{
    m_canvas.reset();
    if (m_painter)
        m_painter->end();
}

void StatementSurface::makePicture()
{
    m_canvas.reset();
    if (m_painter)
        m_painter->end();
    m_image = QImage(size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    m_image.fill(Qt::white);
    m_painter = std::make_unique<QPainter>(&m_image);
    m_painter->setRenderHint(QPainter::TextAntialiasing);
    const double outer = window()->frameGeometry().width() * TwipsPerPixel;
    const double width = m_image.width() * double(TwipsPerPixel);
    const double height = m_image.height() * double(TwipsPerPixel);
    const CanvasPage page{outer, height, width, height};
    m_canvas = std::make_unique<PainterCanvas>(*m_painter, m_image, page);
}

Canvas& StatementSurface::canvas()
{
    return *m_canvas;
}

void StatementSurface::clear(const QColor& background)
{
    m_image.fill(background);
    m_canvas->CurrentX = 0;
    m_canvas->CurrentY = 0;
}

void StatementSurface::paintPicture(const QImage& picture, double x, double y, double height)
{
    if (picture.isNull() || picture.height() == 0)
        return;
    const double h = height / TwipsPerPixel;
    const double w = picture.width() * h / picture.height();
    m_painter->drawImage(QRectF(x / TwipsPerPixel, y / TwipsPerPixel, w, h), picture);
}

void StatementSurface::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(0, 0, m_image);
}

void StatementSurface::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    makePicture();
}
