// The first entries added to a large book just opened: New Entry and Paste
// Entry append to the journal the loader built, at 1,000,000 and 5,000,000
// lines, and Insert Entries adds 10,000 CSV lines to the opened million-line
// book in place. Each iteration opens the book afresh (untimed), so each
// timed step is the first after opening.

#include "BookGenerator.h"

#include "core/EntryClipboardText.h"
#include "core/EntryEdits.h"
#include "files/AccountFileReader.h"
#include "files/AccountFileWriter.h"
#include "files/CsvAccountFile.h"
#include "files/InsertEntries.h"

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace {

const QByteArray& fileOf(std::int32_t lines)
{
    static std::map<std::int32_t, QByteArray> files;
    auto found = files.find(lines);
    if (found == files.end())
        found = files.emplace(lines, WriteAccountFile(CachedBook(lines), QStringLiteral("bench")).bytes).first;
    return found->second;
}

// The book as Open Project leaves it; null (and the benchmark skipped) when it did not load.
std::unique_ptr<Book> opened(std::int32_t lines, benchmark::State& state)
{
    AccountFileResult read = ReadAccountFile(fileOf(lines), 46000);
    if (!read.ok()) {
        state.SkipWithError("the book did not load");
        return nullptr;
    }
    return std::make_unique<Book>(std::move(*read.book));
}

// Times `add` on a freshly opened book of state.range(0) lines.
template <typename Add>
void benchFirstAfterOpening(benchmark::State& state, std::int32_t lines, Add add)
{
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<Book> book = opened(lines, state);
        if (!book)
            break;
        state.ResumeTiming();
        add(*book);
        benchmark::DoNotOptimize(book->Lines.data());
        state.PauseTiming();
        book.reset();
        state.ResumeTiming();
    }
}

void BM_FirstNewEntryAfterOpening(benchmark::State& state)
{
    benchFirstAfterOpening(state, std::int32_t(state.range(0)), [](Book& book) {
        benchmark::DoNotOptimize(AppendEntry(book, GroupTemplate(), 46001, true));
    });
}
BENCHMARK(BM_FirstNewEntryAfterOpening)->Arg(1'000'000)->Arg(5'000'000)->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_FirstPasteAfterOpening(benchmark::State& state)
{
    const Book& source = CachedBook(1000);
    const QString clipboard = WriteEntryClipboardText(source, FindEntryBounds(source, 500));
    benchFirstAfterOpening(state, std::int32_t(state.range(0)), [&](Book& book) {
        const PastedEntry entry = ReadEntryClipboardText(clipboard, QLatin1Char('.'));
        benchmark::DoNotOptimize(AppendEntry(book, entry.lines, 46001, true));
    });
}
BENCHMARK(BM_FirstPasteAfterOpening)->Arg(1'000'000)->Arg(5'000'000)->Iterations(5)->Unit(benchmark::kMillisecond);

// 10,000 CSV lines whose chart of 600 accounts brings accounts the book lacks.
void BM_FirstInsertAfterOpening(benchmark::State& state)
{
    const SystemLocale locale;
    const QByteArray csv = WriteCsvAccountFile(GenerateBook({std::int32_t(state.range(0)), 600, 7}), locale);
    benchFirstAfterOpening(state, 1'000'000, [&](Book& book) {
        PreparedInsertion prepared = PrepareCsvInsertion(book, csv, QStringLiteral("bench.csv"), locale);
        if (!prepared.ok())
            state.SkipWithError(prepared.error.toStdString().c_str());
        ApplyInsertion(book, std::move(prepared), locale);
    });
}
BENCHMARK(BM_FirstInsertAfterOpening)->Arg(10'000)->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
