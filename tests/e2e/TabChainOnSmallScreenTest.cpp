// On a small screen at a scale of 1.5 (1024x768 pixels, 682x512 of the
// program's own) the wide windows lay out for the room they are given: each
// is opened by keys, its Tab chain walked by keys all the way round, and
// every control the focus reaches must lie whole inside its window, with the
// window as large as the screen shows it. The program says where its focus
// is through its focus log (NV_FOCUS_LOG); the window's size on the screen
// comes from the X server.

#include "EndToEndTest.h"
#include "Waits.h"
#include "XSession.h"

#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>

#include <cmath>
#include <set>

namespace {

constexpr double Scale = 1.5;
const QString SmallScreen = QStringLiteral("1024x768x24");
// More than any window's Tab chain: a chain that does not come round by
// then traps the focus.
constexpr int MostTabStops = 150;

// One line of the program's focus log.
struct FocusAt {
    QString what;    // tab, focus or size
    QString window;  // X window id
    QSize windowSize;
    QString control; // class and object name
    QRect whole;     // in the window
    QRect shown;     // the part its parents show
    QString id;
};

QRect PlaceOf(const QString& text)
{
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("^(-?\\d+),(-?\\d+),(\\d+)x(\\d+)$")).match(text);
    return {m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(), m.captured(4).toInt()};
}

std::vector<FocusAt> ReadFocusLog(const QString& path)
{
    std::vector<FocusAt> lines;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return lines;
    for (const QByteArray& raw : file.readAll().split('\n')) {
        const QStringList f = QString::fromUtf8(raw).split(QLatin1Char('\t'));
        if (f.size() != 8)
            continue;
        const QRect size = PlaceOf(QStringLiteral("0,0,") + f[2]);
        lines.push_back({f[0], f[1], size.size(), f[3] + QLatin1Char('.') + f[4], PlaceOf(f[5]), PlaceOf(f[6]), f[7]});
    }
    return lines;
}

// "Class.name at x,y wxh in the window's wxh".
QString Describe(const FocusAt& at)
{
    return QStringLiteral("%1 at %2,%3 %4x%5 in %6x%7")
        .arg(at.control)
        .arg(at.whole.x())
        .arg(at.whole.y())
        .arg(at.whole.width())
        .arg(at.whole.height())
        .arg(at.windowSize.width())
        .arg(at.windowSize.height());
}

// The window's place on the screen in the screen's pixels.
QRect ScreenPlace(const QString& display, const QString& window)
{
    const QString info = RunOnDisplay(display, QStringLiteral("xwininfo"), {QStringLiteral("-id"), window});
    const auto field = [&](const char* label) {
        return QRegularExpression(QRegularExpression::escape(QString::fromLatin1(label)) + QStringLiteral("\\s*(-?\\d+)"))
            .match(info)
            .captured(1)
            .toInt();
    };
    return {field("Absolute upper-left X:"), field("Absolute upper-left Y:"), field("Width:"), field("Height:")};
}

// The window's size in the program's pixels is the size the screen shows.
bool SizeAsShown(const QSize& logical, const QRect& onScreen)
{
    return std::abs(std::lround(logical.width() * Scale) - onScreen.width()) <= 1
        && std::abs(std::lround(logical.height() * Scale) - onScreen.height()) <= 1;
}

struct WideWindow {
    const char* keys;  // from the main window
    const char* title; // of the window they open
    const char* close; // keys that close it
};

const WideWindow WideWindows[] = {
    {"F3", "^Running Balance Ledger\\.\\.\\.$", "alt+F4"},
    {"F1", "^General Journal\\.\\.\\.$", "alt+F4"},
    {"alt+t u", "^Unbalanced Entries\\.\\.\\.$", "alt+F4"},
    {"ctrl+j", "^Reconciled General Journal\\.\\.\\.$", "alt+F4"},
    {"ctrl+r", "^Reconciled Running Balance Ledger\\.\\.\\.$", "alt+F4"},
    {"alt+t p", "^Payroll Calculator\\.\\.\\.$", "Escape"},
    {"alt+s a", "^Account Settings\\.\\.\\.$", "Escape"},
};

class TabChainOnSmallScreen : public EndToEnd {
protected:
    // The log's lines once it holds more than `count` lines of `what` (and
    // the last of them), none when it did not come in time.
    std::optional<FocusAt> waitForLine(const QString& what, std::size_t count)
    {
        std::optional<FocusAt> last;
        WaitUntil([&] {
            std::size_t seen = 0;
            for (const FocusAt& line : ReadFocusLog(logPath))
                if (line.what == what && ++seen > count)
                    last = line;
            return last.has_value();
        });
        return last;
    }

    std::size_t linesOf(const QString& what) const
    {
        std::size_t seen = 0;
        for (const FocusAt& line : ReadFocusLog(logPath))
            seen += line.what == what ? 1 : 0;
        return seen;
    }

    // Waits until the last line of the log has the focus in the window at
    // the size the screen shows it; returns that line.
    std::optional<FocusAt> waitForSettled(const QString& display, const QString& window)
    {
        std::optional<FocusAt> settled;
        WaitUntil([&] {
            const std::vector<FocusAt> lines = ReadFocusLog(logPath);
            if (lines.empty() || lines.back().window != window
                || !SizeAsShown(lines.back().windowSize, ScreenPlace(display, window)))
                return false;
            settled = lines.back();
            return true;
        });
        return settled;
    }

    // Walks the window's Tab chain round once; every control the focus
    // reaches must lie whole inside the window. Returns the controls, each
    // once.
    std::set<QString> walkTabChain(const QString& display, const QString& window)
    {
        std::set<QString> reached;
        QStringList walked;
        const std::optional<FocusAt> start = waitForSettled(display, window);
        EXPECT_TRUE(start) << "the focus log never showed the window with the focus at its size on the screen";
        if (!start)
            return reached;
        const QRect screen(0, 0, 1024, 768);
        const QRect onScreen = ScreenPlace(display, window);
        EXPECT_TRUE(screen.contains(onScreen)) << "the window lies outside the screen";
        for (int tab = 1; tab <= MostTabStops; ++tab) {
            const std::size_t before = linesOf(QStringLiteral("tab"));
            x.key(QStringLiteral("Tab"));
            const std::optional<FocusAt> at = waitForLine(QStringLiteral("tab"), before);
            if (!at) {
                ADD_FAILURE() << "no focus after Tab " << tab;
                return reached;
            }
            EXPECT_EQ(at->window, window) << "Tab " << tab << " left the window for " << qPrintable(Describe(*at));
            EXPECT_TRUE(SizeAsShown(at->windowSize, ScreenPlace(display, window)))
                << "the program's window is " << at->windowSize.width() << "x" << at->windowSize.height();
            const QRect inside(QPoint(0, 0), at->windowSize);
            EXPECT_TRUE(inside.contains(at->whole) && at->shown == at->whole)
                << "Tab " << tab << " reached " << qPrintable(Describe(*at)) << ", shown "
                << at->shown.width() << "x" << at->shown.height() << " of it";
            // A surface that scrolls its boxes into view is no stop of its
            // own: there the focus would show nowhere.
            EXPECT_FALSE(at->control.startsWith(QStringLiteral("QScrollArea.")))
                << "Tab " << tab << " reached the scrolling surface " << qPrintable(Describe(*at));
            reached.insert(at->id);
            walked << Describe(*at);
            if (at->id == start->id)
                return reached;
        }
        ADD_FAILURE() << "the Tab chain did not come round in " << MostTabStops << " Tabs: "
                      << qPrintable(walked.join(QStringLiteral("; ")));
        return reached;
    }

    QString logPath;
};

} // namespace

TEST_F(TabChainOnSmallScreen, EveryControlTabReachesInTheWideWindowsLiesInsideThem)
{
    if (QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty())
        GTEST_SKIP() << "Openbox is not installed";
    OpenboxDisplay small(SmallScreen);
    ASSERT_TRUE(small.start()) << "Openbox did not come up";
    const QString display = small.display();
    logPath = pathOf(QStringLiteral("focus.log"));
    programEnvironment.insert(QStringLiteral("DISPLAY"), display);
    programEnvironment.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("1.5"));
    programEnvironment.insert(QStringLiteral("NV_FOCUS_LOG"), logPath);
    x = Xdo(display);
    ASSERT_FALSE(startOnStartingBook().isEmpty());

    for (const WideWindow& wide : WideWindows) {
        SCOPED_TRACE(wide.keys);
        const QString title = QString::fromLatin1(wide.title);
        x.key(QString::fromLatin1(wide.keys));
        const QString window = x.waitForActiveWindow(title);
        ASSERT_FALSE(window.isEmpty()) << "the keys opened no window";
        ASSERT_TRUE(waitForBuild(title));
        // The walk went through the window's boxes, not one box alone.
        EXPECT_GE(walkTabChain(display, window).size(), 2u);
        x.key(QString::fromLatin1(wide.close));
        ASSERT_TRUE(x.waitForNoWindow(title)) << "the window did not close";
        ASSERT_FALSE(x.waitForActiveWindow(MainWindowTitle).isEmpty());
    }
}
