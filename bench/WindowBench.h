#pragma once
// What the benchmarks of windows share: their program's main (windows made
// offscreen, message boxes answered by the test seam, one copy running) and
// the timing of a window's opening, its destruction left out.

#include <QCoreApplication>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <vector>

class Book;
class BookSession;
class TAcount;

// Runs the benchmarks of the program under a QApplication; the main's result.
int RunWindowBenchmarks(int argc, char** argv);

// The same for benchmarks that need the main window: the user's settings
// kept in a folder of their own, and a main window on `session` (shown when
// asked) made before the benchmarks run and destroyed after;
// BenchMainWindow() is it.
int RunMainWindowBenchmarks(int argc, char** argv, BookSession& session, bool shown = false);
TAcount& BenchMainWindow();

// The session's book, for a benchmark to put its book in place: writing it
// this way is no change of a window's (no changed mark, no signal).
Book& BenchBook(BookSession& session);

// Times open(), which returns the window opened (an owning pointer); the
// window's destruction and the events it leaves are not timed.
template <class Open>
void TimeWindowOpenings(benchmark::State& state, Open open)
{
    for (auto _ : state) {
        auto window = open();
        benchmark::DoNotOptimize(window.get());
        state.PauseTiming();
        window.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

// The q-th quantile (0..1) of the repetitions' times, the nearest rank.
inline double BenchQuantile(std::vector<double> times, double q)
{
    if (times.empty())
        return 0;
    std::sort(times.begin(), times.end());
    const auto rank = std::size_t(std::max(std::ceil(q * double(times.size())), 1.0));
    return times[std::min(rank, times.size()) - 1];
}

// A window's opening timed one at a time, 40 times over, reported with the
// median ("_p50") and the 95th percentile ("_p95") of the 40: the spread a
// user sees, not the mean of a batch. Registered as "<name>/spread".
inline void OpeningSpread(benchmark::internal::Benchmark* b)
{
    b->Iterations(1)
        ->Repetitions(40)
        ->ComputeStatistics("p50", [](const std::vector<double>& v) { return BenchQuantile(v, 0.50); })
        ->ComputeStatistics("p95", [](const std::vector<double>& v) { return BenchQuantile(v, 0.95); })
        ->ReportAggregatesOnly(true);
}
