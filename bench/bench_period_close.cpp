// The period close on a book of a million journal lines and 500 accounts:
// the two rebuilds alone, and each command of the main window from the
// confirmation to the first entry shown. The window runs offscreen.

#include "WindowBench.h"
#include "BookGenerator.h"

#include "core/BookSession.h"
#include "journal/TAcount.h"
#include "ledger/PeriodClose.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr std::int32_t MillionLines = 1'000'000;

void BM_BringBalancesForward(benchmark::State& state)
{
    const Book& book = CachedBook(MillionLines);
    for (auto _ : state) {
        const PeriodCloseResult result = BringBalancesForward(book, TodayDate());
        if (result.refused())
            state.SkipWithError("refused");
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_BringBalancesForward)->Unit(benchmark::kMillisecond);

void BM_CarryAccountsOver(benchmark::State& state)
{
    const Book& book = CachedBook(MillionLines);
    for (auto _ : state) {
        const PeriodCloseResult result = CarryAccountsOver(book);
        if (result.refused())
            state.SkipWithError("refused");
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_CarryAccountsOver)->Unit(benchmark::kMillisecond);

// The whole command: windows closed, the rebuild, the swap (the old journal
// released) and the first entry shown. Each run starts from the full book.
void BM_Command(benchmark::State& state)
{
    TAcount& main = BenchMainWindow();
    for (auto _ : state) {
        state.PauseTiming();
        BenchBook(main.session()) = CachedBook(MillionLines);
        main.session().markSaved();
        state.ResumeTiming();
        if (state.range(0) == 0)
            main.runWindowCommand(MainAction::BroughtForward);
        else
            main.runWindowCommand(MainAction::CarriedOver);
        if (!main.session().isChanged() || main.session().book().LastLine >= MillionLines - 1)
            state.SkipWithError("the journal was not rebuilt");
    }
}
BENCHMARK(BM_Command)->ArgName("carriedOver")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    BookSession session;
    return RunMainWindowBenchmarks(argc, argv, session);
}
