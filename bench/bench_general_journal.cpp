// The general journal on the generated million-line book: the selections
// ("ALL", the busiest account, the unbalanced entries, the two text
// searches), opening the window with its first page, one page step, the
// export of "ALL" (stopping at the sheet's last row), printing 10,000 lines
// to the PDF printer, and laying out the printout of "ALL" on a canvas
// that measures with the real fonts but draws nothing.

#include "BookGenerator.h"
#include "WindowBench.h"

#include "controls/KelVerticalScroll.h"
#include "core/Tmain.h"
#include "ledger/JournalSelection.h"
#include "platform/Canvas.h"
#include "platform/Printer.h"
#include "reports/GeneralJournalPrint.h"
#include "reports/GeneralJournalSheet.h"
#include "views/GeneralJournal.h"

#include <QFontMetricsF>
#include <QHash>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Each benchmark below asks CachedBook for this one size, so the figures of the selections, the
// window, the sheet and the printout all speak of the same book.
constexpr std::int32_t Lines = 1'000'000;

// Fixes every field but the account and the search, so that two selections differ in cost only
// through those. Leaving the search out gives a query with none.
JournalQuery Query(const QString& account, std::optional<JournalSearch> search = std::nullopt)
{
    return {account, 0, 2958465, false, std::move(search)};
}

// Times SelectJournal alone: the book is fetched before the loop, and the last pass's selection
// outlives it so that the counters can be read from it.
void Select(benchmark::State& state, const JournalQuery& query)
{
    const Book& book = CachedBook(Lines);
    JournalSelection selection;
    for (auto _ : state) {
        selection = SelectJournal(book, query);
        benchmark::DoNotOptimize(selection);
    }
    // Counts the capacity and not the size, so room the vector grew but did not fill is charged to
    // the lines: 1,000,000 lines in a capacity of 1,048,576 come to about 4.19 bytes each. The
    // floor of 1 keeps an empty selection from dividing by zero.
    state.counters["lines"] = double(selection.SelectedCount());
    state.counters["bytesPerLine"] =
        double(selection.SelectedLines.capacity() * sizeof(std::int32_t)) / std::max(selection.SelectedCount(), 1);
}

void BM_JournalSelectAll(benchmark::State& state)
{
    Select(state, Query(AllAccountsText()));
}
BENCHMARK(BM_JournalSelectAll)->Unit(benchmark::kMillisecond);

void BM_JournalSelectBusiestAccount(benchmark::State& state)
{
    // The busiest account is worked out while the argument is built, before the timed loop starts,
    // so finding it costs the measurement nothing.
    Select(state, Query(BusiestMainAccount(CachedBook(Lines))));
}
BENCHMARK(BM_JournalSelectBusiestAccount)->Unit(benchmark::kMillisecond);

void BM_JournalSelectUnbalanced(benchmark::State& state)
{
    Select(state, Query(AllAccountsText(), JournalSearch{JournalSearchMode::Unbalanced, {}}));
}
BENCHMARK(BM_JournalSelectUnbalanced)->Unit(benchmark::kMillisecond);

void BM_JournalSearchNotes(benchmark::State& state)
{
    Select(state, Query(AllAccountsText(), JournalSearch{JournalSearchMode::Notes, QStringLiteral("12 PAID")}));
}
BENCHMARK(BM_JournalSearchNotes)->Unit(benchmark::kMillisecond);

void BM_JournalSearchNumbers(benchmark::State& state)
{
    Select(state, Query(AllAccountsText(), JournalSearch{JournalSearchMode::Numbers, QStringLiteral("12")}));
}
BENCHMARK(BM_JournalSearchNumbers)->Unit(benchmark::kMillisecond);

// Needs the session's book in place first, as the window is built on that session. Form_Activate
// is called by hand, and the events are then run so that pending paints are done before the window
// is handed back.
std::unique_ptr<GeneralJournal> OpenAll()
{
    // Its work shows the wait window, which still follows the program's session.
    auto window = std::make_unique<GeneralJournal>(ProgramSession());
    window->show();
    window->Form_Activate();
    QCoreApplication::processEvents();
    return window;
}

void BM_JournalOpenAllFirstPage(benchmark::State& state)
{
    BenchBook(ProgramSession()) = CachedBook(Lines);
    TimeWindowOpenings(state, OpenAll);
}
BENCHMARK(BM_JournalOpenAllFirstPage)->Unit(benchmark::kMillisecond);

// One page step: the scroll bar's value written, its Change drawing the page.
void BM_JournalPageStep(benchmark::State& state)
{
    BenchBook(ProgramSession()) = CachedBook(Lines);
    std::unique_ptr<GeneralJournal> window = OpenAll();
    std::int32_t value = 0;
    for (auto _ : state) {
        // Wraps round at the end of the bar, so any number of passes keeps moving: with a maximum
        // of 100 the values run 40, 80, 20, 60, 0.
        value = (value + 40) % window->JJournal->ValueMax();
        window->JJournal->setValue(value);
        QCoreApplication::processEvents(); // the paint
    }
}
BENCHMARK(BM_JournalPageStep)->Unit(benchmark::kMillisecond);

void BM_JournalExportAll(benchmark::State& state)
{
    const Book& book = CachedBook(Lines);
    // Selected once, outside the loop, so the time is that of writing the sheet. Each pass writes
    // to the same file name.
    const JournalSelection all = SelectJournal(book, Query(AllAccountsText()));
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("journal.xls"));
    GeneralJournalSheetResult result;
    for (auto _ : state)
        result = WriteGeneralJournalSheet(book, all.SelectedLines, file, NumberChars{});
    // The result is kept past the loop, so the error and the count of lines left out are those of
    // the last pass.
    if (result.error != 0)
        state.SkipWithError("the sheet was not written");
    state.counters["linesLeftOut"] = result.linesLeftOut;
}
BENCHMARK(BM_JournalExportAll)->Unit(benchmark::kMillisecond);

// Keeps pointers to the book and the lines, not copies: both must outlive the printout, so callers
// hold them in named variables.
JournalPrintout Printout(const Book& book, const std::vector<std::int32_t>& lines)
{
    JournalPrintout printout;
    printout.book = &book;
    printout.lines = &lines;
    printout.businessName = QStringLiteral("Benchmark");
    printout.startText = QStringLiteral("01/01/2020");
    printout.endText = QStringLiteral("31/12/2030");
    printout.fontName = QStringLiteral("Arial");
    return printout;
}

void BM_JournalPrint10000LinesToPdf(benchmark::State& state)
{
    const Book& book = CachedBook(Lines);
    std::vector<std::int32_t> lines = SelectJournal(book, Query(AllAccountsText())).SelectedLines;
    // Cuts the selection to its first 10,000 lines. A shorter selection would instead be padded
    // with line index 0.
    lines.resize(10000);
    const JournalPrintout printout = Printout(book, lines);
    int pages = 0;
    for (auto _ : state) {
        std::unique_ptr<Canvas> job = Printer::StartJob(QStringLiteral("General Journal"));
        DrawJournalDocument(*job, printout);
        // Read after the drawing and before EndDoc, when the current page is the last one, which
        // makes its number the page count.
        pages = job->Page();
        if (!job->EndDoc())
            state.SkipWithError("the PDF printer refused the document");
    }
    state.counters["pages"] = pages;
}
BENCHMARK(BM_JournalPrint10000LinesToPdf)->Unit(benchmark::kMillisecond);

// Measures with the real fonts, character by character (each character's
// advance taken once per font), and draws nothing.
class MeasuringCanvas : public Canvas {
public:
    MeasuringCanvas() : Canvas({11906, 16838, 11340, 16272}) {}
    bool EndDoc() override { return true; }

protected:
    void drawText(double, double, const QString&) override {}
    // Adds up single advances, so kerning between neighbours is not counted, and an empty text
    // measures 0. The factor 15 is the one lineHeight uses, keeping widths and heights in one
    // unit: an advance of 8 becomes 120.
    double measureText(const QString& text) const override
    {
        FontWidths& widths = current();
        double width = 0;
        for (const QChar c : text) {
            auto known = widths.advances.constFind(c);
            if (known == widths.advances.cend())
                known = widths.advances.insert(c, widths.metrics->horizontalAdvance(c) * 15);
            width += *known;
        }
        return width;
    }
    double lineHeight() const override { return current().metrics->height() * 15; }
    void drawLine(double, double, double, double, const QColor&) override {}
    void drawBox(double, double, double, double, const QColor&, bool) override {}
    void drawPixel(double, double, const QColor&) override {}
    bool startPage() override { return true; }

private:
    struct FontWidths {
        CanvasFont font;
        std::unique_ptr<QFontMetricsF> metrics;
        QHash<QChar, double> advances;
    };
    // Finds the entry for the font now set, or makes it on first use. The reference holds only
    // until another font is added, since the vector may then move its entries; callers use it at
    // once and don't keep it.
    FontWidths& current() const
    {
        for (FontWidths& known : m_fonts) {
            // The whole font is compared, so the bold and plain forms of one face keep separate
            // advances.
            if (known.font == Font)
                return known;
        }
        QFont font(Font.Name);
        font.setPointSizeF(Font.Size);
        font.setBold(Font.Bold);
        font.setItalic(Font.Italic);
        font.setUnderline(Font.Underline);
        m_fonts.push_back({Font, std::make_unique<QFontMetricsF>(font), {}});
        return m_fonts.back();
    }
    // Mutable because the measuring methods are const yet fill this cache.
    mutable std::vector<FontWidths> m_fonts;
};

void BM_JournalLayOutAllPages(benchmark::State& state)
{
    const Book& book = CachedBook(Lines);
    const JournalSelection all = SelectJournal(book, Query(AllAccountsText()));
    const JournalPrintout printout = Printout(book, all.SelectedLines);
    int pages = 0;
    for (auto _ : state) {
        // A new canvas for each pass starts the page count afresh and the font cache empty, so
        // filling that cache is part of the time.
        MeasuringCanvas canvas;
        DrawJournalDocument(canvas, printout);
        pages = canvas.Page();
    }
    state.counters["pages"] = pages;
}
// Held to a single pass, so the reported time is one sample and not an average.
BENCHMARK(BM_JournalLayOutAllPages)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

// Qt needs an application object before windows are built or fonts measured, so the run goes
// through the window runner instead of BENCHMARK_MAIN.
int main(int argc, char** argv)
{
    return RunWindowBenchmarks(argc, argv);
}
