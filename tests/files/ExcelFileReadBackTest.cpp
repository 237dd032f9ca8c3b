// Reads what ExcelFile wrote with an independent reader: xlrd, run by the
// system's Python through tests/support/read_xls.py.

#include "support/XlrdReadBack.h"

#include "files/ExcelFile.h"
#include "support/TestSupport.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Rows count from 1 here, so this is both the last row the reader returns and the highest row that
// gets a readable cell below. The row count it reports has to equal it.
constexpr int XlrdLastRow = 16384;

// Attribute values of a journal sheet.
constexpr int Bold = 64, BoldItalic = 192, Locked = 64;
// Alignment uses the low values and each border is a bit of its own from 8 up, so one argument can
// hold their sum: 3 + 32 + 64 = 99 is right-aligned with a top and a bottom border.
constexpr int Left = 1, Centred = 2, Right = 3;
// BottomBorder has the same value as Bold and Locked. They do not clash, because WriteValue takes
// font, alignment and locking as separate arguments.
constexpr int LeftBorder = 8, RightBorder = 16, TopBorder = 32, BottomBorder = 64;

} // namespace

// Writes one sheet, closes it, then compares what the reader lists with values set down by hand.
// The writing is guarded by ASSERT, since a failed call would make the later comparisons
// meaningless, while EXPECT lets the comparisons report side by side.
TEST(ExcelFileReadBack, AJournalSheetReadsBackThroughXlrd)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("journal.xls"));
    const QString business = QStringLiteral("Caf\u00E9 No\u00EBl \u2013 books");
    const QString account = QStringLiteral("Caf\u00E9 \u201CNo\u00EBl\u201D \u20AC");
    const QString entryNumber = QStringLiteral("1             "); // 14 characters as the journal keeps them
    // 250 letters plus 12345 make exactly the 255 characters a cell keeps, so the text read back
    // has to end in 5. A cut one place off would lose the 5 or gain a blank.
    const QString longNote = QString(250, QLatin1Char('n')) + QStringLiteral("12345 and what does not fit");
    const int titleAlignment = Centred + LeftBorder + RightBorder + BottomBorder;

    ExcelFile sheet;
    ASSERT_EQ(sheet.CreateFile(file), 0);
    sheet.PrintGridLines(false);
    for (const int margin : {TopMargin, LeftMargin, RightMargin, BottomMargin})
        ASSERT_EQ(sheet.SetMargin(margin, 0.5), 0);
    // Fonts are numbered from 0 in the order of these calls, and a cell names its font as that
    // number times 64: 64 is font 1, 128 is font 2 and 192 is font 3. Reordering the calls changes
    // the font of the cells below.
    ASSERT_EQ(sheet.SetFont(QStringLiteral("Arial"), 9, 0), 0);
    ASSERT_EQ(sheet.SetFont(QStringLiteral("Arial"), 9, 1), 0);
    ASSERT_EQ(sheet.SetFont(QStringLiteral("Caf\u00E9 Sans"), 12, 4), 0);
    ASSERT_EQ(sheet.SetFont(QStringLiteral("Courier New"), 10, 3 + 8), 0);
    ASSERT_EQ(sheet.SetColumnWidth(1, 1, 12), 0);
    ASSERT_EQ(sheet.SetColumnWidth(2, 2, 30), 0);
    // One call covers a range of columns, and the reader lists columns 3 and 4 separately. Column
    // 5 gets no width, so the expected widths have no entry for it.
    ASSERT_EQ(sheet.SetColumnWidth(3, 4, 10), 0);
    ASSERT_EQ(sheet.SetColumnWidth(6, 6, 40), 0);
    ASSERT_EQ(sheet.SetHeader(business), 0);
    ASSERT_EQ(sheet.SetFooter(business), 0);
    const QStringList titles{QStringLiteral("Date"), QStringLiteral("Account"), QStringLiteral("Dr"),
                             QStringLiteral("Cr"),   QStringLiteral("ID"),      QStringLiteral("Notes :")};
    for (int column = 1; column <= 6; ++column)
        ASSERT_EQ(sheet.WriteValue(ExcelText, Bold, titleAlignment, Locked, 1, column, CellText(titles[column - 1])), 0);

    // Passes 0 for the locking argument, which is why the expected cells after the title row end
    // in false.
    const auto write = [&sheet](int type, int font, int alignment, int row, int column, const TaggedValue& value) {
        return sheet.WriteValue(type, font, alignment, 0, row, column, value);
    };
    // A two-line entry, then cells of every kind further down.
    ASSERT_EQ(write(ExcelText, BoldItalic, Left + TopBorder, 2, 1, CellText(QStringLiteral("31/12/2024"))), 0);
    ASSERT_EQ(write(ExcelText, 0, Left + TopBorder, 2, 2, CellText(account)), 0);
    ASSERT_EQ(write(ExcelNumber, 0, Right + TopBorder + BottomBorder, 2, 3, CellNumber(1234.56)), 0);
    ASSERT_EQ(write(ExcelText, BoldItalic, Left + TopBorder, 2, 5, CellText(entryNumber)), 0);
    // An empty text still makes a cell: the reader has to list row 2, column 6 with no text, while
    // column 4 of that row, which is not written, must be absent.
    ASSERT_EQ(write(ExcelText, BoldItalic, Left + TopBorder, 2, 6, CellText(QString())), 0);
    ASSERT_EQ(write(ExcelText, 0, Left, 3, 2, CellText(QStringLiteral("Bank"))), 0);
    ASSERT_EQ(write(ExcelNumber, 0, Right + BottomBorder, 3, 4, CellNumber(1234.56)), 0);
    ASSERT_EQ(write(ExcelText, BoldItalic, Left, 3, 5, CellText(entryNumber)), 0);
    ASSERT_EQ(write(ExcelText, BoldItalic, Left, 3, 6, CellText(longNote)), 0);
    ASSERT_EQ(write(ExcelInteger, 0, 0, 4, 1, CellInteger(32767)), 0);
    // Has to read back as -5; the same 16 bits taken as an unsigned number would give 65531.
    ASSERT_EQ(write(ExcelInteger, 0, 0, 4, 2, CellInteger(-5)), 0);
    // A fractional value in an integer cell comes back as a whole number: 2.5 has to read as 2,
    // where rounding halves up would give 3.
    ASSERT_EQ(write(ExcelInteger, 0, 0, 4, 3, CellNumber(2.5)), 0);
    ASSERT_EQ(write(ExcelNumber, 0, 0, 4, 4, CellNumber(-0.1)), 0);
    // xlrd reads no row past 16384, the limit of the first spreadsheet versions
    // (the rows up to ExcelLastRow are checked byte by byte elsewhere).
    ASSERT_EQ(write(ExcelText, 128, 4, XlrdLastRow, 1, CellText(QStringLiteral("far"))), 0);
    ASSERT_EQ(write(ExcelNumber, 0, 0, XlrdLastRow, 6, CellNumber(1e300)), 0);
    // A row past the last one is accepted with 0 but leaves no cell, so neither the expected list
    // nor the row count includes it.
    ASSERT_EQ(write(ExcelNumber, 0, 0, ExcelLastRow + 1, 6, CellNumber(1)), 0);
    sheet.ProtectSpreadsheet(false);
    ASSERT_EQ(sheet.CloseFile(), 0);

    const XlrdSheet read = ReadSheetWithXlrd(file);
    ASSERT_TRUE(read.failure.isEmpty()) << read.failure.toStdString();
    EXPECT_LE(read.sheet[QStringLiteral("biff")].toInt(), 21) << "Excel 2.x";
    EXPECT_EQ(read.sheet[QStringLiteral("rows")].toInt(), XlrdLastRow);
    EXPECT_EQ(read.sheet[QStringLiteral("cols")].toInt(), 6);
    // Heights are in twentieths of a point, so 9 points read as 180. The style numbers add up
    // bits: 3 + 8 sets the first, second and fourth flags, and 4 sets the third.
    EXPECT_EQ(read.fonts, (QStringList{XlrdFont(0, QStringLiteral("Arial"), 180, false, false, false, false),
                                       XlrdFont(1, QStringLiteral("Arial"), 180, true, false, false, false),
                                       XlrdFont(2, QStringLiteral("Caf\u00E9 Sans"), 240, false, false, true, false),
                                       XlrdFont(3, QStringLiteral("Courier New"), 200, true, true, false, true)}));
    EXPECT_EQ(read.widths, (QStringList{XlrdWidth(1, 12 * 256), XlrdWidth(2, 30 * 256), XlrdWidth(3, 10 * 256),
                                        XlrdWidth(4, 10 * 256), XlrdWidth(6, 40 * 256)}));

    const QString text = QStringLiteral("text");
    const QString number = QStringLiteral("number");
    // Cells are listed by row, then by column, and the lists are compared whole, so a missing,
    // extra or misplaced cell fails the test as much as a wrong value does.
    QStringList expected;
    for (int column = 1; column <= 6; ++column)
        expected << XlrdCell(1, column, text, titles[column - 1], 1, Centred, QStringLiteral("blr"), true);
    expected << XlrdCell(2, 1, text, QStringLiteral("31/12/2024"), 3, Left, QStringLiteral("t"), false)
             << XlrdCell(2, 2, text, account, 0, Left, QStringLiteral("t"), false)
             << XlrdCell(2, 3, number, XlrdNumber(1234.56), 0, Right, QStringLiteral("tb"), false)
             << XlrdCell(2, 5, text, entryNumber, 3, Left, QStringLiteral("t"), false)
             << XlrdCell(2, 6, text, QString(), 3, Left, QStringLiteral("t"), false)
             << XlrdCell(3, 2, text, QStringLiteral("Bank"), 0, Left, QString(), false)
             << XlrdCell(3, 4, number, XlrdNumber(1234.56), 0, Right, QStringLiteral("b"), false)
             << XlrdCell(3, 5, text, entryNumber, 3, Left, QString(), false)
             << XlrdCell(3, 6, text, longNote.left(255), 3, Left, QString(), false)
             << XlrdCell(4, 1, number, QStringLiteral("32767"), 0, 0, QString(), false)
             << XlrdCell(4, 2, number, QStringLiteral("-5"), 0, 0, QString(), false)
             << XlrdCell(4, 3, number, QStringLiteral("2"), 0, 0, QString(), false)
             << XlrdCell(4, 4, number, XlrdNumber(-0.1), 0, 0, QString(), false)
             << XlrdCell(XlrdLastRow, 1, text, QStringLiteral("far"), 2, 4, QString(), false)
             << XlrdCell(XlrdLastRow, 6, number, XlrdNumber(1e300), 0, 0, QString(), false);
    EXPECT_EQ(read.cells, expected);
}

TEST(ExcelFileReadBack, TheSmallestSheetOpensEmpty)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("empty.xls"));
    ExcelFile sheet;
    ASSERT_EQ(sheet.CreateFile(file), 0);
    // This setting writes a record but no cell, so the reader still has to count zero rows.
    sheet.PrintGridLines(true);
    ASSERT_EQ(sheet.CloseFile(), 0);

    const XlrdSheet read = ReadSheetWithXlrd(file);
    ASSERT_TRUE(read.failure.isEmpty()) << read.failure.toStdString();
    EXPECT_EQ(read.sheet[QStringLiteral("rows")].toInt(), 0);
    EXPECT_TRUE(read.cells.isEmpty());
}
