#include "platform/WindowPicture.h"

#include "platform/Prefault.h"

#include <cmath>

namespace {
constexpr double MetresPerInch = 0.0254;

CanvasPage PageOfImage(const QImage& image, double dpi)
{
    const double width = image.width() * TwipsPerInch / dpi;
    const double height = image.height() * TwipsPerInch / dpi;
    return {width, height, width, height};
}
} // namespace

WindowPicture::WindowPicture(QSize size, double dpi) : m_dpi(dpi > 0 ? dpi : 96.0)
{
    resize(size);
}

WindowPicture::~WindowPicture()
{
    m_canvas.reset();
    if (m_painter)
        m_painter->end();
}

void WindowPicture::open()
{
    m_painter = std::make_unique<QPainter>(&m_image);
    m_painter->setRenderHint(QPainter::TextAntialiasing);
}

void WindowPicture::resize(QSize size)
{
    size = size.expandedTo(QSize(1, 1));
    if (m_canvas && m_image.size() == size)
        return;
    // The canvas's state carries over to the canvas on the new picture.
    struct State {
        double x = 0, y = 0;
        CanvasFont font;
        QColor fore = Qt::black, back = Qt::white;
    } state;
    if (m_canvas)
        state = {m_canvas->CurrentX, m_canvas->CurrentY, m_canvas->Font, m_canvas->ForeColor, m_canvas->BackColor};
    m_canvas.reset();
    if (m_painter)
        m_painter->end();
    m_image = QImage(size, QImage::Format_RGB32);
    PrefaultPages(m_image.bits(), std::size_t(m_image.sizeInBytes()));
    const int dotsPerMetre = int(std::lround(m_dpi / MetresPerInch));
    m_image.setDotsPerMeterX(dotsPerMetre);
    m_image.setDotsPerMeterY(dotsPerMetre);
    m_image.fill(state.back);
    open();
    m_canvas = std::make_unique<PainterCanvas>(*m_painter, m_image, PageOfImage(m_image, m_dpi));
    m_canvas->CurrentX = state.x;
    m_canvas->CurrentY = state.y;
    m_canvas->Font = state.font;
    m_canvas->ForeColor = state.fore;
    m_canvas->BackColor = state.back;
}
