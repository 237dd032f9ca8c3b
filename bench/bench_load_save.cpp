// Opening and saving account files on disk as the File menu does: saving a
// generated book (500 accounts, ten groups) of 10,000, 100,000 and
// 1,000,000 journal lines to an .acc file (written beside the target, synced,
// renamed over it and its folder synced), the writing of the million-line
// book's bytes alone, Save from the main window at 1,000,000 and 5,000,000
// lines beside cp of the same file (with and without a sync), loading it back into the open
// book with the account lists of the main window filled (one list model
// shared by its 62 boxes), the whole Open of the window at a million lines,
// and the resident memory of the loaded book per journal line.

#include "WindowBench.h"
#include "BookGenerator.h"
#include "ResidentMemory.h"

#include "core/Tmain.h"
#include "files/AccountFileLoad.h"
#include "files/AccountFileSave.h"
#include "files/AccountFileWriter.h"
#include "files/WholeFile.h"
#include "journal/TAcount.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>

namespace {

const QString Caption = QStringLiteral("Norvale V7.5 : bench.acc");

QTemporaryDir& Folder()
{
    static QTemporaryDir folder;
    return folder;
}

TAcount& Window()
{
    return BenchMainWindow();
}

QString FileName(std::int32_t lines)
{
    return Folder().filePath(QStringLiteral("book-%1.acc").arg(lines));
}

// The file of a book, written once.
QString FileOf(std::int32_t lines)
{
    static std::map<std::int32_t, QString> files;
    auto found = files.find(lines);
    if (found == files.end()) {
        SaveAccountFile(CachedBook(lines), Caption, FileName(lines));
        found = files.emplace(lines, FileName(lines)).first;
    }
    return found->second;
}

// Fresh pages the process has touched so far. Where a page fault is dear
// (a virtual machine), they rather than the work decide the times.
double MinorFaults()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_minflt);
}

// Loads the file and puts the book in place with the window's account lists.
bool LoadIntoWindow(const QString& file, benchmark::State& state)
{
    AccountFileLoadResult loaded = LoadAccountFile(file, 46000);
    if (!loaded.ok()) {
        state.SkipWithError("the file did not load");
        return false;
    }
    BenchBook(Window().session()) = std::move(*loaded.book);
    Window().refillAccountLists();
    return true;
}

void BM_SaveAccountFile(benchmark::State& state)
{
    const auto lines = std::int32_t(state.range(0));
    const Book& book = CachedBook(lines);
    const QString file = Folder().filePath(QStringLiteral("saved.acc"));
    const double faults = MinorFaults();
    for (auto _ : state) {
        const BookFileSaveResult saved = SaveAccountFile(book, Caption, file);
        if (!saved.ok())
            state.SkipWithError("the file could not be saved");
    }
    state.SetItemsProcessed(state.iterations() * lines);
    state.counters["file_bytes"] = double(QFileInfo(file).size());
    state.counters["page_faults"] = (MinorFaults() - faults) / double(state.iterations());
}
BENCHMARK(BM_SaveAccountFile)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

// The disk's part of a save: the encoded book written, its data synced,
// renamed over the old file and the folder synced.
void BM_WriteWholeFile(benchmark::State& state)
{
    const auto lines = std::int32_t(state.range(0));
    const QByteArray bytes = WriteAccountFile(CachedBook(lines), Caption).bytes;
    const QString file = Folder().filePath(QStringLiteral("written.acc"));
    for (auto _ : state) {
        if (WriteWholeFile(file, bytes) != 0)
            state.SkipWithError("the file could not be written");
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_WriteWholeFile)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

void BM_LoadAccountFile(benchmark::State& state)
{
    const auto lines = std::int32_t(state.range(0));
    const QString file = FileOf(lines);
    const double faults = MinorFaults();
    for (auto _ : state) {
        if (!LoadIntoWindow(file, state))
            break;
    }
    state.SetItemsProcessed(state.iterations() * lines);
    state.counters["list_items"] = double(Window().session().book().AccountList.size());
    state.counters["page_faults"] = (MinorFaults() - faults) / double(state.iterations());
}
BENCHMARK(BM_LoadAccountFile)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

// Open as the window does it: wait window, checks, lists, fonts, caption and
// the display of the last entry.
void BM_OpenInWindow(benchmark::State& state)
{
    const auto lines = std::int32_t(state.range(0));
    const QString file = FileOf(lines);
    for (auto _ : state) {
        Window().session().state().TargetFileName = file;
        Window().LoadAccFile(2);
    }
    if (Window().session().book().LastLine != lines - 1)
        state.SkipWithError("the file did not open");
    state.SetItemsProcessed(state.iterations() * lines);
}
BENCHMARK(BM_OpenInWindow)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

// Save as the File menu runs it on the book the window opened from its
// file: the check that no other program wrote the file since, the wait
// window, the encoding, the write beside the file, its sync and rename.
// Beside it, cp of the same file to another name in the same folder: what
// the disk alone takes for those bytes (cp neither syncs nor renames).
void BM_SaveInWindow(benchmark::State& state)
{
    const auto lines = std::int32_t(state.range(0));
    const QString file = FileOf(lines);
    Window().session().state().TargetFileName = file;
    Window().LoadAccFile(2);
    if (Window().session().book().LastLine != lines - 1) {
        state.SkipWithError("the file did not open");
        return;
    }
    for (auto _ : state)
        Window().SaveFile_Click(0);
    if (Window().session().isChanged())
        state.SkipWithError("the book was not saved");
    state.SetItemsProcessed(state.iterations() * lines);
    state.counters["file_bytes"] = double(QFileInfo(file).size());
}
BENCHMARK(BM_SaveInWindow)->Arg(1'000'000)->Arg(5'000'000)->Unit(benchmark::kMillisecond);

void BM_CopyWithCp(benchmark::State& state)
{
    const auto lines = std::int32_t(state.range(0));
    const QString file = FileOf(lines);
    const QByteArray command = "cp -- '" + QFile::encodeName(file) + "' '"
                               + QFile::encodeName(Folder().filePath(QStringLiteral("copied.acc"))) + "'";
    for (auto _ : state) {
        if (std::system(command.constData()) != 0)
            state.SkipWithError("cp failed");
    }
    state.counters["file_bytes"] = double(QFileInfo(file).size());
}
BENCHMARK(BM_CopyWithCp)->Arg(1'000'000)->Arg(5'000'000)->Unit(benchmark::kMillisecond);

// What Save is measured against: cp of the same file, then sync of the copy
// (its data on the disk), the part of a save the disk alone decides.
void BM_CopyWithCpAndSync(benchmark::State& state)
{
    const auto lines = std::int32_t(state.range(0));
    const QString file = FileOf(lines);
    const QByteArray copy = QFile::encodeName(Folder().filePath(QStringLiteral("synced.acc")));
    const QByteArray command = "cp -- '" + QFile::encodeName(file) + "' '" + copy + "' && sync -- '" + copy + "'";
    for (auto _ : state) {
        if (std::system(command.constData()) != 0)
            state.SkipWithError("cp or sync failed");
    }
    state.counters["file_bytes"] = double(QFileInfo(file).size());
}
BENCHMARK(BM_CopyWithCpAndSync)->Arg(1'000'000)->Arg(5'000'000)->Unit(benchmark::kMillisecond);

// Resident memory the loaded book adds, per journal line.
void BM_LoadedBookMemory(benchmark::State& state)
{
    const auto lines = std::int32_t(state.range(0));
    const QString file = FileOf(lines);
    double perLine = 0;
    for (auto _ : state) {
        BenchBook(Window().session()) = Book();
        const double before = ResidentBytes();
        if (!LoadIntoWindow(file, state))
            break;
        perLine = (ResidentBytes() - before) / lines;
    }
    state.counters["bytes_per_line"] = perLine;
}
BENCHMARK(BM_LoadedBookMemory)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    // The open shows the wait window, which still follows the program's session.
    return RunMainWindowBenchmarks(argc, argv, ProgramSession());
}
