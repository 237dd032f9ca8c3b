// Every window opens whole inside the screen: each ledger, statement and
// calculator is opened from the main window as a user opens it, and its
// frame (the window manager's title bar and border too) must lie inside the
// display's work area, at the normal scale and at a scale of 1.5.

#include "EndToEndTest.h"
#include "Waits.h"

#include <QProcess>
#include <QRegularExpression>

namespace {

// The output of an X tool run on the test display.
QString RunOnDisplay(const QString& tool, const QStringList& arguments)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), TestDisplay());
    process.setProcessEnvironment(environment);
    process.start(tool, arguments);
    if (!process.waitForFinished(ExpectationMs))
        process.kill();
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

// The number xwininfo gives after `label` ("Width:", ...).
int Field(const QString& info, const QString& label)
{
    const QRegularExpression pattern(QRegularExpression::escape(label) + QStringLiteral("\\s*(-?\\d+)"));
    return pattern.match(info).captured(1).toInt();
}

QString ParentOf(const QString& window)
{
    const QString tree = RunOnDisplay(QStringLiteral("xwininfo"), {QStringLiteral("-tree"), QStringLiteral("-id"), window});
    return QRegularExpression(QStringLiteral("Parent window id: (0x[0-9a-f]+)")).match(tree).captured(1);
}

QString RootWindow()
{
    const QString info = RunOnDisplay(QStringLiteral("xwininfo"), {QStringLiteral("-root")});
    return QRegularExpression(QStringLiteral("Window id: (0x[0-9a-f]+)")).match(info).captured(1);
}

// The frame the window manager put around the window: its ancestor that is
// a child of the root window.
QRect FrameOf(const QString& window)
{
    const QString root = RootWindow();
    QString frame = QStringLiteral("0x%1").arg(window.toULongLong(), 0, 16);
    for (int depth = 0; depth < 8; ++depth) {
        const QString parent = ParentOf(frame);
        if (parent.isEmpty() || parent == root)
            break;
        frame = parent;
    }
    const QString info = RunOnDisplay(QStringLiteral("xwininfo"), {QStringLiteral("-id"), frame});
    return {Field(info, QStringLiteral("Absolute upper-left X:")), Field(info, QStringLiteral("Absolute upper-left Y:")),
            Field(info, QStringLiteral("Width:")), Field(info, QStringLiteral("Height:"))};
}

// The display's work area (the screen less the window manager's bars).
QRect WorkArea()
{
    const QString area = RunOnDisplay(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_WORKAREA")});
    const QRegularExpressionMatch numbers =
        QRegularExpression(QStringLiteral("= (\\d+), (\\d+), (\\d+), (\\d+)")).match(area);
    if (numbers.hasMatch())
        return {numbers.captured(1).toInt(), numbers.captured(2).toInt(), numbers.captured(3).toInt(),
                numbers.captured(4).toInt()};
    const QString root = RunOnDisplay(QStringLiteral("xwininfo"), {QStringLiteral("-root")});
    return {0, 0, Field(root, QStringLiteral("Width:")), Field(root, QStringLiteral("Height:"))};
}

QString Describe(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// How each window is opened from the main window: keys, or the Tools menu's
// item at a place (the File menu opens under a click, the arrows walk on).
struct Opener {
    const char* title;
    const char* keys;
    int toolsItem = -1;
};

const Opener Openers[] = {
    {"^General Journal\\.\\.\\.$", "F1"},
    {"^T-Accounts Ledger\\.\\.\\.$", "F2"},
    {"^Running Balance Ledger\\.\\.\\.$", "F3"},
    {"^Trial Balance -$", "F4"},
    {"^Income Statement\\.\\.\\.$", "F5"},
    {"^Comparative Statement\\.\\.\\.$", "F6"},
    {"^Balance Sheet\\.\\.\\.$", "F7"},
    {"^Norvale V7\\.5$", "", 0},
    {"^Payroll Calculator\\.\\.\\.$", "", 1},
    {"^Depreciation Calculator\\.\\.\\.$", "", 2},
    // The chart editor and the book settings, the tallest windows at a
    // scale of 1.5.
    {"^Account Settings\\.\\.\\.$", "alt+s a"},
    {"^Account File Setting\\.\\.\\.$", "alt+s f"},
};

class WindowsOnScreen : public EndToEnd {
protected:
    // Opens every window in turn and checks its frame; back on the main
    // window (activated again) after each.
    void openEachInsideTheScreen()
    {
        const QString main = startOnStartingBook();
        ASSERT_FALSE(main.isEmpty());
        const QRect area = WorkArea();
        ASSERT_FALSE(area.isEmpty());
        const QRect mainFrame = FrameOf(main);
        EXPECT_TRUE(area.contains(mainFrame)) << "main window: " << qPrintable(Describe(mainFrame));
        for (const Opener& opener : Openers) {
            if (opener.toolsItem < 0) {
                x.key(QString::fromLatin1(opener.keys));
            } else {
                ASSERT_TRUE(ClickMenuTitle(x, main, 0)) << "no File menu shows";
                QString keys = QStringLiteral("Right Right Right Right");
                for (int i = 0; i < opener.toolsItem; ++i)
                    keys += QStringLiteral(" Down");
                x.key(keys + QStringLiteral(" Return"));
            }
            const QString window = x.waitForActiveWindow(QString::fromLatin1(opener.title));
            ASSERT_FALSE(window.isEmpty()) << opener.title << " did not open";
            QRect frame;
            // The window manager places the frame after the window maps.
            EXPECT_TRUE(WaitUntil(
                [&] {
                    frame = FrameOf(window);
                    return area.contains(frame);
                },
                10000))
                << opener.title << ": frame " << qPrintable(Describe(frame)) << " outside the work area "
                << qPrintable(Describe(area));
            RunOnDisplay(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), QStringLiteral("--sync"), main});
            ASSERT_FALSE(x.waitForActiveWindow(MainWindowTitle).isEmpty());
        }
    }
};

} // namespace

TEST_F(WindowsOnScreen, EveryWindowOpensInsideTheScreen)
{
    openEachInsideTheScreen();
}

TEST_F(WindowsOnScreen, EveryWindowOpensInsideTheScreenAtAScaleOfOneAndAHalf)
{
    programEnvironment.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("1.5"));
    openEachInsideTheScreen();
}
