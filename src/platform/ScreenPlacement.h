#pragma once
// Keeps every window of the program inside the available area of its screen
// when it first shows: a window that fits keeps its designed size (and its
// place, when that shows it whole); a larger one is made as large as the
// area allows, and its own scroll bars show the rest.

#include <QMargins>
#include <QRect>

class QApplication;
class QWidget;

// What a window manager's frame adds around a window before the real frame
// is known: a title bar above, a border and a handle below.
inline constexpr QMargins FrameAllowance{6, 32, 6, 10};

// The place and size (of the inner area) of a window at `inner` whose frame
// adds `frame`, moved and if need be shrunk so that the whole frame lies
// inside `available`. A window that already lies inside stays as it is.
QRect FitFrameInside(const QRect& inner, const QMargins& frame, const QRect& available);

// Fits a top-level window into its screen's available area as above,
// lowering a minimum size larger than the area allows. Before it shows, a
// window left to the window manager only takes the fitted size; a window the
// program placed, or one already shown, also moves inside.
void FitOnScreen(QWidget* window);

// Makes every top-level window of the application pass FitOnScreen as it
// first shows, and keeps it from then on at least at its minimum size.
void KeepWindowsOnScreen(QApplication& application);
