// The go-to search and the balance point on a book of a million journal
// lines: both walk the whole journal without an index.

#include "BookGenerator.h"

#include "core/EntrySearch.h"

#include <benchmark/benchmark.h>

namespace {

const Book& millionLineBook()
{
    static const Book book = GenerateBook({1'000'000, 500, 42});
    return book;
}

// A number no line carries: the go-to reads every line.
void BM_GoToMissingNumber(benchmark::State& state)
{
    const Book& book = millionLineBook();
    for (auto _ : state)
        benchmark::DoNotOptimize(FindEntryNumber(book, QStringLiteral("no-such-no")));
}
BENCHMARK(BM_GoToMissingNumber)->Unit(benchmark::kMillisecond);

// The last entry's number typed in lower case.
void BM_GoToLastEntry(benchmark::State& state)
{
    const Book& book = millionLineBook();
    const QString typed = book.LineId[std::size_t(book.LastLine)].trimmed().toLower();
    for (auto _ : state)
        benchmark::DoNotOptimize(FindEntryNumber(book, typed));
}
BENCHMARK(BM_GoToLastEntry)->Unit(benchmark::kMillisecond);

void BM_BalancePoint(benchmark::State& state)
{
    const Book& book = millionLineBook();
    for (auto _ : state)
        benchmark::DoNotOptimize(BalancePointLine(book));
}
BENCHMARK(BM_BalancePoint)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
