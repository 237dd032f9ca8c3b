// The journal sheet: its cells read back by an independent reader, its set-up
// records, the rows a sheet cannot hold, and failures reported.

#include "support/XlrdReadBack.h"

#include "core/FileErrors.h"
#include "core/NewBook.h"
#include "files/JournalExcelExport.h"
#include "platform/CodePage.h"
#include "platform/Messages.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Font numbers and horizontal alignments as xlrd reports them.
constexpr int PlainFont = 0, BoldFont = 1, BoldItalicFont = 3;
constexpr int Left = 1, Centred = 2, Right = 3;

const QString ExportCaption = QStringLiteral("NV - Caf\u00E9 books.acc");
const QString TextCell = QStringLiteral("text");
const QString NumberCell = QStringLiteral("number");

// The first debit, first credit, ... field widths of a main window, in twips.
JournalSheetLook smallLook()
{
    // The widths are for columns 1 to 6: date, account, debit, credit, entry number, note. They
    // read back as whole characters times 256: 3000 twips are 25 characters, so 6400.
    return JournalSheetLook{ExportCaption, {1300, 3000, 1500, 1500, 1700, 6000}};
}

// Lines and LineId run in parallel, one entry number for each line, and LastLine is the index of
// the last line, not the count. The callers empty both lists first, so that what they add starts
// at index 0.
void addLine(Book& book, const QString& entryNumber, std::uint8_t kind, double folio, double amount,
             const QString& note, DateValue date)
{
    EntryLine line;
    line.LineDate = date;
    line.LineKind = kind;
    line.LineFolio = Currency::fromDouble(folio);
    line.LineAmount = Currency::fromDouble(amount);
    line.LineNote = note;
    book.Lines.push_back(line);
    book.LineId.emplace_back(entryNumber);
    book.LastLine = std::int32_t(book.Lines.size()) - 1;
}

// A book whose journal holds lines numbered `lines`, in two-line entries.
Book longJournal(std::int32_t lines)
{
    Book book = MakeNewBook(DayFirstLocale(), QDateToDate(QDate(2024, 1, 2)));
    book.Lines.clear();
    book.LineId.clear();
    for (std::int32_t i = 0; i < lines; ++i)
        addLine(book, QString::number(i / 2 + 1), i % 2 ? CreditLine : DebitLine, 1, 1,
                i % 2 ? QStringLiteral("_") : QString(), 45000);
    return book;
}

class JournalExcelExportTest : public ::testing::Test {
protected:
    void SetUp() override { MessageSeam::clear(); }

    QString path(const QString& name = QStringLiteral("journal.xls")) const { return m_dir.filePath(name); }

    QByteArray contents(const QString& file) const
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    QTemporaryDir m_dir;
    ScopedLocale m_locale{DayFirstLocale()};
};

// The text of the first record of that number whose data is a one-byte count and the text.
QString countedRecordText(const QList<SheetRecord>& records, std::uint16_t number)
{
    for (const SheetRecord& record : records) {
        // An empty record is passed over because it has no count byte to read. The first match
        // wins, and when there is none the result is a text that differs from the caption.
        if (record.number == number && !record.data.isEmpty())
            return CodePage::decode(record.data.mid(1, record.byte(0)));
    }
    return QStringLiteral("<no record>");
}

} // namespace

TEST_F(JournalExcelExportTest, TheJournalReadsBackCellByCell)
{
    Book book = MakeNewBook(DayFirstLocale(), QDateToDate(QDate(2024, 1, 2)), QStringLiteral("Tahoma"));
    book.Settings.DateStyleIndex = 2; // dd/mm/yyyy
    // Slots 1 to 3 give the folios their names for the account column; 999 is in none of them, so
    // its row gets an empty text.
    book.AccFolio[1] = Currency::fromInt(110);
    book.AccName[1] = QStringLiteral("Cash");
    book.AccFolio[2] = Currency::fromInt(400);
    book.AccName[2] = QStringLiteral("Sales");
    book.AccFolio[3] = Currency::fromDouble(110.1);
    book.AccName[3] = QStringLiteral("Petty caf\u00E9");
    const DateValue yearEnd = QDateToDate(QDate(2024, 12, 31));
    const DateValue newYear = QDateToDate(QDate(2025, 1, 1));
    // 9 + 300 = 309 characters, of which the sheet keeps the first 255.
    const QString longNote = QStringLiteral("Odd kind ") + QString(300, QLatin1Char('x'));
    book.Lines.clear();
    book.LineId.clear();
    // A two-line entry without a note.
    addLine(book, QStringLiteral("1"), DebitLine, 110, 1234.56, QString(), yearEnd);
    addLine(book, QStringLiteral("1"), CreditLine, 400, 1234.56, QStringLiteral("_"), yearEnd);
    // A compound entry: a sub-account, a folio outside the chart, a note kept as held.
    addLine(book, QStringLiteral("A-17"), DebitLine, 110.1, 10, QString(), newYear);
    addLine(book, QStringLiteral("A-17"), DebitLine, 999, 5, QString(), newYear);
    addLine(book, QStringLiteral("A-17"), CreditLine, 400, 15, QStringLiteral("  Rent for May "), newYear);
    // Lines of no side: a blank note does not end an entry; a long note is cut, not dropped.
    addLine(book, QStringLiteral("3"), 0, 110, 7, QStringLiteral("   "), newYear);
    addLine(book, QStringLiteral("3"), 3, 400, 7, longNote, newYear);

    const JournalSheetResult result = WriteJournalSheet(book, path(), smallLook());
    ASSERT_EQ(result.error, 0);
    EXPECT_EQ(result.rowsLeftOut, 0);

    const XlrdSheet sheet = ReadSheetWithXlrd(path());
    ASSERT_TRUE(sheet.failure.isEmpty()) << sheet.failure.toStdString();
    EXPECT_EQ(sheet.fonts, (QStringList{QStringLiteral("font 0 Tahoma 180 b0 i0 u0 s0"),
                                        QStringLiteral("font 1 Tahoma 180 b1 i0 u0 s0"),
                                        QStringLiteral("font 2 Tahoma 180 b0 i0 u1 s0"),
                                        QStringLiteral("font 3 Tahoma 180 b1 i1 u0 s0")}));
    // 1300 / 120 = 10.8; 1500 / 120 = 12.5 goes to the even 12; 1700 / 120 = 14.2.
    EXPECT_EQ(sheet.widths, (QStringList{QStringLiteral("col 1 width 2816"), QStringLiteral("col 2 width 6400"),
                                         QStringLiteral("col 3 width 3072"), QStringLiteral("col 4 width 3072"),
                                         QStringLiteral("col 5 width 3584"), QStringLiteral("col 6 width 12800")}));

    // Entry numbers read back at a fixed 14 characters: "1" has 13 spaces after it.
    const auto id = [](const char* number) { return QString::fromLatin1(number).leftJustified(14); };
    const auto text = [](int row, int column, const QString& value, int font, int align, const char* borders) {
        return XlrdCell(row, column, TextCell, value, font, align, QString::fromLatin1(borders), false);
    };
    const auto number = [](int row, int column, double value, const char* borders) {
        return XlrdCell(row, column, NumberCell, XlrdNumber(value), PlainFont, Right, QString::fromLatin1(borders),
                        false);
    };
    QStringList expected;
    const char* titles[] = {"Date", "Account", "Dr", "Cr", "ID", "Notes :"};
    for (int column = 1; column <= 6; ++column)
        expected << XlrdCell(1, column, TextCell, QString::fromLatin1(titles[column - 1]), BoldFont, Centred,
                             QStringLiteral("blr"), true);
    // Journal line i stands on row i + 2, below the headings. An entry's first row has the date
    // and a top border on each of its cells; its later rows have no date cell at all. The bottom
    // border goes under the amount on the entry's last row, as under 15 on row 6, not under 10 or
    // 5. Rows 7 and 8, of no side, have neither account nor amount. The "_" comes back as an empty
    // note, while the blanks around "Rent for May" stay.
    expected << text(2, 1, QStringLiteral("31/12/2024"), BoldItalicFont, Left, "t")
             << text(2, 2, QStringLiteral("Cash"), PlainFont, Left, "t") << number(2, 3, 1234.56, "t")
             << text(2, 5, id("1"), BoldItalicFont, Left, "t") << text(2, 6, QString(), BoldItalicFont, Left, "t")
             << text(3, 2, QStringLiteral("Sales"), PlainFont, Left, "") << number(3, 4, 1234.56, "b")
             << text(3, 5, id("1"), BoldItalicFont, Left, "") << text(3, 6, QString(), BoldItalicFont, Left, "")
             << text(4, 1, QStringLiteral("01/01/2025"), BoldItalicFont, Left, "t")
             << text(4, 2, QStringLiteral("Petty caf\u00E9"), PlainFont, Left, "t") << number(4, 3, 10, "t")
             << text(4, 5, id("A-17"), BoldItalicFont, Left, "t") << text(4, 6, QString(), BoldItalicFont, Left, "t")
             << text(5, 2, QString(), PlainFont, Left, "") << number(5, 3, 5, "")
             << text(5, 5, id("A-17"), BoldItalicFont, Left, "") << text(5, 6, QString(), BoldItalicFont, Left, "")
             << text(6, 2, QStringLiteral("Sales"), PlainFont, Left, "") << number(6, 4, 15, "b")
             << text(6, 5, id("A-17"), BoldItalicFont, Left, "")
             << text(6, 6, QStringLiteral("  Rent for May "), BoldItalicFont, Left, "")
             << text(7, 1, QStringLiteral("01/01/2025"), BoldItalicFont, Left, "t")
             << text(7, 5, id("3"), BoldItalicFont, Left, "t")
             << text(7, 6, QStringLiteral("   "), BoldItalicFont, Left, "t")
             << text(8, 5, id("3"), BoldItalicFont, Left, "")
             << text(8, 6, longNote.left(255), BoldItalicFont, Left, "");
    // Whole lists are compared, so a cell too many fails as well as a missing one.
    EXPECT_EQ(sheet.cells, expected);

    // The page header and footer carry the window's caption.
    const QList<SheetRecord> records = ReadSheetRecords(path());
    EXPECT_EQ(countedRecordText(records, 0x14), ExportCaption);
    EXPECT_EQ(countedRecordText(records, 0x15), ExportCaption);
}

// Twips are divided by 120, rounded half to even and held within 0 to 127: 60 is 0.5 and gives 0,
// 180 is 1.5 and gives 2, 300 is 2.5 and gives 2. 15300 is 127.5, which would round to 128 and is
// held at 127; a negative width gives 0.
TEST(JournalColumnWidth, TwipsBecomeWholeCharactersWithinTheColumnRange)
{
    const struct {
        int twips;
        int characters;
    } cases[] = {{0, 0}, {59, 0}, {60, 0}, {61, 1}, {180, 2}, {300, 2}, {1200, 10}, {15240, 127}, {15300, 127},
                 {40000, 127}, {-500, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(JournalColumnWidth(c.twips), c.characters) << c.twips << " twips";
}

// The sheet has 65536 rows and the headings take the first, so 65535 lines fill it exactly and
// 65537 leave two out. The last row written is the same in both cases.
TEST_F(JournalExcelExportTest, LinesBelowTheSheetsLastRowAreCountedNotWritten)
{
    const struct {
        std::int32_t lines;
        std::int32_t leftOut;
    } cases[] = {{65535, 0}, {65537, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines);
        const Book book = longJournal(c.lines);
        const JournalSheetResult result = WriteJournalSheet(book, path(), smallLook());
        ASSERT_EQ(result.error, 0);
        EXPECT_EQ(result.rowsLeftOut, c.leftOut);

        // The last row (65,536) holds line 65,534, whose entry number is 32,768.
        int lastRow = -1;
        QString lastEntryNumber;
        for (const SheetRecord& record : ReadSheetRecords(path())) {
            // Records 2 to 4 are number and text cells, whose data begins with a zero-based row
            // and column; in other records those bytes mean something else.
            if (record.number < 0x02 || record.number > 0x04)
                continue;
            const int row = record.u16(0) + 1;
            const int column = record.u16(2) + 1;
            lastRow = std::max(lastRow, row);
            // Column 5 is the entry number. In a text cell byte 7 holds the length and the text
            // begins at byte 8, after row, column and three bytes of attributes.
            if (row == 65536 && column == 5)
                lastEntryNumber = QString::fromLatin1(record.data.mid(8, record.byte(7)));
        }
        EXPECT_EQ(lastRow, 65536);
        EXPECT_EQ(lastEntryNumber, QStringLiteral("32768").leftJustified(14));
    }
}

TEST_F(JournalExcelExportTest, AWriteTheSystemRefusesGivesItsErrorAndLeavesTheOldFile)
{
    {
        // The braces close this file, so its text is on disk before the export to the same path
        // starts.
        QFile old(path());
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old sheet");
    }
    // The entry numbers alone take 10000 * 14 = 140000 bytes, against a limit of 16384.
    const Book book = longJournal(10000); // far more than the limit below
    JournalSheetResult result;
    {
        // The limit holds only inside these braces; result is declared outside them so that it can
        // be checked once files may grow again.
        const ScopedFileSizeLimit limit(16 * 1024);
        ASSERT_TRUE(limit.active());
        result = WriteJournalSheet(book, path(), smallLook());
    }

    EXPECT_EQ(result.error, ErrDiskFull);
    EXPECT_EQ(contents(path()), "old sheet");
    // Hidden files are listed too, so a partly written file left beside the old sheet would show
    // up whatever its name.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("journal.xls")});
}

TEST(JournalSheetRowsLeftOut, TheMessageCountsTheLinesLeftOut)
{
    // 65535 is the sheet's 65536 rows less the one for the headings. A single line or value has
    // its own wording, with no digit for the count.
    EXPECT_EQ(RowsLeftOutMessage(2), QStringLiteral("An Excel 2.1 sheet holds 65535 journal lines: the last 2 lines "
                                                    "of the journal were not exported."));
    EXPECT_EQ(RowsLeftOutMessage(1), QStringLiteral("An Excel 2.1 sheet holds 65535 journal lines: the last line of "
                                                    "the journal was not exported."));
    EXPECT_EQ(ValuesLeftOutMessage(3),
              QStringLiteral("3 values could not be written to the Excel 2.1 sheet and were left out."));
    EXPECT_EQ(ValuesLeftOutMessage(1),
              QStringLiteral("One value could not be written to the Excel 2.1 sheet and was left out."));
}
