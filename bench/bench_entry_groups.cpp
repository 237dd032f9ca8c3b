// The entry groups on the generated million-line book (500 accounts): Include
// of a 60-line group with the main window's balance check and the shown
// entry, opening the group editor (61 rows, one shared list of the names)
// with its first paint, a scroll step and the closing, on a group of 60
// lines and one of 100,000. The windows run offscreen.

#include "WindowBench.h"
#include "BookGenerator.h"

#include "chart/RecurringEntries.h"
#include "controls/KelVerticalScroll.h"
#include "core/EntryFieldNumbers.h"
#include "core/BookSession.h"
#include "journal/TAcount.h"
#include "ledger/GroupInclude.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Times including, opening, scrolling and closing entry groups against the session of the one
// shared main window. UseMillionLineBook fills that session's book once, and the benchmarks then
// work on it in turn, so each has to undo its changes: Include cuts the journal back, and the
// editor benchmarks close what OpenOn opened. OpenOn always replaces group 0 with a generated
// group of the wanted size.
constexpr std::int32_t MillionLines = 1'000'000;

// Thirty two-line entries, every account in turn.
std::vector<EntryLine> GroupOf(std::int32_t lines, const Book& book)
{
    std::vector<EntryLine> group(static_cast<std::size_t>(lines));
    for (std::int32_t k = 0; k < lines; ++k) {
        EntryLine& line = group[std::size_t(k)];
        line.LineKind = k % 2 == 0 ? DebitLine : CreditLine;
        // Accounts are taken from slots 1 to 500 and then start over: k = 499 uses slot 500, k =
        // 500 uses slot 1 again. The book must therefore have at least 500 accounts.
        line.LineFolio = book.AccFolio[std::size_t(1 + k % 500)];
        line.LineAmount = Currency::fromInt(k + 1);
        if (k % 2 == 1)
            line.LineNote = QStringLiteral("Entry %1").arg(k / 2);
    }
    return group;
}

// The flag is static because the library may call a benchmark function several times while it
// settles the iteration count; the million lines are copied the first time only.
void UseMillionLineBook()
{
    static bool placed = false;
    if (!placed) {
        Book& book = BenchBook(BenchMainWindow().session());
        book = CachedBook(MillionLines);
        // Room as a loaded book has it.
        book.reserveJournal(JournalCapacityAfterLoad(std::size_t(MillionLines)));
        placed = true;
    }
}

void BM_Include60Lines(benchmark::State& state)
{
    UseMillionLineBook();
    Book& book = BenchBook(BenchMainWindow().session());
    // Remembered so that each pass can cut the journal back to this length and append at the same
    // place as the one before.
    const std::int32_t lastBefore = book.LastLine;
    const std::vector<EntryLine> group = GroupOf(60, book);
    TAcount& main = BenchMainWindow();
    for (auto _ : state) {
        const std::int32_t last = IncludeGroup(book, group, TodayDate(), CurrentNumberChars(main.session().state()).decimal);
        // The line returned by IncludeGroup becomes the current entry before the window is asked
        // to show it.
        main.session().state().EntryFirst = last;
        main.session().markChanged(BookSession::Part::Entries);
        main.showJournalLine(last);
        main.showJournalBalance();
        state.PauseTiming();
        book.resizeJournal(lastBefore);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Include60Lines)->Unit(benchmark::kMillisecond);

// The group is stored both in its slot and as the current GroupLines before the editor opens.
// Callers do not delete the returned editor; they end it with CloseIfOpen.
RecurringEntries* OpenOn(std::int32_t lines)
{
    Book& book = BenchBook(BenchMainWindow().session());
    book.GroupNLines[0] = GroupOf(lines, book);
    book.GroupLines = book.GroupNLines[0];
    return RecurringEntries::OpenGroup(BenchMainWindow().session(), 0, nullptr);
}

void BM_OpenEditorAndFirstPaint(benchmark::State& state)
{
    UseMillionLineBook();
    for (auto _ : state) {
        RecurringEntries* editor = OpenOn(std::int32_t(state.range(0)));
        editor->grab();
        state.PauseTiming();
        RecurringEntries::CloseIfOpen();
        // Objects given to deleteLater go away when their DeferredDelete event is delivered. No
        // event loop runs between passes, so the events are sent by hand; otherwise closed editors
        // could pile up.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenEditorAndFirstPaint)->Arg(60)->Arg(100'000)->Unit(benchmark::kMillisecond);

void BM_ScrollStep(benchmark::State& state)
{
    UseMillionLineBook();
    RecurringEntries* editor = OpenOn(std::int32_t(state.range(0)));
    editor->grab();
    std::int32_t top = 0;
    for (auto _ : state) {
        // Moves down one row and returns to the top before reaching the maximum: with a maximum of
        // 3 the positions are 1, 2, 0, 1.
        top = top + 1 < editor->ScrollAcc->ValueMax() ? top + 1 : 0;
        editor->ScrollAcc->setValue(top);
        editor->grab();
    }
    RecurringEntries::CloseIfOpen();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
BENCHMARK(BM_ScrollStep)->Arg(60)->Arg(100'000)->Unit(benchmark::kMillisecond);

void BM_CloseEditor(benchmark::State& state)
{
    UseMillionLineBook();
    for (auto _ : state) {
        state.PauseTiming();
        // Opening and painting are untimed, so the close is measured on an editor that has already
        // been drawn.
        OpenOn(std::int32_t(state.range(0)))->grab();
        state.ResumeTiming();
        RecurringEntries::CloseIfOpen();
        state.PauseTiming();
        // The deferred deletion runs while timing is paused, so the result covers CloseIfOpen
        // itself and not this later cleanup.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CloseEditor)->Arg(60)->Arg(100'000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Declared in main so that the session outlives the whole benchmark run.
    BookSession session;
    return RunMainWindowBenchmarks(argc, argv, session);
}
