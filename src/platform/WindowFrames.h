#pragma once
// The frames of the program's small dialogs (the password prompt, the help
// window, the message boxes, the file and print dialogs): fixed, with a
// title and a close button only, and wide enough that the title shows whole
// beside the buttons and icon a window manager puts in the title bar.

#include <Qt>

class QString;
class QWidget;

// A fixed dialog frame: title and close button, no minimise or maximise
// button, no context help.
Qt::WindowFlags FixedDialogFrame();

// Holds the window to a fixed dialog frame on an X display each time it is
// shown: the toolkit declares every dialog resizable to the window manager,
// whatever its size limits say, and Openbox ignores the buttons a window
// declares, giving every dialog minimise and maximise buttons unless it is
// typed as a menu. Elsewhere it does nothing.
void KeepFixedDialogFrame(QWidget* window);

// The least width of a window whose title bar shows `title` whole: the
// title in a bold title-bar font and room for the window manager's icon
// and up to four buttons.
int TitleFittingWidth(const QString& title);

// Widens a fixed-size window whose title would not fit, moving its
// controls right by half the growth so that they stay centred.
void WidenForTitle(QWidget* window);
