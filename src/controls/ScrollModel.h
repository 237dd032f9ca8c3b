#pragma once
// The arithmetic shared by the drawn scroll bars KelVerticalScroll and
// RealhScroll, free of widgets so that tests exercise it directly.
//
// Coordinates run along the bar: rows for the vertical bar, columns for the
// horizontal one. "extent" is the inner height H (vertical) or inner width W
// (horizontal), read as a single-precision number by the caller. Every
// conversion to an integer takes the nearest integer, halves to the even
// neighbour.
//
// Guards where the arithmetic would divide by zero or overflow:
//  - An empty range (ValueMax == ValueMin) puts the thumb at rest at the start
//    of the track: the value's share of the range counts as 0. Value writes,
//    repeat steps and drags still complete and the widgets still raise Change.
//  - The face rebuild leaves ThumbSize as it was when the range or the page
//    step is 0, or when the size would not fit a 16-bit integer (a step that
//    cannot be computed is skipped).
//  - A drag whose divisor extent - (ThumbSize + 12) is 0 leaves Value as it
//    was (the thumb still follows the pointer).
//  - When ValueMin exceeds ValueMax, a repeat step stores ValueMin (as the
//    value write and the drag already let
//    ValueMin win). The horizontal bar's host sets a negative ValueMax when
//    its table fits, and a key or press must not shift the table by it.
//  - The 16-bit fields (ThumbTop, ThumbSize, MouseDownAt) saturate at the
//    16-bit range instead of overflowing; value arithmetic is done in 64 bits
//    or double and clamped, so nothing is ever written out of range.

#include <QtGui/qrgb.h>

#include <array>
#include <cstdint>

enum class ScrollAxis { Vertical, Horizontal };

// The 25 tints of BackColor (the colour ramp): entry i is the body
// colour scaled by (i + 1) / 20, clipped at 255.
using ColourRampTable = std::array<QRgb, 25>;

// The nearest integer, an exact half going to the even neighbour.
double RoundHalfEven(double value);
// RoundHalfEven saturated to the 16-bit range.
std::int16_t RoundToInt16(double value);
// RoundHalfEven saturated to the 32-bit range.
std::int32_t RoundToInt32(double value);

// The ramp of a Windows colour 0x00BBGGRR; bit 24 set gives an all-black
// ramp, bits 25-31 are not looked at.
ColourRampTable BuildColourRamp(std::uint32_t oleColour);
// The body colour the face is cleared to (the low 24 bits as plain RGB).
QRgb BodyColour(std::uint32_t oleColour);

// The control's fields, in their stored order.
struct ScrollState {
    std::int16_t ThumbTop = 0;      // thumb's top row / left column
    bool Dragging = false;          // thumb held with the left button
    std::int16_t MouseDownAt = 0;   // last press outside the thumb
    std::int16_t ThumbSize = 0;     // thumb covers ThumbTop .. ThumbTop + ThumbSize + 4
    std::int16_t RepeatMode = 0;    // 0 mouse/idle, 1 PageUp, 2 PageDown, 3 Up/Left, 4 Down/Right
    std::int32_t ValueLargeChange = 5;
    std::int32_t ValueSmallChange = 1;
    std::int32_t ValueMin = 0;
    std::int32_t ValueMax = 100;
    std::int32_t Value = 0;
};

// What a repeat step asks of the widget besides painting.
struct StepResult {
    bool returnedAtOnce = false; // step 1: nothing changed, no paint, no Change
    int newInterval = 0;         // > 0: set Timer1's interval to this (ms)
    bool stopTimer = false;      // step 6: disable Timer1
};

// Classification of a mouse press.
enum class ScrollPress { Ignored, Repeat, Drag };

class ScrollModel {
public:
    explicit ScrollModel(ScrollAxis axis) : m_axis(axis) {}

    ScrollAxis axis() const { return m_axis; }
    const ScrollState& state() const { return m_state; }
    ScrollState& state() { return m_state; }

    // The value's share of the range, (v - ValueMin) / (ValueMax - ValueMin);
    // 0 for an empty range.
    double share(double v) const;
    // The upper bound of ThumbTop: extent - (ThumbSize + 22).
    double upperBound(double extent) const;
    // The last row/column the thumb covers: ThumbTop + ThumbSize + 4.
    int thumbEnd() const { return m_state.ThumbTop + m_state.ThumbSize + 4; }

    // The thumb part of a face rebuild: its length, then its place.
    // `enabled` is the control's enabled state (used by the horizontal bar).
    void rebuildThumb(double extent, bool enabled = true);

    // Value write: bounds, stores and places the thumb. Returns the stored
    // value.
    std::int32_t writeValue(std::int64_t v, double extent);

    // Repeat step (the vertical bar's Timer1_Timer, the horizontal bar's
    // DragScroll) up to storing the
    // value and placing the thumb; the widget paints and raises Change unless
    // returnedAtOnce, and applies the timer effects.
    StepResult repeatStep(double extent);

    // A left press at `pos`: sets MouseDownAt (Repeat)
    // or Dragging (Drag). Ignored (vertical only) when ValueMin == ValueMax.
    ScrollPress press(double pos);

    // A drag move to `pos` (only while Dragging): places the thumb and sets
    // the value.
    void dragTo(double pos, double extent);

    // Whether paint draws a thumb: the vertical bar only when ValueMax >= 1.
    bool thumbDrawn() const;

private:
    std::int16_t boundedTop(double top, double extent) const;

    ScrollAxis m_axis;
    ScrollState m_state;
};
