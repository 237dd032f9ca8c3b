#pragma once
// Designed positions are in twips; the screen works in logical pixels.
// Fifteen twips make one pixel, scaled by DpiScale (1.0: Qt scales for
// high-DPI screens itself).

#include <QRect>

#include <cmath>

constexpr int TwipsPerPixel = 15;

// Pixels of a twip length, to the nearest pixel (halves to even).
inline int TwipsToPixels(double twips, double dpiScale = 1.0)
{
    return static_cast<int>(std::nearbyint(twips * dpiScale / TwipsPerPixel));
}

inline int PixelsToTwips(int pixels)
{
    return pixels * TwipsPerPixel;
}

// A designed rectangle (left, top, width, height in twips) in pixels.
inline QRect TwipsRect(int left, int top, int width, int height, double dpiScale = 1.0)
{
    return {TwipsToPixels(left, dpiScale), TwipsToPixels(top, dpiScale), TwipsToPixels(width, dpiScale),
            TwipsToPixels(height, dpiScale)};
}
