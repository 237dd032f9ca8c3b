// The arithmetic shared by the drawn scroll bars, exercised without widgets.
#include "controls/ScrollFace.h"
#include "controls/ScrollModel.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Sets only the four inputs. The thumb's size and position are not worked out here, so a test must
// call rebuildThumb or set them by hand before it relies on them.
ScrollModel vertical(int min = 0, int max = 100, int large = 5, int small = 1)
{
    ScrollModel m(ScrollAxis::Vertical);
    m.state().ValueMin = min;
    m.state().ValueMax = max;
    m.state().ValueLargeChange = large;
    m.state().ValueSmallChange = small;
    return m;
}

// The axis belongs to the model and not to its state, so copying the state gives a horizontal
// model the same numbers.
ScrollModel horizontal(int min = 0, int max = 100, int large = 5, int small = 1)
{
    ScrollModel m = vertical(min, max, large, small);
    ScrollModel h(ScrollAxis::Horizontal);
    h.state() = m.state();
    return h;
}

// Gives -1 for a colour that is not grey, which matches no table entry.
int modelGray(QRgb c) { return qRed(c) == qGreen(c) && qGreen(c) == qBlue(c) ? qRed(c) : -1; }

} // namespace

// ---- Rounding and colours ---------------------------------------------------

TEST(ScrollModel, RoundsHalvesToEven)
{
    EXPECT_EQ(RoundHalfEven(2.5), 2.0);
    EXPECT_EQ(RoundHalfEven(3.5), 4.0);
    EXPECT_EQ(RoundHalfEven(-2.5), -2.0);
    EXPECT_EQ(RoundHalfEven(-3.5), -4.0);
    EXPECT_EQ(RoundHalfEven(98.5), 98.0);
    EXPECT_EQ(RoundHalfEven(135.5), 136.0);
    EXPECT_EQ(RoundHalfEven(152.5), 152.0);
    EXPECT_EQ(RoundHalfEven(2.4999), 2.0);
    EXPECT_EQ(RoundHalfEven(-0.6), -1.0);
    EXPECT_EQ(RoundToInt16(1e9), std::numeric_limits<std::int16_t>::max());
    EXPECT_EQ(RoundToInt16(-1e9), std::numeric_limits<std::int16_t>::min());
    EXPECT_EQ(RoundToInt32(1e12), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(RoundToInt16(std::numeric_limits<double>::quiet_NaN()), 0);
}

// Entry i is about 255 x 10(i + 1) / 200: entry 0 is 12.75, so 13, and from entry 19 on the value
// is 255 or clipped to it. The halves do not all go the same way, 25.5 giving 26 and 127.5 giving
// 127, so a plain rounding formula cannot replace the table.
TEST(ScrollModel, WhiteRampGivesTheDesignedTints)
{
    const int expected[25] = {13, 26, 38, 51, 64, 76, 89, 102, 115, 127, 140, 153, 166,
                              178, 191, 204, 217, 229, 242, 255, 255, 255, 255, 255, 255};
    const ColourRampTable ramp = BuildColourRamp(0xFFFFFF);
    for (int i = 0; i < 25; ++i)
        EXPECT_EQ(modelGray(ramp[static_cast<std::size_t>(i)]), expected[i]) << "entry " << i;
}

TEST(ScrollModel, RampScalesEachComponentAndClips)
{
    // red 100, green 200, blue 40 in the Windows layout 0x00BBGGRR.
    const ColourRampTable ramp = BuildColourRamp(0x28C864);
    EXPECT_EQ(ramp[19], qRgb(100, 200, 40)); // entry 19 is the body colour
    EXPECT_EQ(ramp[0], qRgb(5, 10, 2));      // 10 x 100/200 = 5; 10 x 40/200 = 2
    EXPECT_EQ(ramp[24], qRgb(125, 250, 50)); // 250 / 200 = 1.25
    EXPECT_EQ(ramp[22], qRgb(115, 230, 46)); // 230 x 40 / 200 = 46
    // 12.5 -> 12 (half to even) for component 25 at k = 100
    EXPECT_EQ(qRed(BuildColourRamp(0x000019)[9]), 12);
    // clipping above 255
    EXPECT_EQ(qGreen(BuildColourRamp(0x00FF00)[21]), 255);
}

// Bit 24 alone turns the whole ramp black, whatever the colour below it. The bits above it have no
// effect, so 0x80FFFFFF, where bit 24 is clear, still gives the white ramp.
TEST(ScrollModel, Bit24GivesABlackRampAndHighBitsAreIgnored)
{
    const ColourRampTable black = BuildColourRamp(0x01FFFFFF);
    for (QRgb c : black)
        EXPECT_EQ(c, qRgb(0, 0, 0));
    EXPECT_EQ(BuildColourRamp(0x80FFFFFF), BuildColourRamp(0xFFFFFF));
    EXPECT_EQ(BuildColourRamp(0xFE00FF00), BuildColourRamp(0x0000FF00)); // bits 25-31
    EXPECT_EQ(BodyColour(0x80336699), qRgb(0x99, 0x66, 0x33));
}

// ---- Vertical: face rebuild ---------------------------------------------------

TEST(ScrollModel, VerticalWorkedExample)
{
    ScrollModel m = vertical();
    m.state().Value = 50;
    m.rebuildThumb(240);
    EXPECT_EQ(m.state().ThumbSize, 20); // 200 / 20 / 2 = 5, raised to 20
    EXPECT_EQ(m.state().ThumbTop, 98);  // 0.5 x 197 = 98.5
    m.state().Value = 0;
    m.rebuildThumb(240);
    EXPECT_EQ(m.state().ThumbTop, 17);
    m.state().Value = 100;
    m.rebuildThumb(240);
    EXPECT_EQ(m.state().ThumbTop, 197); // the upper bound is 198
    EXPECT_DOUBLE_EQ(m.upperBound(240), 198.0);
}

// A size under 20 is raised to 20. Only a size that was already 20 or more is compared with the
// track, and if it is longer it becomes the bar's length less 100. A raised size is not compared
// again, so on a very short bar 20 can stand although the track is shorter.
TEST(ScrollModel, VerticalThumbSizeBounds)
{
    ScrollModel m = vertical(0, 10, 5); // two pages: 200 / 2 / 2 = 50
    m.rebuildThumb(240);
    EXPECT_EQ(m.state().ThumbSize, 50);
    m.state().ValueMax = 1; // 0.2 pages: 500 > 200 -> nearest to 140
    m.rebuildThumb(240);
    EXPECT_EQ(m.state().ThumbSize, 140);
    // a short bar: the tests are not repeated, the thumb can end negative
    m.rebuildThumb(50); // 10 / 0.2 / 2 = 25 >= 20, > 10 -> -50
    EXPECT_EQ(m.state().ThumbSize, -50);
    // a thumb under 20 after the second test
    m.rebuildThumb(70); // 30 / 0.2 / 2 = 75 > 30 -> -30
    EXPECT_EQ(m.state().ThumbSize, -30);
}

// The size formula divides by the range and by the page. When either is zero the old size is kept,
// so the result depends on the previous rebuild, which is why a size of 20 is set up first.
TEST(ScrollModel, VerticalRebuildWithEmptyRangeOrZeroPageKeepsTheSize)
{
    ScrollModel m = vertical(0, 40, 5); // 200 / 8 / 2 = 12.5 -> 12 -> 20
    m.state().Value = 40;
    m.rebuildThumb(240);
    ASSERT_EQ(m.state().ThumbSize, 20);
    ASSERT_EQ(m.state().ThumbTop, 197);

    m.state().ValueLargeChange = 0;
    m.state().ValueMax = 10;
    m.rebuildThumb(240);
    EXPECT_EQ(m.state().ThumbSize, 20);

    m.state().ValueLargeChange = 5;
    m.state().ValueMax = 0;
    m.state().Value = 0;
    m.rebuildThumb(240);
    EXPECT_EQ(m.state().ThumbSize, 20); // unchanged
    EXPECT_EQ(m.state().ThumbTop, 17);  // at rest, no division by zero

    // a size beyond 16 bits is skipped too
    m.state().ValueMax = 1;
    // The page is about 2.1e9 times the range: 200 x 2147483647 / 2 is about 2.1e11, which no
    // 16-bit size can hold.
    m.state().ValueLargeChange = std::numeric_limits<std::int32_t>::max();
    m.rebuildThumb(240);
    EXPECT_EQ(m.state().ThumbSize, 20);
}

TEST(ScrollModel, VerticalRebuildLowerBoundWinsWhenTheBoundsCross)
{
    ScrollModel m = vertical(0, 100, 5);
    m.state().Value = 100;
    // The thumb is held to the upper bound first and to 17 afterwards. In the other order it would
    // end at 8, on top of the upper arrow.
    m.rebuildThumb(50); // ThumbSize 20 (5 -> 20), upper bound 50 - 42 = 8 < 17
    EXPECT_EQ(m.state().ThumbSize, 20);
    EXPECT_EQ(m.state().ThumbTop, 17);
}

// ---- Vertical: value write ----------------------------------------------------

TEST(ScrollModel, VerticalValueWriteClamps)
{
    // The vertical bar limits a written value at both ends and returns what it stored, unlike the
    // horizontal one, which lets low values through.
    ScrollModel m = vertical();
    m.rebuildThumb(240);
    EXPECT_EQ(m.writeValue(150, 240), 100);
    EXPECT_EQ(m.state().ThumbTop, 197);
    EXPECT_EQ(m.writeValue(-3, 240), 0);
    EXPECT_EQ(m.state().ThumbTop, 17);
    EXPECT_EQ(m.writeValue(50, 240), 50);
    EXPECT_EQ(m.state().ThumbTop, 98);

    m.state().ValueMin = 10;
    m.state().ValueMax = 5;
    // With the limits reversed, 7 is first cut to 5 and then raised to 10. The lower limit is
    // applied last, so each write ends at ValueMin.
    EXPECT_EQ(m.writeValue(7, 240), 10);  // ValueMin wins
    EXPECT_EQ(m.writeValue(-99, 240), 10);
    EXPECT_EQ(m.writeValue(99, 240), 10);
}

// While ValueMax is zero or negative a write stores the value but leaves the thumb alone. The
// thumb is then out of step with Value: it stays at 98 while Value goes to 0 and later to -7.
TEST(ScrollModel, VerticalValueWriteKeepsTheThumbWhileValueMaxIsNotPositive)
{
    ScrollModel m = vertical();
    m.rebuildThumb(240);
    m.writeValue(50, 240);
    ASSERT_EQ(m.state().ThumbTop, 98);
    m.state().ValueMax = 0;
    EXPECT_EQ(m.writeValue(30, 240), 0);
    EXPECT_EQ(m.state().ThumbTop, 98);
    m.state().ValueMin = -10;
    m.state().ValueMax = -5;
    EXPECT_EQ(m.writeValue(-7, 240), -7);
    EXPECT_EQ(m.state().ThumbTop, 98);
}

TEST(ScrollModel, VerticalValueWriteWithAnEmptyRangeRestsTheThumb)
{
    ScrollModel m = vertical(5, 5);
    m.state().ThumbSize = 20;
    // Placed away from rest by hand, so the move to 17 can be seen. ValueMax is positive here, so
    // the thumb is placed, and the zero range must not be divided by.
    m.state().ThumbTop = 120;
    EXPECT_EQ(m.writeValue(9, 240), 5);
    EXPECT_EQ(m.state().ThumbTop, 17);
}

TEST(ScrollModel, VerticalValueWriteHandlesTheWhole32BitRange)
{
    // ValueMax - ValueMin is 4294967295, too large for 32 bits, so the range must be worked out in
    // a wider type. Otherwise it would wrap and the thumb would land in the wrong place.
    ScrollModel m = vertical(std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
    m.rebuildThumb(240);
    EXPECT_EQ(m.state().ThumbSize, 20);
    m.writeValue(std::numeric_limits<std::int32_t>::max(), 240);
    EXPECT_EQ(m.state().ThumbTop, 197);
    m.writeValue(std::numeric_limits<std::int32_t>::min(), 240);
    EXPECT_EQ(m.state().ThumbTop, 17);
    // a page step past the top clamps instead of overflowing
    m.state().Value = std::numeric_limits<std::int32_t>::max() - 1;
    m.state().ValueLargeChange = std::numeric_limits<std::int32_t>::max();
    // Page down from one below the maximum. The sum must be clamped before it is narrowed to 32
    // bits.
    m.state().RepeatMode = 2;
    m.repeatStep(240);
    EXPECT_EQ(m.state().Value, std::numeric_limits<std::int32_t>::max());
}

// ---- Vertical: repeat step ----------------------------------------------------

namespace {
// Builds a vertical bar of 240 rows whose thumb matches the value, then sets the last press row
// and the repeat mode. Mode 0 follows the pointer, 1 and 2 page up and down, 3 and 4 step up and
// down by the small change. At Value 50 the thumb stands at 98.
ScrollModel verticalAt(int value, int pointer, int mode = 0)
{
    ScrollModel m = vertical();
    m.state().Value = value;
    m.rebuildThumb(240); // ThumbSize 20
    m.state().MouseDownAt = static_cast<std::int16_t>(pointer);
    m.state().RepeatMode = static_cast<std::int16_t>(mode);
    return m;
}
} // namespace

TEST(ScrollModel, VerticalUpperArrowSteps)
{
    ScrollModel m = verticalAt(50, 5); // ThumbTop 98
    const StepResult r = m.repeatStep(240);
    EXPECT_FALSE(r.returnedAtOnce);
    // An interval of 10 asks the caller to repeat at the arrow's pace; 0 means that the timer's
    // interval is left as it is.
    EXPECT_EQ(r.newInterval, 10);
    EXPECT_FALSE(r.stopTimer);
    EXPECT_EQ(m.state().Value, 49);
    EXPECT_EQ(m.state().ThumbTop, 97); // 0.49 x 197 = 96.53
}

TEST(ScrollModel, VerticalLowerArrowStepsWithTheOffset)
{
    // A step down adds 17 rows to the position and a step up does not. One step from 50 to 51
    // therefore moves the thumb from 98 to 117, although Value moves by only 1.
    ScrollModel m = verticalAt(50, 235);
    const StepResult r = m.repeatStep(240);
    EXPECT_EQ(r.newInterval, 10);
    EXPECT_EQ(m.state().Value, 51);
    EXPECT_EQ(m.state().ThumbTop, 117); // 100.47 + 17
}

// The 17 rows are added only when a step down is really taken. At ValueMax the next tick takes
// none, so the position is the plain 197 and the thumb falls back from 198 by one row, then rests.
TEST(ScrollModel, VerticalHoldingTheLowerArrowAtValueMax)
{
    ScrollModel m = verticalAt(99, 235);
    StepResult r = m.repeatStep(240);
    EXPECT_EQ(m.state().Value, 100);
    EXPECT_EQ(m.state().ThumbTop, 198); // 197 + 17, held at the bound
    r = m.repeatStep(240);              // the value stays; no branch
    EXPECT_FALSE(r.returnedAtOnce);
    EXPECT_EQ(r.newInterval, 0);
    EXPECT_EQ(m.state().Value, 100);
    EXPECT_EQ(m.state().ThumbTop, 197); // one row higher
    r = m.repeatStep(240);
    EXPECT_EQ(m.state().ThumbTop, 197);
}

TEST(ScrollModel, VerticalUpperArrowAtValueMinStillSteps)
{
    ScrollModel m = verticalAt(0, 5);
    const StepResult r = m.repeatStep(240);
    // A tick at ValueMin is not reported as returned at once, which is the result for a pointer on
    // the thumb.
    EXPECT_FALSE(r.returnedAtOnce);
    EXPECT_EQ(m.state().Value, 0);
    EXPECT_EQ(m.state().ThumbTop, 17);
}

TEST(ScrollModel, VerticalPressOnTheThumbOrItsMarginReturnsAtOnce)
{
    // With the thumb at 98 and size 20 the dead zone runs from 95 to 124, both included. A tick
    // inside it must change neither Value nor ThumbTop, while 94 and 125 just outside it do step.
    for (int p : {95, 98, 110, 123, 124}) { // T - 3 .. T + S + 6
        ScrollModel m = verticalAt(50, p);
        const ScrollState before = m.state();
        EXPECT_TRUE(m.repeatStep(240).returnedAtOnce) << p;
        EXPECT_EQ(m.state().Value, before.Value);
        EXPECT_EQ(m.state().ThumbTop, before.ThumbTop);
    }
    ScrollModel below = verticalAt(50, 125);
    EXPECT_FALSE(below.repeatStep(240).returnedAtOnce);
    ScrollModel above = verticalAt(50, 94);
    EXPECT_FALSE(above.repeatStep(240).returnedAtOnce);
}

TEST(ScrollModel, VerticalTrackBelowThePageDownEndsWhenTheThumbPassesThePointer)
{
    // The pointer is 150, past 124, so the tick pages down: 0.55 x 197 + 17 = 125.35. Paging ends
    // here without stopTimer, simply because the next tick finds the pointer inside the dead zone.
    ScrollModel m = verticalAt(50, 150);
    StepResult r = m.repeatStep(240);
    EXPECT_EQ(m.state().Value, 55);
    EXPECT_EQ(m.state().ThumbTop, 125); // 108.35 + 17
    EXPECT_EQ(r.newInterval, 0);         // track steps leave the interval
    EXPECT_FALSE(r.stopTimer);
    // the thumb now covers the pointer's margin: 122 <= 150 <= 151
    EXPECT_TRUE(m.repeatStep(240).returnedAtOnce);
    EXPECT_EQ(m.state().Value, 55);

    // A page step that carries the thumb's top past the pointer stops the timer.
    ScrollModel near = verticalAt(50, 125); // T 98: just below the margin
    r = near.repeatStep(240);
    EXPECT_EQ(near.state().ThumbTop, 125);
    EXPECT_FALSE(r.stopTimer); // 125 < 125 is false
    ScrollModel over = vertical(0, 100, 20);
    over.rebuildThumb(240); // 200 / 5 / 2 = 20; T 17
    over.state().MouseDownAt = 50;
    r = over.repeatStep(240); // V 20: 39.4 + 17 = 56.4 -> 56
    EXPECT_EQ(over.state().Value, 20);
    EXPECT_EQ(over.state().ThumbTop, 56);
    // The thumb has jumped over the pointer, which now lies above the dead zone (50 < 53). Without
    // the stop the next tick would scroll back up, and the thumb would swing around the pointer.
    EXPECT_TRUE(r.stopTimer); // 50 < 56 in mouse mode
    // not in a key mode
    ScrollModel key = vertical(0, 100, 20);
    key.rebuildThumb(240);
    key.state().MouseDownAt = 50;
    // In a key mode MouseDownAt is only left over from an earlier press, so it must not stop a
    // held key.
    key.state().RepeatMode = 2;
    EXPECT_FALSE(key.repeatStep(240).stopTimer);
}

TEST(ScrollModel, VerticalTrackAboveSteppingUpThenProportionally)
{
    ScrollModel m = verticalAt(80, 50); // ThumbTop 158 (157.6)
    ASSERT_EQ(m.state().ThumbTop, 158);
    m.repeatStep(240); // 50 < 158 - 26: page up
    EXPECT_EQ(m.state().Value, 75);
    EXPECT_EQ(m.state().ThumbTop, 148); // 147.75
    // walk until the pointer is less than S + 6 rows above the thumb
    int guard = 0;
    // Pages up while the pointer is more than 26 rows above the thumb. The walk ends at Value 35
    // with the thumb at 69, since 50 is not below 69 - 26 = 43. The guard keeps a model that stops
    // moving from hanging the test.
    while (50 < m.state().ThumbTop - 26 && guard++ < 100)
        m.repeatStep(240);
    const int v = m.state().Value;
    const int t = m.state().ThumbTop;
    ASSERT_GT(t, 53); // not yet within 3 rows
    m.repeatStep(240);
    // Close to the thumb the step is the gap's share of the whole bar: 35 - 19 / 240 x 100 =
    // 27.08, so 27. The thumb then stands at 53, three rows from the pointer, and the next tick
    // does nothing.
    EXPECT_EQ(m.state().Value, static_cast<int>(RoundHalfEven(v - (t - 50) / 240.0 * 100)));
    // the gap shrinks until a tick does nothing
    guard = 0;
    while (!m.repeatStep(240).returnedAtOnce && guard++ < 100) {
    }
    EXPECT_LT(guard, 100);
    EXPECT_LE(m.state().ThumbTop - 3, 50);
}

// The mode alone decides the step here. Paging leaves the interval unchanged while the small steps
// ask for 10, and the two downward modes add the 17 rows.
TEST(ScrollModel, VerticalKeyModes)
{
    ScrollModel m = verticalAt(50, 0, 2);
    m.repeatStep(240);
    EXPECT_EQ(m.state().Value, 55);
    EXPECT_EQ(m.state().ThumbTop, 125); // offset 17

    m = verticalAt(50, 0, 1);
    m.repeatStep(240);
    EXPECT_EQ(m.state().Value, 45);
    EXPECT_EQ(m.state().ThumbTop, 89); // 88.65

    m = verticalAt(50, 0, 3);
    EXPECT_EQ(m.repeatStep(240).newInterval, 10);
    EXPECT_EQ(m.state().Value, 49);

    m = verticalAt(50, 0, 4);
    EXPECT_EQ(m.repeatStep(240).newInterval, 10);
    EXPECT_EQ(m.state().Value, 51);
    EXPECT_EQ(m.state().ThumbTop, 117);

    // at the ends: clamped, still a step
    m = verticalAt(0, 0, 3);
    EXPECT_FALSE(m.repeatStep(240).returnedAtOnce);
    EXPECT_EQ(m.state().Value, 0);
    // The value 105 is cut to 100, and the position 197 + 17 = 214 is held at the upper bound 198.
    // This differs from the 197 of a pointer tick that takes no step.
    m = verticalAt(100, 0, 2);
    m.repeatStep(240);
    EXPECT_EQ(m.state().Value, 100);
    EXPECT_EQ(m.state().ThumbTop, 198);

    // key modes never return at once, wherever the last press was
    m = verticalAt(50, 100, 4);
    EXPECT_FALSE(m.repeatStep(240).returnedAtOnce);
}

TEST(ScrollModel, VerticalRepeatStepWithAnEmptyRange)
{
    ScrollModel m = verticalAt(0, 235);
    // Emptied only after the rebuild, so the thumb has a valid size. The step must then clamp
    // Value and rest the thumb at 17 without dividing by the range.
    m.state().ValueMax = 0;
    const StepResult r = m.repeatStep(240);
    EXPECT_FALSE(r.returnedAtOnce);
    EXPECT_EQ(m.state().Value, 0);
    EXPECT_EQ(m.state().ThumbTop, 17);
    m.state().RepeatMode = 2;
    m.repeatStep(240);
    EXPECT_EQ(m.state().Value, 0);
    EXPECT_EQ(m.state().ThumbTop, 17);
}

// A step from 0 first meets the upper limit -500, but ValueMin is applied last and brings the
// value back to 0. Without that order one key press would throw Value to -500.
TEST(ScrollModel, RepeatStepWithValueMinAboveValueMaxKeepsValueMin)
{
    ScrollModel h = horizontal(0, -500);
    h.state().Value = 0;
    h.state().RepeatMode = 4;
    h.repeatStep(300);
    EXPECT_EQ(h.state().Value, 0);
    h.state().RepeatMode = 2;
    h.repeatStep(300);
    EXPECT_EQ(h.state().Value, 0);
}

// ---- Vertical: mouse ----------------------------------------------------------

TEST(ScrollModel, VerticalPressClassification)
{
    ScrollModel m = verticalAt(50, 0); // T 98, S 20, bottom edge 122
    EXPECT_EQ(m.press(98), ScrollPress::Repeat);
    EXPECT_EQ(m.state().MouseDownAt, 98);
    EXPECT_EQ(m.press(95.4f), ScrollPress::Repeat);
    EXPECT_EQ(m.state().MouseDownAt, 95);
    EXPECT_EQ(m.press(124), ScrollPress::Repeat); // second row below the bottom edge
    EXPECT_FALSE(m.state().Dragging);
    EXPECT_EQ(m.press(123), ScrollPress::Drag); // first row below the bottom edge
    EXPECT_TRUE(m.state().Dragging);
    // Cleared by hand, so the next press has to set the flag itself.
    m.state().Dragging = false;
    EXPECT_EQ(m.press(98.5), ScrollPress::Drag);

    // The vertical bar ignores a press while its range is empty and does not even record the row.
    // The horizontal bar accepts such a press.
    ScrollModel empty = vertical(0, 0);
    EXPECT_EQ(empty.press(5), ScrollPress::Ignored);
    EXPECT_EQ(empty.state().MouseDownAt, 0);
    EXPECT_FALSE(empty.state().Dragging);
}

// The thumb is centred on the pointer: 120 - 10 - 3 = 107. Value is worked out from the pointer
// and not from the thumb, over 240 - 32 = 208 rows starting at 17.
TEST(ScrollModel, VerticalDrag)
{
    ScrollModel m = verticalAt(50, 0);
    m.dragTo(120, 240);
    EXPECT_EQ(m.state().ThumbTop, 107);
    EXPECT_EQ(m.state().Value, 50); // 103 / 208 x 100 = 49.52
    m.dragTo(20, 240);
    EXPECT_EQ(m.state().ThumbTop, 17);
    EXPECT_EQ(m.state().Value, 0);
    m.dragTo(235, 240);
    EXPECT_EQ(m.state().ThumbTop, 198);
    EXPECT_EQ(m.state().Value, 100); // 223 / 208 -> 107, clamped
    m.dragTo(-40, 240);
    EXPECT_EQ(m.state().ThumbTop, 17);
    EXPECT_EQ(m.state().Value, 0);
    // the value follows the pointer row and jumps at the upper end
    m.dragTo(29, 240); // 29 - 13 = 16 < 17
    EXPECT_EQ(m.state().ThumbTop, 17);
    EXPECT_EQ(m.state().Value, 0);
    m.dragTo(30, 240); // 17: d = 13
    EXPECT_EQ(m.state().ThumbTop, 17);
    EXPECT_EQ(m.state().Value, 6); // 13 / 208 x 100 = 6.25
    m.dragTo(31, 240); // 31 - 13 = 18
    EXPECT_EQ(m.state().ThumbTop, 18);
    EXPECT_EQ(m.state().Value, 7); // 14 / 208 x 100 = 6.7
}

TEST(ScrollModel, DragWithAZeroDivisorKeepsTheValue)
{
    ScrollModel m = vertical();
    // Set by hand so that the length less 40 is exactly zero. The drag must then leave Value alone
    // instead of dividing.
    m.state().ThumbSize = 28;
    m.state().Value = 33;
    m.dragTo(20, 40); // 40 - (28 + 12) = 0
    EXPECT_EQ(m.state().Value, 33);
    ScrollModel empty = horizontal(0, 0);
    empty.state().ThumbSize = 6;
    empty.dragTo(150, 300);
    EXPECT_EQ(empty.state().Value, 0);
}

// ---- Horizontal ----------------------------------------------------------------

TEST(ScrollModel, HorizontalWorkedExample)
{
    ScrollModel h = horizontal();
    h.rebuildThumb(300);
    EXPECT_EQ(h.state().ThumbSize, 6); // 260 / 20 / 2 = 6.5
    EXPECT_EQ(h.writeValue(50, 300), 50);
    EXPECT_EQ(h.state().ThumbTop, 152); // 135.5 + 17 = 152.5
    h.rebuildThumb(300);
    EXPECT_EQ(h.state().ThumbTop, 136); // 135.5
}

// The smallest horizontal size is 5, not the vertical 20, while the long case uses the same length
// less 100: 260 / 0.2 / 2 = 650 exceeds the track of 260, so 200.
TEST(ScrollModel, HorizontalThumbSizeBounds)
{
    ScrollModel h = horizontal(0, 1000, 5); // 260 / 200 / 2 = 0.65 -> 1 -> 5
    h.rebuildThumb(300);
    EXPECT_EQ(h.state().ThumbSize, 5);
    h.state().ValueMax = 1; // huge -> W - 100
    h.rebuildThumb(300);
    EXPECT_EQ(h.state().ThumbSize, 200);
    h.state().ValueMax = 100;
    // Disabled, the size is 300 - 39 = 261 and the thumb rests at 17, which makes its end meet the
    // right button.
    h.rebuildThumb(300, false); // disabled: the thumb fills the track
    EXPECT_EQ(h.state().ThumbSize, 261);
    EXPECT_EQ(h.state().ThumbTop, 17);
    EXPECT_EQ(h.thumbEnd(), 300 - 18);
}

// A value write does not hold the thumb at the upper bound: 271 + 17 = 288 goes past 272. Code
// that draws or hit-tests the thumb must accept positions outside the track on both sides.
TEST(ScrollModel, HorizontalValueWrite)
{
    ScrollModel h = horizontal();
    h.rebuildThumb(300);
    // ValueMax: 16 columns beyond the upper bound, right edge at W - 2
    EXPECT_EQ(h.writeValue(100, 300), 100);
    EXPECT_EQ(h.state().ThumbTop, 288);
    EXPECT_EQ(h.state().ThumbTop - h.upperBound(300), 16);
    EXPECT_EQ(h.thumbEnd(), 298);
    // above ValueMax
    EXPECT_EQ(h.writeValue(150, 300), 100);
    // below ValueMin: stored as it comes, thumb left of 17
    EXPECT_EQ(h.writeValue(-10, 300), -10);
    EXPECT_EQ(h.state().ThumbTop, -10); // -27.1 + 17
    EXPECT_LT(h.state().ThumbTop, 17);
    // far below: the 16-bit thumb position saturates
    EXPECT_EQ(h.writeValue(std::numeric_limits<std::int32_t>::min(), 300),
              std::numeric_limits<std::int32_t>::min());
    // The position is about -5.8e9, far beyond 16 bits. Wrapping could put the thumb back at a
    // visible place.
    EXPECT_EQ(h.state().ThumbTop, std::numeric_limits<std::int16_t>::min());
}

TEST(ScrollModel, HorizontalValueWriteOfZeroAfterARebuild)
{
    // The comparative statement: the table fits, ValueMax is -500.
    ScrollModel h = horizontal(0, -500);
    h.rebuildThumb(300);
    // Zero is exempt from the upper limit, so it survives although ValueMax is -500. Other values
    // above the maximum are cut, as the write of 3 at the end shows.
    EXPECT_EQ(h.writeValue(0, 300), 0);
    EXPECT_EQ(h.state().ThumbTop, 17);
    // ValueMax 0: an empty range, no division by zero
    h.state().ValueMax = 0;
    h.state().ThumbTop = 140;
    h.rebuildThumb(300);
    EXPECT_EQ(h.writeValue(0, 300), 0);
    EXPECT_EQ(h.state().ThumbTop, 17);
    // with a negative ValueMax, a write above it that is not 0 becomes ValueMax
    h.state().ValueMax = -500;
    EXPECT_EQ(h.writeValue(3, 300), -500);
}

// A repeat step takes its share of the full 272, not of the 271 used by writes and rebuilds. In
// page-left key mode the 17 columns are still added: 122.4 + 17 = 139.4.
TEST(ScrollModel, HorizontalRepeatStepUsesOffset17And22)
{
    ScrollModel h = horizontal();
    h.rebuildThumb(300); // S 6
    h.writeValue(50, 300);
    h.state().RepeatMode = 1; // page left: the offset stays 17
    h.repeatStep(300);
    EXPECT_EQ(h.state().Value, 45);
    EXPECT_EQ(h.state().ThumbTop, 139); // 0.45 x 272 + 17 = 139.4

    // a tick that moves nothing still places the thumb with the offset
    h.state().RepeatMode = 0;
    h.state().Value = 0;
    h.state().ThumbTop = 17;
    h.state().MouseDownAt = 5; // left arrow at ValueMin
    const StepResult r = h.repeatStep(300);
    EXPECT_FALSE(r.returnedAtOnce);
    EXPECT_EQ(h.state().Value, 0);
    EXPECT_EQ(h.state().ThumbTop, 17); // 0 + 17
    // The left arrow at ValueMin takes no step, hence no new interval, yet the thumb is still
    // placed at 0 x 272 + 17.
    EXPECT_EQ(r.newInterval, 0);
}

// Each tick starts from the Value and thumb left by the one before, so the steps cannot be
// reordered. The arrows and the right page add 17 columns; the left page by mouse adds none and
// places the thumb at the plain share, 0.5 x 272 = 136.
TEST(ScrollModel, HorizontalArrowsAndPages)
{
    ScrollModel h = horizontal();
    h.rebuildThumb(300);
    h.writeValue(50, 300); // T 152
    h.rebuildThumb(300);   // T 136
    h.state().MouseDownAt = 5;
    StepResult r = h.repeatStep(300);
    EXPECT_EQ(r.newInterval, 10);
    EXPECT_EQ(h.state().Value, 49);
    EXPECT_EQ(h.state().ThumbTop, 150); // 133.28 + 17

    h.state().MouseDownAt = 295; // right arrow
    r = h.repeatStep(300);
    EXPECT_EQ(h.state().Value, 50);
    EXPECT_EQ(h.state().ThumbTop, 153); // 136 + 17

    h.state().MouseDownAt = 250; // right page
    r = h.repeatStep(300);
    EXPECT_EQ(h.state().Value, 55);
    EXPECT_EQ(h.state().ThumbTop, 167); // 149.6 + 17 = 166.6
    EXPECT_FALSE(r.stopTimer);

    h.state().MouseDownAt = 40; // left page: offset 0, far: a large step back
    r = h.repeatStep(300);
    EXPECT_EQ(h.state().Value, 50);
    EXPECT_EQ(h.state().ThumbTop, 136);

    h.state().MouseDownAt = 120; // within S + 6 = 12 columns? 136 - 12 = 124 > 120: large
    h.repeatStep(300);
    EXPECT_EQ(h.state().Value, 45);
    EXPECT_EQ(h.state().ThumbTop, 122); // 122.4
    h.state().MouseDownAt = 115;        // 122 - 12 = 110 <= 115: proportional, W divisor
    h.repeatStep(300);
    EXPECT_EQ(h.state().Value, 43); // 45 - 7 / 300 x 100 = 42.67
}

TEST(ScrollModel, HorizontalKeyModesDoNotEnterTheArrowBranches)
{
    ScrollModel h = horizontal();
    h.rebuildThumb(300);
    h.state().Value = 0;
    h.state().MouseDownAt = 150;
    h.state().RepeatMode = 3; // Left at ValueMin: branch c steps below, then clamps
    StepResult r = h.repeatStep(300);
    EXPECT_EQ(r.newInterval, 10);
    EXPECT_EQ(h.state().Value, 0);
    // The vertical bar's branch e (m = 3) would accept V < ValueMin; the
    // horizontal one only looks at the pointer.
    h.state().Value = -5;
    h.state().MouseDownAt = 150;
    r = h.repeatStep(300);
    EXPECT_EQ(r.newInterval, 0);
    EXPECT_EQ(h.state().Value, 0); // clamped up
}

// Unlike the vertical bar, this one records and classifies presses on an empty range. The drag and
// the repeat step must therefore cope with a range of zero themselves.
TEST(ScrollModel, HorizontalPressWorksOnAnEmptyRange)
{
    ScrollModel h = horizontal(0, 0);
    h.state().ThumbTop = 17;
    h.state().ThumbSize = 6;
    EXPECT_EQ(h.press(5), ScrollPress::Repeat);
    EXPECT_EQ(h.state().MouseDownAt, 5);
    EXPECT_EQ(h.press(20), ScrollPress::Drag);
    h.dragTo(200, 300);
    EXPECT_EQ(h.state().Value, 0);
    h.state().MouseDownAt = 295;
    EXPECT_FALSE(h.repeatStep(300).returnedAtOnce);
    EXPECT_EQ(h.state().Value, 0);
}

TEST(ScrollModel, HorizontalDragUsesTheVerticalFormulas)
{
    ScrollModel h = horizontal();
    h.rebuildThumb(300); // S 6
    h.dragTo(150, 300);  // 150 - 3 - 3 = 144; d 133 / 282 x 100 = 47.16
    EXPECT_EQ(h.state().ThumbTop, 144);
    EXPECT_EQ(h.state().Value, 47);
    // 299 - 6 = 293 is held at 272, and the pointer's share is 282 / 282, exactly the full range.
    h.dragTo(299, 300);
    EXPECT_EQ(h.state().ThumbTop, 272);
    EXPECT_EQ(h.state().Value, 100);
}

// ---- Faces ---------------------------------------------------------------------

TEST(ScrollFace, PrimitivesPaintTheDesignedPixels)
{
    QImage image(10, 10, QImage::Format_RGB32);
    image.fill(qRgb(255, 255, 255));
    const QRgb c = qRgb(1, 2, 3);
    ScrollFace::HLine(image, 2, 5, 0, c); // 2, 3, 4
    EXPECT_EQ(image.pixel(2, 0), c);
    EXPECT_EQ(image.pixel(4, 0), c);
    EXPECT_NE(image.pixel(5, 0), c);
    ScrollFace::VLine(image, 0, 3, 6, c);
    EXPECT_EQ(image.pixel(0, 5), c);
    EXPECT_NE(image.pixel(0, 6), c);
    ScrollFace::Outline(image, 8, 8, 6, 6, c); // corners in any order, both included
    EXPECT_EQ(image.pixel(6, 6), c);
    EXPECT_EQ(image.pixel(8, 8), c);
    EXPECT_NE(image.pixel(7, 7), c);
    // Equal corners still paint one pixel. Outline left (7, 7) untouched just above, so this
    // colour can come only from Filled.
    ScrollFace::Filled(image, 7, 7, 7, 7, c);
    EXPECT_EQ(image.pixel(7, 7), c);
    // Coordinates outside the image must be skipped. (10, 10) on the next line is just past the
    // last pixel (9, 9). Nothing is compared, as getting through both calls is the test.
    ScrollFace::Outline(image, -5, -5, 20, 20, c); // clipped, no crash
    ScrollFace::Point(image, 10, 10, c);
}
