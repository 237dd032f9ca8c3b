/*
 * Writes finished statement content to disk, either as encoded text or as an Excel sheet built
 * cell by cell from IncomeSheetCells. Both writers return 0 or the error number of the step that
 * stopped them, and the text reaches its target only through the final commit().
 */
#include "statements/IncomeExport.h"

#include "core/Book.h"
#include "files/CheckedSaveFile.h"
#include "files/ExcelFile.h"
#include "platform/CodePage.h"
#include "statements/IncomeDocuments.h"

#include <cmath>

namespace {

// Screen pixels in characters of the sheet's default width: 15 twips a
// pixel, 120 twips a character, halves to even.
int PixelsToCharacters(int pixels)
{
    // For example, 100 pixels give 12.5 and become 12, while 108 give 13.5 and become 14.
    return int(std::nearbyint(pixels * 15.0 / 120.0));
}

} // namespace

int WriteIncomeTextFile(const QString& path, const QString& text)
{
    CheckedSaveFile file(path);
    if (const int error = file.open())
        return error;
    const QByteArray bytes = CodePage::encode(text);
    if (const int error = file.write(bytes.constData(), bytes.size()))
        return error;
    return file.commit();
}

int WriteIncomeSheet(const QString& path, const Book& book, const IncomeLines& lines, DateValue startDate,
                     DateValue endDate)
{
    ExcelFile sheet;
    if (const int error = sheet.CreateFile(path))
        return error;
    const QString business = book.Settings.BusinessName.text();
    sheet.PrintGridLines(false);
    for (const int margin : {TopMargin, LeftMargin, RightMargin, BottomMargin})
        (void)sheet.SetMargin(margin, 0.5);
    for (const int format : {0, 1, 4, 3})
        (void)sheet.SetFont(book.Settings.AppFontName.text(), 9, format);
    for (int c = 1; c <= 4; ++c)
        (void)sheet.SetColumnWidth(c, c, PixelsToCharacters(IncomeSheetPixels[c - 1]));
    (void)sheet.SetHeader(business);
    (void)sheet.SetFooter(business);
    for (const IncomeSheetCell& cell : IncomeSheetCells(book, lines, startDate, endDate)) {
        // After a failed write the remaining cells are pointless, but the loop is left rather than
        // the function, so that CloseFile() still runs and supplies the result.
        if (sheet.writeError())
            break;
        (void)sheet.WriteValue(ExcelText, cell.font, cell.alignment, cell.locked ? 64 : 0, cell.row, cell.column,
                               CellText(cell.text));
    }
    return sheet.CloseFile();
}
