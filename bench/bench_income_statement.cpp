// The income statement window on the generated book of a million journal
// lines and 500 accounts: opening it (computation and first paint), a
// scroll step with its redraw, and each document: the copy (RTF and text),
// the page, the ".htm", ".rtf" and ".xls" exports and the print to the PDF
// printer.

#include "WindowBench.h"
#include "BookGenerator.h"

#include "controls/KelVerticalScroll.h"
#include "core/Tmain.h"
#include "platform/Canvas.h"
#include "platform/Instance.h"
#include "platform/Messages.h"
#include "platform/Printer.h"
#include "reports/IncomeDocuments.h"
#include "reports/IncomeExport.h"
#include "statements/Income_Statement.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr std::int32_t Lines = 1'000'000;

std::unique_ptr<Income_Statement> OpenStatement()
{
    // Its work shows the wait window, which still follows the program's session.
    auto window = std::make_unique<Income_Statement>(ProgramSession());
    window->resize(900, 500);
    window->Form_Activate2();
    window->show();
    window->repaint();
    return window;
}

void BM_IncomeStatementOpen(benchmark::State& state)
{
    BenchBook(ProgramSession()) = CachedBook(Lines);
    for (auto _ : state) {
        std::unique_ptr<Income_Statement> window = OpenStatement();
        benchmark::DoNotOptimize(window.get());
        state.PauseTiming();
        window.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_IncomeStatementOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IncomeStatementOpen)->Name("BM_IncomeStatementOpen/spread")->Apply(OpeningSpread)->Unit(benchmark::kMillisecond);

void BM_IncomeStatementScroll(benchmark::State& state)
{
    BenchBook(ProgramSession()) = CachedBook(Lines);
    std::unique_ptr<Income_Statement> window = OpenStatement();
    const std::int32_t range = std::max(window->TScroll->ValueMax(), 1);
    std::int32_t value = 0;
    for (auto _ : state) {
        value = (value + 200) % range;
        window->TScroll->setValue(value);
        window->repaint();
    }
    state.counters["rows"] = double(window->RowFolio.size() - 1);
    state.counters["range"] = range;
}
BENCHMARK(BM_IncomeStatementScroll)->Unit(benchmark::kMillisecond);

// 0 the copy, 1 the page, 2 ".htm", 3 ".rtf", 4 ".xls", 5 the print to PDF.
void BM_IncomeStatementDocuments(benchmark::State& state)
{
    BenchBook(ProgramSession()) = CachedBook(Lines);
    std::unique_ptr<Income_Statement> window = OpenStatement();
    const Book& book = ProgramSession().book();
    QTemporaryDir dir;
    const IncomeExportDocument document{book, window->lines, window->PeriodStartDate, window->PeriodEndDate};
    QString rtf;
    for (auto _ : state) {
        int error = 0;
        switch (state.range(0)) {
        case 0:
            benchmark::DoNotOptimize(IncomeStatementRtf(book, window->lines, window->PeriodEndDate));
            benchmark::DoNotOptimize(IncomeStatementText(window->lines, book.Settings.IncomeDecimals));
            break;
        case 1: benchmark::DoNotOptimize(window->WebTable()); break;
        case 2: error = WriteIncomeFile(dir.filePath("i.htm"), "htm", document, rtf); break;
        case 3: error = WriteIncomeFile(dir.filePath("i.rtf"), "rtf", document, rtf); break;
        case 4: error = WriteIncomeFile(dir.filePath("i.xls"), "xls", document, rtf); break;
        default: {
            std::unique_ptr<Canvas> job = Printer::StartJob(QStringLiteral("Income Statement"));
            window->Print_Income_Sheet(*job, false);
            if (!job->EndDoc())
                error = 1;
            break;
        }
        }
        if (error)
            state.SkipWithError("the document was not written");
    }
    state.counters["rows"] = double(window->RowFolio.size() - 1);
}
BENCHMARK(BM_IncomeStatementDocuments)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunWindowBenchmarks(argc, argv);
}
