// The balance sheet's files.

#include "statements/BalanceSheetExport.h"

#include "files/ExcelFile.h"
#include "files/WholeFile.h"
#include "views/RunningBalanceExport.h"

// Only the results of CreateFile and CloseFile reach the caller; the results of the layout and
// cell calls in between are dropped, so a refused font or width does not stop the file.
int WriteBalanceSheetExcel(const QString& path, const BalanceDocumentInput& input, const QString& fontName)
{
    ExcelFile sheet;
    if (const int error = sheet.CreateFile(path))
        return error;
    sheet.PrintGridLines(false);
    for (const int margin : {TopMargin, LeftMargin, RightMargin, BottomMargin})
        (void)sheet.SetMargin(margin, 0.5);
    for (const int format : {0, 1, 4, 3})
        (void)sheet.SetFont(fontName, 9, format);
    const std::vector<int> widths = BalanceSheetColumnWidths();
    // Sheet columns count from 1 and the vector from 0, so widths[0] goes to column 1.
    for (int column = 1; column <= int(widths.size()); ++column)
        (void)sheet.SetColumnWidth(column, column, widths[std::size_t(column - 1)]);
    (void)sheet.SetHeader(input.businessName);
    (void)sheet.SetFooter(input.businessName);
    for (const BalanceSheetCell& cell : BalanceSheetCells(input)) {
        (void)sheet.WriteValue(ExcelText, cell.font * 64, cell.alignment, cell.locked ? 64 : 0, cell.row, cell.column,
                               CellText(cell.text));
    }
    return sheet.CloseFile();
}

// Compares the type without regard to case, and whatever is neither rtf nor htm is written as an
// Excel file. The rtf argument changes only for an RTF file; otherwise the caller's text stays.
int WriteBalanceSheetFile(const QString& path, const QString& type, const BalanceDocumentInput& input,
                          const QString& fontName, QString& rtf)
{
    if (type.compare(QStringLiteral("rtf"), Qt::CaseInsensitive) == 0) {
        rtf = BalanceSheetCopy(input).rtf;
        return WriteWholeFile(path, rtf.toLatin1()); // the RTF is plain ASCII
    }
    if (type.compare(QStringLiteral("htm"), Qt::CaseInsensitive) == 0)
        return WriteStatementHtmlFile(path, BalanceSheetPage(input));
    return WriteBalanceSheetExcel(path, input, fontName);
}
