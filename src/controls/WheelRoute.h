#pragma once
// The mouse wheel over a window's rows (or any box inside them that leaves
// the wheel alone) scrolls the window's scroll bar, as a turn over the bar
// itself does. One filter for every window with a scroll bar.

class QWidget;

// A vertical turn goes to `vertical`, a sideways one to `horizontal` (when
// given, else to `vertical`). A hidden or disabled bar leaves the wheel
// to the widgets around the area.
void RouteWheel(QWidget* area, QWidget* vertical, QWidget* horizontal = nullptr);
