// The mouse wheel on the drawn scroll bars and over the rows they scroll.
#include "controls/KelVerticalScroll.h"
#include "controls/RealhScroll.h"
#include "controls/WheelRoute.h"

#include "support/TestSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace {

// One wheel turn of `delta` eighths of a degree (120 a notch) over `target`.
void turn(QWidget* target, int delta, bool sideways = false)
{
    // Both deltas are angles; the pixel delta stays null, as with an ordinary notched wheel. With
    // NoScrollPhase, Qt offers a turn that a widget ignores to its parent, which the routing tests
    // depend on. A negative delta scrolls down and raises the value.
    const QPointF at(5, 5);
    const QPoint angle = sideways ? QPoint(delta, 0) : QPoint(0, delta);
    QWheelEvent wheel(at, target->mapToGlobal(at), QPoint(), angle, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                      false);
    // Marks the event as coming from the window system, which a plain sendEvent() would not do.
    qt_sendSpontaneousEvent(target, &wheel);
}

} // namespace

TEST(DrawnBarWheel, ANotchMovesTheValueByTheWheelLinesUpToAPage)
{
    // Read from Qt, since the desktop setting decides it; the expected values follow whatever it
    // is.
    const int lines = QApplication::wheelScrollLines();
    struct Case {
        const char* name;
        int small, large, start, delta, expected;
    };
    // One notch is worth lines times the small change, but at most the large change. With three
    // lines, a small change of 10 asks for 30, is held to the page of 15, and takes 10 to 25. Two
    // notches at a small change of 1 take 10 to 16. The last two rows stop at the ends of the
    // range, 0 and 100.
    const Case cases[] = {
        {"down one notch", 1, 50, 10, -120, 10 + lines},
        {"up one notch", 1, 50, 10, 120, 10 - lines},
        {"two notches", 1, 50, 10, -240, 10 + 2 * lines},
        {"capped at a page", 10, 15, 10, -120, 25},
        {"a page of one", 5, 1, 10, -120, 11},
        {"half a notch waits", 1, 50, 10, -60, 10},
        {"not below ValueMin", 1, 50, 1, 120, 0},
        {"not above ValueMax", 1, 50, 99, -240, 100},
    };
    for (const Case& c : cases) {
        // New bars for each case, so the half notch left waiting by one case can't add to the
        // next.
        KelVerticalScroll vertical;
        RealhScroll horizontal;
        for (DrawnScrollBar* bar : {static_cast<DrawnScrollBar*>(&vertical), static_cast<DrawnScrollBar*>(&horizontal)}) {
            bar->resize(bar == &vertical ? QSize(17, 240) : QSize(300, 17));
            bar->setValueSmallChange(c.small);
            bar->setValueLargeChange(c.large);
            bar->setValue(c.start);
            // Created after setValue(), so the setup is not counted. Two notches arriving in one
            // event still make a single Change, and a turn that moves nothing makes none.
            QSignalSpy change(bar, &DrawnScrollBar::Change);
            turn(bar, c.delta, bar == &horizontal);
            EXPECT_EQ(bar->Value(), c.expected) << c.name << (bar == &vertical ? " (vertical)" : " (horizontal)");
            EXPECT_EQ(change.count(), c.expected == c.start ? 0 : 1) << c.name;
        }
    }
}

TEST(DrawnBarWheel, HalfNotchesAddUp)
{
    // The bar keeps the unused -60 between events; the second one completes -120, a whole notch.
    KelVerticalScroll bar;
    bar.resize(17, 240);
    turn(&bar, -60);
    EXPECT_EQ(bar.Value(), 0);
    turn(&bar, -60);
    EXPECT_EQ(bar.Value(), QApplication::wheelScrollLines());
}

TEST(DrawnBarWheel, AHorizontalBarTakesTheVerticalTurnOnlyWithoutASidewaysOne)
{
    RealhScroll bar;
    bar.resize(300, 17);
    bar.setValueSmallChange(1);
    // The turn has only a vertical part, (0, -120), yet it moves the horizontal bar.
    turn(&bar, -120);
    EXPECT_EQ(bar.Value(), QApplication::wheelScrollLines());
}

TEST(DrawnBarWheel, AnEmptyOrInvertedRangeDoesNotMove)
{
    RealhScroll bar; // its host sets a negative ValueMax when the table fits
    bar.resize(300, 17);
    // The range now runs from 0 down to -40. Neither direction may pull the value to the negative
    // end or announce a change.
    bar.setValueMax(-40);
    QSignalSpy change(&bar, &DrawnScrollBar::Change);
    turn(&bar, 120, true);
    turn(&bar, -120, true);
    EXPECT_EQ(bar.Value(), 0);
    EXPECT_EQ(change.count(), 0);
}

TEST(RouteWheel, TheRowsAndTheBoxesInThemScrollTheBar)
{
    QWidget area;
    auto* box = new QLineEdit(&area);
    auto* vertical = new KelVerticalScroll(&area);
    auto* horizontal = new RealhScroll(&area);
    auto* plain = new QScrollBar(Qt::Vertical, &area);
    vertical->resize(17, 240);
    horizontal->resize(300, 17);
    // The two bars split the turns by direction: vertical ones go to the first, sideways ones to
    // the second. The third bar, plain, is not passed and has to stay at 0 to the end.
    RouteWheel(&area, vertical, horizontal);
    area.show();
    const int lines = QApplication::wheelScrollLines();

    turn(&area, -120);
    EXPECT_EQ(vertical->Value(), lines);
    turn(box, -120); // a line box leaves the wheel to its window
    EXPECT_EQ(vertical->Value(), 2 * lines);
    turn(box, -120, true);
    EXPECT_EQ(horizontal->Value(), lines);
    EXPECT_EQ(vertical->Value(), 2 * lines);

    vertical->hide(); // nothing to scroll: the wheel is left alone
    turn(&area, -120);
    EXPECT_EQ(vertical->Value(), 2 * lines);

    QWidget other;
    auto* rows = new QWidget(&other);
    auto* qtBar = new QScrollBar(Qt::Vertical, &other);
    qtBar->setRange(0, 100);
    // Here there is a single bar and no horizontal one. The check below asks only that it moved,
    // since Qt's own bar decides its step.
    RouteWheel(&other, qtBar);
    other.show();
    turn(rows, -120);
    EXPECT_GT(qtBar->value(), 0); // Qt's own bars take the same route
    EXPECT_EQ(plain->value(), 0);
}

TEST(ValueBoxWheel, ABoxLeavesEveryTurnToTheWindowAroundIt)
{
    // Called once on the application, before any box exists; the boxes below are not registered
    // one by one.
    KeepWheelOffValueBoxes(*qApp); // as the program's start does
    QWidget area;
    area.resize(400, 300);
    auto* vertical = new KelVerticalScroll(&area);
    vertical->setGeometry(380, 0, 17, 240);
    // Ten turns down follow, 30 steps at three lines a notch. The wide range keeps its end from
    // swallowing a step.
    vertical->setValueMax(1000);
    auto* choice = new QComboBox(&area);
    choice->addItems({QStringLiteral("Cash"), QStringLiteral("Rent"), QStringLiteral("Wages")});
    auto* typed = new QComboBox(&area);
    typed->setEditable(true);
    typed->addItems({QStringLiteral("Cash"), QStringLiteral("Rent")});
    typed->move(0, 40);
    auto* spin = new QSpinBox(&area);
    spin->move(0, 80);
    spin->setValue(5);
    auto* slider = new QSlider(Qt::Horizontal, &area);
    slider->move(0, 120);
    slider->setValue(5);
    auto* line = new QLineEdit(QStringLiteral("500"), &area);
    line->move(0, 160);
    auto* other = new QLineEdit(&area);
    other->move(0, 200);
    RouteWheel(&area, vertical);
    area.show();
    // Focus is part of the check, and setFocus() takes hold only in the active window.
    QApplication::setActiveWindow(&area);
    const int lines = QApplication::wheelScrollLines();

    int expected = 0;
    // Each box gets one turn while another box has the focus and one while it has it itself. Its
    // value must survive both, and the vertical bar must advance each time, so expected grows over
    // the whole loop.
    for (QWidget* box : {static_cast<QWidget*>(choice), static_cast<QWidget*>(typed), static_cast<QWidget*>(spin),
                         static_cast<QWidget*>(slider), static_cast<QWidget*>(line)}) {
        for (const bool focused : {false, true}) {
            SCOPED_TRACE(std::string(box->metaObject()->className()) + (focused ? " focused" : ""));
            (focused ? box : other)->setFocus();
            // The pointer is over the box's own line box where it has one.
            QWidget* under = box->childAt(box->rect().center());
            // An editable drop-down and a spin box contain a line box, which is what lies under a
            // real pointer. The turn starts there and has to get past the outer box as well.
            turn(under ? under : box, -120);
            expected += lines;
            EXPECT_EQ(vertical->Value(), expected) << "the window did not scroll";
            EXPECT_EQ(choice->currentIndex(), 0);
            EXPECT_EQ(typed->currentText(), QStringLiteral("Cash"));
            EXPECT_EQ(spin->value(), 5);
            EXPECT_EQ(slider->value(), 5);
            EXPECT_EQ(line->text(), QStringLiteral("500"));
            // Nor does a turn take the focus.
            EXPECT_EQ(QApplication::focusWidget() == other, !focused);
        }
    }

    // The keys still step a drop-down, and a scroll bar still takes the wheel.
    choice->setFocus();
    QTest::keyClick(choice, Qt::Key_Down);
    EXPECT_EQ(choice->currentIndex(), 1);
    turn(vertical, 120);
    // One notch back up from the total of the loop: from 30 to 27 at three lines.
    EXPECT_EQ(vertical->Value(), expected - lines);
    auto* plain = new QScrollBar(Qt::Vertical, &area);
    plain->setRange(0, 100);
    plain->show();
    turn(plain, -120);
    EXPECT_GT(plain->value(), 0);

    // A scrolled area of boxes scrolls under a turn over one of them.
    QScrollArea scrolled;
    scrolled.resize(200, 100);
    // Has no parent here because setWidget() below hands it to the scroll area. At 1000 high in a
    // 100 high area it leaves plenty to scroll.
    auto* page = new QWidget;
    page->resize(180, 1000);
    auto* inside = new QComboBox(page);
    inside->addItems({QStringLiteral("Cash"), QStringLiteral("Rent")});
    inside->move(0, 10);
    scrolled.setWidget(page);
    scrolled.show();
    // RouteWheel is not called for this area: the drop-down lets the turn pass and the scroll
    // area's own wheel handling moves the bar.
    turn(inside, -120);
    EXPECT_GT(scrolled.verticalScrollBar()->value(), 0);
    EXPECT_EQ(inside->currentIndex(), 0);
}
