#pragma once
// A canvas that draws with a QPainter on a paint device (a printer page, a
// picture): twips are turned into the device's dots by its resolution, and
// fonts are measured on the device itself.

#include "platform/Canvas.h"

#include <QFont>
#include <QFontMetricsF>

#include <array>
#include <optional>

class QPainter;
class QPaintDevice;

// The Qt font of a canvas font.
QFont QFontOf(const CanvasFont& font);
// The width of a text and the height of a line in the font on the device, in twips.
double TextWidthOnDevice(const QString& text, const CanvasFont& font, const QPaintDevice& device);
double LineHeightOnDevice(const CanvasFont& font, const QPaintDevice& device);

// The Qt fonts and their metrics on a device for the last few canvas fonts
// used: making them (a font engine looked up for each) costs more than most
// measurements, and a drawing measures and writes hundreds of texts in two
// or three fonts. Metrics depend on the font and the device's vertical
// resolution only, so an entry serves while both are the same.
class DeviceFonts {
public:
    struct Entry {
        CanvasFont canvasFont;
        const QPaintDevice* device = nullptr;
        int dpiY = 0;
        QFont font;
        QFontMetricsF metrics{QFont()};
    };
    // The entry of the font on the device, made when none serves.
    const Entry& of(const CanvasFont& font, const QPaintDevice& device);

private:
    std::array<std::optional<Entry>, 4> m_entries;
    std::size_t m_next = 0; // the entry the next new one replaces
};

double TextWidthOnDevice(const QString& text, const CanvasFont& font, const QPaintDevice& device, DeviceFonts& fonts);
double LineHeightOnDevice(const CanvasFont& font, const QPaintDevice& device, DeviceFonts& fonts);
// What the widths TextWidthOnDevice gives depend on besides the font: the
// kind of device, its resolution and its pixel ratio.
QString MeasuringKeyOfDevice(const QPaintDevice& device);

class PainterCanvas : public Canvas {
public:
    // The painter must be active on the device while the canvas is used.
    PainterCanvas(QPainter& painter, QPaintDevice& device, const CanvasPage& page);

    // A picture has no document to end.
    bool EndDoc() override { return true; }
    QString MeasuringDevice() const override;

protected:
    void drawText(double x, double y, const QString& text) override;
    double measureText(const QString& text) const override;
    double lineHeight() const override;
    void drawLine(double x1, double y1, double x2, double y2, const QColor& colour) override;
    void drawBox(double x1, double y1, double x2, double y2, const QColor& colour, bool filled) override;
    void drawPixel(double x, double y, const QColor& colour) override;
    void drawPicture(const QImage& picture, double x, double y, double width, double height) override;
    void clearSurface() override;
    // A picture has one page only.
    bool startPage() override { return false; }

private:
    double dotsX(double twips) const;
    double dotsY(double twips) const;

    QPainter& m_painter;
    QPaintDevice& m_device;
    mutable DeviceFonts m_fonts;
};
