// Saving and loading the text and CSV account files in memory and through
// files on disk (as Save As and Open Project run them), for generated books
// of 100,000 and 1,000,000 journal lines (500 accounts), and inserting a CSV
// file of 100,000 lines into a book of 1,000,000 (in place, as the main
// window does, and into a copy).

#include "BookGenerator.h"

#include "files/AccountFileForms.h"
#include "files/CsvAccountFile.h"
#include "files/InsertEntries.h"
#include "files/TextAccountFile.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace {

// Times the account files at three levels. The in-memory benches go through writeFile and
// readFile, which choose the format by FileKind, with fileOf supplying the bytes to read. The
// insertion benches merge a CSV from insertedCsv into the large cached book, either changing a
// private copy or having a merged book returned. The disk benches look up a save or open form by
// type and work in one shared temporary folder. Input files and source books are prepared before
// the timed loops.
const QString Caption = QStringLiteral("Norvale V7.5 : bench.acc");

const SystemLocale& locale()
{
    static const SystemLocale system; // month first, "M/d/yyyy"
    return system;
}

enum class FileKind { Text, Csv };

// Only the text format takes the caption; the CSV writer gets just the book and the locale.
QByteArray writeFile(FileKind kind, const Book& book)
{
    return kind == FileKind::Text ? WriteTextAccountFile(book, Caption, locale()) : WriteCsvAccountFile(book, locale());
}

FileBookResult readFile(FileKind kind, const QByteArray& file, const Book& open)
{
    return kind == FileKind::Text ? ReadTextAccountFile(file, open, locale(), 46000)
                                  : ReadCsvAccountFile(file, open, QStringLiteral("bench.csv"), locale(), 46000);
}

const QByteArray& fileOf(FileKind kind, std::int32_t lines)
{
    // One file is kept for each pair of kind and line count. The references handed out stay valid
    // as more files are added, because std::map does not move its elements.
    static std::map<std::pair<FileKind, std::int32_t>, QByteArray> files;
    auto found = files.find({kind, lines});
    // The lookup comes first because emplace would evaluate its arguments, and so write the whole
    // file, even when the key is already there.
    if (found == files.end())
        found = files.emplace(std::pair {kind, lines}, writeFile(kind, CachedBook(lines))).first;
    return found->second;
}

void benchWrite(benchmark::State& state, FileKind kind)
{
    const auto lines = std::int32_t(state.range(0));
    const Book& book = CachedBook(lines);
    std::size_t size = 0;
    for (auto _ : state) {
        const QByteArray file = writeFile(kind, book);
        size = std::size_t(file.size());
        benchmark::DoNotOptimize(file.constData());
    }
    // Counting journal lines as items makes the reported rate lines per second, which can be
    // compared between the two sizes.
    state.SetItemsProcessed(state.iterations() * lines);
    state.counters["file_bytes"] = double(size);
}

void benchRead(benchmark::State& state, FileKind kind)
{
    const auto lines = std::int32_t(state.range(0));
    // Fetched before the loop, so writing the file is not part of the reading time.
    const QByteArray& file = fileOf(kind, lines);
    const Book& open = CachedBook(lines);
    for (auto _ : state) {
        const FileBookResult result = readFile(kind, file, open);
        if (!result.ok())
            state.SkipWithError(result.error.toStdString().c_str());
        benchmark::DoNotOptimize(result.book->Lines.data());
    }
    state.SetItemsProcessed(state.iterations() * lines);
}

void BM_WriteTextAccountFile(benchmark::State& state)
{
    benchWrite(state, FileKind::Text);
}
BENCHMARK(BM_WriteTextAccountFile)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

void BM_ReadTextAccountFile(benchmark::State& state)
{
    benchRead(state, FileKind::Text);
}
BENCHMARK(BM_ReadTextAccountFile)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

void BM_WriteCsvAccountFile(benchmark::State& state)
{
    benchWrite(state, FileKind::Csv);
}
BENCHMARK(BM_WriteCsvAccountFile)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

void BM_ReadCsvAccountFile(benchmark::State& state)
{
    benchRead(state, FileKind::Csv);
}
BENCHMARK(BM_ReadCsvAccountFile)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

// A CSV file of 100,000 lines into a book of 1,000,000; its chart of 600
// accounts brings 100 folios (and their sub-accounts) that the book lacks.
const QByteArray& insertedCsv(std::int32_t lines)
{
    // Kept by line count alone, since the account count and the third generator value are the same
    // for each file made here.
    static std::map<std::int32_t, QByteArray> files;
    auto found = files.find(lines);
    if (found == files.end())
        found = files.emplace(lines, WriteCsvAccountFile(GenerateBook({lines, 600, 7}), locale())).first;
    return found->second;
}

// Into the open book itself, as the main window inserts: prepare, then apply.
void BM_InsertCsvEntriesInPlace(benchmark::State& state)
{
    const QByteArray& file = insertedCsv(std::int32_t(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        // ApplyInsertion changes the book, so each pass needs a fresh copy; reusing one would
        // insert the same entries into a book that already has them. The copy is made with the
        // clock stopped.
        auto book = std::make_unique<Book>(CachedBook(1'000'000));
        state.ResumeTiming();
        PreparedInsertion prepared = PrepareCsvInsertion(*book, file, QStringLiteral("bench.csv"), locale());
        if (!prepared.ok())
            state.SkipWithError(prepared.error.toStdString().c_str());
        // The prepared insertion is moved in and is spent afterwards; each pass prepares its own
        // against its own book.
        ApplyInsertion(*book, std::move(prepared), locale());
        benchmark::DoNotOptimize(book->Lines.data());
        // Releasing the large book is left out of the time, like the copying above.
        state.PauseTiming();
        book.reset();
        state.ResumeTiming();
    }
    // Only the inserted lines count as items, 100,000 a pass, not the million already in the book.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_InsertCsvEntriesInPlace)->Arg(100'000)->Unit(benchmark::kMillisecond);

// Into a copy of the open book, the merged book returned.
void BM_InsertCsvEntriesIntoACopy(benchmark::State& state)
{
    // The open book is const and stays as it was, so no fresh copy or paused clock is needed; the
    // time includes making the merged book and releasing it.
    const Book& open = CachedBook(1'000'000);
    const QByteArray& file = insertedCsv(std::int32_t(state.range(0)));
    for (auto _ : state) {
        const FileBookResult result = InsertCsvEntries(open, file, QStringLiteral("bench.csv"), locale());
        if (!result.ok())
            state.SkipWithError(result.error.toStdString().c_str());
        benchmark::DoNotOptimize(result.book->Lines.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_InsertCsvEntriesIntoACopy)->Arg(100'000)->Unit(benchmark::kMillisecond);


// The forms on disk: "txt" or "csv" written to a file, then read back
// over the open book.
const QTemporaryDir& folder()
{
    // Created on first use and shared by the save and open benches; the folder and its files are
    // removed when the static is destroyed at program exit.
    static const QTemporaryDir dir;
    return dir;
}

void benchSaveForm(benchmark::State& state, const char* type)
{
    const auto lines = std::int32_t(state.range(0));
    const Book& book = CachedBook(lines);
    // For "txt" the path ends in bench.txt. The request is built once, and each pass saves to that
    // same path.
    const BookSaveRequest request{folder().filePath(QStringLiteral("bench.") + QLatin1String(type)), {Caption, {}}};
    for (auto _ : state) {
        const BookFileSaveResult saved = SaveFormOfType(QLatin1String(type))->write(book, request, {});
        if (!saved.ok())
            state.SkipWithError("the file could not be saved");
    }
    state.SetItemsProcessed(state.iterations() * lines);
}

void benchOpenForm(benchmark::State& state, const char* type)
{
    const auto lines = std::int32_t(state.range(0));
    const Book& book = CachedBook(lines);
    // The name differs from the one benchSaveForm uses, so neither bench touches the other's file.
    const QString file = folder().filePath(QStringLiteral("open.") + QLatin1String(type));
    // The file to be read is saved once, untimed. If that fails there is nothing to measure, so
    // the bench is marked as failed and returns before the loop.
    if (!SaveFormOfType(QLatin1String(type))->write(book, {file, {Caption, {}}}, {}).ok()) {
        state.SkipWithError("the file could not be saved");
        return;
    }
    // Open forms are found by file pattern, such as "*.csv", where save forms are found by the
    // bare type.
    const BookOpenForm& form = OpenFormOfPattern(QStringLiteral("*.") + QLatin1String(type));
    for (auto _ : state) {
        const AccountFileLoadResult loaded = form.read(file, book, 46000, {});
        if (!loaded.ok())
            state.SkipWithError("the file could not be read");
        benchmark::DoNotOptimize(loaded.book->Lines.data());
    }
    state.SetItemsProcessed(state.iterations() * lines);
}

void BM_SaveTextFile(benchmark::State& state)
{
    benchSaveForm(state, "txt");
}
BENCHMARK(BM_SaveTextFile)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

void BM_SaveCsvFile(benchmark::State& state)
{
    benchSaveForm(state, "csv");
}
BENCHMARK(BM_SaveCsvFile)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

void BM_OpenTextFile(benchmark::State& state)
{
    benchOpenForm(state, "txt");
}
BENCHMARK(BM_OpenTextFile)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

void BM_OpenCsvFile(benchmark::State& state)
{
    benchOpenForm(state, "csv");
}
BENCHMARK(BM_OpenCsvFile)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

} // namespace

// The benches register themselves through the BENCHMARK macros, so the library's own main is
// enough; no window is opened here.
BENCHMARK_MAIN();
