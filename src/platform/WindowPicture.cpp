/*
 * Draws a window's contents into an image through a painter and a canvas, and copies pieces of
 * that image to the screen. resize() builds image, painter and canvas in that order and takes them
 * down in reverse, because each works on the one before it. ShowPicture reads whatever image it is
 * given and touches none of that state.
 */
#include "platform/WindowPicture.h"

#include "platform/Prefault.h"

#include <QRegion>

#include <algorithm>
#include <cmath>

namespace {
constexpr double MetresPerInch = 0.0254;

// The toolkit draws a piece of an image on the calling thread when it
// spans fewer than 96 rows and 131072 pixels: strips stay within both.
constexpr int MostStripRows = 32;
constexpr int MostStripPixels = 65536;

CanvasPage PageOfImage(const QImage& image, double dpi)
{
    // At 96 dpi an image 960 pixels wide is 10 inches, so 14400 twips.
    const double width = image.width() * TwipsPerInch / dpi;
    const double height = image.height() * TwipsPerInch / dpi;
    return {width, height, width, height};
}
} // namespace

void ShowPicture(QPainter& painter, const QRegion& region, const QImage& picture)
{
    const QRect shown = picture.rect();
    for (const QRect& area : region) {
        const QRect part = area & shown;
        if (part.isEmpty())
            continue;
        // A part 800 wide gives 81, held to 32 rows; one 4000 wide gives 16. The lower bound of 1
        // keeps the loop moving when a part is wider than 65536 pixels.
        const int rows = std::clamp(MostStripPixels / part.width(), 1, MostStripRows);
        for (int top = part.top(); top <= part.bottom(); top += rows) {
            const QRect strip(part.left(), top, part.width(), std::min(rows, part.bottom() + 1 - top));
            painter.setClipRect(strip);
            painter.drawImage(strip.topLeft(), picture, strip);
        }
    }
    // The caller's own clip is not put back: the painter is left with clipping off.
    painter.setClipping(false);
}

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
    // The constructor's call has no canvas yet, so it builds the picture whatever the size.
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
    // An image must not be replaced while a painter is active on it.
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
