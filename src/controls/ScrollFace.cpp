#include "controls/ScrollFace.h"

#include <algorithm>
#include <cstring>

namespace ScrollFace {

namespace {
QRgb r(const ColourRampTable& ramp, int index) { return ramp[static_cast<std::size_t>(index)]; }
constexpr QRgb Black = 0xFF000000u;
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

QImage VerticalBackground(int width, int height, std::uint32_t backColor, const ColourRampTable& ramp)
{
    const int W = width;
    const int H = height;
    QImage image(std::max(W, 1), std::max(H, 1), QImage::Format_RGB32);
    // 4. Clear: the surface shows the body colour.
    image.fill(BodyColour(backColor));
    if (W <= 0 || H <= 0)
        return image;
    // 1. half = nearest integer to W / 2.
    const int half = static_cast<int>(RoundHalfEven(W / 2.0));
    // 5. Track pattern: a checkerboard of r10 on the body colour.
    for (int y = 16; y <= H - 17; y += 2)
        for (int x = 0; x <= W; x += 2) {
            Point(image, x, y, r(ramp, 10));
            Point(image, x + 1, y + 1, r(ramp, 10));
        }
    // 6. Frame.
    Outline(image, 0, 0, W - 1, H - 1, r(ramp, 10));
    Outline(image, 1, 1, W - 2, H - 2, r(ramp, 15));
    // 7. Upper button.
    Outline(image, 0, 0, W - 1, 17, r(ramp, 10));
    Outline(image, 1, 1, W - 2, 16, r(ramp, 15));
    Outline(image, 2, 2, W - 3, 15, r(ramp, 19));
    Filled(image, 3, 3, W - 4, 14, r(ramp, 17));
    // 8. Upper arrow, pointing up.
    Point(image, half, 6, r(ramp, 10));
    HLine(image, half - 1, half + 2, 7, r(ramp, 10));
    HLine(image, half - 2, half + 3, 8, r(ramp, 10));
    HLine(image, half - 3, half + 4, 9, r(ramp, 10));
    HLine(image, half - 4, half + 5, 10, r(ramp, 9));
    // 9. Lower button.
    Outline(image, 1, H, W - 1, H - 18, r(ramp, 10));
    Outline(image, 1, H - 2, W - 2, H - 17, r(ramp, 15));
    Outline(image, 2, H - 3, W - 3, H - 16, r(ramp, 19));
    Filled(image, 3, H - 4, W - 4, H - 15, r(ramp, 17));
    // 10. Lower arrow, pointing down; its tip is black.
    Point(image, half, H - 7, Black);
    HLine(image, half - 1, half + 2, H - 8, r(ramp, 10));
    HLine(image, half - 2, half + 3, H - 9, r(ramp, 10));
    HLine(image, half - 3, half + 4, H - 10, r(ramp, 10));
    HLine(image, half - 4, half + 5, H - 11, r(ramp, 9));
    return image;
}

QImage HorizontalBackground(int width, int height, std::uint32_t backColor, const ColourRampTable& ramp)
{
    const int W = width;
    const int H = height;
    QImage image(std::max(W, 1), std::max(H, 1), QImage::Format_RGB32);
    image.fill(BodyColour(backColor));
    if (W <= 0 || H <= 0)
        return image;
    // 1. half = nearest integer to H / 2.
    const int half = static_cast<int>(RoundHalfEven(H / 2.0));
    // 3. Track pattern, to the right edge.
    for (int x = 16; x <= W; x += 2)
        for (int y = 0; y <= H; y += 2) {
            Point(image, x, y, r(ramp, 10));
            Point(image, x + 1, y + 1, r(ramp, 10));
        }
    // 4. Frame.
    Outline(image, 0, 0, W - 1, H - 1, r(ramp, 10));
    Outline(image, 1, 1, W - 2, H - 2, r(ramp, 15));
    // 5. Left button.
    Outline(image, 0, 0, 17, H - 1, r(ramp, 10));
    Outline(image, 1, 1, 16, H - 2, r(ramp, 15));
    Outline(image, 2, 2, 15, H - 3, r(ramp, 19));
    Filled(image, 3, 3, 14, H - 4, r(ramp, 17));
    // 6. Left arrow, pointing left.
    Point(image, 5, half, r(ramp, 10));
    VLine(image, 6, half - 1, half + 2, r(ramp, 10));
    VLine(image, 7, half - 2, half + 3, r(ramp, 10));
    VLine(image, 8, half - 3, half + 4, r(ramp, 10));
    VLine(image, 9, half - 4, half + 5, r(ramp, 9));
    // 7. Right button.
    Outline(image, W, 1, W - 18, H - 1, r(ramp, 10));
    Outline(image, W - 2, 1, W - 17, H - 2, r(ramp, 15));
    Outline(image, W - 3, 2, W - 16, H - 3, r(ramp, 19));
    Filled(image, W - 4, 3, W - 15, H - 4, r(ramp, 17));
    // 8. Right arrow, pointing right; its tip is black.
    Point(image, W - 7, half, Black);
    VLine(image, W - 8, half - 1, half + 2, r(ramp, 10));
    VLine(image, W - 9, half - 2, half + 3, r(ramp, 10));
    VLine(image, W - 10, half - 3, half + 4, r(ramp, 10));
    VLine(image, W - 11, half - 4, half + 5, r(ramp, 9));
    return image;
}

void DrawVerticalThumb(QImage& surface, const ScrollState& state, const ColourRampTable& ramp)
{
    const int W = surface.width();
    const int t = state.ThumbTop;
    const int b = state.ThumbTop + state.ThumbSize + 4;
    const int dark = state.Dragging ? 1 : 0; // a held thumb is one ramp step darker
    Outline(surface, 0, t, W - 1, b, r(ramp, 10 - dark));
    Outline(surface, 1, t + 1, W - 2, b - 1, r(ramp, 15 - dark));
    Outline(surface, 2, t + 2, W - 3, b - 2, r(ramp, 19 - dark));
    Filled(surface, 3, t + 3, W - 4, b - 3, r(ramp, 13 - dark));
    Filled(surface, 4, t + 4, W - 5, b - 4, r(ramp, 17 - dark));
    Outline(surface, 5, t + 5, W - 6, b - 5, r(ramp, 18 - dark));
}

void DrawHorizontalThumb(QImage& surface, const ScrollState& state, const ColourRampTable& ramp)
{
    const int H = surface.height();
    const int t = state.ThumbTop;
    const int b = state.ThumbTop + state.ThumbSize + 4;
    Outline(surface, t, 0, b, H - 1, r(ramp, 10));
    Outline(surface, t + 1, 1, b - 1, H - 2, r(ramp, 15));
    Outline(surface, t + 2, 2, b - 2, H - 3, r(ramp, 19));
    Filled(surface, t + 3, 3, b - 3, H - 4, r(ramp, 17));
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
