/*
 * Works out the band's colours in whole numbers and serves them in two ways: DrawBandPicture
 * paints them as a picture, and StoreGradientColours keeps them in a table of fixed size. Both
 * take rows in the form BandGradientRows gives, where the index is the pixel row.
 */
#include "shell/BandGradient.h"

#include "platform/WindowsColour.h"

#include <QPainter>

#include <algorithm>

namespace {

// component - row / 2 is whole or exactly half-way; half-way goes to the
// even neighbour. The result is kept within 0..255.
int Shade(int component, int row)
{
    // Doubled so that halves stay whole: component 200 gives 399 in row 1, which is 199.5 and
    // rounds to 200, and 397 in row 3, which is 198.5 and rounds to 198.
    const int twice = 2 * component - row;
    if (twice <= 0)
        return 0;
    int value = twice / 2;
    if (twice % 2 != 0 && value % 2 != 0)
        ++value; // value is the lower neighbour here
    return std::min(value, 255);
}

} // namespace

std::vector<std::uint32_t> BandGradientRows(std::uint32_t background, int innerHeight)
{
    const int red = int(background & 0xFF);
    const int green = int((background >> 8) & 0xFF);
    const int blue = int((background >> 16) & 0xFF);
    // A negative height counts as 0, so there is an entry 0 for the background in any case.
    std::vector<std::uint32_t> rows(std::size_t(std::max(innerHeight, 0) + 1));
    rows[0] = background & 0xFFFFFF;
    for (int y = 1; y <= innerHeight; ++y)
        rows[std::size_t(y)] = std::uint32_t(Shade(red, y)) | (std::uint32_t(Shade(green, y)) << 8)
                               | (std::uint32_t(Shade(blue, y)) << 16);
    return rows;
}

void StoreGradientColours(GradientTable& table, const std::vector<std::uint32_t>& rows)
{
    // 21 rows fill entries 1 to 20; rows past entry 36 are dropped.
    const std::size_t last = std::min(rows.size(), table.size());
    for (std::size_t y = 1; y < last; ++y)
        table[y] = rows[y];
}

QImage DrawBandPicture(int width, int innerHeight, std::uint32_t background)
{
    QImage picture(std::max(width, 1), std::max(innerHeight, 1), QImage::Format_RGB32);
    const std::vector<std::uint32_t> rows = BandGradientRows(background, innerHeight);
    QPainter painter(&picture);
    for (int y = 0; y < picture.height(); ++y) {
        painter.setPen(QtColour(rows[std::size_t(std::min<int>(y, int(rows.size()) - 1))]));
        painter.drawLine(0, y, picture.width() - 1, y);
    }
    // Drawn last, over the gradient colour the loop gave the bottom row.
    painter.setPen(QColor(0xC0, 0xC0, 0xC0));
    painter.drawLine(0, picture.height() - 1, picture.width() - 1, picture.height() - 1);
    return picture;
}
