/*
 * Checks what a cash-flow grid becomes as text, CSV, web page and xls file. Most tests start from
 * TwoMonthGrid, whose first period is not shown, so its opening balance and totals tell whether
 * hidden periods are still counted. The file writers are judged by their return code, 0 for
 * success, and then by reading the file back from a temporary folder.
 */
#include "support/XlrdReadBack.h"
#include "CashFlowFixtures.h"
#include "reports/CashFlowDocuments.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

// Sales and Rent in March and April 2014, the second period shown.
CashFlowGrid TwoMonthGrid()
{
    const Book book = BookBuilder()
                          .account(110, "Cash")
                          .account(400, "Sales", AccountType::Revenue)
                          .account(600, "Rent", AccountType::Expense)
                          .entry("1", Day(2014, 3, 10), {Dr(110, 5000), Cr(400, 5000)})
                          .entry("2", Day(2014, 4, 11), {Dr(600, 1234), Cr(110, 1234)})
                          .build();
    CashFlowGrid grid = GridOf(book);
    // Periods count from 1, so 2 is April. March brought in 5,000 and April paid out 1,234, which
    // leaves 3,766.
    grid.FirstShownPeriod = 2;
    return grid;
}

TEST(CashFlowDocuments, GridTextShowsTheColumnsFromTheFirstShownOn)
{
    // April opens with the 5,000.00 of hidden March, and Sales shows 0.00 for April but 5,000.00
    // in the Total. The two balance lines have no Total figure, yet the tab after their amount
    // stays.
    const QString expected = QStringLiteral(
        "Acme Comparative Statement...\r\n"
        "\r\n"
        "\tApr 2014\tTotal\r\n"
        "\r\n"
        "Beginning Balance: \t5,000.00\t\r\n"
        "Inflows:\r\n"
        "Sales\t0.00\t5,000.00\t\r\n"
        "\r\n"
        "Total Inflows: \t0.00\t5,000.00\t\r\n"
        "\r\n"
        "Outflows:\r\n"
        "Rent\t1,234.00\t1,234.00\t\r\n"
        "\r\n"
        "\r\n"
        "Total Outflows: \t1,234.00\t1,234.00\t\r\n"
        "Ending Balance: \t3,766.00\t\r\n");
    EXPECT_EQ(CashFlowPtable(TwoMonthGrid()), expected);
}

TEST(CashFlowDocuments, CsvQuotesFieldsHoldingSeparatorsAndKeepsTheTrailingComma)
{
    CashFlowGrid grid = TwoMonthGrid();
    grid.statement.outflows.names[0] = QStringLiteral("Rent, \"main\" office");
    const QStringList lines = CashFlowCsv(grid).split(QStringLiteral("\r\n"));
    // The amount with a grouping comma is quoted and 0.00 is not. value() gives an empty string
    // past the end, so a text with too few lines fails the comparison instead of crashing.
    EXPECT_EQ(lines.value(6), "Sales,0.00,\"5,000.00\",");
    // A field holding a comma or a quote is quoted as a whole, and its inner quotes are doubled.
    EXPECT_EQ(lines.value(11), "\"Rent, \"\"main\"\" office\",\"1,234.00\",\"1,234.00\",");
    EXPECT_EQ(lines.value(2), ",Apr 2014,Total");
    // The CSV text closes with an empty line, while the tab-separated text above ends after one
    // line break.
    EXPECT_TRUE(CashFlowCsv(grid).endsWith("\r\n\r\n"));
}

TEST(CashFlowDocuments, PageClosesEveryRowAndEscapesNames)
{
    CashFlowGrid grid = TwoMonthGrid();
    // These characters have a meaning in HTML. Left as they are, <Fees> would be taken for a tag
    // and vanish from the page.
    grid.statement.inflows.names[0] = QStringLiteral("Sales & <Fees>");
    const QString page = CashFlowWebTable(grid, 812);
    EXPECT_TRUE(page.startsWith("<html><body><br><br><table cellspacing=\"0\" cellpadding=\"0\" "
                                "Style=\"font-size:11pt; border:none; width:812\">"));
    EXPECT_TRUE(page.endsWith("</table></body></html>"));
    EXPECT_TRUE(page.contains("&nbsp;&nbsp;Sales &amp; &lt;Fees&gt;</td>"));
    EXPECT_FALSE(page.contains("<Fees>"));
    EXPECT_EQ(page.count("<tr>"), page.count("</tr>"));
    // Total Outflows: not bold, shaded by the switch, closed before the spacer.
    EXPECT_TRUE(page.contains("<td bgcolor=\"#FFFFFF\" align=\"right\">1,234.00</td></tr><tr><td bgcolor=\"#F0F0F0\" "
                              "align=\"left\">&nbsp;</td>"));
    EXPECT_TRUE(page.contains("<b>&nbsp;&nbsp;Ending Balance:</b>"));
}

// The second argument picks the shade: 0 gives F0F0F0, while 1 and 5 both give FFFFFF. The third
// picks the alignment, 0 left, 1 centre and 2 right; a number outside these, such as 7, leaves the
// attribute empty.
TEST(CashFlowDocuments, TableCellsTakeShadeAndAlignment)
{
    EXPECT_EQ(TableAddRow("x", 0, 0), "<td bgcolor=\"#F0F0F0\" align=\"left\">x</td>");
    EXPECT_EQ(TableAddRow("x", 1, 1), "<td bgcolor=\"#FFFFFF\" align=\"center\">x</td>");
    EXPECT_EQ(TableAddRow("x", 5, 2), "<td bgcolor=\"#FFFFFF\" align=\"right\">x</td>");
    EXPECT_EQ(TableAddRow("x", 0, 7), "<td bgcolor=\"#F0F0F0\" align=\"\">x</td>");
}

TEST(CashFlowDocuments, SheetReadsBackWithItsLabelsAndAmounts)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("flows.xls");
    ASSERT_EQ(WriteCashFlowSheet(path, TwoMonthGrid(), "Arial", "Acme"), 0);
    const XlrdSheet sheet = ReadSheetWithXlrd(path);
    // A file that cannot be read is reported here with the reader's reason, before the cells are
    // looked for one by one.
    ASSERT_TRUE(sheet.failure.isEmpty()) << sheet.failure.toStdString();
    const QStringList& cells = sheet.cells;
    EXPECT_TRUE(cells.contains(XlrdCell(2, 1, "text", "Acme Comparative Statement...", 1, 1, "", true)));
    EXPECT_TRUE(cells.contains(XlrdCell(3, 2, "text", "Apr 2014", 1, 2, "", false)));
    EXPECT_TRUE(cells.contains(XlrdCell(3, 3, "text", "Total", 1, 2, "", false)));
    // Amounts are number cells, shown with grouping, two decimals and
    // negatives in parentheses.
    EXPECT_TRUE(cells.contains(XlrdCell(4, 2, "number", XlrdNumber(5000), 1, 3, "", false)));
    EXPECT_TRUE(cells.contains(XlrdCell(6, 1, "text", "  Sales", 0, 1, "", true)));
    EXPECT_TRUE(cells.contains(XlrdCell(6, 3, "number", XlrdNumber(5000), 0, 3, "", false)));
    EXPECT_TRUE(cells.contains(XlrdCell(10, 1, "text", "  Rent", 0, 1, "", true)));
    EXPECT_TRUE(cells.contains(XlrdCell(13, 1, "text", "Ending Balance:", 1, 1, "", true)));
    EXPECT_TRUE(cells.contains(XlrdCell(13, 2, "number", XlrdNumber(3766), 1, 3, "", false)));
    // R13C2 is April's ending balance, the cell just checked for 3,766.
    EXPECT_TRUE(sheet.numberFormats.contains(QStringLiteral("R13C2 #,##0.00;(#,##0.00)")))
        << sheet.numberFormats.join('\n').toStdString();
    EXPECT_TRUE(sheet.widths.contains(XlrdWidth(1, 62 * 256)));
    EXPECT_TRUE(sheet.widths.contains(XlrdWidth(3, 15 * 256)));
}

TEST(CashFlowDocuments, SheetRefusesMoreBoundariesThanColumnsBeforeMakingAFile)
{
    Book book = BookBuilder().account(400, "Sales", AccountType::Revenue).account(110, "Cash").build();
    AppendEntry(book, "1", {Dr(110, 1), Cr(400, 1)}, "a", Day(2000, 1, 15));
    AppendEntry(book, "2", {Dr(110, 1), Cr(400, 1)}, "b", Day(2021, 1, 15)); // 253 months and the closing boundary
    const CashFlowGrid fits = GridOf(book);
    // January 2000 to January 2021 is 21 x 12 + 1 = 253 months, and the closing boundary makes
    // 254, which still fits. The February entry below adds one month and tips it over.
    ASSERT_EQ(fits.BoundaryCount(), 254);
    EXPECT_TRUE(CashFlowFitsSheet(fits));
    AppendEntry(book, "3", {Dr(110, 1), Cr(400, 1)}, "c", Day(2021, 2, 15));
    const CashFlowGrid tooWide = GridOf(book);
    ASSERT_EQ(tooWide.BoundaryCount(), 255);
    EXPECT_FALSE(CashFlowFitsSheet(tooWide));
    QTemporaryDir dir;
    const QString path = dir.filePath("wide.xls");
    // The refusal returns 6, and no file is left behind at the path.
    EXPECT_EQ(WriteCashFlowSheet(path, tooWide, "Arial", "Acme"), 6);
    EXPECT_FALSE(QFile::exists(path));
    // Text and page have no such limit.
    EXPECT_TRUE(CashFlowCsv(tooWide).contains("Feb 2021"));
    EXPECT_EQ(WriteCashFlowCsv(dir.filePath("wide.csv"), tooWide), 0);
}

TEST(CashFlowDocuments, CsvFileIsTheTextInTheCodePage)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("flows.csv");
    ASSERT_EQ(WriteCashFlowCsv(path, TwoMonthGrid()), 0);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The texts of this grid are plain ASCII, so reading them as Latin-1 gives the same characters
    // back.
    EXPECT_EQ(QString::fromLatin1(file.readAll()), CashFlowCsv(TwoMonthGrid()));
    // A folder that does not exist must show up as a code other than 0.
    EXPECT_NE(WriteCashFlowCsv(dir.filePath("missing/flows.csv"), TwoMonthGrid()), 0);
}

} // namespace
