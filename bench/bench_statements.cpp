// The statements on the generated million-line book of 500 accounts: the
// trial balance computation, opening its window (computation and first
// paint) and one scroll step with its redraw.

#include "WindowBench.h"
#include "BookGenerator.h"

#include "controls/CalanderForm.h"
#include "controls/KelVerticalScroll.h"
#include "core/DateStyle.h"
#include "core/Tmain.h"
#include "ledger/TrialBalance.h"
#include "platform/Instance.h"
#include "platform/Messages.h"
#include "statements/Trial_Balance.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Times the trial balance twice over: as a bare computation, and through its window. The
// computation takes its date from LatestDate and runs on the cached book itself. The window
// benches copy that book into ProgramSession() first, because OpenTrialBalance reads both the date
// and the figures' source from the session.
constexpr std::int32_t Lines = 1'000'000;

// The latest journal date, so that every line counts.
DateValue LatestDate(const Book& book)
{
    // An empty journal gives 0. LastLine is the index of the last line, not a count, so the loop
    // includes it.
    DateValue latest = 0;
    for (std::int32_t k = 0; k <= book.LastLine; ++k)
        latest = std::max(latest, book.Lines[std::size_t(k)].LineDate);
    return latest;
}

// 0: sub-accounts rolled up; 1: included.
void BM_TrialBalanceCompute(benchmark::State& state)
{
    const Book& book = CachedBook(Lines);
    TrialBalanceQuery query;
    query.asAt = LatestDate(book);
    query.showSubAccounts = state.range(0) == 1;
    std::int32_t rows = 0;
    for (auto _ : state) {
        const TrialBalance t = ComputeTrialBalance(book, query);
        rows = t.ListedCount;
        benchmark::DoNotOptimize(t.ListedBalance.data());
    }
    state.counters["rows"] = rows;
}
BENCHMARK(BM_TrialBalanceCompute)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

std::unique_ptr<Trial_Balance> OpenTrialBalance()
{
    // Its work shows the wait window, which still follows the program's session.
    auto window = std::make_unique<Trial_Balance>(ProgramSession());
    // The date and the sub-account choice are set before mainLOAD() so that they are in place when
    // it runs. The repaint() after show() paints at once, which brings the first paint into the
    // timed opening.
    window->ISCalander->setText(FormatEntryDate(LatestDate(ProgramSession().book()), ProgramSession()));
    window->ShowSubAccounts = true;
    window->mainLOAD();
    window->show();
    window->repaint();
    return window;
}

void BM_TrialBalanceOpenAndPaint(benchmark::State& state)
{
    BenchBook(ProgramSession()) = CachedBook(Lines);
    for (auto _ : state) {
        std::unique_ptr<Trial_Balance> window = OpenTrialBalance();
        benchmark::DoNotOptimize(window.get());
        // Destroying the window and handling the events it leaves behind are kept out of the
        // figure, and the next opening starts with those events dealt with.
        state.PauseTiming();
        window.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TrialBalanceOpenAndPaint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TrialBalanceOpenAndPaint)->Name("BM_TrialBalanceOpenAndPaint/spread")->Apply(OpeningSpread)->Unit(benchmark::kMillisecond);

void BM_TrialBalanceScrollStep(benchmark::State& state)
{
    BenchBook(ProgramSession()) = CachedBook(Lines);
    std::unique_ptr<Trial_Balance> window = OpenTrialBalance();
    std::int32_t value = 0;
    for (auto _ : state) {
        // Steps of 200 wrap round at the end: with a ValueMax of 500 the values run 200, 400, 100.
        // The max avoids a modulo by zero when everything fits.
        value = (value + 200) % std::max(window->TScroll->ValueMax(), 1);
        window->TScroll->setValue(value);
        window->repaint();
    }
    state.counters["rows"] = window->statement().ListedCount;
    state.counters["height"] = window->ContentHeight + window->TScroll->Value();
}
BENCHMARK(BM_TrialBalanceScrollStep)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunWindowBenchmarks(argc, argv);
}
