/*
 * Keeps a finished picture of the frame in m_canvas and only copies it to the screen when
 * painting. Whatever alters the look, whether size, background, palette or font, goes through
 * redraw, which builds a new canvas and schedules the paint.
 */
#include "controls/MyFrame.h"
#include "platform/Twips.h"
#include "platform/WindowPicture.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

namespace {

constexpr int DesignedWidth = TwipsToPixels(3990);
constexpr int DesignedHeight = TwipsToPixels(3600);

// The outline of the rectangle with corners (x1, y1) and (x2, y2), both
// included, one pixel wide.
void Outline(QPainter& painter, int x1, int y1, int x2, int y2, const QColor& colour)
{
    // A frame too small for an outline gives crossed corners, and nothing is drawn: at width 1 the
    // light outline would run from x 1 to x 0.
    if (x2 < x1 || y2 < y1)
        return;
    painter.fillRect(QRect(x1, y1, x2 - x1 + 1, 1), colour);
    painter.fillRect(QRect(x1, y2, x2 - x1 + 1, 1), colour);
    painter.fillRect(QRect(x1, y1, 1, y2 - y1 + 1), colour);
    painter.fillRect(QRect(x2, y1, 1, y2 - y1 + 1), colour);
}

} // namespace

// Integer arithmetic for rounding halves to even: 16 gives 8, 15 (7.5) gives 8, and 13 (6.5) gives
// 6.
int FrameTopEdge(int lineHeight)
{
    const int half = lineHeight / 2;
    if (lineHeight % 2 == 0)
        return half;
    return half % 2 == 0 ? half : half + 1; // x.5 goes to the even neighbour
}

MyFrame::MyFrame(QWidget* parent) : QWidget(parent), m_backCol(palette().color(QPalette::Button))
{
    QFont designFont(QStringLiteral("Arial"));
    designFont.setPointSize(9);
    designFont.setBold(true);
    setFont(designFont);
    // The frame's picture covers it whole (platform/WindowPicture.h's ShowPicture).
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(DesignedWidth, DesignedHeight);
    // A hidden widget gets its resize event only when it is shown, so the first canvas is made
    // here.
    redraw();
}

QSize MyFrame::sizeHint() const
{
    return {DesignedWidth, DesignedHeight};
}

void MyFrame::setBackCol(const QColor& colour)
{
    m_backCol = colour;
    redraw();
}

void MyFrame::redraw()
{
    const int w = width();
    const int h = height();
    // At least 1 by 1, because an empty QImage is null and cannot be painted on.
    m_canvas = QImage(std::max(w, 1), std::max(h, 1), QImage::Format_RGB32);
    m_canvas.fill(m_backCol);
    const int y = FrameTopEdge(QFontMetrics(font()).height());
    QPainter painter(&m_canvas);
    Outline(painter, 1, y + 1, w - 1, h - 1, palette().color(QPalette::Light));
    // Drawn second, so the dark line wins where the two cross. For a 100 by 50 frame with y = 7,
    // light runs from (1, 8) to (99, 49) and dark from (0, 7) to (98, 47).
    Outline(painter, 0, y, w - 2, h - 3, palette().color(QPalette::Dark));
    painter.end();
    update();
}

void MyFrame::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    ShowPicture(painter, event->region(), m_canvas);
}

void MyFrame::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    redraw();
}

void MyFrame::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The outline colours and the line height come from the palette and font.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange)
        redraw();
}
