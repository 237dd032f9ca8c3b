// RealhScroll as a widget, offscreen.
#include "controls/RealhScroll.h"

#include <QApplication>
#include <QCursor>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPixmap>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Greys expected on the bar while BackColor is the default white. They equal entries 9, 10, 15, 17
// and 19 of the white ramp tested in ScrollModelTest. Body and R19 are both 255, so a 255 pixel
// alone does not tell plain track from a raised edge's highlight.
constexpr int R9 = 127, R10 = 140, R15 = 204, R17 = 229, R19 = 255, Body = 255;

// Gives -1 for a pixel whose components differ, so a tinted pixel can never match an expected
// grey.
int barGray(QRgb c) { return qRed(c) == qGreen(c) && qGreen(c) == qBlue(c) ? qRed(c) : -1; }

// Each test gets a fresh bar 300 columns wide, and the positions worked out below hold only for
// that width. With the default values the thumb size is 6 and the highest thumb position in normal
// use is 300 - 6 - 22 = 272.
struct HorizontalBar : ::testing::Test {
    std::unique_ptr<RealhScroll> bar;
    void SetUp() override
    {
        // The first test that reads ThumbSize does so without a Refresh, so the face must already
        // be built for this width when SetUp returns.
        bar = std::make_unique<RealhScroll>();
        bar->resize(300, 17);
        bar->show();
    }
    // Reads the bar's own image and requests no paint, which lets a test see whether a call has
    // redrawn it.
    int pixel(int x, int y) const { return barGray(bar->Surface().pixel(x, y)); }
    // Presses on row 8, the middle of the 17 rows, and leaves the button down. A test must release
    // the same button to end the drag or the repeat.
    void press(int x, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mousePress(bar.get(), button, Qt::NoModifier, QPoint(x, 8));
    }
    void release(int x, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseRelease(bar.get(), button, Qt::NoModifier, QPoint(x, 8));
    }
};

} // namespace

TEST_F(HorizontalBar, CreatedState)
{
    // A bar of its own, neither resized nor shown, so the values below are those left by the
    // constructor.
    RealhScroll fresh;
    EXPECT_EQ(fresh.BackColor(), 0xFFFFFFu);
    EXPECT_EQ(fresh.ValueMax(), 100);
    EXPECT_EQ(fresh.Value(), 0);
    EXPECT_EQ(fresh.ValueMin(), 0);
    EXPECT_EQ(fresh.ValueLargeChange(), 5);
    EXPECT_EQ(fresh.ValueSmallChange(), 1);
    EXPECT_FALSE(fresh.Timer1()->isActive());
    EXPECT_EQ(fresh.Timer1()->interval(), 50); // not 100 ms
    EXPECT_FALSE(fresh.CurrentSetVisible());
}

// A value write adds 17 columns to the proportional position and a rebuild does not, so Refresh
// alone moves the thumb from 152 to 136 while Value stays 50. The proportion is taken of 271, one
// less than the upper bound, and the halves go to the even neighbour: 6.5 to 6, 152.5 to 152,
// 135.5 to 136.
TEST_F(HorizontalBar, WorkedExample)
{
    EXPECT_EQ(bar->ThumbSize(), 6); // 260 / 20 / 2 = 6.5
    QSignalSpy change(bar.get(), &RealhScroll::Change);
    bar->setValue(50);
    EXPECT_EQ(bar->ThumbTop(), 152); // 135.5 + 17 = 152.5
    EXPECT_EQ(change.count(), 1);
    bar->Refresh();
    EXPECT_EQ(bar->ThumbTop(), 136); // 135.5
    EXPECT_EQ(bar->Value(), 50);
}

TEST_F(HorizontalBar, ValueWriteRaisesChangeBeforePainting)
{
    // Stays -1 if the handler never runs, which no expected grey equals.
    int inHandler = -1;
    QObject::connect(bar.get(), &RealhScroll::Change, bar.get(),
            [&] { inHandler = barGray(bar->Surface().pixel(155, 8)); });
    // The handler runs inside this call. A Change handler that reads Surface therefore still sees
    // the previous face, and the new thumb is there only once setValue has returned.
    bar->setValue(50); // thumb 152 .. 162: fill from 155
    EXPECT_EQ(inHandler, Body); // the old face: (odd, even) of the track
    EXPECT_EQ(pixel(155, 8), R17);
}

// A write of 0 is kept even though it lies above ValueMax. The position is then 0 / -500 = 0 plus
// 17, and the four pixels check the thumb's left edge from its outline at 17 to its fill at 20.
TEST_F(HorizontalBar, WriteOfZeroWithANegativeValueMax)
{
    bar->setValue(60);
    bar->setValueMax(-500);
    bar->Refresh(); // the statement's rebuild
    QSignalSpy change(bar.get(), &RealhScroll::Change);
    bar->setValue(0);
    EXPECT_EQ(bar->Value(), 0);
    EXPECT_EQ(bar->ThumbTop(), 17);
    EXPECT_EQ(change.count(), 1);
    EXPECT_EQ(pixel(17, 8), R10);
    EXPECT_EQ(pixel(18, 8), R15);
    EXPECT_EQ(pixel(19, 8), R19);
    EXPECT_EQ(pixel(20, 8), R17);
    // and with ValueMax 0 (an empty range) the same, without dividing by zero
    bar->setValue(0);
    bar->setValueMax(0);
    bar->Refresh();
    bar->setValue(0);
    EXPECT_EQ(bar->Value(), 0);
    EXPECT_EQ(bar->ThumbTop(), 17);
    // Three writes since the spy was attached, the last two storing the 0 that was already there.
    // Change is raised for a write that alters nothing, while setValueMax and Refresh raise none.
    EXPECT_EQ(change.count(), 3);
}

// The two ends are treated differently: a value below ValueMin is stored as given, one above
// ValueMax is cut to it. For -10 the thumb lands at -0.1 x 271 + 17 = -10.1, and for 100 at 271 +
// 17 = 288.
TEST_F(HorizontalBar, WritesOutsideTheRange)
{
    bar->setValue(-10); // stored unchanged, thumb left of 17
    EXPECT_EQ(bar->Value(), -10);
    EXPECT_EQ(bar->ThumbTop(), -10);
    bar->setValue(100); // 16 columns beyond the upper bound
    EXPECT_EQ(bar->ThumbTop(), 288);
    EXPECT_EQ(bar->ThumbTop() + bar->ThumbSize() + 4, 298);
    EXPECT_EQ(pixel(298, 8), R10); // over the right button
    bar->setValue(1000);
    EXPECT_EQ(bar->Value(), 100);
    // the next repeat step puts it back within bounds
    QTest::keyClick(bar.get(), Qt::Key_Right);
    EXPECT_EQ(bar->Value(), 100);
    // Unlike a value write, a repeat step holds the thumb at the upper bound, so it comes back
    // from 288 to 272.
    EXPECT_EQ(bar->ThumbTop(), 272);
}

// Lowering ValueMax below Value neither clamps Value nor moves the thumb; only PropertyChanged is
// raised. Value stays out of range until a later write or step.
TEST_F(HorizontalBar, ValueMaxDoesNotRepaint)
{
    bar->setValue(50);
    // QImage shares its pixels until one side is written to, so this copy keeps the old face if
    // the bar draws again.
    const QImage before = bar->Surface();
    QSignalSpy change(bar.get(), &RealhScroll::Change);
    QSignalSpy notified(bar.get(), &RealhScroll::PropertyChanged);
    bar->setValueMax(0);
    EXPECT_EQ(bar->Surface(), before);
    EXPECT_EQ(bar->Value(), 50);
    EXPECT_EQ(change.count(), 0);
    ASSERT_EQ(notified.count(), 1);
    EXPECT_EQ(notified.first().first().toString(), QStringLiteral("ValueMax"));
}

TEST_F(HorizontalBar, ThumbIsDrawnWhateverValueMax)
{
    // A negative maximum makes the range run backwards. The thumb must still be drawn at its rest
    // position 17, where column 20 is the first of its fill.
    bar->setValueMax(-3);
    bar->setValue(0);
    EXPECT_EQ(pixel(20, 8), R17);
    EXPECT_NE(bar->Surface(), bar->BackgroundImage());
}

// Changing the enabled property redraws nothing by itself, and the thumb takes its new size at the
// next Refresh. The filling size is 300 - 39 = 261, which puts the right edge at 17 + 261 + 4 =
// 282, the right button's first column.
TEST_F(HorizontalBar, DisabledThumbFillsTheTrackFromTheNextRebuild)
{
    const QImage before = bar->Surface();
    bar->setEnabledProperty(false);
    EXPECT_EQ(bar->Surface(), before);
    EXPECT_EQ(bar->ThumbSize(), 6);
    bar->Refresh();
    EXPECT_EQ(bar->ThumbSize(), 261);
    EXPECT_EQ(bar->ThumbTop(), 17);
    EXPECT_EQ(bar->ThumbTop() + bar->ThumbSize() + 4, 300 - 18);
    EXPECT_EQ(pixel(282, 8), R10);
    EXPECT_EQ(pixel(279, 8), R17);
    bar->setEnabledProperty(true);
    bar->Refresh();
    EXPECT_EQ(bar->ThumbSize(), 6);
}

TEST_F(HorizontalBar, DrawnFace)
{
    // value 0: thumb at columns 17 .. 27
    constexpr int Black = 0;
    struct Case {
        int x, y, colour;
        const char* what;
    };
    // The track is a checkerboard: R10 where x + y is even, Body where it is odd. The left arrow
    // grows from its tip at x = 5 by one row up and down per column, so x = 6 covers rows 7 to 9
    // and x = 9 covers rows 4 to 12.
    const Case face[] = {
        {0, 0, R10, "outer frame / left button"},
        {1, 1, R15, "left button"},
        {2, 2, R19, "left button"},
        {3, 3, R17, "button fill"},
        {17, 0, R10, "the left button's edge (and the thumb's)"},
        {5, 8, R10, "the left arrow's tip (half = 8)"},
        {5, 7, R17, "beside the tip"},
        {6, 7, R10, "x = 6 from 7 to 10 (exclusive)"},
        {6, 9, R10, "x = 6 from 7 to 10 (exclusive)"},
        {6, 10, R17, "past x = 6's end"},
        {9, 4, R9, "x = 9 from 4 to 13 in r9"},
        {9, 12, R9, "x = 9 from 4 to 13 in r9"},
        {9, 13, R17, "past x = 9's end"},
        // track
        {100, 4, R10, "track"},
        {101, 4, Body, "track"},
        {101, 5, R10, "track"},
        {100, 1, R15, "inner frame"},
        {100, 16, R10, "outer frame"},
        // right button, arrow tip black
        {282, 8, R10, "right button"},
        {283, 8, R15, "right button"},
        {284, 8, R19, "right button"},
        {286, 5, R17, "right button fill"},
        {293, 8, Black, "the right arrow's tip"},
        {292, 7, R10, "right arrow"},
        {289, 4, R9, "right arrow's base"},
        {289, 12, R9, "right arrow's base"},
    };
    for (const auto& c : face)
        EXPECT_EQ(pixel(c.x, c.y), c.colour) << c.what << " at (" << c.x << ", " << c.y << ")";

    bar->setValue(50);
    // Without this rebuild the thumb would stand at 152, where the value write put it, and the
    // columns below would miss it.
    bar->Refresh(); // columns 136 .. 146
    const Case thumb[] = {
        {136, 8, R10, "thumb"}, {137, 8, R15, "thumb"}, {138, 8, R19, "thumb"},
        {139, 8, R17, "thumb fill"}, {143, 8, R17, "thumb fill"}, {146, 8, R10, "thumb's right edge"},
    };
    for (const auto& c : thumb)
        EXPECT_EQ(pixel(c.x, c.y), c.colour) << c.what << " at (" << c.x << ", " << c.y << ")";
    // Grabbing renders the widget through its paint event, so these two pixels show that the
    // surface also reaches the screen. The coordinates match only at a device pixel ratio of 1.
    const QImage shown = bar->grab().toImage();
    EXPECT_EQ(barGray(shown.pixel(139, 8)), R17);
    EXPECT_EQ(shown.pixel(293, 8), qRgb(0, 0, 0));
}

TEST_F(HorizontalBar, HeldThumbLooksTheSameAndPressDoesNotRepaint)
{
    bar->setValue(50);
    bar->Refresh(); // 136 .. 146
    const QImage before = bar->Surface();
    press(140);
    EXPECT_TRUE(bar->Dragging());
    EXPECT_EQ(bar->Surface(), before);
    QSignalSpy change(bar.get(), &RealhScroll::Change);
    // The thumb is centred on the pointer rather than moved by the distance dragged: 150 - 3 - 3 =
    // 144, although the pointer went only 10 columns from 140. Value comes from the pointer too:
    // (150 - 17) / 282 x 100 = 47.16.
    QTest::mouseMove(bar.get(), QPoint(150, 8));
    EXPECT_EQ(bar->ThumbTop(), 144);
    EXPECT_EQ(bar->Value(), 47);
    EXPECT_EQ(change.count(), 1);
    EXPECT_EQ(pixel(144, 8), R10);
    EXPECT_EQ(pixel(147, 8), R17);
    QTest::mouseMove(bar.get(), QPoint(299, 8));
    EXPECT_EQ(bar->ThumbTop(), 272);
    EXPECT_EQ(bar->Value(), 100);
    const QImage held = bar->Surface();
    release(299);
    EXPECT_FALSE(bar->Dragging());
    EXPECT_EQ(bar->Surface(), held); // no repaint on release
}

TEST_F(HorizontalBar, PressStepsAtOnceThenRepeatsAtTheLastInterval)
{
    bar->setValue(50); // T 152
    QSignalSpy change(bar.get(), &RealhScroll::Change);
    press(5); // the left arrow: one step at once, then the delay
    EXPECT_EQ(bar->Value(), 49);
    EXPECT_EQ(change.count(), 1);
    EXPECT_TRUE(bar->Timer1()->isActive());
    EXPECT_EQ(bar->Timer1()->interval(), RealhScroll::RepeatDelay);
    EXPECT_EQ(bar->MouseDownAt(), 5);
    // Stands in for one timer tick, so the values do not depend on the clock. An arrow step sets
    // the interval to 10, which replaces the longer RepeatDelay set by the press.
    bar->DragScroll(); // the first repeat, at the arrow's pace
    EXPECT_EQ(bar->Value(), 48);
    EXPECT_EQ(bar->Timer1()->interval(), 10);
    EXPECT_EQ(change.count(), 2);
    release(5);
    EXPECT_FALSE(bar->Timer1()->isActive());
    EXPECT_EQ(bar->Timer1()->interval(), 10); // kept
    // A track step names no interval of its own, so its first repeat falls back to whichever pace
    // was used last. The press itself already pages once, from 48 to 53.
    press(250); // track: after the delay the repeat keeps the last 10 ms
    EXPECT_EQ(bar->Value(), 53);
    EXPECT_EQ(bar->Timer1()->interval(), RealhScroll::RepeatDelay);
    bar->DragScroll();
    EXPECT_EQ(bar->Value(), 58);
    EXPECT_EQ(bar->Timer1()->interval(), 10);
    release(250);
    // a key release sets 100 ms, which a track press repeats at after the delay
    QTest::keyClick(bar.get(), Qt::Key_A);
    EXPECT_EQ(bar->Timer1()->interval(), 100);
    press(250);
    bar->DragScroll();
    EXPECT_EQ(bar->Timer1()->interval(), 100);
    release(250);
}

// One page can carry the thumb beyond the pointer. Going on would make the next tick see the
// pointer on the other side, so the press must end without a running timer. The upper bound here
// is 300 - 52 - 22 = 226.
TEST_F(HorizontalBar, RightPageEndsOncePastThePointer)
{
    bar->setValueLargeChange(40);
    // ThumbSize depends on ValueLargeChange but is worked out only in a rebuild, so Refresh must
    // come before the press.
    bar->Refresh(); // 260 / 2.5 / 2 = 52
    ASSERT_EQ(bar->ThumbSize(), 52);
    press(100); // V 40 at once: 0.4 x 226 + 17 = 107.4
    EXPECT_EQ(bar->Value(), 40);
    EXPECT_EQ(bar->ThumbTop(), 107);
    EXPECT_FALSE(bar->Timer1()->isActive()); // 100 < 107: no repeat
    release(100);
}

// An empty range does not switch the bar off: presses, drags and keys are still handled, and none
// of them may divide by the zero range. The tick leaves Value at 0 and still raises Change once.
TEST_F(HorizontalBar, PressesWorkOnAnEmptyRange)
{
    bar->setValueMax(0);
    bar->setValue(0);
    bar->Refresh();
    press(295);
    EXPECT_TRUE(bar->Timer1()->isActive());
    QSignalSpy change(bar.get(), &RealhScroll::Change);
    bar->DragScroll();
    EXPECT_EQ(bar->Value(), 0);
    EXPECT_EQ(change.count(), 1);
    release(295);
    press(20); // on the thumb at 17
    EXPECT_TRUE(bar->Dragging());
    QTest::mouseMove(bar.get(), QPoint(200, 8));
    EXPECT_EQ(bar->Value(), 0);
    release(200);
    QTest::keyClick(bar.get(), Qt::Key_Right);
    QTest::keyClick(bar.get(), Qt::Key_PageDown);
    EXPECT_EQ(bar->Value(), 0);
    EXPECT_GE(bar->ThumbTop(), 17);
}

TEST_F(HorizontalBar, OnlyTheLeftButtonPresses)
{
    // Column 5 is on the left arrow, where a left press would start the timer.
    press(5, Qt::RightButton);
    EXPECT_FALSE(bar->Timer1()->isActive());
    release(5, Qt::RightButton);
}

// An arrow key steps at the press and repeats at 10 ms with no longer first delay, unlike a mouse
// press.
TEST_F(HorizontalBar, ArrowKeysStepAtOnceThenRepeat)
{
    QSignalSpy change(bar.get(), &RealhScroll::Change);
    QTest::keyPress(bar.get(), Qt::Key_Right);
    EXPECT_EQ(bar->Value(), 1);
    EXPECT_EQ(change.count(), 1);
    EXPECT_EQ(bar->RepeatMode(), 4); // not reset after the step
    EXPECT_TRUE(bar->Timer1()->isActive());
    EXPECT_EQ(bar->Timer1()->interval(), 10);
    bar->DragScroll();
    EXPECT_EQ(bar->Value(), 2);
    // Some platforms send release and press pairs while a key is held. A release marked as
    // auto-repeat must not stop the timer, or holding the key would break off the scrolling.
    QKeyEvent autoRelease(QEvent::KeyRelease, Qt::Key_Right, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(bar.get(), &autoRelease);
    EXPECT_TRUE(bar->Timer1()->isActive());
    QTest::keyRelease(bar.get(), Qt::Key_Right);
    EXPECT_EQ(bar->RepeatMode(), 0);
    EXPECT_FALSE(bar->Timer1()->isActive());
    EXPECT_EQ(bar->Timer1()->interval(), 100);

    // The vertical arrow keys work on this bar too: Down acts as Right and Up as Left, so Value
    // goes from 2 to 3 and back to 1.
    QTest::keyClick(bar.get(), Qt::Key_Down);
    EXPECT_EQ(bar->Value(), 3);
    QTest::keyClick(bar.get(), Qt::Key_Up);
    QTest::keyClick(bar.get(), Qt::Key_Left);
    EXPECT_EQ(bar->Value(), 1);
}

// A page key only sets the mode and starts the timer. Value stays 50 until the first tick, whereas
// an arrow key moves it at once.
TEST_F(HorizontalBar, PageKeys)
{
    bar->setValue(50);
    QTest::keyPress(bar.get(), Qt::Key_PageDown);
    EXPECT_EQ(bar->RepeatMode(), 2);
    EXPECT_TRUE(bar->Timer1()->isActive());
    EXPECT_EQ(bar->Timer1()->interval(), 100);
    EXPECT_EQ(bar->Value(), 50);
    bar->DragScroll();
    EXPECT_EQ(bar->Value(), 55);
    QTest::keyRelease(bar.get(), Qt::Key_PageDown);
    QTest::keyPress(bar.get(), Qt::Key_PageUp);
    EXPECT_EQ(bar->RepeatMode(), 1);
    bar->DragScroll();
    EXPECT_EQ(bar->Value(), 50);
    QTest::keyRelease(bar.get(), Qt::Key_PageUp);
    EXPECT_FALSE(bar->Timer1()->isActive());
    // other keys do nothing and are passed on
    QKeyEvent other(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QApplication::sendEvent(bar.get(), &other);
    // A key event starts out accepted, so false here means it was refused and Qt may offer it to
    // the parent widget.
    EXPECT_FALSE(other.isAccepted());
    EXPECT_FALSE(bar->Timer1()->isActive());
}

TEST_F(HorizontalBar, FocusOutline)
{
    // Sent straight to the bar, so the test needs no active window. The outline replaces the
    // frame's top row with black and must vanish again when focus leaves.
    QFocusEvent in(QEvent::FocusIn);
    QApplication::sendEvent(bar.get(), &in);
    EXPECT_TRUE(bar->CurrentSetVisible());
    EXPECT_EQ(bar->grab().toImage().pixel(150, 0), qRgb(0, 0, 0));
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(bar.get(), &out);
    EXPECT_EQ(barGray(bar->grab().toImage().pixel(150, 0)), R10);
}

TEST_F(HorizontalBar, Settings)
{
    QVariantMap bag;
    // Properties still at their defaults are not written, so a new bar leaves the bag empty and
    // the same bag can be reused below.
    bar->WriteProperties(bag);
    EXPECT_TRUE(bag.isEmpty());
    QPixmap icon(16, 16);
    icon.fill(Qt::red);
    QVariantMap in;
    in.insert(QStringLiteral("MouseIcon"), icon);
    in.insert(QStringLiteral("ValueMax"), 7);
    RealhScroll loaded;
    QSignalSpy notified(&loaded, &RealhScroll::PropertyChanged);
    // Loading applies the values without raising PropertyChanged.
    loaded.ReadProperties(in);
    EXPECT_EQ(loaded.ValueMax(), 7);
    EXPECT_EQ(loaded.cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(notified.count(), 0);
    loaded.WriteProperties(bag);
    EXPECT_EQ(bag.size(), 1);
    EXPECT_FALSE(bag.contains(QStringLiteral("MouseIcon"))); // never saved
}

TEST_F(HorizontalBar, RealTimerStepsAtOnceThenRepeatsAfterTheDelay)
{
    QElapsedTimer clock;
    clock.start();
    press(295);
    EXPECT_EQ(bar->Value(), 1); // a click shorter than any timer still moves
    QTest::qWait(60);
    // Checks that no repeat has come before the delay, but only if the wait really ended in time.
    // On a slow machine the check is skipped instead of failing.
    if (clock.elapsed() < RealhScroll::RepeatDelay - 10) { // (a loaded machine may oversleep)
        EXPECT_EQ(bar->Value(), 1);
    }
    QTest::qWait(RealhScroll::RepeatDelay + 200);
    // 200 ms past the delay leave room for about twenty ticks, and two are enough to reach 3, so a
    // slow timer does not fail the test.
    EXPECT_GE(bar->Value(), 3); // after the delay, every 10 ms
    release(295);
}

// Qt disables the children of a disabled widget, yet the bar's own Enabled property stays true.
// The filled track follows that property, not the state inherited from the parent, so the size
// remains 6.
TEST(HorizontalBarParent, ADisabledParentDoesNotFillTheTrack)
{
    QWidget parent;
    // Owned by the parent, which deletes it when the test ends.
    auto* bar = new RealhScroll(&parent);
    bar->setGeometry(0, 0, 300, 17);
    parent.setEnabled(false);
    bar->Refresh();
    EXPECT_TRUE(bar->Enabled());
    EXPECT_EQ(bar->ThumbSize(), 6);
}
