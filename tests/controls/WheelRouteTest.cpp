// The mouse wheel on the drawn scroll bars and over the rows they scroll.
#include "controls/KelVerticalScroll.h"
#include "controls/RealhScroll.h"
#include "controls/WheelRoute.h"

#include "support/TestSupport.h"

#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace {

// One wheel turn of `delta` eighths of a degree (120 a notch) over `target`.
void turn(QWidget* target, int delta, bool sideways = false)
{
    const QPointF at(5, 5);
    const QPoint angle = sideways ? QPoint(delta, 0) : QPoint(0, delta);
    QWheelEvent wheel(at, target->mapToGlobal(at), QPoint(), angle, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                      false);
    qt_sendSpontaneousEvent(target, &wheel);
}

} // namespace

TEST(DrawnBarWheel, ANotchMovesTheValueByTheWheelLinesUpToAPage)
{
    const int lines = QApplication::wheelScrollLines();
    struct Case {
        const char* name;
        int small, large, start, delta, expected;
    };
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
        KelVerticalScroll vertical;
        RealhScroll horizontal;
        for (DrawnScrollBar* bar : {static_cast<DrawnScrollBar*>(&vertical), static_cast<DrawnScrollBar*>(&horizontal)}) {
            bar->resize(bar == &vertical ? QSize(17, 240) : QSize(300, 17));
            bar->setValueSmallChange(c.small);
            bar->setValueLargeChange(c.large);
            bar->setValue(c.start);
            QSignalSpy change(bar, &DrawnScrollBar::Change);
            turn(bar, c.delta, bar == &horizontal);
            EXPECT_EQ(bar->Value(), c.expected) << c.name << (bar == &vertical ? " (vertical)" : " (horizontal)");
            EXPECT_EQ(change.count(), c.expected == c.start ? 0 : 1) << c.name;
        }
    }
}

TEST(DrawnBarWheel, HalfNotchesAddUp)
{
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
    turn(&bar, -120);
    EXPECT_EQ(bar.Value(), QApplication::wheelScrollLines());
}

TEST(DrawnBarWheel, AnEmptyOrInvertedRangeDoesNotMove)
{
    RealhScroll bar; // its host sets a negative ValueMax when the table fits
    bar.resize(300, 17);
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
    RouteWheel(&other, qtBar);
    other.show();
    turn(rows, -120);
    EXPECT_GT(qtBar->value(), 0); // Qt's own bars take the same route
    EXPECT_EQ(plain->value(), 0);
}
