/*
 * Draws a canvas through QPainter, turning twips into device dots separately for each axis, and
 * turns measured dots back into twips. Drawing and measuring text take their font from the same
 * small cache, so a text is written with the font it was measured in. The painter and device are
 * held by reference and must outlive the canvas. Font, ForeColor and BackColor are read at each
 * call, so a change affects only what is drawn or measured afterwards.
 */
#include "platform/PainterCanvas.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>

#include <algorithm>

namespace {
// Lines are one screen pixel wide (15 twips), so that they show on any
// printer resolution.
constexpr double LineWidthTwips = 15;
} // namespace

QFont QFontOf(const CanvasFont& font)
{
    QFont f(font.Name);
    // Qt accepts only point sizes above zero, so anything smaller than one point is raised to 1.
    f.setPointSizeF(std::max(font.Size, 1.0));
    f.setBold(font.Bold);
    f.setItalic(font.Italic);
    f.setUnderline(font.Underline);
    return f;
}

// Builds a cache for this one call; callers measuring many texts should pass their own
// DeviceFonts.
double TextWidthOnDevice(const QString& text, const CanvasFont& font, const QPaintDevice& device)
{
    DeviceFonts fonts;
    return TextWidthOnDevice(text, font, device, fonts);
}

double LineHeightOnDevice(const CanvasFont& font, const QPaintDevice& device)
{
    DeviceFonts fonts;
    return LineHeightOnDevice(font, device, fonts);
}

// Searches the entries, then overwrites the slots in turn, whichever was used last. The returned
// reference is into the array, so it holds only until its slot is overwritten by a later miss.
const DeviceFonts::Entry& DeviceFonts::of(const CanvasFont& font, const QPaintDevice& device)
{
    const int dpiY = device.logicalDpiY();
    for (const std::optional<Entry>& entry : m_entries) {
        if (entry && entry->device == &device && entry->dpiY == dpiY && entry->canvasFont == font)
            return *entry;
    }
    std::optional<Entry>& slot = m_entries[m_next];
    m_next = (m_next + 1) % m_entries.size();
    const QFont qfont = QFontOf(font);
    slot.emplace(Entry{font, &device, dpiY, qfont, QFontMetricsF(qfont, &device)});
    return *slot;
}

double TextWidthOnDevice(const QString& text, const CanvasFont& font, const QPaintDevice& device, DeviceFonts& fonts)
{
    // Dots divided by dots per inch give inches: 48 dots at 96 per inch are half an inch, 720
    // twips.
    return fonts.of(font, device).metrics.horizontalAdvance(text) * TwipsPerInch / device.logicalDpiX();
}

double LineHeightOnDevice(const CanvasFont& font, const QPaintDevice& device, DeviceFonts& fonts)
{
    return fonts.of(font, device).metrics.lineSpacing() * TwipsPerInch / device.logicalDpiY();
}

QString MeasuringKeyOfDevice(const QPaintDevice& device)
{
    // Seventeen significant digits tell any two different double ratios apart.
    return QStringLiteral("device %1 %2x%3 %4")
        .arg(device.devType())
        .arg(device.logicalDpiX())
        .arg(device.logicalDpiY())
        .arg(device.devicePixelRatio(), 0, 'g', 17);
}

PainterCanvas::PainterCanvas(QPainter& painter, QPaintDevice& device, const CanvasPage& page)
    : Canvas(page), m_painter(painter), m_device(device)
{
}

double PainterCanvas::dotsX(double twips) const
{
    return twips * m_device.logicalDpiX() / TwipsPerInch;
}

double PainterCanvas::dotsY(double twips) const
{
    return twips * m_device.logicalDpiY() / TwipsPerInch;
}

void PainterCanvas::drawText(double x, double y, const QString& text)
{
    const DeviceFonts::Entry& font = m_fonts.of(Font, m_device);
    m_painter.setFont(font.font);
    m_painter.setPen(ForeColor);
    // QPainter places text by its baseline while y is the top of the line, so the ascent is added,
    // already in dots.
    m_painter.drawText(QPointF(dotsX(x), dotsY(y) + font.metrics.ascent()), text);
}

double PainterCanvas::measureText(const QString& text) const
{
    return TextWidthOnDevice(text, Font, m_device, m_fonts);
}

QString PainterCanvas::MeasuringDevice() const
{
    return MeasuringKeyOfDevice(m_device);
}

double PainterCanvas::lineHeight() const
{
    return LineHeightOnDevice(Font, m_device, m_fonts);
}

void PainterCanvas::drawLine(double x1, double y1, double x2, double y2, const QColor& colour)
{
    m_painter.setPen(QPen(colour, dotsX(LineWidthTwips)));
    m_painter.drawLine(QPointF(dotsX(x1), dotsY(y1)), QPointF(dotsX(x2), dotsY(y2)));
}

void PainterCanvas::drawBox(double x1, double y1, double x2, double y2, const QColor& colour, bool filled)
{
    // Normalized because the corners may come in any order, and a negative width or height would
    // not describe a proper rectangle.
    const QRectF box = QRectF(QPointF(dotsX(x1), dotsY(y1)), QPointF(dotsX(x2), dotsY(y2))).normalized();
    if (filled) {
        m_painter.fillRect(box, colour);
        return;
    }
    m_painter.setPen(QPen(colour, dotsX(LineWidthTwips)));
    m_painter.setBrush(Qt::NoBrush);
    m_painter.drawRect(box);
}

void PainterCanvas::drawPixel(double x, double y, const QColor& colour)
{
    // At least one dot each way: at 72 dots per inch 15 twips are only 0.75 of a dot.
    m_painter.fillRect(QRectF(dotsX(x), dotsY(y), std::max(1.0, dotsX(LineWidthTwips)), std::max(1.0, dotsY(LineWidthTwips))),
                       colour);
}

void PainterCanvas::drawPicture(const QImage& picture, double x, double y, double width, double height)
{
    m_painter.drawImage(QRectF(dotsX(x), dotsY(y), dotsX(width), dotsY(height)), picture);
}

void PainterCanvas::clearSurface()
{
    m_painter.fillRect(QRectF(0, 0, m_device.width(), m_device.height()), BackColor);
}
