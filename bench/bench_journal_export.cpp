// The journal export to Excel of a generated book of 65,535 lines (a full
// sheet below its title row), 500 accounts: target under 0.3 s. The export
// for the other edition of a journal as long is measured beside it, with a
// chart that fits its table (100 accounts and their sub-accounts, 141 slots).

#include "BookGenerator.h"

#include "files/EditionExport.h"
#include "files/JournalExcelExport.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

const Book& fullSheetBook()
{
    static const Book book = GenerateBook({JournalSheetMostLines, 500, 42});
    return book;
}

void BM_JournalSheetExport(benchmark::State& state)
{
    const Book& book = fullSheetBook();
    const JournalSheetLook look{QStringLiteral("NV - generated.acc"), {1300, 3000, 1500, 1500, 1700, 6000}};
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("journal.xls"));
    for (auto _ : state) {
        const JournalSheetResult result = WriteJournalSheet(book, file, look);
        if (!result.ok() || result.rowsLeftOut)
            state.SkipWithError("the sheet was not written whole");
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(book.LastLine + 1));
    state.counters["bytes"] = double(QFileInfo(file).size());
}
BENCHMARK(BM_JournalSheetExport)->Unit(benchmark::kMillisecond);

void BM_EditionExport(benchmark::State& state)
{
    static const Book book = GenerateBook({JournalSheetMostLines, 100, 42});
    QTemporaryDir dir;
    const QString base = dir.filePath(QStringLiteral("generated"));
    for (auto _ : state) {
        if (!ExportForOtherEdition(book, base).ok())
            state.SkipWithError("the export failed");
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(book.LastLine + 1));
}
BENCHMARK(BM_EditionExport)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
