#include "controls/ScrollFace.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>

namespace ScrollFace {

namespace {

constexpr QRgb Black = 0xFF000000u;

// Draws in the bar's own coordinates: `across` runs over the bar (x of the
// vertical bar, y of the horizontal one) and `along` runs along it.
class BarPen {
public:
    BarPen(QImage& image, ScrollAxis axis, const ColourRampTable& ramp)
        : m_image(image), m_vertical(axis == ScrollAxis::Vertical), m_ramp(ramp)
    {
    }

    QRgb ramp(int index) const { return m_ramp[static_cast<std::size_t>(index)]; }

    void point(int across, int along, QRgb colour)
    {
        if (m_vertical)
            Point(m_image, across, along, colour);
        else
            Point(m_image, along, across, colour);
    }
    void outline(int across1, int along1, int across2, int along2, QRgb colour)
    {
        if (m_vertical)
            Outline(m_image, across1, along1, across2, along2, colour);
        else
            Outline(m_image, along1, across1, along2, across2, colour);
    }
    void filled(int across1, int along1, int across2, int along2, QRgb colour)
    {
        if (m_vertical)
            Filled(m_image, across1, along1, across2, along2, colour);
        else
            Filled(m_image, along1, across1, along2, across2, colour);
    }
    // A line across the bar at `along`, from across1 up to but not including across2.
    void lineAcross(int across1, int across2, int along, QRgb colour)
    {
        if (m_vertical)
            HLine(m_image, across1, across2, along, colour);
        else
            VLine(m_image, along, across1, across2, colour);
    }

private:
    QImage& m_image;
    bool m_vertical;
    const ColourRampTable& m_ramp;
};

// One of a set of nested boxes, from the outside in: box i is inset by i
// pixels on every side.
struct Box {
    bool filled;
    int ramp;
};

// The arrow buttons (and the horizontal thumb): three outlines lighter
// inwards around a filled middle.
constexpr Box ButtonBoxes[] = {{false, 10}, {false, 15}, {false, 19}, {true, 17}};
// The vertical thumb.
constexpr Box VerticalThumbBoxes[] = {{false, 10}, {false, 15}, {false, 19}, {true, 13}, {true, 17}, {false, 18}};

template <std::size_t N>
void NestedBoxes(BarPen& pen, int across, int along1, int along2, const Box (&boxes)[N], int darker = 0)
{
    for (std::size_t i = 0; i < N; ++i) {
        const int inset = static_cast<int>(i);
        const QRgb colour = pen.ramp(boxes[i].ramp - darker);
        if (boxes[i].filled)
            pen.filled(inset, along1 + inset, across - 1 - inset, along2 - inset, colour);
        else
            pen.outline(inset, along1 + inset, across - 1 - inset, along2 - inset, colour);
    }
}

// An arrow of five lines across the bar, the tip at `tip` and the wider
// lines following in `direction` (+1 away from the bar's start, -1 towards it).
void Arrow(BarPen& pen, int half, int tip, int direction, QRgb tipColour)
{
    pen.point(half, tip, tipColour);
    for (int k = 1; k <= 4; ++k)
        pen.lineAcross(half - k, half + k + 1, tip + direction * k, pen.ramp(k == 4 ? 9 : 10));
}

} // namespace

void Point(QImage& image, int x, int y, QRgb colour)
{
    if (x < 0 || y < 0 || x >= image.width() || y >= image.height())
        return;
    reinterpret_cast<QRgb*>(image.scanLine(y))[x] = colour;
}

void Filled(QImage& image, int x1, int y1, int x2, int y2, QRgb colour)
{
    int left = std::max(std::min(x1, x2), 0);
    int right = std::min(std::max(x1, x2), image.width() - 1);
    int top = std::max(std::min(y1, y2), 0);
    int bottom = std::min(std::max(y1, y2), image.height() - 1);
    for (int y = top; y <= bottom; ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = left; x <= right; ++x)
            row[x] = colour;
    }
}

void Outline(QImage& image, int x1, int y1, int x2, int y2, QRgb colour)
{
    const int left = std::min(x1, x2);
    const int right = std::max(x1, x2);
    const int top = std::min(y1, y2);
    const int bottom = std::max(y1, y2);
    Filled(image, left, top, right, top, colour);
    Filled(image, left, bottom, right, bottom, colour);
    Filled(image, left, top, left, bottom, colour);
    Filled(image, right, top, right, bottom, colour);
}

void HLine(QImage& image, int x1, int x2, int y, QRgb colour)
{
    if (x1 == x2)
        return;
    const int step = x2 > x1 ? 1 : -1;
    for (int x = x1; x != x2; x += step)
        Point(image, x, y, colour);
}

void VLine(QImage& image, int x, int y1, int y2, QRgb colour)
{
    if (y1 == y2)
        return;
    const int step = y2 > y1 ? 1 : -1;
    for (int y = y1; y != y2; y += step)
        Point(image, x, y, colour);
}

QImage Background(ScrollAxis axis, int width, int height, std::uint32_t backColor, const ColourRampTable& ramp)
{
    const bool vertical = axis == ScrollAxis::Vertical;
    QImage image(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32);
    // Clear: the surface shows the body colour.
    image.fill(BodyColour(backColor));
    if (width <= 0 || height <= 0)
        return image;
    BarPen pen(image, axis, ramp);
    const int across = vertical ? width : height;
    const int along = vertical ? height : width;
    const int half = static_cast<int>(RoundHalfEven(across / 2.0));
    // Track pattern: a checkerboard of r10 on the body colour.
    const int trackEnd = vertical ? along - 17 : along;
    for (int a = 16; a <= trackEnd; a += 2)
        for (int c = 0; c <= across; c += 2) {
            pen.point(c, a, pen.ramp(10));
            pen.point(c + 1, a + 1, pen.ramp(10));
        }
    // Frame.
    pen.outline(0, 0, across - 1, along - 1, pen.ramp(10));
    pen.outline(1, 1, across - 2, along - 2, pen.ramp(15));
    // Upper (left) button and its arrow, pointing to the start.
    NestedBoxes(pen, across, 0, 17, ButtonBoxes);
    Arrow(pen, half, vertical ? 6 : 5, +1, pen.ramp(10));
    // Lower (right) button. Unlike the upper one its outer box starts one
    // pixel in across the bar and ends one past the bar's end (the frame
    // covers both on a bar of normal size; a tiny bar shows the difference).
    // Then its arrow, pointing to the end, with a black tip.
    pen.outline(1, along, across - 1, along - 18, pen.ramp(10));
    pen.outline(1, along - 2, across - 2, along - 17, pen.ramp(15));
    pen.outline(2, along - 3, across - 3, along - 16, pen.ramp(19));
    pen.filled(3, along - 4, across - 4, along - 15, pen.ramp(17));
    Arrow(pen, half, along - 7, -1, Black);
    return image;
}

void DrawThumb(ScrollAxis axis, QImage& surface, const ScrollState& state, const ColourRampTable& ramp)
{
    BarPen pen(surface, axis, ramp);
    const int t = state.ThumbTop;
    const int b = state.ThumbTop + state.ThumbSize + 4;
    if (axis == ScrollAxis::Vertical) {
        const int darker = state.Dragging ? 1 : 0; // a held thumb is one ramp step darker
        NestedBoxes(pen, surface.width(), t, b, VerticalThumbBoxes, darker);
    } else {
        NestedBoxes(pen, surface.height(), t, b, ButtonBoxes);
    }
}

void Restore(QImage& surface, const QImage& background)
{
    if (surface.size() == background.size() && surface.format() == background.format()
        && surface.bytesPerLine() == background.bytesPerLine() && !surface.isNull()) {
        std::memcpy(surface.bits(), background.constBits(), static_cast<std::size_t>(background.sizeInBytes()));
        return;
    }
    surface = background.copy();
}

} // namespace ScrollFace
