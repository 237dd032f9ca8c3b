#include "controls/ScrollModel.h"

#include "platform/WindowsColour.h"

#include <cmath>
#include <limits>

double RoundHalfEven(double value)
{
    if (!std::isfinite(value))
        return value;
    const double below = std::floor(value);
    const double diff = value - below;
    if (diff > 0.5)
        return below + 1.0;
    if (diff < 0.5)
        return below;
    // An exact half: the even neighbour.
    return std::fmod(below, 2.0) == 0.0 ? below : below + 1.0;
}

namespace {

template <typename Int>
Int roundSaturated(double value)
{
    if (std::isnan(value))
        return 0;
    const double r = RoundHalfEven(value);
    if (r <= static_cast<double>(std::numeric_limits<Int>::min()))
        return std::numeric_limits<Int>::min();
    if (r >= static_cast<double>(std::numeric_limits<Int>::max()))
        return std::numeric_limits<Int>::max();
    return static_cast<Int>(r);
}

bool fitsInt16(double rounded)
{
    return std::isfinite(rounded) && rounded >= std::numeric_limits<std::int16_t>::min()
        && rounded <= std::numeric_limits<std::int16_t>::max();
}

// The first row/column of the track, just past the first button.
constexpr double TrackStart = 17.0;

} // namespace

std::int16_t RoundToInt16(double value) { return roundSaturated<std::int16_t>(value); }
std::int32_t RoundToInt32(double value) { return roundSaturated<std::int32_t>(value); }

ColourRampTable BuildColourRamp(std::uint32_t oleColour)
{
    // Bit 24 makes every byte conversion fail: all three stay 0.
    const QColor colour = (oleColour & 0x01000000u) == 0 ? QtColour(oleColour) : QColor(Qt::black);
    const int red = colour.red();
    const int green = colour.green();
    const int blue = colour.blue();
    auto scaled = [](int k, int component) {
        const double v = RoundHalfEven(k * (component / 200.0));
        return v > 255.0 ? 255 : static_cast<int>(v);
    };
    ColourRampTable ramp{};
    for (int k = 10; k <= 250; k += 10)
        ramp[static_cast<std::size_t>(k / 10 - 1)] =
            qRgb(scaled(k, red), scaled(k, green), scaled(k, blue));
    return ramp;
}

QRgb BodyColour(std::uint32_t oleColour)
{
    return QtColour(oleColour).rgb();
}

double ScrollModel::share(double v) const
{
    const double range = static_cast<double>(m_state.ValueMax) - m_state.ValueMin;
    if (range == 0.0)
        return 0.0; // empty range: the thumb rests at the start of the track
    return (v - m_state.ValueMin) / range;
}

double ScrollModel::upperBound(double extent) const
{
    return extent - (m_state.ThumbSize + 22.0);
}

std::int16_t ScrollModel::boundedTop(double top, double extent) const
{
    // "if > upper bound, the nearest integer to that bound; otherwise, if < 17, 17"
    const double bound = upperBound(extent);
    if (top > bound)
        top = RoundHalfEven(bound);
    else if (top < TrackStart)
        top = TrackStart;
    return RoundToInt16(top);
}

void ScrollModel::rebuildThumb(double extent, bool enabled)
{
    ScrollState& s = m_state;
    const bool vertical = m_axis == ScrollAxis::Vertical;

    // ThumbSize. A zero range or page step (a division by zero) or a size
    // beyond 16 bits skips the step: ThumbSize stays as it was.
    const double range = static_cast<double>(s.ValueMax) - s.ValueMin;
    if (range != 0.0 && s.ValueLargeChange != 0) {
        const double pages = range / s.ValueLargeChange;
        const double size = RoundHalfEven(((extent - 40.0) / pages) / 2.0);
        if (fitsInt16(size)) {
            double t = size;
            if (vertical) {
                if (t < 20.0)
                    t = 20.0;
                else if (t > extent - 40.0)
                    t = RoundHalfEven(extent - 100.0);
            } else {
                if (t < 5.0)
                    t = 5.0;
                if (t > extent - 40.0)
                    t = RoundHalfEven(extent - 100.0);
                if (!enabled)
                    t = RoundHalfEven(extent - 39.0);
            }
            s.ThumbSize = RoundToInt16(t);
        }
    }

    // ThumbTop: the upper bound, then separately the lower bound (17 wins).
    double top = RoundHalfEven(share(s.Value) * (extent - (s.ThumbSize + 23.0)));
    const double bound = upperBound(extent);
    if (top > bound)
        top = RoundHalfEven(bound);
    if (top < TrackStart)
        top = TrackStart;
    s.ThumbTop = RoundToInt16(top);
}

std::int32_t ScrollModel::writeValue(std::int64_t v, double extent)
{
    ScrollState& s = m_state;
    if (m_axis == ScrollAxis::Vertical) {
        if (v > s.ValueMax)
            v = s.ValueMax;
        if (v < s.ValueMin)
            v = s.ValueMin; // ValueMin wins when it exceeds ValueMax
        s.Value = static_cast<std::int32_t>(v);
        double top = s.ThumbTop;
        if (s.ValueMax > 0)
            top = RoundHalfEven(share(s.Value) * (extent - (s.ThumbSize + 23.0)));
        s.ThumbTop = boundedTop(top, extent);
    } else {
        // Only an upper bound, and 0 is always accepted.
        if (v > s.ValueMax && v != 0)
            v = s.ValueMax;
        if (v > std::numeric_limits<std::int32_t>::max())
            v = std::numeric_limits<std::int32_t>::max();
        if (v < std::numeric_limits<std::int32_t>::min())
            v = std::numeric_limits<std::int32_t>::min();
        s.Value = static_cast<std::int32_t>(v);
        // 17 columns on, no bounds.
        s.ThumbTop = RoundToInt16(share(s.Value) * (extent - (s.ThumbSize + 23.0)) + TrackStart);
    }
    return s.Value;
}

StepResult ScrollModel::repeatStep(double extent)
{
    ScrollState& s = m_state;
    const bool vertical = m_axis == ScrollAxis::Vertical;
    const double P = s.MouseDownAt;
    const double T = s.ThumbTop;
    const double S = s.ThumbSize;
    const int m = s.RepeatMode;
    const double vmin = s.ValueMin;
    const double vmax = s.ValueMax;
    double V = s.Value;

    StepResult result;
    // 1. A press on the thumb or its margin: nothing at all.
    if (m == 0 && T - 3.0 <= P && P <= T + S + 6.0) {
        result.returnedAtOnce = true;
        return result;
    }

    double offset = vertical ? 0.0 : 17.0;
    bool stop = false;
    auto pageBackOrProportional = [&] {
        if (P < T - (S + 6.0))
            V -= s.ValueLargeChange;
        else if (extent != 0.0)
            V = RoundHalfEven(V - (T - P) / extent * (vmax - vmin));
    };

    // 2. The first branch whose condition holds.
    if (m == 2) {
        V += s.ValueLargeChange;
        offset = 17.0;
    } else if (m == 1) {
        V -= s.ValueLargeChange;
    } else if (m == 3 && V >= vmin) {
        V -= s.ValueSmallChange;
        result.newInterval = 10;
    } else if (m == 4 && V <= vmax) {
        V += s.ValueSmallChange;
        result.newInterval = 10;
        offset = 17.0;
    } else if ((P < 17.0 || (vertical && m == 3)) && V > vmin) {
        V -= s.ValueSmallChange;
        result.newInterval = 10;
    } else if ((P > extent - 17.0 || (vertical && m == 4)) && V < vmax) {
        V += s.ValueSmallChange;
        result.newInterval = 10;
        offset = 17.0;
    } else if (vertical) {
        if (P > T && P < extent - 17.0) {
            V += s.ValueLargeChange;
            stop = true;
            offset = 17.0;
        } else if (P < T && P > 17.0) {
            pageBackOrProportional();
        }
    } else {
        if (P < T && P > 17.0) {
            pageBackOrProportional();
            offset = 0.0;
        } else if (P < extent - 17.0 && P > T + S + 6.0) {
            V += s.ValueLargeChange;
            stop = true;
            offset = 17.0;
        }
    }

    // 3. Clamp and store.
    if (V > vmax)
        V = vmax;
    else if (V < vmin)
        V = vmin;
    // Soundness: with ValueMin above ValueMax (the comparative statement's
    // negative ValueMax when its table fits) ValueMin wins, as in the value
    // write and the drag, so that a step never leaves the host's domain.
    if (V < vmin)
        V = vmin;
    s.Value = RoundToInt32(V);

    // 4. Place the thumb (23 rows for the vertical bar, 22 columns for the
    // horizontal one).
    const double track = vertical ? 23.0 : 22.0;
    s.ThumbTop = boundedTop(RoundHalfEven(share(s.Value) * (extent - (S + track)) + offset), extent);

    // 6. A page-down by mouse ends once the thumb's top has passed the pointer.
    if (stop && P < s.ThumbTop && m == 0)
        result.stopTimer = true;
    return result;
}

ScrollPress ScrollModel::press(double pos)
{
    ScrollState& s = m_state;
    if (m_axis == ScrollAxis::Vertical && s.ValueMin == s.ValueMax)
        return ScrollPress::Ignored;
    if (pos <= s.ThumbTop || pos >= static_cast<double>(s.ThumbTop) + s.ThumbSize + 6.0) {
        s.MouseDownAt = RoundToInt16(pos);
        return ScrollPress::Repeat;
    }
    s.Dragging = true;
    return ScrollPress::Drag;
}

void ScrollModel::dragTo(double pos, double extent)
{
    ScrollState& s = m_state;
    const double S = s.ThumbSize;
    double top = RoundHalfEven(pos - S / 2.0 - 3.0);
    double d = 0.0;
    const double bound = upperBound(extent);
    if (top < TrackStart) {
        top = TrackStart;
        d = 0.0;
    } else if (top > bound) {
        top = RoundHalfEven(bound);
        d = RoundHalfEven(extent - 17.0);
    } else {
        d = RoundHalfEven(pos - 17.0);
    }
    s.ThumbTop = RoundToInt16(top);

    const double divisor = extent - (S + 12.0);
    if (divisor == 0.0)
        return; // guarded: the value stays
    double V = RoundHalfEven(d / divisor * (static_cast<double>(s.ValueMax) - s.ValueMin) + s.ValueMin);
    if (V > s.ValueMax)
        V = s.ValueMax;
    if (V < s.ValueMin)
        V = s.ValueMin;
    s.Value = RoundToInt32(V);
}

bool ScrollModel::thumbDrawn() const
{
    return m_axis == ScrollAxis::Horizontal || m_state.ValueMax >= 1;
}
