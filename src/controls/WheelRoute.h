#pragma once
// The mouse wheel: it scrolls, it never changes a value.
//
// Over a window's rows (or any box inside them) the wheel scrolls the
// window's scroll bar, as a turn over the bar itself does: one route for
// every window with a scroll bar. A value box (a drop-down, spin or line
// box, a slider, the date field) never takes the wheel, focused or not:
// one filter on the application hands every turn over a box on to the
// window around it, so a box added later is covered by being a box.

class QApplication;
class QWidget;

// A vertical turn goes to `vertical`, a sideways one to `horizontal` (when
// given, else to `vertical`). A hidden or disabled bar leaves the wheel
// to the widgets around the area.
void RouteWheel(QWidget* area, QWidget* vertical, QWidget* horizontal = nullptr);

// Whether the widget holds a value that a wheel turn could change: a
// drop-down, spin or line box, a slider (a scroll bar only scrolls) or the
// date field.
bool IsValueBox(const QWidget* widget);

// Keeps the wheel off every value box of the program: a turn over a box
// goes on to the widgets around it, and a turn no longer gives a box the
// focus. Lasts as long as the application; installing again changes nothing.
void KeepWheelOffValueBoxes(QApplication& app);
