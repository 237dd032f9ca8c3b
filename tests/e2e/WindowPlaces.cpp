/*
 * Finds controls by colour alone: dark pixels count as text, near-white ones as boxes, and rows
 * holding enough of a given fill as a band. The functions that read pixels work on a 32-bit RGB
 * copy of the picture, whatever format it came in. The text searches share one test for ink in a
 * row, and the row of boxes is picked from the connected white areas. Rectangles are in the
 * picture's own pixels, and a search that finds nothing returns an empty list or no value.
 */
#include "WindowPlaces.h"

#include <algorithm>
#include <cstdlib>

namespace {

bool IsDarkInk(QRgb pixel)
{
    // The brightest channel decides: (100, 100, 100) is ink, while a pure red (255, 0, 0) is not.
    return std::max({qRed(pixel), qGreen(pixel), qBlue(pixel)}) < 110;
}

bool IsWhite(QRgb pixel)
{
    return qRed(pixel) >= 250 && qGreen(pixel) >= 250 && qBlue(pixel) >= 250;
}

bool IsColour(QRgb pixel, QRgb colour)
{
    // Three steps of play per channel: a fill of 0xE0 (224) takes 221 to 227, so 0xF0 (240) stays
    // a different colour.
    return std::abs(qRed(pixel) - qRed(colour)) <= 3 && std::abs(qGreen(pixel) - qGreen(colour)) <= 3
           && std::abs(qBlue(pixel) - qBlue(colour)) <= 3;
}

// Letters of a word lie a pixel or two apart, words of one title a few;
// titles and buttons stand apart by their margins on both sides.
constexpr int LineWordGap = 9;

bool RowHasInk(const QImage& image, int y, int left, int right)
{
    for (int x = left; x <= right; ++x) {
        if (IsDarkInk(image.pixel(x, y)))
            return true;
    }
    return false;
}

// Rectangles around the runs of columns that hold ink in rows top..bottom,
// runs closer than `gap` joined.
std::vector<QRect> InkRuns(const QImage& image, int top, int bottom, int gap)
{
    std::vector<QRect> runs;
    int start = -1, last = -1;
    for (int x = 0; x < image.width(); ++x) {
        bool ink = false;
        for (int y = top; y <= bottom && !ink; ++y)
            ink = IsDarkInk(image.pixel(x, y));
        if (!ink)
            continue;
        // With a gap of 9, ink in columns 20 and 29 stays one run, while ink in 20 and 30 makes
        // two.
        if (start >= 0 && x - last > gap) {
            runs.push_back(QRect(QPoint(start, top), QPoint(last, bottom)));
            start = -1;
        }
        if (start < 0)
            start = x;
        last = x;
    }
    // No later ink closes the last run, so it is added here.
    if (start >= 0)
        runs.push_back(QRect(QPoint(start, top), QPoint(last, bottom)));
    return runs;
}

} // namespace

std::vector<QRect> TopLineWords(const QImage& window)
{
    const QImage image = window.convertToFormat(QImage::Format_RGB32);
    const int right = image.width() - 1;
    int top = 0;
    while (top < image.height() && !RowHasInk(image, top, 0, right))
        ++top;
    if (top >= image.height())
        return {};
    // The line grows down to the last row before one without any ink across the whole width.
    int bottom = top;
    while (bottom + 1 < image.height() && RowHasInk(image, bottom + 1, 0, right))
        ++bottom;
    return InkRuns(image, top, bottom, LineWordGap);
}

std::vector<QRect> BottomLineWords(const QImage& window)
{
    const QImage image = window.convertToFormat(QImage::Format_RGB32);
    const int right = image.width() - 1;
    int bottom = image.height() - 1;
    while (bottom >= 0 && !RowHasInk(image, bottom, 0, right))
        --bottom;
    if (bottom < 0)
        return {};
    int top = bottom;
    while (top > 0 && RowHasInk(image, top - 1, 0, right))
        --top;
    return InkRuns(image, top, bottom, LineWordGap);
}

std::vector<QRect> WhiteAreas(const QImage& window)
{
    const QImage image = window.convertToFormat(QImage::Format_RGB32);
    const int w = image.width(), h = image.height();
    std::vector<char> seen(std::size_t(w) * std::size_t(h), 0);
    std::vector<QRect> areas;
    std::vector<QPoint> stack;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (seen[std::size_t(y) * std::size_t(w) + std::size_t(x)] || !IsWhite(image.pixel(x, y)))
                continue;
            QRect area(x, y, 1, 1);
            stack.assign(1, QPoint(x, y));
            // Pixels are marked when pushed, not when popped, so none enters the stack twice.
            seen[std::size_t(y) * std::size_t(w) + std::size_t(x)] = 1;
            while (!stack.empty()) {
                const QPoint p = stack.back();
                stack.pop_back();
                area = area.united(QRect(p, QSize(1, 1)));
                // Only side neighbours connect; white areas that touch at a corner stay apart.
                for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint q = p + step;
                    if (q.x() < 0 || q.y() < 0 || q.x() >= w || q.y() >= h)
                        continue;
                    char& mark = seen[std::size_t(q.y()) * std::size_t(w) + std::size_t(q.x())];
                    if (mark || !IsWhite(image.pixel(q)))
                        continue;
                    mark = 1;
                    stack.push_back(q);
                }
            }
            // The size test is on the surrounding rectangle, so specks such as the insides of
            // letters drop out.
            if (area.width() >= 12 && area.height() >= 12)
                areas.push_back(area);
        }
    }
    std::stable_sort(areas.begin(), areas.end(), [](const QRect& a, const QRect& b) {
        return a.top() != b.top() ? a.top() < b.top() : a.left() < b.left();
    });
    return areas;
}

std::vector<QRect> TopRowOfBoxes(const QImage& window)
{
    std::vector<QRect> boxes;
    // A white menu bar or drawing surface spans the window: no box.
    for (const QRect& area : WhiteAreas(window)) {
        // In a window 1000 pixels wide, an area of 899 passes and one of 900 does not.
        if (area.height() <= 40 && area.width() * 10 < window.width() * 9)
            boxes.push_back(area);
    }
    if (boxes.empty())
        return {};
    // WhiteAreas sorts by top edge, so the front box is the topmost; a middle at 50 then admits
    // middles from 44 to 56.
    const int middle = boxes.front().center().y();
    std::vector<QRect> row;
    for (const QRect& box : boxes) {
        if (std::abs(box.center().y() - middle) <= 6)
            row.push_back(box);
    }
    std::sort(row.begin(), row.end(), [](const QRect& a, const QRect& b) { return a.left() < b.left(); });
    return row;
}

std::optional<int> FirstTextLine(const QImage& window, const QRect& area)
{
    const QImage image = window.convertToFormat(QImage::Format_RGB32);
    // An area wholly outside the picture gives a null rectangle, whose bottom (-1) is above its
    // top (0): no pixel is read and the result is none.
    const QRect inside = area.intersected(image.rect());
    int top = inside.top();
    while (top <= inside.bottom() && !RowHasInk(image, top, inside.left(), inside.right()))
        ++top;
    if (top > inside.bottom())
        return std::nullopt;
    int bottom = top;
    while (bottom < inside.bottom() && RowHasInk(image, bottom + 1, inside.left(), inside.right()))
        ++bottom;
    return (top + bottom) / 2;
}

std::optional<QRect> FirstBandOf(const QImage& window, QRgb fill, int fromY)
{
    const QImage image = window.convertToFormat(QImage::Format_RGB32);
    const auto filled = [&](int y, int* left, int* right) {
        int count = 0;
        for (int x = 0; x < image.width(); ++x) {
            if (!IsColour(image.pixel(x, y), fill))
                continue;
            if (count++ == 0)
                *left = x;
            *right = x;
        }
        // In a picture 300 pixels wide, 100 matching pixels are enough, and they need not be
        // adjacent, so text on the band does not break it.
        return count * 3 >= image.width();
    };
    int left = 0, right = 0;
    // Row fromY is itself tested, so a search for the next band has to start at the last one's
    // bottom() + 1.
    int top = std::max(fromY, 0);
    while (top < image.height() && !filled(top, &left, &right))
        ++top;
    if (top >= image.height())
        return std::nullopt;
    // The band keeps its own rectangle because the row that ends it may still overwrite left and
    // right.
    QRect band(QPoint(left, top), QPoint(right, top));
    for (int y = top + 1; y < image.height() && filled(y, &left, &right); ++y)
        band = band.united(QRect(QPoint(left, y), QPoint(right, y)));
    return band;
}

QPoint ClickPointOf(const QRect& box)
{
    // A box 80 wide is clicked 12 pixels in, one 20 wide only 5, so the point stays inside narrow
    // boxes.
    return QPoint(box.left() + std::min(12, box.width() / 4), box.center().y());
}
