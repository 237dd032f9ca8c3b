// The T-account ledger on the generated million-line book: the build and
// the sort for the account with the most lines (a main account with its
// sub-accounts), opening the window and showing that account, one paint at
// the top and at the end, and printing the whole T to the PDF printer.
// Run under a 1080-pixel screen (xvfb-run -s "-screen 0 1920x1080x24" with
// QT_QPA_PLATFORM=xcb) for the window's full set of row labels.

#include "BookGenerator.h"
#include "WindowBench.h"

#include "controls/KelVerticalScroll.h"
#include "core/Lookups.h"
#include "core/Tmain.h"
#include "ledger/TAccountLedger.h"
#include "platform/Canvas.h"
#include "platform/Printer.h"
#include "reports/TAccountPrint.h"
#include "views/Report.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QScreen>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr std::int32_t Lines = 1'000'000;

// The main account whose lines, its sub-accounts' included, are the most.
const QString& BusiestAccount()
{
    static const QString name = BusiestMainAccount(CachedBook(Lines));
    return name;
}

TAccountQuery WholeRange()
{
    return {BusiestAccount(), 0, 2958465, false, false};
}

void BM_TAccountBuild(benchmark::State& state)
{
    const Book& book = CachedBook(Lines);
    std::int32_t rows = 0;
    for (auto _ : state) {
        TAccountLedger t = BuildTAccount(book, WholeRange());
        rows = t.MaxRows;
        benchmark::DoNotOptimize(t);
    }
    state.counters["rows"] = rows;
}
BENCHMARK(BM_TAccountBuild)->Unit(benchmark::kMillisecond);

void BM_TAccountSort(benchmark::State& state)
{
    const TAccountLedger built = BuildTAccount(CachedBook(Lines), WholeRange());
    for (auto _ : state) {
        state.PauseTiming();
        TAccountLedger t = built;
        state.ResumeTiming();
        SortTAccountByDate(t);
        benchmark::DoNotOptimize(t);
    }
}
BENCHMARK(BM_TAccountSort)->Unit(benchmark::kMillisecond);

std::unique_ptr<Report> OpenAndChoose()
{
    // Its work shows the wait window, which still follows the program's session.
    auto window = std::make_unique<Report>(ProgramSession());
    window->show();
    window->tReportAcc->setCurrentIndex(window->tReportAcc->findText(BusiestAccount()));
    window->tReportAcc_Click();
    QCoreApplication::processEvents();
    return window;
}

void BM_TAccountOpenChooseBuildPaint(benchmark::State& state)
{
    BenchBook(ProgramSession()) = CachedBook(Lines);
    TimeWindowOpenings(state, OpenAndChoose);
}
BENCHMARK(BM_TAccountOpenChooseBuildPaint)->Unit(benchmark::kMillisecond);

// One paint at the top or the end: the scroll bar's value written, its
// Change painting the visible rows.
void PaintAt(benchmark::State& state, bool atEnd)
{
    BenchBook(ProgramSession()) = CachedBook(Lines);
    std::unique_ptr<Report> window = OpenAndChoose();
    if (state.range(0) == 1) { // as tall as the screen: every row label in use
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            window->resize(screen->availableGeometry().size());
        QCoreApplication::processEvents();
    }
    const std::int32_t value = atEnd ? window->Vs->ValueMax() : 0;
    for (auto _ : state) {
        window->Vs->setValue(value);
        benchmark::ClobberMemory();
    }
    state.counters["rowsShown"] = window->LastVisibleRow + 1;
}

void BM_TAccountPaintTop(benchmark::State& state)
{
    PaintAt(state, false);
}
BENCHMARK(BM_TAccountPaintTop)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_TAccountPaintEnd(benchmark::State& state)
{
    PaintAt(state, true);
}
BENCHMARK(BM_TAccountPaintEnd)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_TAccountPrintToPdf(benchmark::State& state)
{
    const TAccountLedger t = BuildTAccount(CachedBook(Lines), WholeRange());
    TAccountPrintout printout;
    printout.ledger = &t;
    printout.businessName = QStringLiteral("Benchmark");
    printout.accountName = BusiestAccount();
    printout.fontName = QStringLiteral("Arial");
    int pages = 0;
    for (auto _ : state) {
        std::unique_ptr<Canvas> job = Printer::StartJob(QStringLiteral("T-Account"));
        DrawTAccountDocument(*job, printout);
        pages = job->Page();
        if (!job->EndDoc())
            state.SkipWithError("the PDF printer refused the document");
    }
    state.counters["pages"] = pages;
}
BENCHMARK(BM_TAccountPrintToPdf)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunWindowBenchmarks(argc, argv);
}
