// The balance-sheet window on the generated million-line book: opening one
// (computation with its period profit and the first drawing), a scroll step,
// a layout switch, and each document (copy, page, RTF, ".htm", ".xls",
// printing to the PDF printer).

#include "BookGenerator.h"
#include "WindowBench.h"

#include "controls/KelVerticalScroll.h"
#include "core/Tmain.h"
#include "platform/Canvas.h"
#include "platform/Printer.h"
#include "reports/BalanceSheetExport.h"
#include "statements/Balance_Sheet.h"

#include <QAction>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr std::int32_t Lines = 1'000'000;

std::unique_ptr<Balance_Sheet> OpenSheet()
{
    // Its work shows the wait window, which still follows the program's session.
    // In the order the program opens it: computed, then shown.
    auto window = std::make_unique<Balance_Sheet>(ProgramSession());
    window->resize(800, 400);
    window->BalanceMainLOAD();
    window->show();
    window->repaint();
    return window;
}

void BM_BalanceSheetOpen(benchmark::State& state)
{
    BenchBook(ProgramSession()) = CachedBook(Lines);
    TimeWindowOpenings(state, OpenSheet);
}
BENCHMARK(BM_BalanceSheetOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BalanceSheetOpen)->Name("BM_BalanceSheetOpen/spread")->Apply(OpeningSpread)->Unit(benchmark::kMillisecond);

// A recompute of an open sheet (the date field's Enter).
void BM_BalanceSheetRecompute(benchmark::State& state)
{
    BenchBook(ProgramSession()) = CachedBook(Lines);
    std::unique_ptr<Balance_Sheet> window = OpenSheet();
    for (auto _ : state) {
        window->BalanceMainLOAD();
        window->repaint();
    }
}
BENCHMARK(BM_BalanceSheetRecompute)->Unit(benchmark::kMillisecond);

// 0: a scroll step; 1: a layout switch.
void BM_BalanceSheetRedraw(benchmark::State& state)
{
    BenchBook(ProgramSession()) = CachedBook(Lines);
    std::unique_ptr<Balance_Sheet> window = OpenSheet();
    std::int32_t value = 0;
    for (auto _ : state) {
        if (state.range(0) == 0)
            window->VScroll1->setValue((value += 100) % std::max(window->VScroll1->ValueMax(), 1));
        else
            window->USA->trigger();
        window->repaint();
    }
    state.counters["rows"] = double(window->RowTop.size());
}
BENCHMARK(BM_BalanceSheetRedraw)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// 0 the copy, 1 the page, 2 ".rtf", 3 ".htm", 4 ".xls", 5 printed to the PDF printer.
void BM_BalanceSheetDocuments(benchmark::State& state)
{
    BenchBook(ProgramSession()) = CachedBook(Lines);
    std::unique_ptr<Balance_Sheet> window = OpenSheet();
    QTemporaryDir dir;
    const char* types[] = {"rtf", "htm", "xls"};
    for (auto _ : state) {
        const int which = int(state.range(0));
        if (which == 0) {
            window->CopyBalanceSheet_Click();
        } else if (which == 1) {
            benchmark::DoNotOptimize(window->WebTable());
        } else if (which <= 4) {
            const QString type = QString::fromLatin1(types[which - 2]);
            if (!window->exportTo(dir.filePath(QStringLiteral("b.") + type), type))
                state.SkipWithError("the file was not written");
        } else {
            std::unique_ptr<Canvas> job = Printer::StartJob(QStringLiteral("Balance Sheet"));
            job->Print();
            window->Print_Balance_Sheet(*job);
            if (!job->EndDoc())
                state.SkipWithError("the PDF printer refused the document");
        }
    }
}
BENCHMARK(BM_BalanceSheetDocuments)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunWindowBenchmarks(argc, argv);
}
