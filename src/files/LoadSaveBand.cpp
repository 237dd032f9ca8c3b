/*
 * Paints a dialog background of mirrored colour bands, one horizontal line per pixel row, from a
 * table of packed colours.
 */
#include "files/LoadSaveBand.h"

#include <QPainter>

#include <algorithm>

QColor ColourFromBgr(std::uint32_t bgr)
{
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

QImage BandedBackground(const std::array<std::uint32_t, 37>& gradient, QSize size, QColor base)
{
    const bool computed = std::any_of(gradient.begin() + 1, gradient.begin() + 31, [](std::uint32_t c) { return c != 0; });
    if (!computed || size.isEmpty())
        return {};
    QImage image(size, QImage::Format_RGB32);
    image.fill(base);
    QPainter painter(&image);
    const int right = size.width() - 1;
    for (int j = 0; j <= size.height(); j += 60) {
        // Rows count from j + 1, so row 0 keeps the base colour and row 60 closes the first band
        // (i = 30, colour 1). Lines past the bottom edge are clipped.
        for (int i = 1; i <= 30; ++i) {
            painter.setPen(ColourFromBgr(gradient[std::size_t(i)]));
            painter.drawLine(0, j + i, right, j + i);
            painter.setPen(ColourFromBgr(gradient[std::size_t(31 - i)]));
            painter.drawLine(0, j + 30 + i, right, j + 30 + i);
        }
    }
    return image;
}
