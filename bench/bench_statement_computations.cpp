// The statements' computations over a book of a million journal lines and
// 500 accounts: the income statement of the whole journal, and the balance
// sheet as at its last day with the profit of its period.

#include "BookGenerator.h"

#include "ledger/BalanceSheet.h"
#include "ledger/IncomeStatement.h"

#include <benchmark/benchmark.h>

namespace {

constexpr std::int32_t MillionLines = 1'000'000;

void BM_IncomeStatement(benchmark::State& state)
{
    const Book& book = CachedBook(MillionLines);
    IncomeStatementInput input = DefaultIncomePeriod(book);
    input.IncludeSubAccounts = state.range(0) != 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(ComputeIncomeStatement(book, input));
    state.SetItemsProcessed(state.iterations() * std::int64_t(book.Lines.size()));
}
BENCHMARK(BM_IncomeStatement)->ArgName("subAccounts")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_BalanceSheet(benchmark::State& state)
{
    const Book& book = CachedBook(MillionLines);
    const BalanceSheetInput input{DefaultAsAtDate(book), state.range(0) != 0};
    for (auto _ : state)
        benchmark::DoNotOptimize(ComputeBalanceSheet(book, input));
    state.SetItemsProcessed(state.iterations() * std::int64_t(book.Lines.size()));
}
BENCHMARK(BM_BalanceSheet)->ArgName("subAccounts")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
