// Writing a journal-like Excel 2.1 sheet of 65,535 lines (the most a sheet
// holds below its title row) to disk through ExcelFile.

#include "BookGenerator.h"

#include "core/DateStyle.h"
#include "core/Lookups.h"
#include "files/ExcelFile.h"
#include "platform/SystemLocale.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Turns journal lines into SheetLine records and writes them as rows of an Excel sheet, below one
// title row. Both benchmarks run the same writeJournalSheet and differ in the line source they
// hand it: one returns records prepared beforehand, the other builds each record from the book
// while writing. The gap between their times is the cost of formatting dates and looking up
// account names. Error codes pass upwards unchanged, with zero meaning success.
constexpr std::int32_t JournalLines = ExcelLastRow - 1;

const Book& journalBook()
{
    static const Book book = GenerateBook({JournalLines, 500, 42});
    return book;
}

// The texts of one journal line as an export writes them.
struct SheetLine {
    QString date; // empty on lines that do not start an entry
    QString account;
    int amountColumn = 0; // 3 debit, 4 credit
    double amount = 0;
    QString entryNumber;
    QString note;
    bool startsEntry = false;
    bool endsEntry = false;
};

// A note of blanks counts as none, while a lone underscore counts as a note.
bool hasNote(const EntryLine& line)
{
    return !line.LineNote.trimmed().isEmpty();
}

SheetLine sheetLine(const Book& book, std::size_t i)
{
    const EntryLine& line = book.Lines[i];
    SheetLine out;
    out.startsEntry = i == 0 || hasNote(book.Lines[i - 1]);
    out.endsEntry = hasNote(line);
    if (out.startsEntry)
        out.date = FormatEntryDate(line.LineDate, 2, SystemLocale::current());
    out.account = AccountNameByFolio(book, line.LineFolio);
    // Kind 1 lands in column 3 and kind 2 in column 4.
    out.amountColumn = line.LineKind + 2;
    out.amount = line.LineAmount.toDouble();
    out.entryNumber = book.LineId[i].text();
    // The underscore ends an entry that has no note text, so it counts for endsEntry but is
    // written as an empty cell.
    out.note = line.LineNote == QLatin1String("_") ? QString() : line.LineNote.toString();
    return out;
}

// Built on the first call and kept. The benchmark calls this before its loop, so the preparation
// is not timed.
const std::vector<SheetLine>& preparedLines()
{
    static const std::vector<SheetLine> lines = [] {
        std::vector<SheetLine> out;
        const Book& book = journalBook();
        for (std::size_t i = 0; i < book.Lines.size(); ++i)
            out.push_back(sheetLine(book, i));
        return out;
    }();
    return lines;
}

int writeLine(ExcelFile& sheet, std::int32_t row, const SheetLine& line)
{
    const int top = line.startsEntry ? 32 : 0;
    const int bottom = line.endsEntry ? 64 : 0;
    int error = 0;
    // Later lines of an entry get no date cell; error then stays 0 and the row continues with the
    // account.
    if (line.startsEntry)
        error = sheet.WriteValue(ExcelText, 192, 1 + 32, 0, row, 1, CellText(line.date));
    // Every further cell is written only while error is still 0, so the code returned is that of
    // the first failed write.
    if (!error)
        error = sheet.WriteValue(ExcelText, 0, 1 + top, 0, row, 2, CellText(line.account));
    if (!error)
        error = sheet.WriteValue(ExcelNumber, 0, 3 + top + bottom, 0, row, line.amountColumn, CellNumber(line.amount));
    if (!error)
        error = sheet.WriteValue(ExcelText, 192, 1 + top, 0, row, 5, CellText(line.entryNumber));
    if (!error)
        error = sheet.WriteValue(ExcelText, 192, 1 + top, 0, row, 6, CellText(line.note));
    return error;
}

// The whole calling sequence of an export; the first failure ends it.
template <typename LineSource> int writeJournalSheet(const QString& file, std::size_t lineCount, LineSource lineAt)
{
    ExcelFile sheet;
    int error = sheet.CreateFile(file);
    if (error)
        return error;
    sheet.PrintGridLines(false);
    // The assignment inside the condition is intended: it keeps the code for the return while
    // testing it. The same form is used down to the row loop.
    for (const int margin : {TopMargin, LeftMargin, RightMargin, BottomMargin})
        if ((error = sheet.SetMargin(margin, 0.5)))
            return error;
    for (const int style : {0, 1, 4, 3})
        if ((error = sheet.SetFont(QStringLiteral("Arial"), 9, style)))
            return error;
    // Sheet columns count from 1 and the array from 0, so column 5 takes widths[4], which is 14.
    const int widths[] = {10, 30, 12, 12, 14, 40};
    for (int column = 1; column <= 6; ++column)
        if ((error = sheet.SetColumnWidth(column, column, widths[column - 1])))
            return error;
    if ((error = sheet.SetHeader(QStringLiteral("Generated book"))) || (error = sheet.SetFooter(QStringLiteral("Generated book"))))
        return error;
    const char* titles[] = {"Date", "Account", "Dr", "Cr", "ID", "Notes :"};
    for (int column = 1; column <= 6; ++column)
        if ((error = sheet.WriteValue(ExcelText, 64, 90, 64, 1, column, CellText(QString::fromLatin1(titles[column - 1])))))
            return error;
    for (std::size_t i = 0; i < lineCount; ++i)
        if ((error = writeLine(sheet, std::int32_t(i) + 2, lineAt(i))))
            return error;
    // Closing can fail as well, and its code becomes the result of the whole export.
    return sheet.CloseFile();
}

// The writer alone: the texts of every line are ready.
void BM_WriteJournalSheet(benchmark::State& state)
{
    const std::vector<SheetLine>& lines = preparedLines();
    // Each pass writes to the same path in this directory. The directory is removed with its
    // contents when the function returns, so the file size has to be read before then.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("journal.xls"));
    for (auto _ : state) {
        // The explicit reference return type matters: without it the lambda would return a copy of
        // each record, and the copying would be timed too.
        const int error = writeJournalSheet(file, lines.size(), [&lines](std::size_t i) -> const SheetLine& { return lines[i]; });
        if (error)
            state.SkipWithError("the sheet could not be written");
    }
    // Counts lines as items, so the report shows lines written per second.
    state.SetItemsProcessed(state.iterations() * std::int64_t(lines.size()));
    state.counters["bytes"] = double(QFileInfo(file).size());
}
BENCHMARK(BM_WriteJournalSheet)->Unit(benchmark::kMillisecond);

// As an export of the book does it: dates formatted and account names looked
// up line by line while writing.
void BM_WriteJournalSheetFromBook(benchmark::State& state)
{
    const Book& book = journalBook();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("journal.xls"));
    for (auto _ : state) {
        // Here the record is returned by value; the temporary lives until writeLine has finished
        // with it.
        const int error = writeJournalSheet(file, book.Lines.size(), [&book](std::size_t i) { return sheetLine(book, i); });
        if (error)
            state.SkipWithError("the sheet could not be written");
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(book.Lines.size()));
}
BENCHMARK(BM_WriteJournalSheetFromBook)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
