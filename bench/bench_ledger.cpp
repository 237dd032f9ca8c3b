// Account balances over a book of a million journal lines, and the folio
// index they find accounts through, with a small and a very large chart.

#include "BookGenerator.h"

#include "ledger/AccountBalances.h"
#include "ledger/FolioIndex.h"

#include <benchmark/benchmark.h>

namespace {

constexpr std::int32_t MillionLines = 1'000'000;
// 500 accounts make a chart of 701 slots, 22,856 accounts one of 32,001.
constexpr int SmallChart = 500;
constexpr int LargeChart = 22'856;

void BM_AccountBalances(benchmark::State& state)
{
    const Book& book = CachedBook(MillionLines, int(state.range(0)));
    const BalanceQuery query{{}, {}, state.range(1) != 0 ? SubAccounts::RolledUp : SubAccounts::Separate};
    for (auto _ : state)
        benchmark::DoNotOptimize(AccountBalances(book, query));
    state.counters["slots"] = book.chartSlots();
    state.SetItemsProcessed(state.iterations() * std::int64_t(book.Lines.size()));
}
BENCHMARK(BM_AccountBalances)
    ->ArgNames({"accounts", "rolled"})
    ->ArgsProduct({{SmallChart, LargeChart}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

// Look-ups of the folios of journal lines in their order: random slots.
void BM_FolioIndexLookUp(benchmark::State& state)
{
    const Book& book = CachedBook(MillionLines, int(state.range(0)));
    const FolioIndex index(book);
    std::vector<Currency> folios;
    for (std::size_t i = 0; i < 65536; ++i)
        folios.push_back(book.Lines[i].LineFolio);
    std::size_t at = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(index.firstSlot(folios[at]));
        at = (at + 1) & (folios.size() - 1);
    }
    state.counters["slots"] = book.chartSlots();
}
BENCHMARK(BM_FolioIndexLookUp)->ArgName("accounts")->Arg(SmallChart)->Arg(LargeChart);

void BM_FolioIndexBuild(benchmark::State& state)
{
    const Book& book = CachedBook(MillionLines, int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(FolioIndex(book));
    state.counters["slots"] = book.chartSlots();
}
BENCHMARK(BM_FolioIndexBuild)->ArgName("accounts")->Arg(SmallChart)->Arg(LargeChart)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
