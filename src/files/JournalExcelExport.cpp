#include "files/JournalExcelExport.h"

#include "core/DateStyle.h"
#include "files/ExcelFile.h"
#include "platform/StringIds.h"
#include "platform/StringTable.h"
#include "platform/SystemLocale.h"

#include <QHash>

#include <algorithm>
#include <cmath>

namespace {

// Cell attributes of the sheet.
constexpr int PlainFont = 0, BoldFont = 64, BoldItalicFont = 192;
constexpr int LeftAligned = 1, Centred = 2, RightAligned = 3;
constexpr int LeftBorder = 8, RightBorder = 16, TopBorder = 32, BottomBorder = 64;
constexpr int Unlocked = 0, Locked = 64;

constexpr int TwipsPerCharacter = 120;
constexpr int WidestColumn = 127;
constexpr int JournalFontPoints = 9;
constexpr double MarginInches = 0.5;

// Columns.
constexpr int DateColumn = 1, AccountColumn = 2, EntryNumberColumn = 5, NoteColumn = 6;

// A line's note ends its entry when it holds more than blanks.
bool endsEntry(const EntryLine& line)
{
    return !line.LineNote.isBlank();
}

// The set-up and the cells go on past a call refused for its arguments,
// which writes nothing and is counted by the sheet; only a failure to write
// the file stops the export.
void writeSetUp(ExcelFile& sheet, const QString& fontName, const JournalSheetLook& look)
{
    sheet.PrintGridLines(false);
    for (const int margin : {TopMargin, LeftMargin, RightMargin, BottomMargin})
        (void)sheet.SetMargin(margin, MarginInches);
    // Fonts 0 plain, 1 bold, 2 underlined, 3 bold italic.
    for (const int style : {0, 1, 4, 3})
        (void)sheet.SetFont(fontName, JournalFontPoints, style);
    for (int column = 1; column <= JournalSheetColumns; ++column)
        (void)sheet.SetColumnWidth(column, column, JournalColumnWidth(look.fieldTwips[std::size_t(column - 1)]));
    (void)sheet.SetHeader(look.caption);
    (void)sheet.SetFooter(look.caption);
}

void writeTitleRow(ExcelFile& sheet)
{
    const QString titles[JournalSheetColumns] = {LoadResString(StringId::Date), QStringLiteral("Account"),
                                                 QStringLiteral("Dr"),          QStringLiteral("Cr"),
                                                 QStringLiteral("ID"),          LoadResString(StringId::NotesLabel)};
    const int alignment = Centred + LeftBorder + RightBorder + BottomBorder;
    for (int column = 1; column <= JournalSheetColumns; ++column)
        (void)sheet.WriteValue(ExcelText, BoldFont, alignment, Locked, 1, column, CellText(titles[column - 1]));
}

// What the rows repeat, worked out once per export: the account names by
// folio (the first slot of a folio wins, as in every look-up) and the text
// of the date last written.
class RowTexts {
public:
    explicit RowTexts(const Book& book) : m_book(book), m_locale(SystemLocale::current())
    {
        const int slotCount = std::min({int(book.AccountTop) + 1, book.chartSlots(), int(book.AccName.size())});
        for (int slot = 0; slot < slotCount; ++slot) {
            const Currency folio = book.AccFolio[std::size_t(slot)];
            if (folio.raw() > 0 && !m_names.contains(folio.raw()))
                m_names.insert(folio.raw(), book.AccName[std::size_t(slot)]);
        }
    }

    QString accountName(Currency folio) const { return m_names.value(folio.raw()); }

    const QString& date(DateValue d)
    {
        if (!m_hasDate || d != m_date) {
            m_date = d;
            m_dateText = FormatDocumentDate(d, m_book.Settings.DateStyleIndex, m_locale);
            m_hasDate = true;
        }
        return m_dateText;
    }

private:
    const Book& m_book;
    const SystemLocale& m_locale;
    QHash<std::int64_t, QString> m_names;
    bool m_hasDate = false;
    DateValue m_date = 0;
    QString m_dateText;
};

// The cells of journal line i on its row.
void writeLine(ExcelFile& sheet, const Book& book, std::int32_t i, RowTexts& texts)
{
    static const QString noNote = QStringLiteral("_");
    const EntryLine& line = book.Lines[std::size_t(i)];
    const std::int32_t row = i + 2;
    const bool startsEntry = i == 0 || endsEntry(book.Lines[std::size_t(i) - 1]);
    const int top = startsEntry ? TopBorder : 0;
    const int bottom = endsEntry(line) ? BottomBorder : 0;

    if (startsEntry)
        (void)sheet.WriteValue(ExcelText, BoldItalicFont, LeftAligned + TopBorder, Unlocked, row, DateColumn,
                               CellText(texts.date(line.LineDate)));
    // Only a debit or a credit line has an account and an amount column.
    if (line.LineKind == DebitLine || line.LineKind == CreditLine) {
        (void)sheet.WriteValue(ExcelText, PlainFont, LeftAligned + top, Unlocked, row, AccountColumn,
                               CellText(texts.accountName(line.LineFolio)));
        (void)sheet.WriteValue(ExcelNumber, PlainFont, RightAligned + top + bottom, Unlocked, row, line.LineKind + 2,
                               CellNumber(line.LineAmount.toDouble()));
    }
    (void)sheet.WriteValue(ExcelText, BoldItalicFont, LeftAligned + top, Unlocked, row, EntryNumberColumn,
                           CellText(book.LineId[std::size_t(i)].text()));
    const QString note = line.LineNote == noNote ? QString() : line.LineNote.toString();
    (void)sheet.WriteValue(ExcelText, BoldItalicFont, LeftAligned + top, Unlocked, row, NoteColumn, CellText(note));
}

} // namespace

int JournalColumnWidth(int twips)
{
    const double characters = std::nearbyint(double(twips) / TwipsPerCharacter);
    return int(std::clamp(characters, 0.0, double(WidestColumn)));
}

JournalSheetResult WriteJournalSheet(const Book& book, const QString& ExcelFileName, const JournalSheetLook& look)
{
    JournalSheetResult result;
    const std::int32_t lineCount =
        std::min({std::int32_t(book.LastLine + 1), std::int32_t(book.Lines.size()), std::int32_t(book.LineId.size())});
    const std::int32_t written = std::clamp(lineCount, 0, JournalSheetMostLines);
    result.rowsLeftOut = std::max(lineCount, 0) - written;

    ExcelFile sheet;
    result.error = sheet.CreateFile(ExcelFileName);
    if (result.error)
        return result;
    writeSetUp(sheet, book.Settings.AppFontName.text(), look);
    writeTitleRow(sheet);
    RowTexts texts(book);
    for (std::int32_t i = 0; i < written && !sheet.writeError(); ++i)
        writeLine(sheet, book, i, texts);
    result.valuesLeftOut = sheet.refusedCalls();
    // After a failure to write, the sheet is discarded: the target stays as it was.
    result.error = sheet.CloseFile();
    return result;
}

QString ValuesLeftOutMessage(int values)
{
    if (values == 1)
        return QStringLiteral("One value could not be written to the Excel 2.1 sheet and was left out.");
    return QStringLiteral("%1 values could not be written to the Excel 2.1 sheet and were left out.").arg(values);
}

QString RowsLeftOutMessage(std::int32_t rows)
{
    const QString most = QString::number(JournalSheetMostLines);
    if (rows == 1)
        return QStringLiteral("An Excel 2.1 sheet holds %1 journal lines: the last line of the journal "
                              "was not exported.")
            .arg(most);
    return QStringLiteral("An Excel 2.1 sheet holds %1 journal lines: the last %2 lines of the journal "
                          "were not exported.")
        .arg(most, QString::number(rows));
}
