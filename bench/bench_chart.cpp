// The chart of accounts on the generated million-line book, with its own
// chart of 701 slots (500 accounts) and with a chart grown to 32,002 slots:
// opening the editor (in-use snapshot and first paint), a scroll step,
// Insert and Delete at slot 0 with Delete's in-use check, the closing,
// Generate, Move Account, Copy All and printing 500 accounts. The windows
// run offscreen; message boxes are answered by the test seam.

#include "BookGenerator.h"
#include "WindowBench.h"

#include "chart/ChartPrint.h"
#include "chart/ConfigAccounts.h"
#include "shell/MainWindowLink.h"
#include "core/BookSession.h"
#include "ledger/ChartEditing.h"
#include "ledger/DefaultChart.h"
#include "ledger/MoveAccount.h"
#include "platform/Messages.h"
#include "platform/Printer.h"

#include <QApplication>
#include <QScrollBar>
#include <QStringListModel>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr std::int32_t MillionLines = 1'000'000;
constexpr int LargeChartSlots = 32002;
// Insert needs room for one more slot: 32,001 slots become 32,002.
constexpr int RoomForOneSlot = LargeChartSlots - 1;

// The generated book; `slotCount` 0 keeps its own chart, else the chart grows
// to that many slots with accounts no line uses.
const Book& ChartBenchBook(int slotCount)
{
    static std::map<int, Book> books;
    auto found = books.find(slotCount);
    if (found != books.end())
        return found->second;
    Book book = CachedBook(MillionLines);
    if (slotCount > book.chartSlots()) {
        const int first = book.chartSlots();
        book.resizeChart(std::int16_t(slotCount - 1));
        for (int i = first; i < slotCount; ++i) {
            book.AccName[std::size_t(i)] = QStringLiteral("Extra account %1").arg(i);
            book.AccFolio[std::size_t(i)] = Currency::fromInt(100000 + i);
        }
    }
    return books.emplace(slotCount, std::move(book)).first->second;
}

// The session the editors are given: the benchmark's own.
BookSession& ChartSession()
{
    static BookSession session;
    return session;
}

// The main window as the editor reaches it: one shared list model.
class ListOnlyMainWindow : public MainWindowLink {
public:
    QWidget* mainWidget() override { return &widget; }
    void showJournalLine(std::int32_t) override {}
    std::int32_t shownJournalLine() const override { return 0; }
    void refillAccountLists() override { model.setStringList(ChartSession().book().AccountList); }
    void showJournalBalance() override {}
    QImage toolbarPicture() const override { return {}; }
    QRect groupButtonPlace() const override { return {}; }
    QWidget widget;
    QStringListModel model;
};

// An editor open on the bench book, shown and painted once.
struct OpenEditor {
    explicit OpenEditor(int slotCount)
    {
        BenchBook(ChartSession()) = ChartBenchBook(slotCount);
        editor = std::make_unique<ConfigAccounts>(ChartSession());
        editor->show();
        editor->grab();
    }
    std::unique_ptr<ConfigAccounts> editor;
};

void BM_OpenEditor(benchmark::State& state)
{
    BenchBook(ChartSession()) = ChartBenchBook(int(state.range(0)));
    for (auto _ : state) {
        ConfigAccounts editor(ChartSession());
        editor.show();
        benchmark::DoNotOptimize(editor.grab()); // the first paint
    }
}
BENCHMARK(BM_OpenEditor)->Arg(0)->Arg(LargeChartSlots)->Unit(benchmark::kMillisecond);

void BM_ScrollStep(benchmark::State& state)
{
    OpenEditor open(int(state.range(0)));
    QScrollBar* scroll = open.editor->ScrollAcc;
    int step = 1;
    for (auto _ : state) {
        if (scroll->value() + step > scroll->maximum() || scroll->value() + step < 0)
            step = -step;
        scroll->setValue(scroll->value() + step);
        benchmark::DoNotOptimize(open.editor->grab());
    }
}
BENCHMARK(BM_ScrollStep)->Arg(0)->Arg(LargeChartSlots)->Unit(benchmark::kMillisecond);

// Insert at slot 0 and Delete of the new slot, each timed alone; Delete's
// in-use check walks the whole journal, since no line uses the new folio.
void BM_InsertAtSlot0(benchmark::State& state)
{
    OpenEditor open(int(state.range(0)));
    ConfigAccounts& editor = *open.editor;
    for (auto _ : state) {
        editor.ScrollAcc->setValue(0);
        editor.RenameAccount_GotFocus(0);
        editor.Insert_Account_Click();
        state.PauseTiming();
        if (ChartSession().book().AccName[1] != QString())
            state.SkipWithError("nothing was inserted");
        editor.Delete_Account_Click();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_InsertAtSlot0)->Arg(0)->Arg(RoomForOneSlot)->Unit(benchmark::kMillisecond);

void BM_DeleteAtSlot0WithInUseCheck(benchmark::State& state)
{
    OpenEditor open(int(state.range(0)));
    ConfigAccounts& editor = *open.editor;
    for (auto _ : state) {
        state.PauseTiming();
        editor.ScrollAcc->setValue(0);
        editor.RenameAccount_GotFocus(0);
        editor.Insert_Account_Click();
        editor.ScrollAcc->setValue(0);
        editor.RenameAccount_GotFocus(1);
        const int top = ChartSession().book().AccountTop;
        state.ResumeTiming();
        editor.Delete_Account_Click();
        if (ChartSession().book().AccountTop != top - 1)
            state.SkipWithError("nothing was deleted");
    }
}
BENCHMARK(BM_DeleteAtSlot0WithInUseCheck)->Arg(0)->Arg(RoomForOneSlot)->Unit(benchmark::kMillisecond);

void BM_DeleteInUseCheck(benchmark::State& state)
{
    Book book = ChartBenchBook(int(state.range(0)));
    book.AccFolio[0] = Currency::fromInt(77); // a folio no line uses: the check walks every line
    for (auto _ : state)
        benchmark::DoNotOptimize(CheckChartDelete(book, 0, QLatin1Char('.')));
}
BENCHMARK(BM_DeleteInUseCheck)->Arg(0)->Arg(LargeChartSlots)->Unit(benchmark::kMillisecond);

// The closing's checks, the in-use check and the publication to the main
// window's list model (the editor stays open to be closed again).
void BM_Closing(benchmark::State& state)
{
    ListOnlyMainWindow main;
    RegisterMainWindow(&main);
    {
        OpenEditor open(int(state.range(0)));
        for (auto _ : state) {
            const bool closed = open.editor->Form_Unload();
            if (!closed)
                state.SkipWithError("the bench chart failed the closing");
        }
    }
    RegisterMainWindow(nullptr);
}
BENCHMARK(BM_Closing)->Arg(0)->Arg(LargeChartSlots)->Unit(benchmark::kMillisecond);

// Generate on a chart whose lines all use folios of the generated chart:
// the check walks every line, the question is answered Yes, the chart is
// replaced and redrawn. The chart is put back between runs.
void BM_Generate(benchmark::State& state)
{
    static const Book onDefaultFolios = [] {
        Book book = ChartBenchBook(int(LargeChartSlots));
        const auto accounts = DefaultChartAccounts();
        std::size_t i = 0;
        for (EntryLine& line : book.Lines)
            line.LineFolio = Currency::fromInt(accounts[i++ % accounts.size()].folio);
        return book;
    }();
    BenchBook(ChartSession()) = onDefaultFolios;
    ConfigAccounts editor(ChartSession());
    editor.show();
    for (auto _ : state) {
        MessageSeam::answerNext(vbYes);
        editor.GChatA_Click();
        state.PauseTiming();
        Book& book = BenchBook(ChartSession());
        book.AccFolio = onDefaultFolios.AccFolio;
        book.AccName = onDefaultFolios.AccName;
        book.AccType = onDefaultFolios.AccType;
        book.AccDetails = onDefaultFolios.AccDetails;
        book.AccAddress = onDefaultFolios.AccAddress;
        book.AccReserved = onDefaultFolios.AccReserved;
        book.AccountTop = onDefaultFolios.AccountTop;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Generate)->Unit(benchmark::kMillisecond);

// One account's lines moved to a new folio and back: each run walks every line.
void BM_MoveAccount(benchmark::State& state)
{
    Book book = ChartBenchBook(0);
    const Currency from = book.AccFolio[1];
    const Currency to = Currency::fromInt(99999);
    bool forth = true;
    for (auto _ : state) {
        benchmark::DoNotOptimize(forth ? MoveAccountLines(book, from, to) : MoveAccountLines(book, to, from));
        forth = !forth;
    }
}
BENCHMARK(BM_MoveAccount)->Unit(benchmark::kMillisecond);

void BM_CopyAll(benchmark::State& state)
{
    OpenEditor open(int(state.range(0)));
    for (auto _ : state)
        open.editor->Copy_All_Click();
}
BENCHMARK(BM_CopyAll)->Arg(0)->Arg(LargeChartSlots)->Unit(benchmark::kMillisecond);

// 500 accounts printed to the PDF printer, drawn and written as a file.
void BM_Print500Accounts(benchmark::State& state)
{
    QTemporaryDir folder;
    PrinterSeam::usePdfPrinterOnly(folder.path());
    Book book = ChartBenchBook(0);
    book.resizeChart(499);
    for (auto _ : state) {
        if (!PrintChartOfAccounts(book, QLatin1Char('.')))
            state.SkipWithError("the print failed");
    }
}
BENCHMARK(BM_Print500Accounts)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    MessageSeam::setTestMode(true);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
