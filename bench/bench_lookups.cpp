// Entry numbering and chart look-ups on a book of a million journal lines.

#include "BookGenerator.h"

#include "core/EntryNumbers.h"
#include "core/Lookups.h"

#include <benchmark/benchmark.h>

namespace {

const Book& millionLineBook()
{
    static const Book book = GenerateBook({1'000'000, 500, 42});
    return book;
}

void BM_NextEntryNumber(benchmark::State& state)
{
    const Book& book = millionLineBook();
    for (auto _ : state)
        benchmark::DoNotOptimize(NextEntryNumber(book, QLatin1Char('.')));
}
BENCHMARK(BM_NextEntryNumber);

// The last account of the chart: the longest walk a look-up makes.
void BM_AccountNameByFolio(benchmark::State& state)
{
    const Book& book = millionLineBook();
    const Currency folio = book.AccFolio[book.AccountTop];
    for (auto _ : state)
        benchmark::DoNotOptimize(AccountNameByFolio(book, folio));
}
BENCHMARK(BM_AccountNameByFolio);

void BM_FolioByAccountName(benchmark::State& state)
{
    const Book& book = millionLineBook();
    const QString name = book.AccName[book.AccountTop];
    for (auto _ : state)
        benchmark::DoNotOptimize(FolioByAccountName(book, name));
}
BENCHMARK(BM_FolioByAccountName);

// Naming the account of every journal line, as a ledger build does.
void BM_NameEveryJournalLine(benchmark::State& state)
{
    const Book& book = millionLineBook();
    for (auto _ : state) {
        std::size_t total = 0;
        for (const EntryLine& line : book.Lines)
            total += std::size_t(AccountNameByFolio(book, line.LineFolio).size());
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(book.Lines.size()));
}
BENCHMARK(BM_NameEveryJournalLine)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_GenerateBook(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(GenerateBook({std::int32_t(state.range(0)), 500, 7}));
}
BENCHMARK(BM_GenerateBook)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
