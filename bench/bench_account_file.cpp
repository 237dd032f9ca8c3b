// Saving and loading the binary account file in memory: encoding and
// decoding generated books of 10,000, 100,000 and 1,000,000 journal lines
// (500 accounts, ten groups), and the resident memory a decoded book takes
// per journal line.

#include "BookGenerator.h"
#include "ResidentMemory.h"

#include "files/AccountFileReader.h"
#include "files/AccountFileWriter.h"

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <map>

namespace {

const QString Caption = QStringLiteral("Norvale V7.5 : bench.acc");

// Encodes a book once per size and keeps the bytes, so the reading benchmarks, which call this
// before their loops, do not time the encoding.
const QByteArray& fileOf(std::int32_t lines)
{
    static std::map<std::int32_t, QByteArray> files;
    auto found = files.find(lines);
    if (found == files.end())
        found = files.emplace(lines, WriteAccountFile(CachedBook(lines), Caption).bytes).first;
    return found->second;
}

void BM_WriteAccountFile(benchmark::State& state)
{
    const auto lines = std::int32_t(state.range(0));
    // Fetched before the loop, so generating the book is not part of the time.
    const Book& book = CachedBook(lines);
    std::size_t size = 0;
    for (auto _ : state) {
        // The result lives for one pass, so the time includes freeing the encoded bytes.
        const AccountFileWriteResult result = WriteAccountFile(book, Caption);
        if (!result.ok())
            state.SkipWithError(result.error.toStdString().c_str());
        size = std::size_t(result.bytes.size());
        benchmark::DoNotOptimize(result.bytes.constData());
    }
    // An item is a journal line, so the reported rate is lines per second.
    state.SetItemsProcessed(state.iterations() * lines);
    state.counters["file_bytes"] = double(size);
}
BENCHMARK(BM_WriteAccountFile)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

void BM_ReadAccountFile(benchmark::State& state)
{
    const auto lines = std::int32_t(state.range(0));
    const QByteArray& file = fileOf(lines);
    for (auto _ : state) {
        const AccountFileResult result = ReadAccountFile(file, 46000);
        if (!result.ok())
            state.SkipWithError(result.error.toStdString().c_str());
        benchmark::DoNotOptimize(result.book->Lines.data());
    }
    state.SetItemsProcessed(state.iterations() * lines);
}
BENCHMARK(BM_ReadAccountFile)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

// Resident memory added by one decoded book, held while measuring, per journal line.
void BM_DecodedBookMemory(benchmark::State& state)
{
    const auto lines = std::int32_t(state.range(0));
    const QByteArray& file = fileOf(lines);
    double perLine = 0;
    for (auto _ : state) {
        // Taken once the encoded file and the cached book exist, so both are in the two readings
        // and cancel out.
        const double before = ResidentBytes();
        const AccountFileResult result = ReadAccountFile(file, 46000);
        // Must be read while result is alive, or the book would already be freed. A growth of
        // 200,000,000 bytes over 1,000,000 lines would report 200.
        const double after = ResidentBytes();
        benchmark::DoNotOptimize(result.book->Lines.data());
        perLine = (after - before) / lines;
    }
    state.counters["bytes_per_line"] = perLine;
}
// A single pass, because a later one could reuse memory the first left resident and show less
// growth.
BENCHMARK(BM_DecodedBookMemory)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

// The main this supplies makes no QApplication, so benchmarks here must do without windows and
// other things that need one.
BENCHMARK_MAIN();
