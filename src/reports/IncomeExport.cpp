/*
 * Writes the income statement to a file, as a worksheet or as the type the caller names. The sheet
 * is fed cell by cell from IncomeSheetCells, while RTF and HTML are built as one text and handed
 * to a file writer. Either way the result is an error number, 0 on success.
 */
#include "reports/IncomeExport.h"

#include "core/Book.h"
#include "core/MemoryGuard.h"
#include "files/StatementExport.h"
#include "files/StatementSheet.h"
#include "reports/IncomeDocuments.h"
#include "reports/StatementCells.h"

int WriteIncomeSheet(const QString& path, const Book& book, const IncomeLines& lines, DateValue startDate,
                     DateValue endDate)
{
    StatementSheet sheet(path, book.Settings.AppFontName.text(), book.Settings.BusinessName.text(),
                         std::vector<int>(std::begin(IncomeSheetPixels), std::end(IncomeSheetPixels)),
                         StatementSheetAmountForm(book.Settings.IncomeDecimals));
    for (const IncomeSheetCell& cell : IncomeSheetCells(book, lines, startDate, endDate)) {
        // Once a write has failed the remaining cells are pointless; close() still runs and its
        // result is returned.
        if (sheet.failed())
            break;
        if (cell.amount)
            sheet.amount(cell.row, cell.column, SheetFont(cell.font), SheetAlignment(cell.alignment), cell.locked,
                         *cell.amount);
        else
            sheet.text(cell.row, cell.column, SheetFont(cell.font), SheetAlignment(cell.alignment), cell.locked,
                       cell.text);
    }
    return sheet.close();
}

int WriteIncomeFile(const QString& path, const QString& type, const IncomeExportDocument& d, QString& lastRtf)
{
    return WriteWithinMemory([&] {
        if (type.compare(QStringLiteral("rtf"), Qt::CaseInsensitive) == 0) {
            // Set before the file is written, so the caller's text is the new one even if writing
            // fails. The other types leave it untouched.
            lastRtf = IncomeStatementRtf(d.book, d.lines, d.endDate);
            return WriteCodePageTextFile(path, lastRtf);
        }
        if (type.compare(QStringLiteral("htm"), Qt::CaseInsensitive) == 0)
            return WriteCodePageHtmlFile(path, IncomeWebTable(d.book, d.lines, d.startDate, d.endDate) +
                                                   QStringLiteral("\r\n"));
        return WriteIncomeSheet(path, d.book, d.lines, d.startDate, d.endDate);
    });
}
