/*
 * Writes the rows of a running balance as CSV text, an HTML page or an Excel sheet.
 * ExportRunningBalance picks the writer from the type, runs it under the memory guard and turns
 * its result into a message and a bool. The writers pass errors up as numbers, 0 meaning success,
 * and the text writers reach commit only after every write has succeeded. The CSV and sheet
 * writers share StatementTexts for dates and account names, and both still write their headings
 * when the statement has no rows.
 */
#include "reports/RunningBalanceExport.h"

#include "core/DateStyle.h"
#include "shell/FileErrorBox.h"
#include "core/Lookups.h"
#include "core/MemoryGuard.h"
#include "files/CheckedSaveFile.h"
#include "files/ExcelFile.h"
#include "ledger/LedgerAmounts.h"
#include "files/ExportText.h"
#include "files/StatementExport.h"
#include "platform/Messages.h"
#include "platform/StringIds.h"
#include "platform/StringTable.h"
#include "platform/SystemLocale.h"
#include "reports/DocumentText.h"

namespace {

const QString RunningLineEnd = QStringLiteral("\r\n");

// Any nonzero result leaves at once, so commit is reached only when all the bytes were accepted.
int WriteWhole(const QString& path, const QByteArray& bytes)
{
    CheckedSaveFile file(path);
    if (const int error = file.open())
        return error;
    if (const int error = file.write(bytes.constData(), bytes.size()))
        return error;
    return file.commit();
}

// Removes NUL characters wherever they stand in the text, not only at its end.
QString WithoutNuls(QString text)
{
    return text.remove(QChar(0));
}

// Font, alignment and lock are separate arguments of WriteValue. The value 64 means bold in one
// and locked in another, so the order of the arguments matters.
constexpr int PlainCellFont = 0, BoldCellFont = 64;
constexpr int CellGeneral = 0, CellLeft = 1, CellCentred = 2, CellRight = 3;
constexpr int Unlocked = 0, Locked = 64;

} // namespace

namespace {

QString CsvHeader(const StatementOf& s)
{
    return QStringLiteral("Date,No,") + CsvTextCell(s.accountName + QStringLiteral(" Account")) +
        QStringLiteral(",Debit,Credit,Balance") + RunningLineEnd;
}

// Appends the lines of rows from .. to - 1.
void AppendCsvRows(QString& csv, StatementTexts& texts, const LedgerRows& rows, std::int32_t from, std::int32_t to,
                   const SystemLocale& locale)
{
    const QChar decimal = locale.decimalChar;
    const auto shortDate = [&locale](DateValue d) { return FormatSystemShortDate(d, locale); };
    for (std::int32_t r = from; r < to; ++r) {
        const auto k = std::size_t(r);
        // The six cells follow the column order of CsvHeader; a change to one needs the same
        // change in the other. The number goes in as a text cell, while the date and the amounts
        // go in as number cells.
        csv += CsvNumberCell(texts.date(rows.RowDate[k], shortDate)) + QLatin1Char(',') +
            CsvTextCell(WithoutNuls(rows.id(r))) + QLatin1Char(',') +
            CsvTextCell(texts.accountName(rows.RowContraFolio[k])) + QLatin1Char(',') +
            CsvNumberCell(SpreadsheetAmount(PlainNumberText(rows.RowDebit[k], decimal))) + QLatin1Char(',') +
            CsvNumberCell(SpreadsheetAmount(PlainNumberText(rows.RowCredit[k], decimal))) + QLatin1Char(',') +
            CsvNumberCell(SpreadsheetAmount(PlainNumberText(rows.RowBalance[k], decimal))) + RunningLineEnd;
    }
}

// Rows per piece of a CSV file written: the text of a piece stays small
// enough to be reused from the heap rather than fresh memory.
constexpr std::int32_t CsvPieceRows = 500;

} // namespace

QString RunningBalanceCsv(const Book& book, const StatementOf& s, const SystemLocale& locale)
{
    QString csv = CsvHeader(s);
    StatementTexts texts(book);
    if (s.rows)
        AppendCsvRows(csv, texts, *s.rows, 0, s.rows->RowCount, locale);
    return csv;
}

int WriteRunningBalanceCsv(const QString& path, const Book& book, const StatementOf& s, const SystemLocale& locale)
{
    CheckedSaveFile file(path);
    if (const int error = file.open())
        return error;
    QString piece = CsvHeader(s);
    StatementTexts texts(book);
    const std::int32_t count = s.rows ? s.rows->RowCount : 0;
    // The first pass runs even without rows, so the header is still written. With 1200 rows the
    // passes start at 0, 500 and 1000 and the last one appends 200; with exactly 1000 the loop
    // ends after the second pass, without an empty piece.
    for (std::int32_t from = 0;; from += CsvPieceRows) {
        if (from < count)
            AppendCsvRows(piece, texts, *s.rows, from, std::min(from + CsvPieceRows, count), locale);
        // Pieces end only at line ends, so encoding them one by one never splits a character
        // between two writes.
        const QByteArray bytes = EncodeExportText(piece);
        if (const int error = file.write(bytes.constData(), bytes.size()))
            return error;
        // Empties the text but keeps its buffer, which the next piece fills again.
        piece.resize(0);
        if (from + CsvPieceRows >= count)
            break;
    }
    return file.commit();
}

QByteArray StatementHtmlFileBytes(const QString& html)
{
    QString page = html;
    static const QString open = QStringLiteral("<html>");
    // The match is exact and only at the very start; a page that begins in another way is written
    // without the declaration.
    if (page.startsWith(open))
        page.insert(open.size(), QStringLiteral("<head><meta charset=\"utf-8\"></head>"));
    return (page + RunningLineEnd).toUtf8();
}

int WriteStatementHtmlFile(const QString& path, const QString& html)
{
    // The conversion to bytes happens inside the guard too, since it copies the whole page.
    return WriteWithinMemory([&] { return WriteWhole(path, StatementHtmlFileBytes(html)); });
}

RunningSheetResult WriteRunningBalanceSheet(const QString& path, const Book& book, const StatementOf& s,
                                            const SystemLocale& locale)
{
    RunningSheetResult result;
    ExcelFile sheet;
    // When the file cannot be created, the function returns before any other call on the sheet.
    result.error = sheet.CreateFile(path);
    if (result.error)
        return result;
    const QString business = book.Settings.BusinessName.text();
    sheet.PrintGridLines(false);
    for (const int margin : {TopMargin, LeftMargin, RightMargin, BottomMargin})
        (void)sheet.SetMargin(margin, 0.5);
    for (const int format : {0, 1, 4, 3})
        (void)sheet.SetFont(book.Settings.AppFontName.text(), 9, format);
    // Sheet columns count from 1, the width table from 0.
    for (int c = 1; c <= 6; ++c)
        (void)sheet.SetColumnWidth(c, c, RunningSheetWidths[c - 1]);
    (void)sheet.SetHeader(business);
    (void)sheet.SetFooter(business);

    // Every cell goes through here as text, the amounts included, so they look in the sheet
    // exactly as FormatAmount writes them.
    const auto cell = [&sheet](int font, int alignment, int locked, std::int32_t row, int column, const QString& text) {
        (void)sheet.WriteValue(ExcelText, font, alignment, locked, row, column, CellText(text));
    };
    const QString titles[5] = {business, QString(), s.accountName,
                               LoadResString(StringId::DatedFrom) + QLatin1Char(' ') + s.startText
                                   + QStringLiteral(" to ") + s.endText,
                               QString()};
    const int titleAlignment[5] = {CellGeneral, CellGeneral, CellLeft, CellLeft, CellLeft};
    const bool titleLocked[5] = {true, true, false, false, true};
    // The titles stand in column 3 and the other cells of these rows are written empty, so that
    // they too carry the font and the lock. In rows 1, 2 and 5 the columns 1 to 5 are locked;
    // column 6 and rows 3 and 4 stay unlocked.
    for (int row = 1; row <= 5; ++row) {
        for (int c = 1; c <= 6; ++c)
            cell(BoldCellFont, titleAlignment[row - 1], titleLocked[row - 1] && c <= 5 ? Locked : Unlocked, row, c,
                 c == 3 ? titles[row - 1] : QString());
    }
    const int headings[6] = {StringId::Date,  StringId::NoDot,  StringId::Account,
                             StringId::Debit, StringId::Credit, StringId::Balance};
    for (int c = 1; c <= 6; ++c)
        cell(BoldCellFont, CellCentred, Unlocked, 6, c, LoadResString(headings[c - 1]));

    if (s.rows) {
        const int places = book.Settings.TAccountDecimals;
        BalanceMarkCarry balances(LedgerPrintStyle(places), LocaleNumberChars(locale));
        const AmountStyle amounts = LedgerPrintStyle(places);
        const NumberChars chars = LocaleNumberChars(locale);
        const LedgerRows& rows = *s.rows;
        StatementTexts texts(book);
        const auto shortDate = [&locale](DateValue d) { return FormatSystemShortDate(d, locale); };
        // Stops at the first write error instead of going through the remaining rows. Row 0 lands
        // on sheet row 7, below the five title rows and the column headings.
        for (std::int32_t r = 0; r < rows.RowCount && !sheet.writeError(); ++r) {
            const auto k = std::size_t(r);
            const std::int32_t row = 7 + r;
            cell(PlainCellFont, CellLeft, Unlocked, row, 1, texts.date(rows.RowDate[k], shortDate));
            cell(PlainCellFont, CellLeft, Unlocked, row, 2, WithoutNuls(rows.id(r)));
            cell(PlainCellFont, CellLeft, Unlocked, row, 3, texts.accountName(rows.RowContraFolio[k]));
            cell(PlainCellFont, CellRight, Unlocked, row, 4, FormatAmount(rows.RowDebit[k], amounts, chars));
            cell(PlainCellFont, CellRight, Unlocked, row, 5, FormatAmount(rows.RowCredit[k], amounts, chars));
            cell(PlainCellFont, CellRight, Unlocked, row, 6, balances.text(rows.RowBalance[k]));
        }
    }
    result.rowsLeftOut = sheet.rowsLeftOut();
    result.error = sheet.CloseFile();
    return result;
}

bool ExportRunningBalance(const QString& path, const QString& type, const Book& book, const StatementOf& s,
                          const std::function<QString()>& html)
{
    const SystemLocale& locale = SystemLocale::current();
    std::int32_t rowsLeftOut = 0;
    // The guarded function can return only the error number, so the count of rows left out travels
    // through the captured variable. The page is built by html() in here as well, and only for
    // "htm".
    const int error = WriteWithinMemory([&] {
        if (type.compare(QStringLiteral("csv"), Qt::CaseInsensitive) == 0)
            return WriteRunningBalanceCsv(path, book, s, locale);
        if (type.compare(QStringLiteral("htm"), Qt::CaseInsensitive) == 0)
            return WriteStatementHtmlFile(path, html());
        const RunningSheetResult sheet = WriteRunningBalanceSheet(path, book, s, locale);
        rowsLeftOut = sheet.rowsLeftOut;
        return sheet.error;
    });
    if (error) {
        ShowFileError(error);
        return false;
    }
    // Rows left out are no failure: the sheet was written, so the user gets a notice and the
    // result is still true.
    if (rowsLeftOut > 0)
        MsgBox(QStringLiteral("An Excel 2.1 sheet holds %1 rows: the last %2 rows of the ledger were not exported.")
                   .arg(QString::number(ExcelLastRow), QString::number(rowsLeftOut)),
               MsgBoxStyle::OKOnly);
    return true;
}
