// Showing an entry of the main window: finding the entry around the
// scroller's line and laying out its rows (bounds, row-to-line table, row
// texts and account names, counter and note), in the middle and at the end
// of journals of a thousand and a million lines. The cost follows the
// entry's size, not the journal's length.

#include "BookGenerator.h"

#include "journal/EntryLayout.h"

#include <benchmark/benchmark.h>


namespace {

// What the window computes when the scroller's value is set to `line`.
void ShowEntryAt(const Book& book, std::int32_t line, benchmark::State& state)
{
    const EntryTextRules rules{QLatin1Char('.'), false};
    for (auto _ : state) {
        const EntryBounds bounds = FindEntryBounds(book, line);
        EntryLayout layout = LayOutEntry(book, bounds, 0, rules);
        QString counter = EntryCounterCaption(bounds, QStringLiteral("Entry"));
        QString note = EntryNoteText(book, bounds);
        benchmark::DoNotOptimize(layout);
        benchmark::DoNotOptimize(counter);
        benchmark::DoNotOptimize(note);
    }
}

void BM_ShowEntryInTheMiddle(benchmark::State& state)
{
    const Book& book = CachedBook(std::int32_t(state.range(0)));
    ShowEntryAt(book, book.LastLine / 2, state);
}
BENCHMARK(BM_ShowEntryInTheMiddle)->Arg(1000)->Arg(1'000'000)->Unit(benchmark::kMicrosecond);

void BM_ShowEntryAtTheEnd(benchmark::State& state)
{
    const Book& book = CachedBook(std::int32_t(state.range(0)));
    ShowEntryAt(book, book.LastLine, state);
}
BENCHMARK(BM_ShowEntryAtTheEnd)->Arg(1000)->Arg(1'000'000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
