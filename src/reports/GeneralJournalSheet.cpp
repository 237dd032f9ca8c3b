/*
 * Writes the listed journal lines to an Excel worksheet, one row per line, and reports the first
 * error met and how many lines found no room. The public function runs the work under a memory
 * guard; the work creates the file, sets up fonts and columns, then writes a title row, an empty
 * row and the lines in list order. Cells go through a small wrapper that remembers the first
 * failure and skips later writes, so the steps in between need no checks of their own. The file is
 * closed only when nothing has failed.
 */
#include "reports/GeneralJournalSheet.h"

#include "core/DateStyle.h"
#include "core/MemoryGuard.h"
#include "core/EntryFieldNumbers.h"
#include "files/ExcelFile.h"
#include "files/JournalExcelExport.h"
#include "ledger/FolioIndex.h"
#include "ledger/LedgerAmounts.h"
#include "platform/StringTable.h"
#include "platform/SystemLocale.h"
#include "platform/Twips.h"

#include <array>

namespace {

// A cell's font is the font number times 64: 64 is font 1 and 192 is font 3.
constexpr int JournalPlainFont = 0, JournalBoldFont = 64, JournalBoldItalicFont = 192;
constexpr int JournalLeftAligned = 1, JournalCentred = 2, JournalRightAligned = 3;
constexpr int Columns = 5;
constexpr std::array<int, Columns> ColumnPixels = {100, 500, 100, 100, 100};
constexpr int FontPoints = 9;

// The writer's calls, stopping at the first failure, which is kept.
class SheetCalls {
public:
    explicit SheetCalls(ExcelFile& sheet) : m_sheet(sheet) {}

    // Keeps the first nonzero result; later ones never replace it. The argument is evaluated
    // before this runs, so a call wrapped in check() is still made after a failure, while cell()
    // tests first and skips the write.
    void check(int result)
    {
        if (m_error == 0)
            m_error = result;
    }
    bool failed() const { return m_error != 0; }
    int error() const { return m_error; }

    void cell(int font, int alignment, std::int32_t row, int column, const QString& text)
    {
        if (m_error == 0)
            check(m_sheet.WriteValue(ExcelText, font, alignment, 0, row, column, CellText(text)));
    }
    void emptyRow(int font, std::int32_t row)
    {
        for (int column = 1; column <= Columns; ++column)
            cell(font, JournalLeftAligned, row, column, QString());
    }

private:
    ExcelFile& m_sheet;
    int m_error = 0;
};

void WriteSetUp(ExcelFile& sheet, SheetCalls& calls, const Book& book)
{
    sheet.PrintGridLines(false);
    for (const int margin : {TopMargin, LeftMargin, RightMargin, BottomMargin})
        calls.check(sheet.SetMargin(margin, 0.5));
    // The fonts are set before the first cell is written, because cells refer to them by number.
    for (const int format : {0, 1, 4, 3})
        calls.check(sheet.SetFont(book.Settings.AppFontName.text(), FontPoints, format));
    // Sheet columns count from 1 and the array from 0: column 2 takes ColumnPixels[1], 500 pixels,
    // turned into twips before the width is worked out.
    for (int column = 1; column <= Columns; ++column)
        calls.check(sheet.SetColumnWidth(column, column, JournalColumnWidth(ColumnPixels[std::size_t(column - 1)] * TwipsPerPixel)));
    const QString business = book.Settings.BusinessName.text();
    calls.check(sheet.SetHeader(business));
    calls.check(sheet.SetFooter(business));
}

GeneralJournalSheetResult WriteSheet(const Book& book, const std::vector<std::int32_t>& lines, const QString& fileName,
                                     NumberChars chars)
{
    GeneralJournalSheetResult result;
    ExcelFile sheet;
    SheetCalls calls(sheet);
    calls.check(sheet.CreateFile(fileName));
    if (calls.failed()) {
        result.error = calls.error();
        return result;
    }
    WriteSetUp(sheet, calls, book);
    const QString business = book.Settings.BusinessName.text();
    for (int column = 1; column <= Columns; ++column)
        calls.cell(JournalBoldFont, JournalLeftAligned, 1, column,
                   column == 2 ? QStringLiteral("General Journal, ") + business : QString());
    calls.emptyRow(JournalBoldFont, 2);

    const FolioIndex index(book);
    const AmountStyle amountStyle = LedgerPrintStyle(book.Settings.JournalDecimals);
    const QChar decimal = chars.decimal;
    QString suffix;
    bool suffixTaken = false;
    // The last row used so far. The title and the empty row take 1 and 2, so the first journal
    // line lands in row 3.
    std::int32_t row = 2;
    for (std::size_t p = 0; p < lines.size() && !calls.failed(); ++p) {
        const std::int32_t at = lines[p];
        // Tested before the book is indexed; LastLine itself is still a valid index. An index
        // outside the range ends the listing.
        if (at < 0 || at > book.LastLine)
            break;
        const EntryLine& line = book.Lines[std::size_t(at)];
        const QString note = line.LineNote.trimmed();
        // The line and, when it ends its entry, its caption and empty row.
        if (row + 1 + (note.isEmpty() ? 0 : 2) > ExcelLastRow) {
            // The line at p is counted too: with 10 listed lines and a stop at p = 7, 3 are left
            // out. Testing a captioned line's three rows together keeps its caption from being cut
            // off.
            result.linesLeftOut = std::int32_t(lines.size() - p);
            break;
        }
        ++row;
        const bool debit = line.LineKind == DebitLine, credit = line.LineKind == CreditLine;
        // Compares with the previous listed line, not the book's previous line; that index passed
        // the range test one turn earlier. A credit line's date cell stays empty even when the
        // date changes.
        const bool newDate = p == 0 || book.Lines[std::size_t(lines[p - 1])].LineDate != line.LineDate;
        calls.cell(JournalPlainFont, JournalLeftAligned, row, 1, newDate && !credit ? FormatDocumentDate(line.LineDate, book.Settings.DateStyleIndex, SystemLocale::current()) : QString());
        if (debit || credit) {
            // A negative slot means the folio has no account: the name stays empty, but folio and
            // amount are still written.
            const int slot = index.accountSlot(line.LineFolio);
            const QString name = slot >= 0 ? book.AccName[std::size_t(slot)] : QString();
            const QString amount = FormatAmount(line.LineAmount, amountStyle, chars);
            calls.cell(JournalPlainFont, JournalLeftAligned, row, 2, credit ? QString(14, QLatin1Char(' ')) + name : name);
            calls.cell(JournalPlainFont, JournalRightAligned, row, 3, PlainNumberText(line.LineFolio, decimal));
            calls.cell(JournalPlainFont, JournalRightAligned, row, 4, debit ? amount : QString());
            calls.cell(JournalPlainFont, JournalRightAligned, row, 5, credit ? amount : QString());
        }
        // The first debit line of the entry with a nonblank LineId supplies the suffix: ids blank,
        // 12 and 15 turn the note "Rent" into "Rent / 12". This runs before the caption is
        // written, so the line that closes the entry can supply it too.
        if (debit && !suffixTaken) {
            const QString number = book.LineId[std::size_t(at)].trimmed();
            suffixTaken = !number.isEmpty();
            suffix = suffixTaken ? QStringLiteral(" / ") + number : QString();
        }
        if (!note.isEmpty()) {
            ++row;
            calls.cell(JournalBoldItalicFont, JournalLeftAligned, row, 1, QString());
            calls.cell(JournalBoldItalicFont, JournalCentred, row, 2, note + suffix);
            for (int column = 3; column <= Columns; ++column)
                calls.cell(JournalBoldItalicFont, JournalLeftAligned, row, column, QString());
            calls.emptyRow(JournalBoldItalicFont, ++row);
            // Cleared once the entry is closed, or the next caption would carry this entry's
            // number.
            suffix.clear();
            suffixTaken = false;
        }
    }
    // After a failure the sheet is discarded unfinished: the old file stays as it was.
    result.error = calls.failed() ? calls.error() : sheet.CloseFile();
    return result;
}

} // namespace

GeneralJournalSheetResult WriteGeneralJournalSheet(const Book& book, const std::vector<std::int32_t>& lines,
                                                   const QString& fileName, NumberChars chars)
{
    GeneralJournalSheetResult outOfMemory;
    outOfMemory.error = ErrOutOfMemory;
    return WithinMemory(outOfMemory, [&] { return WriteSheet(book, lines, fileName, chars); });
}
