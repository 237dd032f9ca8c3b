// The running-balance ledger on the generated million-line book: the build
// for the account with the most lines of its own, opening the window and
// showing that account, one page, one scroll step, a reversal with its
// redraw, the statement page, the CSV, ".htm" and ".xls" exports and the
// print to the PDF printer; and, on a million-line book where one account
// takes part in every entry, the build (with the memory its rows take) and
// the CSV export.

#include "BookGenerator.h"
#include "WindowBench.h"
#include "ResidentMemory.h"

#include "controls/CalanderForm.h"
#include "controls/KelVerticalScroll.h"
#include "core/Lookups.h"
#include "core/Tmain.h"
#include "ledger/RunningBalanceLedger.h"
#include "platform/Canvas.h"
#include "platform/Printer.h"
#include "platform/SystemLocale.h"
#include "reports/RunningBalanceExport.h"
#include "reports/StatementPrint.h"
#include "views/Running_Balance.h"

#include <QComboBox>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace {

// Measures one account's ledger from the build through display, export and printing.
// BusiestAccount picks the account of the generated book, while EveryEntryBook lays out its own
// journal and is queried by the name at index 1. The build benches call BuildRunningBalance
// directly; the export and print benches have Outputs build the ledger before their loops. The
// window benches first copy the book into ProgramSession(), then drive the window's controls
// through OpenAndChoose.
constexpr std::int32_t Lines = 1'000'000;

// The account whose own lines are the most.
const QString& BusiestAccount()
{
    // The static local runs the scan on the first call only; later calls return the same string.
    // The book must hold at least one line, because counts.begin() is dereferenced.
    static const QString name = [] {
        const Book& book = CachedBook(Lines);
        std::map<std::int64_t, std::int32_t> counts;
        for (std::int32_t u = 0; u <= book.LastLine; ++u)
            ++counts[book.Lines[std::size_t(u)].LineFolio.raw()];
        auto busiest = counts.begin();
        for (auto it = counts.begin(); it != counts.end(); ++it) {
            // Keys come in rising folio order and the comparison is strict, so of two accounts
            // with equal counts the lower folio stays.
            if (it->first > 0 && it->second > busiest->second)
                busiest = it;
        }
        return AccountNameByFolio(book, Currency::fromRaw(busiest->first));
    }();
    return name;
}

// The direct builds share these dates and this flag, so their figures differ by book and account
// alone.
RunningBalanceQuery WholeRange(const QString& name)
{
    return {name, 0, 2958465, false};
}

// A million lines where the first account takes part in every entry, alone
// on its side: entries of two and three lines in turn, one row each.
const Book& EveryEntryBook()
{
    static const Book book = [] {
        // The small generated book is copied for its chart of accounts; the journal is then
        // resized and each line up to Lines - 1 filled below.
        Book b = CachedBook(1000);
        b.resizeJournal(Lines - 1);
        const Currency x = b.AccFolio[1], a = b.AccFolio[2], c = b.AccFolio[3];
        std::int32_t i = 0;
        for (std::int32_t entry = 0; i < Lines; ++entry) {
            // Even entries take two lines and odd ones three, so five lines make a pair of entries
            // and 1,000,000 lines make 400,000 entries. The last odd entry starts at 999,997 and
            // just fits; for another size, this bound and the min keep the last entry inside the
            // journal.
            const bool three = entry % 2 == 1 && i + 3 <= Lines;
            const int count = three ? 3 : std::min<std::int32_t>(2, Lines - i);
            // A hundred entries share a date, so dates rise from 45000 to 48999.
            const DateValue date = 45000 + entry / 100;
            const QString number = QString::number(entry + 1);
            for (int k = 0; k < count; ++k) {
                EntryLine& line = b.Lines[std::size_t(i + k)];
                line.LineDate = date;
                line.LineKind = k + 1 < count ? DebitLine : CreditLine;
                line.LineFolio = three ? (k == 0 ? a : k == 1 ? x : c) : (k == 0 ? x : a);
                // Both shapes balance at 15. Two lines: x debit 15, a credit 15. Three lines: a
                // debit 5 (k = 0), x debit 10 (k = 1), c credit 15 (k = 2).
                line.LineAmount = Currency::fromInt(three && k < 2 ? 5 + 5 * k : 15);
                line.LineNote = k + 1 == count ? QStringLiteral("_") : QString();
                b.LineId[std::size_t(i + k)] = number;
            }
            i += count;
        }
        return b;
    }();
    return book;
}

void BM_RunningBuild(benchmark::State& state)
{
    const Book& book = CachedBook(Lines);
    std::int32_t rows = 0;
    for (auto _ : state) {
        RunningBalanceLedger ledger = BuildRunningBalance(book, WholeRange(BusiestAccount()));
        rows = ledger.rows.RowCount;
        benchmark::DoNotOptimize(ledger);
    }
    state.counters["rows"] = rows;
}
BENCHMARK(BM_RunningBuild)->Unit(benchmark::kMillisecond);

void BM_RunningBuildEveryEntry(benchmark::State& state)
{
    const Book& book = EveryEntryBook();
    const QString name = book.AccName[1];
    std::int32_t rows = 0;
    double bytesPerRow = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Memory is read with the clock stopped, before the build and again while the ledger is
        // still alive, so the difference takes in its rows. The last pass gives the reported
        // figure, and max avoids a division by zero for an empty ledger.
        const double before = ResidentBytes();
        state.ResumeTiming();
        RunningBalanceLedger ledger = BuildRunningBalance(book, WholeRange(name));
        rows = ledger.rows.RowCount;
        state.PauseTiming();
        bytesPerRow = (ResidentBytes() - before) / std::max(rows, 1);
        state.ResumeTiming();
        benchmark::DoNotOptimize(ledger);
    }
    state.counters["rows"] = rows;
    state.counters["bytesPerRow"] = bytesPerRow;
}
BENCHMARK(BM_RunningBuildEveryEntry)->Unit(benchmark::kMillisecond);

// The window's rebuild: the same ledger built again into the arrays it holds.
void BM_RunningRebuildEveryEntry(benchmark::State& state)
{
    const Book& book = EveryEntryBook();
    RunningBalanceLedger ledger;
    // This first build is untimed, so each timed pass starts from a ledger that is already filled.
    BuildRunningBalance(book, WholeRange(book.AccName[1]), ledger);
    for (auto _ : state) {
        BuildRunningBalance(book, WholeRange(book.AccName[1]), ledger);
        benchmark::DoNotOptimize(ledger);
    }
    state.counters["rows"] = ledger.rows.RowCount;
}
BENCHMARK(BM_RunningRebuildEveryEntry)->Unit(benchmark::kMillisecond);

// The window is shown first because repaint() has no effect on a hidden widget. The start date is
// set before the account is chosen and its click handler called. The last repaint() paints at once
// instead of waiting for the event loop, so the window is returned already drawn.
std::unique_ptr<Running_Balance> OpenAndChoose(const QString& name)
{
    // Its work shows the wait window, which still follows the program's session.
    auto window = std::make_unique<Running_Balance>(ProgramSession());
    window->show();
    window->DateSearch[0]->setText(QStringLiteral("01/01/1900"));
    window->tReportAcc->setCurrentIndex(window->tReportAcc->findText(name));
    window->tReportAcc_Click();
    window->repaint();
    return window;
}

void BM_RunningOpenChooseBuildDraw(benchmark::State& state)
{
    BenchBook(ProgramSession()) = CachedBook(Lines);
    TimeWindowOpenings(state, [] { return OpenAndChoose(BusiestAccount()); });
}
BENCHMARK(BM_RunningOpenChooseBuildDraw)->Unit(benchmark::kMillisecond);

// 0: one page drawn and painted; 1: a scroll step; 2: a reversal with its redraw.
void BM_RunningPageStep(benchmark::State& state)
{
    BenchBook(ProgramSession()) = CachedBook(Lines);
    std::unique_ptr<Running_Balance> window = OpenAndChoose(BusiestAccount());
    std::int32_t value = 0;
    for (auto _ : state) {
        switch (state.range(0)) {
        case 0: window->VScroll1->setValue(window->VScroll1->ValueMax() / 2); break;
        // The value counts up and wraps to 0 on reaching ValueMax; max keeps the modulo defined
        // when there is nothing to scroll.
        case 1: window->VScroll1->setValue(++value % std::max(window->VScroll1->ValueMax(), 1)); break;
        default: window->Command1_MouseUp(); break;
        }
        window->repaint();
    }
    state.counters["rows"] = window->ledger().rows.RowCount;
}
BENCHMARK(BM_RunningPageStep)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// Holds what an export or print needs, made before the timed loop. The statement points at this
// object's own ledger.rows, so the object must stay where it was built and the ledger must be
// complete before the constructor body takes its address. The temporary folder and the files in it
// go when the object does.
class Outputs {
public:
    explicit Outputs(const Book& book, const QString& name) : ledger(BuildRunningBalance(book, WholeRange(name)))
    {
        statement = {&ledger.rows, ledger.LedgerAccount, name, QStringLiteral("1"), QStringLiteral("01/01/1900"),
                     QStringLiteral("31/12/9999"), NumberChars{}};
    }
    RunningBalanceLedger ledger;
    StatementOf statement;
    QTemporaryDir dir;
};

// 0 the HTML page, 1 CSV, 2 ".htm", 3 ".xls".
void BM_RunningOutputs(benchmark::State& state)
{
    const Book& book = CachedBook(Lines);
    Outputs out(book, BusiestAccount());
    const SystemLocale& locale = SystemLocale::current();
    for (auto _ : state) {
        int error = 0;
        switch (state.range(0)) {
        case 0: benchmark::DoNotOptimize(StatementHtml(book, out.statement, locale, 45000)); break;
        case 1: error = WriteRunningBalanceCsv(out.dir.filePath("r.csv"), book, out.statement, locale); break;
        case 2:
            error = WriteStatementHtmlFile(out.dir.filePath("r.htm"), StatementHtml(book, out.statement, locale, 45000));
            break;
        default: error = WriteRunningBalanceSheet(out.dir.filePath("r.xls"), book, out.statement, locale).error; break;
        }
        if (error)
            state.SkipWithError("the file was not written");
    }
    state.counters["rows"] = out.ledger.rows.RowCount;
}
BENCHMARK(BM_RunningOutputs)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

void BM_RunningCsvEveryEntry(benchmark::State& state)
{
    const Book& book = EveryEntryBook();
    Outputs out(book, book.AccName[1]);
    for (auto _ : state) {
        if (WriteRunningBalanceCsv(out.dir.filePath("r.csv"), book, out.statement, SystemLocale::current()))
            state.SkipWithError("the file was not written");
    }
    state.counters["rows"] = out.ledger.rows.RowCount;
}
BENCHMARK(BM_RunningCsvEveryEntry)->Unit(benchmark::kMillisecond);

void BM_RunningPrintToPdf(benchmark::State& state)
{
    const Book& book = CachedBook(Lines);
    Outputs out(book, BusiestAccount());
    int pages = 0;
    for (auto _ : state) {
        // Each pass is a whole job, from StartJob to EndDoc; the ledger was built above, outside
        // the timing.
        std::unique_ptr<Canvas> job = Printer::StartJob(QStringLiteral("Statement"));
        DrawStatementDocument(*job, book, out.statement, 1.0);
        pages = job->Page();
        if (!job->EndDoc())
            state.SkipWithError("the PDF printer refused the document");
    }
    state.counters["pages"] = pages;
}
BENCHMARK(BM_RunningPrintToPdf)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunWindowBenchmarks(argc, argv);
}
