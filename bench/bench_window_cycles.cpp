// The live heap a window leaves behind once closed: each window the main
// window opens (the ledgers, the statements, the calculators) opened and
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
#include "journal/TAcount.h"
#include "journal/WindowOpeners.h"

#include <QApplication>
#include <QPixmapCache>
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

BENCHMARK_CAPTURE(BM_WindowCycles, GeneralJournal, OpenJournalEntries)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WindowCycles, TAccountLedger, OpenTAccountLedger)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WindowCycles, RunningBalance, OpenRunningBalanceLedger)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WindowCycles, TrialBalance, OpenTrialBalance)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WindowCycles, IncomeStatement, OpenIncomeStatement)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WindowCycles, ComparativeStatement, OpenComparativeStatement)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WindowCycles, BalanceSheet, OpenBalanceSheet)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WindowCycles, RollingCalculator, OpenRollingCalculator)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WindowCycles, PayrollCalculator, OpenPayrollCalculator)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WindowCycles, DepreciationCalculator, OpenDepreciationCalculator)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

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
