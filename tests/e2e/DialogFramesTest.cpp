// The small dialogs' frames as a window manager reads them: a message box,
// the password prompt, the find window, the help window, the file dialog,
// Move Account and the print settings each declare a fixed frame (no
// resizing, no minimise or maximise
// button, least size equal to greatest), and the window manager offers no
// minimise, maximise or resize for them: fluxbox, which follows what a
// window declares, on the suite's display, and Openbox, which gives every
// dialog those buttons unless the window is typed as a menu, on a display
// of its own.

#include "EndToEndTest.h"
#include "Waits.h"
#include "XSession.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace {

// The Motif hints' bits: which parts are given, and the functions and
// decorations a fixed frame must leave out.
constexpr unsigned MotifFunctionsGiven = 1, MotifDecorationsGiven = 2;
constexpr unsigned MotifFunctionAll = 1, MotifResize = 2, MotifMinimize = 8, MotifMaximize = 16;
constexpr unsigned MotifDecorationAll = 1, MotifResizeHandle = 4, MotifMinimizeButton = 32, MotifMaximizeButton = 64;

QString XpropOn(const QString& display, const QStringList& arguments)
{
    return RunOnDisplay(display, QStringLiteral("xprop"), arguments);
}

// What is wrong with the frame the window declares: "" when it is a fixed
// dialog frame.
QString DeclaredFrameFaults(const QString& display, const QString& window)
{
    const QString properties = XpropOn(display, {QStringLiteral("-id"), window, QStringLiteral("_MOTIF_WM_HINTS"),
                                                 QStringLiteral("WM_NORMAL_HINTS"), QStringLiteral("_NET_WM_WINDOW_TYPE")});
    QStringList faults;
    const QRegularExpressionMatch motif =
        QRegularExpression(QStringLiteral("_MOTIF_WM_HINTS\\(_MOTIF_WM_HINTS\\) = (0x[0-9a-f]+), (0x[0-9a-f]+), "
                                          "(0x[0-9a-f]+)"))
            .match(properties);
    if (!motif.hasMatch()) {
        faults << QStringLiteral("no Motif hints");
    } else {
        const unsigned given = motif.captured(1).toUInt(nullptr, 16);
        const unsigned functions = motif.captured(2).toUInt(nullptr, 16);
        const unsigned decorations = motif.captured(3).toUInt(nullptr, 16);
        if (!(given & MotifFunctionsGiven)
            || (functions & (MotifFunctionAll | MotifResize | MotifMinimize | MotifMaximize)))
            faults << QStringLiteral("functions %1 allow resizing, minimising or maximising").arg(motif.captured(2));
        if (!(given & MotifDecorationsGiven)
            || (decorations & (MotifDecorationAll | MotifResizeHandle | MotifMinimizeButton | MotifMaximizeButton)))
            faults << QStringLiteral("decorations %1 ask for a resize handle or buttons").arg(motif.captured(3));
    }
    const QString least = QRegularExpression(QStringLiteral("minimum size: (\\d+ by \\d+)")).match(properties).captured(1);
    const QString greatest = QRegularExpression(QStringLiteral("maximum size: (\\d+ by \\d+)")).match(properties).captured(1);
    if (least.isEmpty() || least != greatest)
        faults << QStringLiteral("least size %1, greatest %2").arg(least, greatest);
    return faults.join(QStringLiteral("; "));
}

// What the window manager offers for the window that a fixed dialog must
// not have: "" for none.
QString OfferedActionFaults(const QString& display, const QString& window)
{
    const QString actions = XpropOn(display, {QStringLiteral("-id"), window, QStringLiteral("_NET_WM_ALLOWED_ACTIONS")});
    if (!actions.contains(QStringLiteral("_NET_WM_ACTION_CLOSE")))
        return QStringLiteral("no close offered: ") + actions.trimmed();
    QStringList faults;
    for (const char* action : {"MINIMIZE", "MAXIMIZE_HORZ", "MAXIMIZE_VERT", "RESIZE"}) {
        if (actions.contains(QStringLiteral("_NET_WM_ACTION_") + QString::fromLatin1(action) + QLatin1Char(',')) ||
            actions.trimmed().endsWith(QStringLiteral("_NET_WM_ACTION_") + QString::fromLatin1(action)))
            faults << QString::fromLatin1(action);
    }
    return faults.isEmpty() ? QString() : QStringLiteral("offered: ") + faults.join(QStringLiteral(", "));
}

class DialogFrames : public EndToEnd {
protected:
    // Opens each dialog from the main window, hands it to `check` (which
    // returns what is wrong, "" for nothing) and closes it again.
    void checkEachDialog(const std::function<QString(const QString& window)>& check)
    {
        Book book = StartingBook();
        book.Settings.AdminPassword = QStringLiteral("boss");
        writeBook(BookName, book);
        ASSERT_FALSE(startProgram(BookName).isEmpty());
        const struct {
            const char* keys;   // open it from the main window, with ...
            const char* typeIn; // ... then, once this window has the keyboard focus, ...
            const char* text;   // ... this typed, and ...
            const char* then;   // ... these keys after it
            const char* title;  // of the dialog
        } dialogs[] = {
            {"ctrl+o", "", "", "", "^Open Project\\.\\.\\.$"},
            {"alt+h c", "", "", "", "^Help Contents\\.\\.\\.$"},
            {"alt+s f", "", "", "", "^Password Required$"},
            // Move Account, behind the administrator password.
            {"alt+t m", "^Password Required$", "boss", "Return", "^Move Account to Account$"},
            {"ctrl+f", "", "", "", "^Find Entry\\.\\.\\.$"},
            // A date typed over the opening entry's, then Exit: the question
            // about the unsaved change.
            {"Tab Tab", "", "20/02/2026", "ctrl+q", "^Norvale$"},
        };
        for (const auto& dialog : dialogs) {
            SCOPED_TRACE(dialog.title);
            const QString title = QString::fromLatin1(dialog.title);
            ASSERT_FALSE(x.waitForActiveWindow(MainWindowTitle).isEmpty());
            x.key(QString::fromLatin1(dialog.keys));
            if (*dialog.text) {
                // Keys sent before the window that takes them is up go
                // elsewhere, or are dropped while it comes up.
                if (*dialog.typeIn) {
                    ASSERT_FALSE(x.waitForActiveWindow(QString::fromLatin1(dialog.typeIn)).isEmpty())
                        << "the window for the typing did not open";
                }
                x.type(QString::fromLatin1(dialog.text));
                x.key(QString::fromLatin1(dialog.then));
            }
            const QString window = x.waitForActiveWindow(title);
            ASSERT_FALSE(window.isEmpty()) << "the dialog did not open";
            QString faults;
            // The window manager settles what it offers once the window maps.
            EXPECT_TRUE(WaitUntil([&] { return (faults = check(window)).isEmpty(); }, 5000)) << qPrintable(faults);
            x.key(QStringLiteral("Escape"));
            ASSERT_TRUE(x.waitForNoWindow(title));
        }

        // The print settings, asked for by the trial balance.
        const QString trialBalance = QStringLiteral("^Trial Balance -");
        ASSERT_FALSE(x.waitForActiveWindow(MainWindowTitle).isEmpty());
        x.key(QStringLiteral("F4"));
        ASSERT_FALSE(x.waitForActiveWindow(trialBalance).isEmpty());
        ASSERT_TRUE(waitForBuild(trialBalance));
        ASSERT_TRUE(askToPrint(trialBalance));
        const QString window = x.waitForActiveWindow(PrintSetupTitle);
        ASSERT_FALSE(window.isEmpty());
        QString faults;
        EXPECT_TRUE(WaitUntil([&] { return (faults = check(window)).isEmpty(); }, 5000))
            << "the print settings: " << qPrintable(faults);
        x.key(QStringLiteral("Escape"));
        EXPECT_TRUE(x.waitForNoWindow(PrintSetupTitle));
    }
};

} // namespace

TEST_F(DialogFrames, EachDialogDeclaresAFixedFrameAndIsOfferedNoMoreThanClosing)
{
    const QString display = TestDisplay();
    checkEachDialog([&](const QString& window) {
        const QString declared = DeclaredFrameFaults(display, window);
        const QString offered = OfferedActionFaults(display, window);
        // A window typed as a menu loses its close button under fluxbox.
        const QString type = XpropOn(display, {QStringLiteral("-id"), window, QStringLiteral("_NET_WM_WINDOW_TYPE")});
        const QString typed =
            type.contains(QStringLiteral("= _NET_WM_WINDOW_TYPE_DIALOG")) ? QString() : QStringLiteral("typed ") + type;
        return QStringList{declared, offered, typed}.join(QStringLiteral(" ")).trimmed();
    });
}

TEST_F(DialogFrames, UnderOpenboxEachDialogIsOfferedNoMinimiseOrMaximise)
{
    if (QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty())
        GTEST_SKIP() << "Openbox is not installed";
    OpenboxDisplay openbox;
    ASSERT_TRUE(openbox.start()) << "Openbox did not come up";
    const QString display = openbox.display();
    programEnvironment.insert(QStringLiteral("DISPLAY"), display);
    x = Xdo(display);
    checkEachDialog([&](const QString& window) { return OfferedActionFaults(display, window); });
}
