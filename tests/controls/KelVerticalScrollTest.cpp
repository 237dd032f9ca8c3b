// KelVerticalScroll as a widget, offscreen.
#include "controls/KelVerticalScroll.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPixmap>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

namespace {

// White ramp entries used below.
constexpr int R9 = 127, R10 = 140, R12 = 166, R13 = 178, R14 = 191, R15 = 204, R16 = 217, R17 = 229,
              R18 = 242, R19 = 255, Body = 255;

// Collapses a pixel to one number when red, green and blue agree, so (140, 140, 140) gives 140. A
// tinted pixel gives -1, which matches no ramp entry, so a wrong hue fails the comparison instead
// of passing on its red part.
int gray(QRgb c) { return qRed(c) == qGreen(c) && qGreen(c) == qBlue(c) ? qRed(c) : -1; }

// Gives each test a fresh bar of 17 by 240 pixels; the row numbers in the tests hold for that
// size. The upper button takes rows 0 to 16, the lower one starts at row 222, and the thumb moves
// between them. Input goes straight to the widget, and results are read from its getters, its
// signals and its surface.
struct VerticalBar : ::testing::Test {
    std::unique_ptr<KelVerticalScroll> bar;
    void SetUp() override
    {
        bar = std::make_unique<KelVerticalScroll>();
        // Qt holds back the resize event of a hidden widget until it is shown, so resizing alone
        // would not yet build the face.
        bar->resize(17, 240);
        bar->show(); // the first resize builds the face
    }
    int pixel(int x, int y) const { return gray(bar->Surface().pixel(x, y)); }
    // Column 8 is the middle of the 17 columns, so the row alone decides which part is hit.
    void press(int y, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mousePress(bar.get(), button, Qt::NoModifier, QPoint(8, y));
    }
    void release(int y, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseRelease(bar.get(), button, Qt::NoModifier, QPoint(8, y));
    }
};

} // namespace

TEST_F(VerticalBar, CreatedState)
{
    // This bar is neither resized nor shown, so the values are the ones its constructor leaves.
    KelVerticalScroll fresh;
    EXPECT_EQ(fresh.BackColor(), 0xFFFFFFu);
    EXPECT_EQ(fresh.ValueMax(), 100);
    EXPECT_EQ(fresh.Value(), 0);
    EXPECT_TRUE(fresh.Enabled());
    EXPECT_EQ(fresh.ValueMin(), 0);
    EXPECT_EQ(fresh.ValueLargeChange(), 5);
    EXPECT_EQ(fresh.ValueSmallChange(), 1);
    EXPECT_FALSE(fresh.Timer1()->isActive());
    EXPECT_EQ(fresh.Timer1()->interval(), 100);
    EXPECT_FALSE(fresh.CurrentSetVisible());
    EXPECT_FALSE(fresh.Dragging());
    EXPECT_EQ(fresh.RepeatMode(), 0);
    EXPECT_EQ(fresh.MouseDownAt(), 0);
}

TEST_F(VerticalBar, WorkedExample)
{
    // 100 / 5 is 20 pages, and 200 / 20 / 2 would give a thumb of 5. The size expected is 20, so a
    // small result is raised.
    EXPECT_EQ(bar->ThumbSize(), 20);
    EXPECT_EQ(bar->ThumbTop(), 17);
    QSignalSpy change(bar.get(), &KelVerticalScroll::Change);
    QSignalSpy notified(bar.get(), &KelVerticalScroll::PropertyChanged);
    bar->setValue(50);
    EXPECT_EQ(bar->Value(), 50);
    // Half of 197 is 98.5, which comes out as 98; the full range gives 197 further down. Value 0
    // would give row 0 and is raised to 17, the first row under the upper button.
    EXPECT_EQ(bar->ThumbTop(), 98);
    EXPECT_EQ(change.count(), 1);
    // An ASSERT, because first() on an empty list is not allowed.
    ASSERT_GE(notified.count(), 1);
    EXPECT_EQ(notified.first().first().toString(), QStringLiteral("Value"));
    bar->setValue(100);
    EXPECT_EQ(bar->ThumbTop(), 197);
    bar->setValue(0);
    EXPECT_EQ(bar->ThumbTop(), 17);
}

TEST_F(VerticalBar, ValueWriteClampsAndPaintsBeforeChange)
{
    int seenInHandler = -1;
    // The handler runs inside setValue, so it reads what the surface holds at the moment Change is
    // raised. Before the write of 50 this spot is bare track, R10; finding R17 there shows that
    // the thumb was painted first.
    QObject::connect(bar.get(), &KelVerticalScroll::Change, bar.get(),
            [&] { seenInHandler = gray(bar->Surface().pixel(4, 110)); });
    bar->setValue(150);
    EXPECT_EQ(bar->Value(), 100);
    bar->setValue(-20);
    EXPECT_EQ(bar->Value(), 0);
    bar->setValue(50); // thumb 98 .. 122: box 5 at (4, 110)
    EXPECT_EQ(seenInHandler, R17);
    bar->setValueMin(10);
    bar->setValueMax(5);
    // With the limits crossed the lower one wins: 7 is cut to 5 by the maximum, then raised to 10
    // by the minimum. Clamping in the opposite order would end at 5.
    bar->setValue(7);
    EXPECT_EQ(bar->Value(), 10);
}

TEST_F(VerticalBar, ValueMaxAloneNeitherClampsNorMovesNorResizes)
{
    bar->setValue(80);
    const int top = bar->ThumbTop();
    QSignalSpy change(bar.get(), &KelVerticalScroll::Change);
    QSignalSpy notified(bar.get(), &KelVerticalScroll::PropertyChanged);
    // A lowered maximum takes effect in two later steps: the next write of Value clamps and places
    // the thumb, and the next Refresh() works out its size.
    bar->setValueMax(10);
    EXPECT_EQ(bar->Value(), 80);
    EXPECT_EQ(bar->ThumbTop(), top);
    EXPECT_EQ(bar->ThumbSize(), 20);
    EXPECT_EQ(change.count(), 0);
    ASSERT_EQ(notified.count(), 1);
    EXPECT_EQ(notified.first().first().toString(), QStringLiteral("ValueMax"));
    bar->setValue(80); // the next write moves it
    EXPECT_EQ(bar->Value(), 10);
    // 10 of 10 is the full share, 1 x 197, because the thumb still has its old size of 20.
    EXPECT_EQ(bar->ThumbTop(), 197);
    bar->Refresh(); // two pages: 200 / 2 / 2 = 50
    EXPECT_EQ(bar->ThumbSize(), 50);
    EXPECT_EQ(bar->ThumbTop(), 167); // 1 x 167, upper bound 168
}

TEST_F(VerticalBar, OtherSettersOnlyStoreAndNotify)
{
    bar->setValue(50);
    QSignalSpy change(bar.get(), &KelVerticalScroll::Change);
    QSignalSpy notified(bar.get(), &KelVerticalScroll::PropertyChanged);
    // QImage copies its shared pixels on write, so this stays a snapshot if the bar paints again.
    const QImage before = bar->Surface();
    // 60 lies above the current value of 50, so a setter that clamped would show.
    bar->setValueMin(60);
    bar->setValueLargeChange(50);
    bar->setValueSmallChange(7);
    EXPECT_EQ(bar->Value(), 50);
    EXPECT_EQ(bar->ValueMin(), 60);
    EXPECT_EQ(bar->ValueLargeChange(), 50);
    EXPECT_EQ(bar->ValueSmallChange(), 7);
    // A rebuild would find 100 / 50 = 2 pages and give 200 / 2 / 2 = 50.
    EXPECT_EQ(bar->ThumbSize(), 20); // until the next rebuild
    EXPECT_EQ(bar->Surface(), before);
    EXPECT_EQ(change.count(), 0);
    ASSERT_EQ(notified.count(), 3);
    EXPECT_EQ(notified.at(0).first().toString(), QStringLiteral("ValueMin"));
    EXPECT_EQ(notified.at(1).first().toString(), QStringLiteral("ValueLargeChange"));
    EXPECT_EQ(notified.at(2).first().toString(), QStringLiteral("ValueSmallChange"));
}

TEST_F(VerticalBar, DrawnFace)
{
    // value 0: thumb at rows 17 .. 41
    constexpr int H = 240;
    constexpr int Black = 0;
    // Many probes come in pairs, one pixel on a shape and one just beside it, so a line that is a
    // pixel too long or too short is caught. On the track the sum x + y decides: (5, 201) is even
    // and R10, (5, 200) is odd and shows the body colour.
    const struct {
        int x, y, colour;
        const char* what;
    } cases[] = {
        {0, 0, R10, "outer frame / upper button"},
        {1, 1, R15, "upper button"},
        {2, 2, R19, "upper button"},
        {3, 3, R17, "button fill"},
        {8, 6, R10, "the upper arrow's tip (half = 8)"},
        {7, 6, R17, "beside the tip"},
        {7, 7, R10, "y = 7 from 7 to 9 (exclusive)"},
        {9, 7, R10, "y = 7 from 7 to 9 (exclusive)"},
        {10, 7, R17, "past y = 7's end"},
        {4, 10, R9, "y = 10 from 4 to 13 in r9"},
        {12, 10, R9, "y = 10 from 4 to 13 in r9"},
        {13, 10, R17, "past y = 10's end"},
        // track pattern: a checkerboard of r10 on the body colour
        {4, 200, R10, "track"},
        {5, 200, Body, "track"},
        {5, 201, R10, "track"},
        {4, 201, Body, "track"},
        {1, 200, R15, "inner frame"},
        {15, 200, R15, "inner frame"},
        {16, 200, R10, "outer frame"},
        // lower button and its arrow, whose tip is black
        {8, H - 18, R10, "lower button"},
        {8, H - 17, R15, "lower button"},
        {8, H - 16, R19, "lower button"},
        {7, H - 13, R17, "lower button fill"},
        {8, H - 7, Black, "the lower arrow's tip"},
        {7, H - 8, R10, "lower arrow"},
        {4, H - 11, R9, "lower arrow's base"},
        {12, H - 11, R9, "lower arrow's base"},
        // the thumb at its rest position
        {0, 17, R10, "thumb"},
        {3, 25, R13, "thumb"},
        {0, 41, R10, "thumb's bottom"},
        {4, 42, R10, "track again below the thumb (even, even)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pixel(c.x, c.y), c.colour) << c.what << " at (" << c.x << ", " << c.y << ")";
    // the widget shows the surface
    const QImage shown = bar->grab().toImage();
    // grab() runs the widget's painting, which the probes of the surface above do not touch.
    EXPECT_EQ(gray(shown.pixel(4, 200)), R10);
    EXPECT_EQ(shown.pixel(8, H - 7), qRgb(0, 0, 0));
}

TEST_F(VerticalBar, ThumbIsDrawnOneRampStepDarkerWhileHeld)
{
    bar->setValue(50); // rows 98 .. 122
    // The two colours of a row are neighbours in the ramp, such as R17 (229) shown and R16 (217)
    // held.
    const struct {
        int x, y, shown, held;
    } cases[] = {
        {0, 98, R10, R9}, {1, 99, R15, R14}, {2, 100, R19, R18}, {3, 110, R13, R12},
        {4, 110, R17, R16}, {5, 110, R18, R17}, {0, 122, R10, R9},
    };
    auto expectThumb = [&](bool held) {
        for (const auto& c : cases)
            EXPECT_EQ(pixel(c.x, c.y), held ? c.held : c.shown) << (held ? "held" : "shown") << " at (" << c.x
                                                                  << ", " << c.y << ")";
    };
    expectThumb(false);
    press(110);
    EXPECT_TRUE(bar->Dragging());
    // Mouse moves drive a drag, so there is nothing for the timer to repeat.
    EXPECT_FALSE(bar->Timer1()->isActive());
    expectThumb(true);
    release(110);
    EXPECT_FALSE(bar->Dragging());
    expectThumb(false);
}

TEST_F(VerticalBar, BackColorTintsTheFace)
{
    QSignalSpy notified(bar.get(), &KelVerticalScroll::PropertyChanged);
    // The number keeps red in its low byte and blue in its third, which is why QColor(0, 0, 200)
    // reads back as 0xC80000 below.
    bar->setBackColor(0x0000FFu); // red
    ASSERT_EQ(notified.count(), 1);
    EXPECT_EQ(notified.first().first().toString(), QStringLiteral("BackColor"));
    EXPECT_EQ(bar->ColourRamp()[19], qRgb(255, 0, 0));
    EXPECT_EQ(bar->Surface().pixel(2, 2), qRgb(255, 0, 0));  // r19
    // Entry 10 of the white ramp is 140, so a full red channel becomes 140 and the channels at
    // zero stay zero.
    EXPECT_EQ(bar->Surface().pixel(0, 0), qRgb(140, 0, 0));  // r10
    EXPECT_EQ(bar->Surface().pixel(5, 200), qRgb(255, 0, 0)); // body
    bar->setBackColor(QColor(0, 0, 200));
    EXPECT_EQ(bar->BackColor(), 0xC80000u);
    // A Qt::GlobalColor is an enum that also converts to an integer. It has to arrive as the
    // colour, not as its enum number.
    bar->setBackColor(Qt::white);
    EXPECT_EQ(bar->BackColor(), 0xFFFFFFu);
    bar->setBackColor(0x01FFFFFFu); // bit 24: an all-black ramp
    EXPECT_EQ(bar->Surface().pixel(2, 2), qRgb(0, 0, 0));
    EXPECT_EQ(bar->Surface().pixel(4, 200), qRgb(0, 0, 0));
}

TEST_F(VerticalBar, NoThumbWhileValueMaxIsBelowOne)
{
    bar->setValue(50);
    // Makes sure a thumb is there first; without one the comparison with the background would
    // prove nothing.
    ASSERT_EQ(pixel(4, 110), R17);
    bar->setValueMax(0); // repaints: the face without a thumb
    EXPECT_EQ(bar->Surface(), bar->BackgroundImage());
    EXPECT_EQ(pixel(4, 110), R10);
    // A write of Value places the thumb in other cases, so with a maximum of 0 it must not bring
    // the thumb back.
    bar->setValue(0);
    EXPECT_EQ(bar->Surface(), bar->BackgroundImage());
}

TEST_F(VerticalBar, FocusOutline)
{
    // The event is sent by hand, as real focus depends on the window being active. The bar has
    // handled it when sendEvent returns.
    QFocusEvent in(QEvent::FocusIn);
    QApplication::sendEvent(bar.get(), &in);
    EXPECT_TRUE(bar->CurrentSetVisible());
    QImage shown = bar->grab().toImage();
    EXPECT_EQ(shown.pixel(0, 120), qRgb(0, 0, 0));
    EXPECT_EQ(shown.pixel(16, 120), qRgb(0, 0, 0));
    EXPECT_EQ(shown.pixel(8, 239), qRgb(0, 0, 0));
    // One column further in the frame keeps its colour, so the outline is a single pixel wide.
    EXPECT_EQ(gray(shown.pixel(1, 120)), R15);
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(bar.get(), &out);
    EXPECT_FALSE(bar->CurrentSetVisible());
    shown = bar->grab().toImage();
    EXPECT_EQ(gray(shown.pixel(0, 120)), R10);
}

TEST_F(VerticalBar, ArrowPressStepsAtOnceThenRepeatsThroughTheTimer)
{
    QSignalSpy change(bar.get(), &KelVerticalScroll::Change);
    // The press makes the first step itself and starts Timer1 with RepeatDelay; the first tick
    // then shortens the interval to 10 ms. The ticks are called by hand so that the test need not
    // wait for the clock.
    press(235); // lower arrow: one step at once, then the delay
    EXPECT_EQ(bar->MouseDownAt(), 235);
    EXPECT_EQ(bar->Value(), 1);
    EXPECT_EQ(change.count(), 1);
    EXPECT_TRUE(bar->Timer1()->isActive());
    EXPECT_EQ(bar->Timer1()->interval(), KelVerticalScroll::RepeatDelay);
    bar->Timer1_Timer();
    EXPECT_EQ(bar->Value(), 2);
    EXPECT_EQ(bar->Timer1()->interval(), 10);
    EXPECT_EQ(change.count(), 2);
    release(235);
    EXPECT_FALSE(bar->Timer1()->isActive());
    EXPECT_FALSE(bar->Dragging());

    press(5); // upper arrow
    EXPECT_EQ(bar->Value(), 1);
    EXPECT_EQ(bar->Timer1()->interval(), KelVerticalScroll::RepeatDelay);
    bar->Timer1_Timer();
    EXPECT_EQ(bar->Value(), 0);
    bar->Timer1_Timer(); // at ValueMin: still a step, still Change
    EXPECT_EQ(bar->Value(), 0);
    EXPECT_EQ(bar->ThumbTop(), 17);
    // Two from the lower arrow, one from the press on the upper arrow and two from its ticks, the
    // last of which left Value at 0.
    EXPECT_EQ(change.count(), 5);
    release(5);
}

TEST_F(VerticalBar, HoldingTheLowerArrowAtValueMax)
{
    bar->setValue(99);
    QSignalSpy change(bar.get(), &KelVerticalScroll::Change);
    press(235);
    EXPECT_EQ(bar->Value(), 100);
    // A step puts the thumb 17 rows lower than a plain write does: 17 + 197 = 214, cut to the
    // upper bound of 198. The tick at the maximum gives 1 x 197 without the 17, hence the jump of
    // one row.
    EXPECT_EQ(bar->ThumbTop(), 198);
    bar->Timer1_Timer();
    EXPECT_EQ(bar->Value(), 100);
    EXPECT_EQ(bar->ThumbTop(), 197); // one row higher
    EXPECT_EQ(change.count(), 2);
    release(235);
}

TEST_F(VerticalBar, TrackPressesPageAndLeaveTheInterval)
{
    // Row 150 is track well below the thumb, which ends at row 41, so the press and the tick each
    // add ValueLargeChange, here 5. Unlike an arrow's tick, this one keeps the interval at 100.
    press(150);
    EXPECT_EQ(bar->Value(), 5); // at once
    bar->Timer1_Timer();        // after the delay, every 100 ms
    EXPECT_EQ(bar->Value(), 10);
    EXPECT_EQ(bar->Timer1()->interval(), 100);
    release(150);

    // A page-down by mouse ends by itself once the thumb's top passes the pointer.
    bar->setValueLargeChange(20);
    bar->setValue(0);
    bar->Refresh(); // 200 / 5 / 2 = 20
    press(50);
    EXPECT_EQ(bar->Value(), 20);
    // 0.2 x 197 is 39.4, so the top lands on 39 + 17 = 56, below the pointer at 50. The timer is
    // off although the button is still down; otherwise the paging would run on past the pointer.
    EXPECT_EQ(bar->ThumbTop(), 56);
    EXPECT_FALSE(bar->Timer1()->isActive());
    release(50);
}

TEST_F(VerticalBar, PressesNearTheThumbEdges)
{
    bar->setValue(50); // thumb rows 98 .. 122
    QSignalSpy change(bar.get(), &KelVerticalScroll::Change);
    // Row 95 lies just above the thumb, 98 is its first row and 124 the second row below it. None
    // of them pages or drags, so a tick called by hand must find nothing to do either.
    for (int y : {95, 98, 124}) {
        press(y); // the step returns at once: nothing to repeat
        EXPECT_FALSE(bar->Timer1()->isActive()) << y;
        EXPECT_FALSE(bar->Dragging()) << y;
        bar->Timer1_Timer(); // returns at once
        release(y);
    }
    EXPECT_EQ(change.count(), 0);
    EXPECT_EQ(bar->Value(), 50);
    press(123); // the first row below the bottom edge starts a drag
    EXPECT_TRUE(bar->Dragging());
    EXPECT_FALSE(bar->Timer1()->isActive());
    release(123);
}

TEST_F(VerticalBar, DragFollowsThePointer)
{
    bar->setValue(50);
    QSignalSpy change(bar.get(), &KelVerticalScroll::Change);
    press(110);
    ASSERT_TRUE(bar->Dragging());
    // The pointer goes ten rows down and the thumb's top nine, from 98 to 107. Change is raised
    // although Value stays 50, so a listener cannot take it as proof of a new value.
    QTest::mouseMove(bar.get(), QPoint(8, 120));
    EXPECT_EQ(bar->ThumbTop(), 107);
    EXPECT_EQ(bar->Value(), 50);
    EXPECT_EQ(change.count(), 1);
    // The pointer is too near the upper button for the thumb to follow, so the top stops at 17.
    QTest::mouseMove(bar.get(), QPoint(8, 20));
    EXPECT_EQ(bar->ThumbTop(), 17);
    EXPECT_EQ(bar->Value(), 0);
    QTest::mouseMove(bar.get(), QPoint(8, 235));
    // A drag reaches row 198, while setValue(100) puts the thumb at 197; both stand for Value 100.
    EXPECT_EQ(bar->ThumbTop(), 198);
    EXPECT_EQ(bar->Value(), 100);
    EXPECT_EQ(pixel(0, 198), R9); // still held: the darker set
    EXPECT_EQ(change.count(), 3);
    release(235);
    EXPECT_FALSE(bar->Dragging());
    QTest::mouseMove(bar.get(), QPoint(8, 60)); // no longer dragging
    EXPECT_EQ(bar->Value(), 100);
    EXPECT_EQ(change.count(), 3);
}

TEST_F(VerticalBar, OnlyTheLeftButtonPresses)
{
    press(235, Qt::RightButton);
    EXPECT_FALSE(bar->Timer1()->isActive());
    press(110, Qt::RightButton);
    EXPECT_FALSE(bar->Dragging());
    release(110, Qt::RightButton);
}

TEST_F(VerticalBar, EmptyRangeIgnoresPressesAndKeysButRaisesKeyDown)
{
    bar->setValueMax(0);
    bar->setValue(0);
    press(235);
    EXPECT_FALSE(bar->Timer1()->isActive());
    release(235);
    // Row 25 is inside rows 17 to 41, where the thumb rests in a normal range.
    press(25);
    EXPECT_FALSE(bar->Dragging());
    release(25);
    QSignalSpy keyDown(bar.get(), &KelVerticalScroll::KeyDown);
    QSignalSpy change(bar.get(), &KelVerticalScroll::Change);
    QTest::keyPress(bar.get(), Qt::Key_PageDown);
    QTest::keyPress(bar.get(), Qt::Key_Down);
    EXPECT_EQ(keyDown.count(), 2);
    EXPECT_EQ(change.count(), 0);
    EXPECT_FALSE(bar->Timer1()->isActive());
    EXPECT_EQ(bar->RepeatMode(), 0);
    QTest::keyRelease(bar.get(), Qt::Key_Down);
    // a rebuild and a host's write on the empty range do not divide by zero
    bar->Refresh();
    // The maximum is no longer below one, so the case without a thumb does not apply, yet the
    // range is still 5 - 5 = 0. The write of 0 is raised to 5 and the thumb rests at 17.
    bar->setValueMax(5);
    bar->setValueMin(5);
    bar->setValue(0);
    EXPECT_EQ(bar->Value(), 5);
    EXPECT_EQ(bar->ThumbTop(), 17);
    EXPECT_EQ(change.count(), 1);
}

TEST_F(VerticalBar, UpAndDownKeysStepOnce)
{
    bar->setValue(50);
    QSignalSpy change(bar.get(), &KelVerticalScroll::Change);
    QTest::keyPress(bar.get(), Qt::Key_Down);
    EXPECT_EQ(bar->Value(), 51);
    // 0.51 x 197 is 100.47, so 100 + 17 = 117; a plain write leaves out the 17, as 98 for 50
    // shows.
    EXPECT_EQ(bar->ThumbTop(), 117); // offset 17
    EXPECT_EQ(bar->RepeatMode(), 0);
    EXPECT_FALSE(bar->Timer1()->isActive());
    // The key sets the interval to 10 even though the timer stays off. Its release has to put back
    // 100, the pace at which track presses page.
    EXPECT_EQ(bar->Timer1()->interval(), 10);
    EXPECT_EQ(change.count(), 1);
    QTest::keyRelease(bar.get(), Qt::Key_Down);
    EXPECT_EQ(bar->Timer1()->interval(), 100);
    QTest::keyClick(bar.get(), Qt::Key_Up);
    EXPECT_EQ(bar->Value(), 50);
    EXPECT_EQ(change.count(), 2);
    // keys the bar does not know are passed on
    QKeyEvent other(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QApplication::sendEvent(bar.get(), &other);
    // An event left unaccepted can travel on to a parent widget. It is built by hand because
    // keyClick does not hand back its event.
    EXPECT_FALSE(other.isAccepted());
    EXPECT_EQ(bar->Value(), 50);
}

TEST_F(VerticalBar, PageKeysRepeatUntilAKeyIsReleased)
{
    bar->setValue(50);
    QTest::keyPress(bar.get(), Qt::Key_PageDown);
    // The mode is 2 while PageDown is held, 1 for PageUp and 0 for neither, and the ticks step by
    // it.
    EXPECT_EQ(bar->RepeatMode(), 2);
    EXPECT_TRUE(bar->Timer1()->isActive());
    EXPECT_EQ(bar->Timer1()->interval(), 10);
    EXPECT_EQ(bar->Value(), 50); // the first step comes from the timer
    bar->Timer1_Timer();
    EXPECT_EQ(bar->Value(), 55);
    // Qt's auto-repeat release is not a release of the key
    QKeyEvent autoRelease(QEvent::KeyRelease, Qt::Key_PageDown, Qt::NoModifier, QString(), true);
    // Qt marks the releases it makes up while a key is held. Taking one for a real release would
    // end the paging early.
    QApplication::sendEvent(bar.get(), &autoRelease);
    EXPECT_TRUE(bar->Timer1()->isActive());
    EXPECT_EQ(bar->RepeatMode(), 2);
    QTest::keyRelease(bar.get(), Qt::Key_PageDown);
    EXPECT_EQ(bar->RepeatMode(), 0);
    EXPECT_FALSE(bar->Timer1()->isActive());
    EXPECT_EQ(bar->Timer1()->interval(), 100);

    QTest::keyPress(bar.get(), Qt::Key_PageUp);
    EXPECT_EQ(bar->RepeatMode(), 1);
    bar->Timer1_Timer();
    EXPECT_EQ(bar->Value(), 50);
    // a mouse release stops the timer but keeps the key's mode
    release(100);
    EXPECT_FALSE(bar->Timer1()->isActive());
    EXPECT_EQ(bar->RepeatMode(), 1);
    press(235); // the lower arrow now steps PageUp
    // The key's mode goes before the place pressed: 50 - 5 = 45, where the lower arrow alone would
    // give 51.
    EXPECT_EQ(bar->Value(), 45);
    release(235);
    QTest::keyRelease(bar.get(), Qt::Key_PageUp);
    EXPECT_EQ(bar->RepeatMode(), 0);
}

TEST_F(VerticalBar, KeyDownHandlerCancelsUpAndDown)
{
    bar->setValue(50);
    // Still -1 at the checks if the handler never ran.
    std::int16_t seenCode = -1;
    std::int16_t seenShift = -1;
    QObject::connect(bar.get(), &KelVerticalScroll::KeyDown, bar.get(),
            [&](std::int16_t& KeyCode, std::int16_t& Shift) {
                seenCode = KeyCode;
                seenShift = Shift;
                // The parameters are references, so the 0 written here reaches the bar, which acts
                // on the code as the handler leaves it. 38 is Up and 40 is Down.
                if (KeyCode == 38 || KeyCode == 40)
                    KeyCode = 0;
            });
    QSignalSpy change(bar.get(), &KelVerticalScroll::Change);
    QTest::keyClick(bar.get(), Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(seenCode, 40);
    // In this argument Shift counts 1 and Ctrl counts 2.
    EXPECT_EQ(seenShift, 1);
    EXPECT_EQ(bar->Value(), 50);
    QTest::keyClick(bar.get(), Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(seenCode, 38);
    EXPECT_EQ(seenShift, 2);
    EXPECT_EQ(bar->Value(), 50);
    EXPECT_EQ(change.count(), 0);
    // PageUp and PageDown still act
    QTest::keyPress(bar.get(), Qt::Key_PageDown);
    EXPECT_EQ(seenCode, 34);
    EXPECT_EQ(bar->RepeatMode(), 2);
    EXPECT_TRUE(bar->Timer1()->isActive());
    QTest::keyRelease(bar.get(), Qt::Key_PageDown);
}

TEST_F(VerticalBar, KeyDownHandlerCanChangeTheKey)
{
    bar->setValue(50);
    QObject::connect(bar.get(), &KelVerticalScroll::KeyDown, bar.get(), [](std::int16_t& KeyCode, std::int16_t&) {
        if (KeyCode == 40)
            KeyCode = 38; // Down becomes Up
    });
    QTest::keyClick(bar.get(), Qt::Key_Down);
    // 50 - 1: the step follows the code the handler left, not the key that was pressed.
    EXPECT_EQ(bar->Value(), 49);
}

TEST_F(VerticalBar, DisabledTakesNoInput)
{
    QSignalSpy notified(bar.get(), &KelVerticalScroll::PropertyChanged);
    const QImage before = bar->Surface();
    // Notifies like the other properties but leaves the picture alone, so a disabled bar looks the
    // same.
    bar->setEnabledProperty(false);
    EXPECT_FALSE(bar->Enabled());
    ASSERT_EQ(notified.count(), 1);
    EXPECT_EQ(notified.first().first().toString(), QStringLiteral("Enabled"));
    EXPECT_EQ(bar->Surface(), before); // not redrawn
    press(235);
    EXPECT_FALSE(bar->Timer1()->isActive());
    QTest::keyClick(bar.get(), Qt::Key_Down);
    EXPECT_EQ(bar->Value(), 0);
    bar->setEnabledProperty(true);
    EXPECT_TRUE(bar->Enabled());
}

TEST_F(VerticalBar, SettingsAreSavedOnlyWhenNotDefault)
{
    QVariantMap bag;
    bar->WriteProperties(bag);
    EXPECT_TRUE(bag.isEmpty());
    bar->setValueMax(500);
    bar->setValue(20);
    bar->setBackColor(0x00C0C0u);
    bar->WriteProperties(bag);
    EXPECT_EQ(bag.size(), 3);
    EXPECT_EQ(bag.value(QStringLiteral("ValueMax")).toInt(), 500);
    EXPECT_EQ(bag.value(QStringLiteral("Value")).toInt(), 20);
    EXPECT_EQ(bag.value(QStringLiteral("BackColor")).toLongLong(), 0x00C0C0);
    bar->setValue(0);
    // The bag still holds the 20 from the write before. A default therefore has to remove its key,
    // not just skip it, or the old 20 would be loaded again.
    bar->WriteProperties(bag);
    EXPECT_FALSE(bag.contains(QStringLiteral("Value")));

    // Loading: straight into the fields, no clamping, no thumb update, no Change.
    KelVerticalScroll loaded;
    QSignalSpy change(&loaded, &KelVerticalScroll::Change);
    QSignalSpy notified(&loaded, &KelVerticalScroll::PropertyChanged);
    QVariantMap in;
    in.insert(QStringLiteral("ValueMax"), 10);
    in.insert(QStringLiteral("Value"), 99);
    in.insert(QStringLiteral("Enabled"), false);
    in.insert(QStringLiteral("ValueLargeChange"), 2);
    in.insert(QStringLiteral("BackColor"), 0x00FF00);
    loaded.ReadProperties(in);
    // 99 is above the loaded maximum of 10 and is kept as it came.
    EXPECT_EQ(loaded.Value(), 99);
    EXPECT_EQ(loaded.ValueMax(), 10);
    EXPECT_FALSE(loaded.Enabled());
    EXPECT_EQ(loaded.ValueLargeChange(), 2);
    // The map has no such key, so the default of 1 stands.
    EXPECT_EQ(loaded.ValueSmallChange(), 1);
    EXPECT_EQ(loaded.BackColor(), 0x00FF00u);
    EXPECT_EQ(change.count(), 0);
    EXPECT_EQ(notified.count(), 0);
}

TEST_F(VerticalBar, RealTimerRepeatsTheArrow)
{
    QElapsedTimer clock;
    clock.start();
    press(235);
    EXPECT_EQ(bar->Value(), 1); // a click shorter than any timer still moves
    QTest::qWait(60);
    if (clock.elapsed() < KelVerticalScroll::RepeatDelay - 10) { // (a loaded machine may oversleep)
        EXPECT_EQ(bar->Value(), 1); // the repeat waits for the delay
    }
    QTest::qWait(KelVerticalScroll::RepeatDelay + 200);
    // 200 ms past the delay leaves room for about twenty steps of 10 ms; asking for 3 in all
    // allows for late ticks.
    EXPECT_GE(bar->Value(), 3); // then every 10 ms
    release(235);
    const int v = bar->Value();
    // Four repeat intervals, enough for a timer left running to show.
    QTest::qWait(40);
    EXPECT_EQ(bar->Value(), v);
}

TEST(VerticalBarParent, ADisabledParentLeavesTheOwnEnabledState)
{
    QWidget parent;
    // The parent deletes the bar as its child when the test ends, so there is no delete here.
    auto* bar = new KelVerticalScroll(&parent);
    QSignalSpy notified(bar, &KelVerticalScroll::PropertyChanged);
    parent.setEnabled(false);
    // Enabled() is the bar's own setting; isEnabled() is Qt's effective state, which takes in the
    // parent.
    EXPECT_TRUE(bar->Enabled());
    EXPECT_FALSE(bar->isEnabled());
    EXPECT_EQ(notified.count(), 0);
    QVariantMap bag;
    bar->WriteProperties(bag);
    // If the parent's state leaked in, saving a bar on a disabled form would store the bar itself
    // as disabled.
    EXPECT_FALSE(bag.contains(QStringLiteral("Enabled")));
}
