// The live heap a window leaves behind once closed: each window the main
// window opens (the ledgers, the statements, the calculators, and the file
// dialog of Open and of Save As, answered with Escape, closed by its close
// box, or used (a name typed, a type picked, Tab through the lists) before
// Escape, while it lists a folder of 1,000 files and 200 subfolders) opened and
// closed 100 times on a generated book of 2,000 lines, after a few cycles
// that fill the program's lasting caches. Reports the growth of the live
// heap per cycle: bytesPerCycle is what the windows keep, counted with the
// toolkit's picture cache off; withStyleCache counts that cache too, where
// the style keeps its drawings under the colours they were drawn in (small
// drawings stay there for good: they cost nothing against its limit). A
// window that takes everything it made along when it closes grows both by
// nothing. Run it on an X display (QT_QPA_PLATFORM=xcb) to count what
// the window system's link keeps: the offscreen platform keeps pictures of
// its own for every window. The C library's per-thread cache of freed
// blocks, which its count takes for live, is turned off: the program
// starts itself again without it.

#include "BookGenerator.h"
#include "WindowBench.h"

#include "core/BookSession.h"
#include "journal/MainActions.h"
#include "journal/TAcount.h"
#include "journal/WindowOpeners.h"
#include "platform/Messages.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QPixmapCache>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>


namespace {

constexpr int Cycles = 100;
constexpr int WarmUpCycles = 5;

double LiveHeapBytes()
{
    return double(mallinfo2().uordblks);
}

// Runs the events that closing and destroying left, as the event loop would.
void SettleEvents()
{
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

// Opens the window by the main window's opener, then closes every window
// it brought up, as the user's close box does.
void Cycle(void (*open)(TAcount&))
{
    const QWidgetList before = QApplication::topLevelWidgets();
    open(BenchMainWindow());
    SettleEvents();
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && !before.contains(window))
            window->close();
    SettleEvents();
}

// The growth of the live heap per cycle over Cycles cycles, after the
// warm-up ones.
double GrowthPerCycle(void (*open)(TAcount&))
{
    for (int i = 0; i < WarmUpCycles; ++i)
        Cycle(open);
    malloc_trim(0);
    const double start = LiveHeapBytes();
    for (int i = 0; i < Cycles; ++i)
        Cycle(open);
    return (LiveHeapBytes() - start) / Cycles;
}

// The folder the file dialog lists: as many files of the listed types
// and others, and subfolders, as a user's documents folder holds.
void ListManyFiles()
{
    static QTemporaryDir folder;
    static bool filled = false;
    if (!filled) {
        const QDir dir(folder.path());
        const char* extensions[] = {"acc", "csv", "txt", "xls", "pdf"};
        for (int i = 0; i < 1000; ++i)
            QFile(dir.filePath(QStringLiteral("file%1.%2").arg(i).arg(QLatin1String(extensions[i % 5]))))
                .open(QIODevice::WriteOnly);
        for (int i = 0; i < 200; ++i)
            dir.mkdir(QStringLiteral("folder%1").arg(i));
        filled = true;
    }
    QDir::setCurrent(folder.path());
}

// How a cycle ends the file dialog: at once with Escape or the frame's
// close box, or after using it (a name typed, the next file type picked
// with the keys, Tab through the lists) and then Escape.
enum class DialogEnd { Escape, CloseBox, UsedThenEscape };

// The key goes to the dialog's focused box, whether or not the window
// system has made the dialog the active window yet.
void SendKey(QWidget* dialog, int key, const QString& text = QString())
{
    QWidget* focus = dialog->focusWidget() ? dialog->focusWidget() : dialog;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(focus, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(focus, &release);
    QCoreApplication::processEvents();
}

void UseFileDialog(QWidget* dialog)
{
    for (const QChar c : QStringLiteral("name"))
        SendKey(dialog, Qt::Key_A + (c.unicode() - 'a'), QString(c));
    for (int key : {Qt::Key_Tab, Qt::Key_Down, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Down, Qt::Key_Tab})
        SendKey(dialog, key);
}

// Runs the main window's command with a real modal loop, and ends the file
// dialog it shows as the user would.
void AnswerFileDialog(MainAction command, DialogEnd end)
{
    ListManyFiles();
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, end] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog || !dialog->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        if (end == DialogEnd::CloseBox) {
            dialog->close();
            return;
        }
        if (end == DialogEnd::UsedThenEscape)
            UseFileDialog(dialog);
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(dialog, &escape);
    });
    poll->start(0);
    MessageSeam::setTestMode(false);
    BenchMainWindow().action(command)->trigger();
    MessageSeam::setTestMode(true);
}

void OpenDialogEscape(TAcount&) { AnswerFileDialog(MainAction::Open, DialogEnd::Escape); }
void OpenDialogCloseBox(TAcount&) { AnswerFileDialog(MainAction::Open, DialogEnd::CloseBox); }
void OpenDialogUsed(TAcount&) { AnswerFileDialog(MainAction::Open, DialogEnd::UsedThenEscape); }
void SaveAsDialogEscape(TAcount&) { AnswerFileDialog(MainAction::SaveAs, DialogEnd::Escape); }
void SaveAsDialogCloseBox(TAcount&) { AnswerFileDialog(MainAction::SaveAs, DialogEnd::CloseBox); }
void SaveAsDialogUsed(TAcount&) { AnswerFileDialog(MainAction::SaveAs, DialogEnd::UsedThenEscape); }

void BM_WindowCycles(benchmark::State& state, void (*open)(TAcount&))
{
    static bool placed = false;
    if (!placed) {
        BenchBook(BenchMainWindow().session()) = CachedBook(2000, 60);
        placed = true;
    }
    const int cacheLimit = QPixmapCache::cacheLimit();
    double withStyleCache = 0;
    double kept = 0;
    for (auto _ : state) {
        withStyleCache = GrowthPerCycle(open);
        QPixmapCache::setCacheLimit(0);
        kept = GrowthPerCycle(open);
        QPixmapCache::setCacheLimit(cacheLimit);
    }
    state.counters["bytesPerCycle"] = kept;
    state.counters["withStyleCache"] = withStyleCache;
}

// Each window once, its growth per cycle measured in one iteration.
#define NV_WINDOW_CYCLES(name, open) \
    BENCHMARK_CAPTURE(BM_WindowCycles, name, open)->Iterations(1)->Unit(benchmark::kMillisecond)
NV_WINDOW_CYCLES(GeneralJournal, OpenJournalEntries);
NV_WINDOW_CYCLES(TAccountLedger, OpenTAccountLedger);
NV_WINDOW_CYCLES(RunningBalance, OpenRunningBalanceLedger);
NV_WINDOW_CYCLES(TrialBalance, OpenTrialBalance);
NV_WINDOW_CYCLES(IncomeStatement, OpenIncomeStatement);
NV_WINDOW_CYCLES(ComparativeStatement, OpenComparativeStatement);
NV_WINDOW_CYCLES(BalanceSheet, OpenBalanceSheet);
NV_WINDOW_CYCLES(RollingCalculator, OpenRollingCalculator);
NV_WINDOW_CYCLES(PayrollCalculator, OpenPayrollCalculator);
NV_WINDOW_CYCLES(DepreciationCalculator, OpenDepreciationCalculator);
NV_WINDOW_CYCLES(OpenDialogEscape, OpenDialogEscape);
NV_WINDOW_CYCLES(OpenDialogCloseBox, OpenDialogCloseBox);
NV_WINDOW_CYCLES(SaveAsDialogEscape, SaveAsDialogEscape);
NV_WINDOW_CYCLES(SaveAsDialogCloseBox, SaveAsDialogCloseBox);
NV_WINDOW_CYCLES(OpenDialogUsed, OpenDialogUsed);
NV_WINDOW_CYCLES(SaveAsDialogUsed, SaveAsDialogUsed);

} // namespace

int main(int argc, char** argv)
{
    // Freed blocks held in the C library's per-thread cache count as live
    // in its figures (up to a few hundred kB at random): start again
    // without that cache.
    const char* tunables = std::getenv("GLIBC_TUNABLES");
    if (!tunables || !std::strstr(tunables, "tcache_count")) {
        setenv("GLIBC_TUNABLES", "glibc.malloc.tcache_count=0", 1);
        execv("/proc/self/exe", argv);
    }
    BookSession session;
    return RunMainWindowBenchmarks(argc, argv, session, true);
}
