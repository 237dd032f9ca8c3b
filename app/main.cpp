#include "FirstPaintExit.h"
#include "FocusLog.h"
#include "controls/ButtonKeys.h"
#include "controls/WheelRoute.h"
#include "shell/EmailDraft.h"
#include "shell/GuardedApplication.h"
#include "shell/OpenWindows.h"
#include "files/CheckedSaveFile.h"
#include "journal/StartupValues.h"
#include "core/Tmain.h"
#include "journal/TAcount.h"
#include "platform/DrawingThreads.h"
#include "platform/FocusLinks.h"
#include "platform/ScreenPlacement.h"
#include "platform/SharedPaletteStyle.h"
#include "platform/XlibRoundTrip.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // A file-size limit fails the save that meets it, which says so and
    // keeps the old file; it does not end the program with the book unsaved.
    LetOversizedWritesFail();
    // Memory that runs out in any event's handler is reported, not fatal.
    GuardedApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("NV"));
    // No drawing waits on a thread being started: the toolkit's drawing
    // threads are started now and kept.
    KeepDrawingThreadsStarted();
    // Windows of equal colours share the style's drawings.
    ShareStylePalettes();
    // Every window opens whole inside the screen's available area.
    KeepWindowsOnScreen(app);
    // Closing a window lets the X client library forget what it sent for it.
    RoundTripWhenWindowsClose(app);
    // A window shown again for each use is not linked to the focus once more each time.
    KeepOneFocusLink(app);
    // Return presses the focused button, and a window's main button from its boxes.
    AnswerReturnOnButtons(app);
    // The wheel scrolls the window under it and never turns a value box.
    KeepWheelOffValueBoxes(app);
    // The drafts handed to the mail program by copies that have ended go;
    // each running copy holds its own by a lock, so other copies may run.
    RemoveOldEmailDrafts();
    // For the end-to-end tests: where the focus goes, when asked.
    LogFocusWhenAsked(app);

    // The main window is the start-up window: it builds the book, opens the
    // account file named on the command line and ends the program when closed.
    TAcount window(ProgramSession(), CommandLinePath(QApplication::arguments()));
    ExitAfterFirstPaintWhenAsked(window);
    window.show();
    const int exitCode = QApplication::exec();
    // The other windows go before the application object, as the main one does.
    DestroyAllWindows();
    return exitCode;
}
