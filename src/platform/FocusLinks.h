#pragma once
// The toolkit links the focused window's focusObjectChanged signal to the
// application, which follows the object holding the keyboard focus for the
// input method, each time a window becomes the focused one, and unlinks the
// window focus leaves. A window that is hidden and shown again for its next
// use (the file dialog, kept between uses) is linked anew each time it is
// shown modally, while its old link stays: one more link, kept for good and
// called on every focus change, per use. Tidying leaves no window more than
// the one link the focused window has.

class QGuiApplication;
class QWindow;

// The links from the window's focusObjectChanged signal to the application.
int FocusLinkCount(const QWindow& window);

// Drops the surplus links of every window: the focused window keeps one,
// the others none.
void TidyFocusLinks();

// Tidies the links once every change of the focused window has been handled.
void KeepOneFocusLink(QGuiApplication& application);
