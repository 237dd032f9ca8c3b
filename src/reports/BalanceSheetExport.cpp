// The balance sheet's files.

#include "reports/BalanceSheetExport.h"

#include "core/MemoryGuard.h"
#include "files/StatementExport.h"
#include "files/StatementSheet.h"
#include "reports/StatementCells.h"

int WriteBalanceSheetExcel(const QString& path, const BalanceDocumentInput& input, const QString& fontName)
{
    // The number form for the amounts is set once for the whole sheet, from input.places.
    StatementSheet sheet(path, fontName, input.businessName, BalanceSheetColumnPixels,
                         StatementSheetAmountForm(input.places));
    for (const BalanceSheetCell& cell : BalanceSheetCells(input)) {
        const SheetFont font = cell.font == 1 ? SheetBold : SheetPlain;
        // An amount cell is written as its value and its text is not used; the other cells are
        // written as text.
        if (cell.amount)
            sheet.amount(cell.row, cell.column, font, SheetAlignment(cell.alignment), cell.locked, *cell.amount);
        else
            sheet.text(cell.row, cell.column, font, SheetAlignment(cell.alignment), cell.locked, cell.text);
    }
    return sheet.close();
}

int WriteBalanceSheetFile(const QString& path, const QString& type, const BalanceDocumentInput& input,
                          const QString& fontName, QString& rtf)
{
    // The document is built inside this call as well as written, so the memory the builders take
    // falls under WriteWithinMemory too.
    return WriteWithinMemory([&] {
        // Case does not matter but the type must be bare: "RTF" matches, while "*.rtf" would fall
        // through to the sheet.
        if (type.compare(QStringLiteral("rtf"), Qt::CaseInsensitive) == 0) {
            // The caller's rtf is set before the write, so it is filled even when writing fails;
            // the other types leave it as it was.
            rtf = BalanceSheetCopy(input).rtf;
            return WriteCodePageTextFile(path, rtf);
        }
        if (type.compare(QStringLiteral("htm"), Qt::CaseInsensitive) == 0)
            return WriteCodePageHtmlFile(path, BalanceSheetPage(input) + QStringLiteral("\r\n"));
        return WriteBalanceSheetExcel(path, input, fontName);
    });
}
