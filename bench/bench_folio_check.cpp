// The folio check of Save and the baseline it compares with, which every
// open and save builds: on the generated million-line book, where every
// line names an account in the chart, and on a book of five million lines
// whose every entry names folios outside the chart (the chart's folios
// moved by a ten-thousandth), so that every entry is held by the baseline.
// Beside the time, the memory the work takes at its peak above what the
// process held before it.

#include "BookGenerator.h"

#include "core/FolioCheck.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

namespace {

// A book whose entries all name folios the chart does not hold.
const Book& BookOutsideTheChart(std::int32_t lines)
{
    static Book book;
    if (book.LastLine + 1 != lines) {
        book = GenerateBook({lines, 500, 42});
        for (Currency& folio : book.AccFolio) {
            if (folio > Currency())
                folio = Currency::fromRaw(folio.raw() + 1);
        }
    }
    return book;
}

// The process's resident bytes now ("VmRSS") or at their peak ("VmHWM").
double StatusBytes(const char* field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field, 0) == 0)
            return std::stod(line.substr(std::strlen(field) + 1)) * 1024;
    }
    return 0;
}

// Starts a new peak of the resident set at what the process holds now.
double StartPeak()
{
    malloc_trim(0);
    if (std::FILE* refs = std::fopen("/proc/self/clear_refs", "w")) {
        std::fputs("5", refs);
        std::fclose(refs);
    }
    return StatusBytes("VmRSS:");
}

const Book& BookOf(const benchmark::State& state)
{
    const auto lines = std::int32_t(state.range(0));
    return state.range(1) == 1 ? BookOutsideTheChart(lines) : CachedBook(lines);
}

// The million-line book in the chart, the five-million-line book outside it.
void TheTwoBooks(benchmark::internal::Benchmark* bench)
{
    bench->ArgNames({"lines", "outside"})->Args({1'000'000, 0})->Args({5'000'000, 1})->Unit(benchmark::kMillisecond);
}

void BM_FolioBaseline(benchmark::State& state)
{
    const Book& book = BookOf(state);
    const double before = StartPeak();
    for (auto _ : state) {
        FolioBaseline baseline(book);
        benchmark::DoNotOptimize(baseline);
    }
    state.counters["peak_mib"] = (StatusBytes("VmHWM:") - before) / (1 << 20);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FolioBaseline)->Apply(TheTwoBooks);

// Save's check of a book unchanged since its baseline: every entry is looked for.
void BM_FolioCheck(benchmark::State& state)
{
    const Book& book = BookOf(state);
    const FolioBaseline baseline(book);
    const double before = StartPeak();
    for (auto _ : state) {
        if (FirstChangedFolioFault(book, baseline))
            state.SkipWithError("an unchanged entry was refused");
    }
    state.counters["peak_mib"] = (StatusBytes("VmHWM:") - before) / (1 << 20);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FolioCheck)->Apply(TheTwoBooks);

} // namespace

BENCHMARK_MAIN();
