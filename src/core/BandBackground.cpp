/*
 * Paints a window's background as a band of one-pixel rows that darkens towards its middle and
 * lightens again. PaintBandBackground takes the shared gradient and the window's size at the call,
 * has BandPicture draw them, and sets the picture as the palette's Window brush. BandRowColours
 * supplies the rows, working out a gradient from the background colour when the shared one is
 * blank.
 */
#include "core/BandBackground.h"

#include "core/Tmain.h"

#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QWidget>

#include <algorithm>

// Red sits in the lowest byte: 0xC0FFFF gives red 255, green 255, blue 192.
QColor ColourFromRef(std::uint32_t ref)
{
    return QColor(int(ref & 0xFF), int((ref >> 8) & 0xFF), int((ref >> 16) & 0xFF));
}

std::uint32_t RefFromColour(const QColor& colour)
{
    return std::uint32_t(colour.red()) | (std::uint32_t(colour.green()) << 8) | (std::uint32_t(colour.blue()) << 16);
}

// Entry y is the background with y / 2 taken off each component; entry 0 stays 0 and is not used
// for a row.
GradientTable GradientFrom(const QColor& background)
{
    // c - y / 2 is whole or exactly half-way; half-way goes to the even neighbour.
    auto darken = [](int component, int y) {
        // Doubled to stay in whole numbers: component 10 at y = 1 is 19, so 9.5 goes to 10; at y =
        // 3 it is 17, so 8.5 goes to 8.
        const int twice = 2 * component - y;
        int value = twice / 2;
        if (twice % 2 != 0 && value % 2 != 0)
            ++value; // value is the lower neighbour here
        return std::uint32_t(std::clamp(value, 0, 255));
    };
    GradientTable table{};
    for (int y = 1; y < int(table.size()); ++y) {
        table[std::size_t(y)] = darken(background.red(), y) | (darken(background.green(), y) << 8)
            | (darken(background.blue(), y) << 16);
    }
    return table;
}

std::array<QColor, 2 * BandHalfRows> BandRowColours(const GradientTable& gradient, const QColor& background)
{
    // One non-zero entry among those the band uses is enough for the table to count as filled.
    const bool computed = std::any_of(gradient.begin() + 1, gradient.begin() + BandHalfRows + 1,
                                      [](std::uint32_t c) { return c != 0; });
    const GradientTable table = computed ? gradient : GradientFrom(background);
    std::array<QColor, 2 * BandHalfRows> rows;
    for (int i = 1; i <= BandHalfRows; ++i) {
        rows[std::size_t(i - 1)] = ColourFromRef(table[std::size_t(i)]);
        // The second half mirrors the first, so the two middle rows share a colour and the last
        // row matches the first.
        rows[std::size_t(BandHalfRows + i - 1)] = ColourFromRef(table[std::size_t(BandHalfRows + 1 - i)]);
    }
    return rows;
}

QImage BandPicture(const GradientTable& gradient, QSize size, const QColor& background, BandRepeat repeat)
{
    // A window without a size still gets one pixel, since a QPainter cannot draw on a null image.
    QImage picture(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    picture.fill(background);
    QPainter painter(&picture);
    const auto rows = BandRowColours(gradient, background);
    const int bandRows = int(rows.size());
    const int lastStart = repeat == BandRepeat::Stacked ? picture.height() : 0;
    for (int start = 0; start <= lastStart; start += bandRows) {
        // Rows count from 1, so the top pixel row keeps the plain background, and stacked bands
        // still join without a gap.
        for (int row = 1; row <= bandRows && start + row < picture.height(); ++row)
            painter.fillRect(QRect(0, start + row, picture.width(), 1), rows[std::size_t(row - 1)]);
    }
    return picture;
}

void PaintBandBackground(QWidget* window, BandRepeat repeat)
{
    const QColor background = window->palette().color(QPalette::Window);
    const QImage picture = BandPicture(Shared().GradientColours, window->size(), background, repeat);
    QPalette palette = window->palette();
    palette.setBrush(QPalette::Window, QBrush(QPixmap::fromImage(picture)));
    window->setPalette(palette);
    window->setAutoFillBackground(true);
}
