// The journal work behind the entry commands, on journals of a thousand and
// a million lines: the whole-journal balance that New Entry shows, the
// entry totals after each amount typed, deleting an entry in the middle,
// appending a new entry, and writing and reading the entry clipboard text.

#include "BookGenerator.h"

#include "core/EntryBalance.h"
#include "core/EntryClipboardText.h"
#include "core/EntryEdits.h"

#include <benchmark/benchmark.h>


namespace {

void BM_JournalBalance(benchmark::State& state)
{
    const Book& book = CachedBook(std::int32_t(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(JournalBalanceStatus(SumJournalTotals(book), QLatin1Char('.')));
}
BENCHMARK(BM_JournalBalance)->Arg(1000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

void BM_EntryTotals(benchmark::State& state)
{
    const Book& book = CachedBook(std::int32_t(state.range(0)));
    const EntryBounds bounds = FindEntryBounds(book, book.LastLine / 2);
    for (auto _ : state)
        benchmark::DoNotOptimize(EntryBalanceStatus(SumEntryTotals(book, bounds), true, true, NumberChars{}));
}
BENCHMARK(BM_EntryTotals)->Arg(1'000'000)->Unit(benchmark::kMicrosecond);

// Deletes the middle entry and appends a new one, so the journal keeps its length.
void BM_DeleteMiddleEntryAndAppendOne(benchmark::State& state)
{
    Book book = CachedBook(std::int32_t(state.range(0)));
    for (auto _ : state) {
        const RemovedEntry removed = RemoveEntry(book, FindEntryBounds(book, book.LastLine / 2));
        benchmark::DoNotOptimize(removed);
        benchmark::DoNotOptimize(AppendEntry(book, GroupTemplate(), 45000, true));
    }
}
BENCHMARK(BM_DeleteMiddleEntryAndAppendOne)->Arg(1000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

void BM_ClipboardRoundTrip(benchmark::State& state)
{
    const Book& book = CachedBook(1000);
    const EntryBounds bounds = FindEntryBounds(book, 500);
    for (auto _ : state) {
        const QString text = WriteEntryClipboardText(book, bounds);
        benchmark::DoNotOptimize(ReadEntryClipboardText(text, QLatin1Char('.')));
    }
}
BENCHMARK(BM_ClipboardRoundTrip)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
