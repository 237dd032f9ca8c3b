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

// The frame to keep inside the screen, from the frame `known` in the
// toolkit's scaled pixels. At a scale that is not whole the toolkit rounds
// the window manager's frame badly (a 5-pixel handle below a window showed
// as 1 scaled pixel at 1.5, and the screen's own size rounds up), so there
// each side takes at least the allowance.
QMargins FrameWithScaleRounding(const QMargins& known, double devicePixelRatio);

// Fits a top-level window into its screen's available area as above,
// lowering a minimum size larger than the area allows. Before it shows, a
// window left to the window manager only takes the fitted size; a window the
// program placed, or one already shown, also moves inside.
void FitOnScreen(QWidget* window);

// Makes every top-level window of the application pass FitOnScreen as it
// first shows, and keeps it from then on at least at its minimum size.
void KeepWindowsOnScreen(QApplication& application);
