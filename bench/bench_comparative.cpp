// The comparative statement over a book of a million journal lines and 500
// accounts: the whole book in monthly periods (the most columns) computed
// and drawn on a new window, one account's flows, a scroll step, and the
// CSV text and the page of the whole grid.

#include "WindowBench.h"
#include "BookGenerator.h"

#include "controls/KelVerticalScroll.h"
#include "controls/RealhScroll.h"
#include "core/Lookups.h"
#include "core/BookSession.h"
#include "ledger/ComparativeStatement.h"
#include "platform/Instance.h"
#include "platform/Messages.h"
#include "reports/CashFlowDocuments.h"
#include "statements/CashFlow.h"

#include <QApplication>
#include <QComboBox>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Measures the cash flow statement at three levels: the bare FormCashFlow computation, the
// CashFlow window driven through its own controls, and the CSV or page text made from a finished
// grid. All of them start from the same cached book. The window benchmarks copy it into a
// BookSession before they construct the window, so the window finds the full book when it loads.
// Row and period counters are read from the computed statement, which lets a timing be judged
// against the amount of output.
constexpr std::int32_t Lines = 1'000'000;
// Goes in the parameter that otherwise takes an account's folio, and selects the whole book
// instead of one account.
const Currency WholeBook = Currency::fromInt(-1);

void BM_ComparativeComputeWholeBookMonthly(benchmark::State& state)
{
    const Book& book = CachedBook(Lines);
    ComparativeStatement s;
    for (auto _ : state) {
        s = FormCashFlow(book, PeriodType::Monthly, WholeBook);
        benchmark::DoNotOptimize(s);
    }
    // Boundaries enclose the periods, so there is one more boundary than periods: 13 boundaries
    // make 12 monthly columns.
    state.counters["periods"] = s.BoundaryCount - 1;
    state.counters["rows"] = s.inflows.count() + s.outflows.count();
    state.counters["gridMB"] = double((s.inflows.cellCount() + s.outflows.cellCount()) * sizeof(Currency)) / 1e6;
}
BENCHMARK(BM_ComparativeComputeWholeBookMonthly)->Unit(benchmark::kMillisecond);

void BM_ComparativeComputeOneAccount(benchmark::State& state)
{
    const Book& book = CachedBook(Lines);
    // The busiest account is looked up before the loop, so neither the search nor the name lookup
    // is timed.
    const Currency account = FolioByAccountName(book, BusiestMainAccount(book));
    ComparativeStatement s;
    for (auto _ : state) {
        s = FormCashFlow(book, PeriodType::Monthly, account);
        benchmark::DoNotOptimize(s);
    }
    state.counters["rows"] = s.inflows.count() + s.outflows.count();
}
BENCHMARK(BM_ComparativeComputeOneAccount)->Unit(benchmark::kMillisecond);

// The opening: the window loads, computes the whole book by month and draws
// its first picture.
void BM_ComparativeOpenAndFirstPaint(benchmark::State& state)
{
    BookSession session;
    BenchBook(session) = CachedBook(Lines);
    for (auto _ : state) {
        auto window = std::make_unique<CashFlow>(session);
        window->show();
        window->repaint();
        benchmark::DoNotOptimize(window.get());
        // The counters are read here because the window is destroyed before the pass ends.
        state.counters["periods"] = window->grid().BoundaryCount() - 1;
        state.counters["rows"] = window->grid().statement.inflows.count() + window->grid().statement.outflows.count();
        // Destroying the window and handling the events it leaves behind stay untimed. The next
        // pass then starts without that backlog.
        state.PauseTiming();
        window.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ComparativeOpenAndFirstPaint)->Unit(benchmark::kMillisecond);

void BM_ComparativeOneAccount(benchmark::State& state)
{
    BookSession session;
    BenchBook(session) = CachedBook(Lines);
    auto window = std::make_unique<CashFlow>(session);
    window->show();
    const QString busiest = BusiestMainAccount(session.book());
    for (auto _ : state) {
        // The click handler takes no argument, so the account has to be in the combo box before
        // the call.
        window->tReportAcc->setEditText(busiest);
        window->tReportAcc_Click();
        window->repaint();
    }
    state.counters["rows"] = window->grid().statement.inflows.count() + window->grid().statement.outflows.count();
}
BENCHMARK(BM_ComparativeOneAccount)->Unit(benchmark::kMillisecond);

// 0: a horizontal step, 1: a vertical step, each with its redraw and paint.
void BM_ComparativeScrollStep(benchmark::State& state)
{
    BookSession session;
    BenchBook(session) = CachedBook(Lines);
    auto window = std::make_unique<CashFlow>(session);
    window->show();
    std::int32_t value = 0;
    for (auto _ : state) {
        // The target keeps growing and is wrapped by the bar's maximum: with a maximum of 120 the
        // horizontal steps go to 50, 100 and then 30. Raising the maximum to at least 1 avoids a
        // division by zero when there is nothing to scroll; the position is then 0.
        value += state.range(0) == 0 ? 50 : 15;
        if (state.range(0) == 0)
            window->HScroll1->setValue(value % std::max(window->HScroll1->ValueMax(), 1));
        else
            window->VScroll1->setValue(value % std::max(window->VScroll1->ValueMax(), 1));
        window->repaint();
    }
}
BENCHMARK(BM_ComparativeScrollStep)->ArgName("vertical")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// 0: the CSV text, 1: the page.
void BM_ComparativeDocuments(benchmark::State& state)
{
    const Book& book = CachedBook(Lines);
    // The statement and its grid are built once, ahead of the loop, so the timing covers the
    // making of the text alone.
    CashFlowGrid grid = MakeCashFlowGrid(FormCashFlow(book, PeriodType::Monthly, WholeBook), PeriodType::Monthly, 2,
                                         NumberChars{}, QLocale::c());
    std::size_t size = 0;
    for (auto _ : state) {
        const QString text = state.range(0) == 0 ? CashFlowCsv(grid) : CashFlowWebTable(grid, 800);
        size = std::size_t(text.size());
        benchmark::DoNotOptimize(text);
    }
    state.counters["MB"] = double(size) / 1e6;
}
BENCHMARK(BM_ComparativeDocuments)->ArgName("page")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunWindowBenchmarks(argc, argv);
}
