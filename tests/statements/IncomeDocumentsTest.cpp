/*
 * Pins the exact output of the income statement in its four forms: RTF, tab-separated text, an
 * HTML page and spreadsheet cells, plus the workbook file written from the same lines. A test
 * builds an IncomeHeld with revenue, cost of goods sold and expenses, and the fixture passes its
 * lines with a shared book and period to the writers. Expected strings are compared whole where
 * layout matters and by fragment where one rule is at stake. The last test writes a real file and
 * reads it back through xlrd, so number formats are checked as stored.
 */
#include "IncomeFixtures.h"

#include "core/DateValue.h"
#include "reports/IncomeDocuments.h"
#include "reports/IncomeExport.h"
#include "support/XlrdReadBack.h"
#include "reports/StatementCells.h"
#include "support/TestSupport.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The outer RTF group opened by the first brace stays open here, so an expected document must end
// with "}". The heading names the end date alone. The closing switch to \f1, a fixed-pitch font,
// matters because the rows after it line up their amounts with spaces.
const QString IncomePrologue = QStringLiteral(
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang3081{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}{\\f1\\fmodern\\fprq1"
    "\\fcharset0 Courier New;}}\r\n"
    "{\\*\\generator Norvale 5.0;}\\viewkind4\\uc1\\pard\\f0\\fs28 Acme\\par\r\n"
    "\\par\r\n"
    "Income Statement Ending 31 December 2024\\par\r\n"
    "\\fs24\\par\r\n"
    "\\b\\f1 \\b0\\par\r\n");

// Ends with the table still open: rows are appended directly and IncomePageTail closes it. Unlike
// the RTF heading, this one names both ends of the period.
const QString IncomePageHead = QStringLiteral(
    "<html><body><br><br><p align=\"center\" Style=\"font-family:Arial; font-size:12pt; Width:800px;\"><b>Acme<br><br>"
    "Income Statement<br><br>01 January 2024 To 31 December 2024</b></p><table cellspacing=\"0\" cellpadding=\"0\" "
    "Style=\"font-size:12pt; border:none; Width:800px;\">");
const QString IncomePageTail = QStringLiteral("</table></body></html>");

// googletest builds a new fixture for each test, so a test may change the settings of book without
// affecting the others.
class IncomeDocuments : public ::testing::Test {
protected:
    QString Rtf(const IncomeHeld& s) const { return IncomeStatementRtf(book, s.lines(), end); }
    // Takes neither book nor dates, which is why the text form has no heading and is empty when
    // there are no rows.
    QString Text(const IncomeHeld& s) const { return IncomeStatementText(s.lines(), 2); }
    QString Page(const IncomeHeld& s) const { return IncomeWebTable(book, s.lines(), start, end); }
    std::vector<IncomeSheetCell> Cells(const IncomeHeld& s) const
    {
        return IncomeSheetCells(book, s.lines(), start, end);
    }
    // Row by row, the texts of the four cells joined by "|".
    static QStringList SheetTexts(const std::vector<IncomeSheetCell>& cells)
    {
        QStringList rows;
        // Cells are expected in row order, four to a row, so the cell at row r, column c sits at
        // index (r - 1) * 4 + (c - 1). The bound i + 3 keeps an incomplete last group from being
        // read past the end.
        for (std::size_t i = 0; i + 3 < cells.size(); i += 4) {
            // Sheet rows count from 1 without gaps; rows.size() is still the number of rows before
            // this one.
            EXPECT_EQ(cells[i].row, std::int32_t(rows.size() + 1));
            rows << QStringList{cells[i].text, cells[i + 1].text, cells[i + 2].text, cells[i + 3].text}.join('|');
        }
        return rows;
    }
    static QString Row(const QString& a, const QString& b = {}, const QString& c = {}, const QString& d = {})
    {
        return StatementTableRow(a, b, c, d);
    }

    // Members are initialised in declaration order, so the locale is in place before the book and
    // dates are built, and it is restored after they are destroyed.
    ScopedLocale english{MonthFirstLocale()};
    Book book = IncomeChartBook();
    DateValue start = QDateToDate(QDate(2024, 1, 1));
    DateValue end = QDateToDate(QDate(2024, 12, 31));
};

TEST_F(IncomeDocuments, NoRowsGivePrologueAndEndOnly)
{
    EXPECT_EQ(Rtf({}), IncomePrologue + "}");
    EXPECT_EQ(Text({}), QString());
    EXPECT_EQ(Page({}), IncomePageHead + IncomePageTail);
    const auto cells = Cells({});
    // Six heading rows appear even without data. Row 6 is blank here, but it is also where the
    // first section heading goes, so the later tests skip five rows with mid(5).
    EXPECT_EQ(SheetTexts(cells),
              (QStringList{"|||", "Acme|||", "|||", "Income Statement... 01 January 2024 To 31 December 2024|||", "|||",
                           "|||"}));
    for (const IncomeSheetCell& c : cells) {
        EXPECT_EQ(c.locked, c.row <= 3) << c.row;
        EXPECT_EQ(c.font, c.row <= 4 ? 64 : 0) << c.row;
    }
    // Index 4 is row 2, column 1, and index 12 is row 4, column 1.
    EXPECT_EQ(cells[4].alignment, 0);  // the business name: general alignment
    EXPECT_EQ(cells[12].alignment, 1); // the title: left
}

TEST_F(IncomeDocuments, WorkedExampleInEveryForm)
{
    // The figures chain: 1,000 - 400 gives a gross profit of 600, and 600 - 700 a net of -100,
    // shown in parentheses.
    EXPECT_EQ(Rtf(WorkedExample()), IncomePrologue + QStringLiteral("\\b REVENUE\\b0\\par\r\n\\par\r\n"
                                                              "Sales                               1,000.00\\par\r\n"
                                                              "\\par\r\n\\b Balance                                         1,000.00\\b0\\par\r\n"
                                                              "\\par\r\n\\b Less Cost of Goods Sold\\b0\\par\r\n\\par\r\n"
                                                              "Purchases                             400.00\\par\r\n"
                                                              "\\par\r\n\\b Gross Profit                                      600.00\\b0\\par\r\n"
                                                              "\\par\r\n\\b EXPENSES\\b0\\par\r\n\\par\r\n"
                                                              "Rent                                  700.00\\par\r\n"
                                                              "\\par\r\n\\b Balance                                           700.00\\b0\\par\r\n"
                                                              "\\par\r\n\\b Net Profit                                      (100.00)\\b0\\par\r\n"
                                                              "}"));
    // The number of tabs picks the column: one before an account's amount, two before a section
    // total, three before the net.
    EXPECT_EQ(Text(WorkedExample()), QStringLiteral("REVENUE\r\n\r\nSales\t1,000.00\r\n\r\nBalance\t\t1,000.00\r\n\r\n"
                                                    "Less Cost of Goods Sold\r\n\r\nPurchases\t400.00\r\n"
                                                    "\r\nGross Profit\t\t600.00\r\n\r\n"
                                                    "EXPENSES\r\n\r\nRent\t700.00\r\n\r\nBalance\t\t700.00\r\n\r\n"
                                                    "\r\nNet Profit\t\t\t(100.00)\r\n\r\n"));
    EXPECT_EQ(Page(WorkedExample()),
              IncomePageHead + Row("<b>REVENUE</b>") + Row("Sales", "1,000.00") + Row("<b>Balance</b>", {}, "<b>1,000.00</b>") +
                  Row({}) + Row("<b>Less Cost of Goods Sold</b>") + Row("Purchases", "400.00") +
                  Row("<b>Gross Profit</b>", {}, "<b>600.00</b>") + Row({}) + Row("<b>EXPENSES</b>") +
                  Row("Rent", "700.00") + Row("<b>Balance</b>", {}, "<b>700.00</b>") + Row({}) +
                  Row("<b>Net Profit</b>", {}, {}, "<b>(100.00)</b>") + IncomePageTail);
    const auto cells = Cells(WorkedExample());
    EXPECT_EQ(SheetTexts(cells).mid(5),
              (QStringList{"REVENUE|||", "Sales|1,000.00||", "Balance||1,000.00|", "|||", "Less Cost of Goods Sold|||",
                           "Purchases|400.00||", "Gross Profit||600.00|", "|||", "EXPENSES|||", "Rent|700.00||",
                           "Balance||700.00|", "|||", "Net Profit|||(100.00)"}));
    // A row: plain, name left and amount right; a total and the net bold.
    // Amount cells carry their value for the sheet's number cells.
    EXPECT_EQ(cells[6 * 4], (IncomeSheetCell{7, 1, 0, 1, false, "Sales", std::nullopt}));
    // Index 6 * 4 + 1 is row 7, column 2. The fields compared are row, column, font, alignment,
    // locked, text and value; 3 aligns right and font 64 marks bold.
    EXPECT_EQ(cells[6 * 4 + 1], (IncomeSheetCell{7, 2, 0, 3, false, "1,000.00", Currency::fromInt(1000)}));
    EXPECT_EQ(cells[7 * 4 + 2], (IncomeSheetCell{8, 3, 64, 3, false, "1,000.00", Currency::fromInt(1000)}));
    EXPECT_EQ(cells.back(), (IncomeSheetCell{18, 4, 64, 3, false, "(100.00)", Currency::fromInt(-100)}));
}

TEST_F(IncomeDocuments, WithoutCostOfGoodsSoldTwoEmptyRowsPrecedeTheExpenses)
{
    // With no cost section there is no gross profit line, and the last line reads PROFIT / LOSS
    // instead of Net Profit: 1,000 - 700 = 300.
    const IncomeHeld s{{{"Sales", 1000}}, {}, {{"Rent", 700}}};
    EXPECT_EQ(SheetTexts(Cells(s)).mid(5), (QStringList{"REVENUE|||", "Sales|1,000.00||", "Balance||1,000.00|", "|||",
                                                        "|||", "EXPENSES|||", "Rent|700.00||", "Balance||700.00|",
                                                        "|||", "PROFIT / LOSS|||300.00"}));
    EXPECT_TRUE(Text(s).endsWith(QStringLiteral("\r\nPROFIT / LOSS\t\t\t300.00\r\n\r\n")));
}

TEST_F(IncomeDocuments, CostOfGoodsSoldWithoutRevenueShowsANegativeGrossProfit)
{
    // Gross profit is 0 - 400 = -400, and with no expenses the net is the same. The missing
    // revenue section still leaves a blank line first in the RTF and an empty row 6 in the sheet,
    // but nothing in the text.
    const IncomeHeld s{{}, {{"Purchases", 400}}, {}};
    EXPECT_EQ(Text(s), QStringLiteral("Less Cost of Goods Sold\r\n\r\nPurchases\t400.00\r\n\r\nGross Profit\t\t(400.00)"
                                      "\r\n\r\n\r\nNet Profit\t\t\t(400.00)\r\n\r\n"));
    EXPECT_EQ(SheetTexts(Cells(s)).mid(5), (QStringList{"|||", "Less Cost of Goods Sold|||", "Purchases|400.00||",
                                                        "Gross Profit||(400.00)|", "|||", "Net Profit|||(400.00)"}));
    EXPECT_EQ(Rtf(s), IncomePrologue + QStringLiteral("\\par\r\n\\b Less Cost of Goods Sold\\b0\\par\r\n\\par\r\n"
                                                "Purchases                             400.00\\par\r\n"
                                                "\\par\r\n\\b Gross Profit                                    (400.00)\\b0\\par\r\n"
                                                "\\par\r\n\\b Net Profit                                      (400.00)\\b0\\par\r\n}"));
}

TEST_F(IncomeDocuments, LongNamesAreCutOnlyInTheRtfAndAmountsNever)
{
    const QString name40 = QStringLiteral("Consulting and Advisory Services Revenue");
    // The checks below rely on the name being longer than 32 characters, so a wrong length stops
    // the test here.
    ASSERT_EQ(name40.size(), 40);
    const IncomeHeld s{{{name40, 12345678901.5}}, {}, {}};
    const QString amount15 = QStringLiteral("12,345,678,901.50");
    const QString rtf = Rtf(s);
    // An amount wider than its column keeps a blank before it.
    EXPECT_TRUE(rtf.contains(name40.left(32) + " " + amount15 + QStringLiteral("\\par"))) << rtf.toStdString();
    EXPECT_FALSE(rtf.contains(name40));
    // The bold label is padded to 44 characters, 7 for "Balance" and 37 blanks, before the
    // separating blank.
    EXPECT_TRUE(rtf.contains(QStringLiteral("\\b Balance") + QString(44 - 7, ' ') + " " + amount15));
    EXPECT_TRUE(Text(s).contains(name40 + "\t" + amount15));
    EXPECT_TRUE(Page(s).contains(Row(name40, amount15)));
    EXPECT_EQ(SheetTexts(Cells(s))[6], name40 + "|" + amount15 + "||");
}

TEST_F(IncomeDocuments, MarkupCharactersInNamesAreEscaped)
{
    // Must be set before the writers run, since they take the business name from the book.
    book.Settings.BusinessName = QStringLiteral("A & B <Traders>");
    const IncomeHeld s{{{"Fees {net} \\ gross", 5}}, {}, {{"R&D <lab>", 2}}};
    const QString rtf = Rtf(s);
    // RTF gives special meaning to braces and the backslash, so those get a backslash in front,
    // while &, < and > pass through. HTML is the reverse.
    EXPECT_TRUE(rtf.contains(QStringLiteral("\\fs28 A & B <Traders>\\par")));
    EXPECT_TRUE(rtf.contains(QStringLiteral("Fees \\{net\\} \\\\ gross")));
    EXPECT_TRUE(rtf.contains(QStringLiteral("R&D <lab>")));
    const QString page = Page(s);
    EXPECT_TRUE(page.contains(QStringLiteral("<b>A &amp; B &lt;Traders&gt;<br><br>")));
    EXPECT_TRUE(page.contains(Row("R&amp;D &lt;lab&gt;", "2.00")));
    EXPECT_TRUE(page.contains(Row("Fees {net} \\ gross", "5.00")));
    // The text and the sheet carry names as typed.
    EXPECT_TRUE(Text(s).contains(QStringLiteral("R&D <lab>\t2.00")));
    EXPECT_EQ(SheetTexts(Cells(s))[1], QStringLiteral("A & B <Traders>|||"));
}

} // namespace

TEST_F(IncomeDocuments, TheSheetHoldsItsAmountsAsNumbersInTheStatementsForm)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("income.xls"));
    // Three decimals instead of two lets the number format checked at the end show that the
    // setting reaches the file.
    book.Settings.IncomeDecimals = 3;
    // A result of 0 means the file was written; reading it back makes no sense otherwise, hence
    // ASSERT.
    ASSERT_EQ(WriteIncomeSheet(path, book, WorkedExample().lines(), start, end), 0);
    const XlrdSheet sheet = ReadSheetWithXlrd(path);
    ASSERT_TRUE(sheet.failure.isEmpty()) << sheet.failure.toStdString();
    for (const QString& cell : {XlrdCell(7, 2, "number", XlrdNumber(1000), 0, 3, "", false),
                                XlrdCell(18, 4, "number", XlrdNumber(-100), 1, 3, "", false),
                                XlrdCell(7, 1, "text", "Sales", 0, 1, "", false)})
        EXPECT_TRUE(sheet.cells.contains(cell)) << cell.toStdString() << "\n" << sheet.cells.join('\n').toStdString();
    // The format's second section puts negatives in parentheses, so the net in row 18 stays the
    // number -100 and still displays as (100.000).
    EXPECT_TRUE(sheet.numberFormats.contains(QStringLiteral("R18C4 #,###.000;(#,###.000)")))
        << sheet.numberFormats.join('\n').toStdString();
}
