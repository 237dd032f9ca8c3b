#pragma once
// Designed positions are in twips; the screen works in logical pixels.
// Fifteen twips make one pixel, scaled by DpiScale (1.0: Qt scales for
// high-DPI screens itself). This is the program's one conversion: every
// window and control places its parts through it.

#include <QRect>

#include <cmath>

constexpr int TwipsPerPixel = 15;

// Pixels of a twip length, to the nearest pixel (halves to even).
constexpr int TwipsToPixels(int twips)
{
    const int whole = twips / TwipsPerPixel;
    const int rest = twips % TwipsPerPixel;
    if (2 * rest > TwipsPerPixel || (2 * rest == TwipsPerPixel && whole % 2 != 0))
        return whole + 1;
    if (-2 * rest > TwipsPerPixel || (-2 * rest == TwipsPerPixel && whole % 2 != 0))
        return whole - 1;
    return whole;
}

inline int TwipsToPixels(double twips, double dpiScale = 1.0)
{
    return static_cast<int>(std::nearbyint(twips * dpiScale / TwipsPerPixel));
}

constexpr int PixelsToTwips(int pixels)
{
    return pixels * TwipsPerPixel;
}

// A designed rectangle (left, top, width, height in twips) in pixels.
inline QRect TwipsRect(double left, double top, double width, double height, double dpiScale = 1.0)
{
    return {TwipsToPixels(left, dpiScale), TwipsToPixels(top, dpiScale), TwipsToPixels(width, dpiScale),
            TwipsToPixels(height, dpiScale)};
}
