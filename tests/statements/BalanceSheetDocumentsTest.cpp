// The balance sheet's documents against golden texts: the copy (RTF and
// text), the HTML page and the sheet's cells of each layout; no rows, a long
// name, a long amount, markup characters in names, the export types.

#include "reports/BalanceSheetDocuments.h"
#include "reports/BalanceSheetExport.h"
#include "support/XlrdReadBack.h"

#include "BalanceSheetFixtures.h"
#include "reports/StatementCells.h"
#include "support/TestSupport.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString CrLf = QStringLiteral("\r\n");
const QString Title = QStringLiteral("Financial Position Ending 31 January 2024");
// The RTF up to the first section. Sizes are in half-points, so fs28 is 14 points and fs24 is 12.
// The last line switches to f1, the fixed-pitch font, without which columns padded with blanks
// would not line up. The business name is part of the text, so this matches only sheets made for
// Acme.
const QString Prologue =
    QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang3081{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}"
                   "{\\f1\\fmodern\\fprq1\\fcharset0 Courier New;}}\r\n"
                   "{\\*\\generator Norvale 5.0;}\\viewkind4\\uc1\\pard\\f0\\fs28 Acme\\par\r\n"
                   "\\par\r\n"
                   "Financial Position Ending 31 January 2024\\par\r\n"
                   "\\fs24\\par\r\n"
                   "\\b\\f1 \\b0\r\n");
// The page up to its first table row. The name and title sit in a paragraph above the table, both
// 800 pixels wide.
const QString PageHead = QStringLiteral(
    "<html><body><br><br><p align=\"center\" Style=\"font-family:Arial; font-size:12pt; Width:800px;\"><b>Acme"
    "<br><br>Financial Position Ending 31 January 2024</b></p><table cellspacing=\"0\" cellpadding=\"0\" "
    "Style=\"font-size:12pt; border:none; Width:800px;\">");
const QString PageTail = QStringLiteral("</table></body></html>");

// RTF lines in their columns.
QString RtfRow(const QString& name, const QString& amount)
{
    // A negative width pads on the right, so the name fills 30 characters from the left and the
    // amount 12 from the right. Cash with 100 gives 26 blanks after the name and 9 before the
    // amount, which ends at character 42. The padding does not shorten anything, so a longer name
    // must be cut before it gets here.
    return QStringLiteral("%1%2\\par\r\n").arg(name, -30).arg(amount, 12);
}
QString RtfTotal(const QString& label, const QString& amount, int width)
{
    // The width sets the amount's column. With 44 the amount ends at character 56 and with 58 at
    // character 70, so each step lies 14 characters to the right of the one before, starting from
    // the 42 of an account row.
    return QStringLiteral("\\b %1%2\\b0\\par\r\n").arg(label, -width).arg(amount, 12);
}
QString RtfHeading(const QString& heading)
{
    return QStringLiteral("\\b ") + heading + QStringLiteral("\\b0\\par\r\n");
}
const QString Gap = QStringLiteral("\\par\r\n");

// Holds one sheet that the tests draw in both layouts or replace with their own. MakeSheet takes
// its groups in the order current assets, current liabilities, non-current assets, non-current
// liabilities, equity, then the profit. The default sheet gives working capital 100 - 40 = 60, net
// assets 60 + 200 = 260 and equity 250 + 10 = 260.
class BalanceSheetDocumentsTest : public ::testing::Test {
protected:
    BalanceDocumentInput input(BalanceLayout layout, int places = 0)
    {
        // The result points at the fixture's sheet and does not copy it. A test that assigns a new
        // sheet therefore draws the new one, and the input must not outlive the fixture.
        return {&sheet, layout, QStringLiteral("Acme"), places};
    }
    // Declared before the sheet, so it is in force while the sheet is built and until after it is
    // destroyed.
    ScopedLocale locale{DayFirstLocale()};
    // Both layouts draw every kind of line from it.
    BalanceSheetResult sheet =
        MakeSheet({{{"Cash", 100}}, {{"Loan", 40}}, {{"Plant", 200}}, {}, {{"Capital", 250}}, 10});
};

TEST_F(BalanceSheetDocumentsTest, WorkingCapitalCopyAndPage)
{
    const StatementCopy copy = BalanceSheetCopy(input(BalanceLayout::WorkingCapitalLayout));
    // The empty non-current liabilities leave no heading and no balance. The profit row comes
    // first in the equity section and counts in its balance, 10 + 250 = 260. Working capital and
    // net assets use the same width as the section balances here, unlike in the other layout.
    EXPECT_EQ(copy.rtf,
              Prologue + RtfHeading("CURRENT ASSETS") + RtfRow("Cash", "100") + RtfTotal("Balance", "100", 44) + Gap +
                  RtfHeading("CURRENT LIABILITIES") + RtfRow("Loan", "40") + RtfTotal("Balance", "40", 44) + Gap +
                  RtfTotal("WORKING CAPITAL", "60", 44) + Gap + RtfHeading("NON CURRENT ASSETS") +
                  RtfRow("Plant", "200") + RtfTotal("Balance", "200", 44) + Gap + RtfTotal("NET ASSETS", "260", 44) +
                  Gap + RtfHeading("CAPITAL / EQUITY") + RtfRow("PROFIT / LOSS", "10") + RtfRow("Capital", "250") +
                  RtfTotal("Balance", "260", 44) + QStringLiteral("}"));
    // Tabs take the place of the padded columns: one before an account's amount, two before a
    // section balance and three before a total. A blank line follows each heading except that of
    // the equity section, whose rows start at once.
    EXPECT_EQ(copy.text, Title + CrLf + CrLf +
                             QStringLiteral("CURRENT ASSETS\r\n\r\nCash\t100\r\nBalance\t\t100\r\n\r\n"
                                            "CURRENT LIABILITIES\r\n\r\nLoan\t40\r\nBalance\t\t40\r\n\r\n"
                                            "WORKING CAPITAL\t\t\t60\r\n\r\n"
                                            "NON CURRENT ASSETS\r\n\r\nPlant\t200\r\nBalance\t\t200\r\n\r\n"
                                            "NET ASSETS\t\t\t260\r\n\r\n"
                                            "CAPITAL / EQUITY\r\nPROFIT / LOSS\t10\r\nCapital\t250\r\nBalance\t\t260\r\n\r\n"));
    // The headings after the first carry a line break inside the bold tag to set the sections
    // apart. The working capital and net assets rows have none in this layout.
    EXPECT_EQ(BalanceSheetPage(input(BalanceLayout::WorkingCapitalLayout)),
              PageHead + StatementTableRow("<b>CURRENT ASSETS</b>", "", "", "") + StatementTableRow("Cash", "100", "", "") +
                  StatementTableRow("<b>Balance</b>", "", "<b>100</b>", "") +
                  StatementTableRow("<b><br>CURRENT LIABILITIES</b>", "", "", "") + StatementTableRow("Loan", "40", "", "") +
                  StatementTableRow("<b>Balance</b>", "", "<b>40</b>", "") +
                  StatementTableRow("<b>WORKING CAPITAL</b>", "", "", "<b>60</b>") +
                  StatementTableRow("<b><br>NON CURRENT ASSETS</b>", "", "", "") +
                  StatementTableRow("Plant", "200", "", "") + StatementTableRow("<b>Balance</b>", "", "<b>200</b>", "") +
                  StatementTableRow("<b>NET ASSETS</b>", "", "", "<b>260</b>") +
                  StatementTableRow("<b><br>CAPITAL / EQUITY</b>", "", "", "") +
                  StatementTableRow("PROFIT / LOSS", "10", "", "") + StatementTableRow("Capital", "250", "", "") +
                  StatementTableRow("<b>Balance</b>", "", "<b>260</b>", "") + PageTail);
}

TEST_F(BalanceSheetDocumentsTest, TotalAssetsCopyAndPage)
{
    const StatementCopy copy = BalanceSheetCopy(input(BalanceLayout::TotalAssetsLayout));
    // Both asset sections come before the liabilities here, giving 100 + 200 = 300, less 40 makes
    // 260. The three totals are 58 wide, so they stand one column to the right of the section
    // balances.
    EXPECT_EQ(copy.rtf,
              Prologue + RtfHeading("CURRENT ASSETS") + RtfRow("Cash", "100") + RtfTotal("Balance", "100", 44) + Gap +
                  RtfHeading("NON CURRENT ASSETS") + RtfRow("Plant", "200") + RtfTotal("Balance", "200", 44) + Gap +
                  RtfTotal("TOTAL ASSETS", "300", 58) + Gap + RtfHeading("CURRENT LIABILITIES") +
                  RtfRow("Loan", "40") + RtfTotal("Balance", "40", 44) + Gap + RtfTotal("TOTAL LIABILITIES", "40", 58) +
                  Gap + RtfTotal("NET ASSETS", "260", 58) + Gap + RtfHeading("CAPITAL / EQUITY") +
                  RtfRow("PROFIT / LOSS", "10") + RtfRow("Capital", "250") + RtfTotal("Balance", "260", 44) +
                  QStringLiteral("}"));
    EXPECT_EQ(copy.text, Title + CrLf + CrLf +
                             QStringLiteral("CURRENT ASSETS\r\n\r\nCash\t100\r\nBalance\t\t100\r\n\r\n"
                                            "NON CURRENT ASSETS\r\n\r\nPlant\t200\r\nBalance\t\t200\r\n\r\n"
                                            "TOTAL ASSETS\t\t\t300\r\n\r\n"
                                            "CURRENT LIABILITIES\r\n\r\nLoan\t40\r\nBalance\t\t40\r\n\r\n"
                                            "TOTAL LIABILITIES\t\t\t40\r\n\r\nNET ASSETS\t\t\t260\r\n\r\n"
                                            "CAPITAL / EQUITY\r\nPROFIT / LOSS\t10\r\nCapital\t250\r\nBalance\t\t260\r\n\r\n"));
    const QString page = BalanceSheetPage(input(BalanceLayout::TotalAssetsLayout));
    // Checks single rows, not the whole page. In this layout the totals have a line break before
    // their label, which the working capital page leaves out.
    EXPECT_TRUE(page.contains(StatementTableRow("<b><br>TOTAL ASSETS</b>", "", "", "<b>300</b>")));
    EXPECT_TRUE(page.contains(StatementTableRow("<b><br>TOTAL LIABILITIES</b>", "", "", "<b>40</b>")));
    EXPECT_TRUE(page.contains(StatementTableRow("<b><br>NET ASSETS</b>", "", "", "<b>260</b>")));
    EXPECT_TRUE(page.endsWith(StatementTableRow("<b>Balance</b>", "", "<b>260</b>", "") + PageTail));
}

TEST_F(BalanceSheetDocumentsTest, TableRowCells)
{
    // The golden pages above are themselves built with StatementTableRow, so a change in its
    // markup would pass unseen there. This literal text is what pins it down.
    EXPECT_EQ(StatementTableRow("a", "b", "c", "d"),
              QStringLiteral("<tr><td style=\"border:none\" align=\"left\">a</td>"
                             "<td width=\"10%\" style=\"border:none\" align=\"right\">b</td>"
                             "<td width=\"10%\" style=\"border:none\" align=\"right\">c</td>"
                             "<td width=\"10%\" style=\"border:none\" align=\"right\">d</td></tr>"));
}

TEST_F(BalanceSheetDocumentsTest, NoRowsLeavesTheFramesOnly)
{
    // The profit of 75 must not show, because without equity rows the whole equity section is left
    // out, profit row included.
    sheet = MakeSheet({{}, {}, {}, {}, {}, 75});
    for (const BalanceLayout layout : {BalanceLayout::WorkingCapitalLayout, BalanceLayout::TotalAssetsLayout}) {
        const StatementCopy copy = BalanceSheetCopy(input(layout));
        // The closing brace is still needed, as it ends the group opened at the start of the RTF.
        EXPECT_EQ(copy.rtf, Prologue + QStringLiteral("}"));
        EXPECT_EQ(copy.text, Title + CrLf + CrLf);
        EXPECT_EQ(BalanceSheetPage(input(layout)), PageHead + PageTail);
    }
    const std::vector<BalanceSheetCell> cells = BalanceSheetCells(input(BalanceLayout::WorkingCapitalLayout));
    ASSERT_EQ(cells.size(), 24u); // rows 1 to 6, four cells each
    // Cells come in row order, so the last one shows where the sheet ends. Row 6 is the row that
    // holds the first heading when there are sections.
    EXPECT_EQ(cells.back().row, 6);
}

TEST_F(BalanceSheetDocumentsTest, SheetRowsOfTheWorkingCapitalLayout)
{
    const std::vector<BalanceSheetCell> cells = BalanceSheetCells(input(BalanceLayout::WorkingCapitalLayout));
    // Filled cells in a short form: column letter, row, text, font and alignment. Columns count
    // from 1, so column 2 of row 7 reads as "B7 100 f0a3".
    QStringList filled;
    for (const BalanceSheetCell& c : cells) {
        if (!c.text.isEmpty())
            filled << QStringLiteral("%1%2 %3 f%4a%5").arg(QChar('A' + c.column - 1)).arg(c.row).arg(c.text).arg(c.font).arg(c.alignment);
        // The top three rows are locked and the rest are not. This is checked for empty cells as
        // well, which the list below leaves out.
        EXPECT_EQ(c.locked, c.row <= 3) << c.row;
    }
    // Account amounts stand in column B, section balances in C and the totals in D. An empty row
    // parts the sections, so a balance in row 8 puts the next heading in row 10. Headings and
    // totals use font 1, account rows font 0.
    EXPECT_EQ(filled, (QStringList{
                          "A2 Acme f1a0", "A4 " + Title + " f1a1", "A6 CURRENT ASSETS f1a1", "A7 Cash f0a1",
                          "B7 100 f0a3", "A8 Balance f1a1", "C8 100 f1a3", // row 9 empty
                          "A10 CURRENT LIABILITIES f1a1", "A11 Loan f0a1", "B11 40 f0a3", "A12 Balance f1a1",
                          "C12 40 f1a3", "A14 WORKING CAPITAL f1a1", "D14 60 f1a3", "A16 NON CURRENT ASSETS f1a1",
                          "A17 Plant f0a1", "B17 200 f0a3", "A18 Balance f1a1", "C18 200 f1a3",
                          "A20 NET ASSETS f1a1", "D20 260 f1a3", "A22 CAPITAL / EQUITY f1a1",
                          "A23 PROFIT / LOSS f0a1", "B23 10 f0a3", "A24 Capital f0a1", "B24 250 f0a3",
                          "A25 Balance f1a1", "C25 260 f1a3"}));
    // Every row has its four cells but the equity heading, which has one.
    std::map<std::int32_t, int> perRow;
    // Counts the empty cells too, which the list above cannot show. With 24 rows of four cells and
    // one of a single cell, the sheet has 97.
    for (const BalanceSheetCell& c : cells)
        ++perRow[c.row];
    EXPECT_EQ(perRow.size(), 25u);
    for (const auto& [row, count] : perRow)
        EXPECT_EQ(count, row == 22 ? 1 : 4) << row;
}

TEST_F(BalanceSheetDocumentsTest, LongNamesAndAmountsAndMarkupCharacters)
{
    const QString longName = QStringLiteral("Thirty-one characters long name"); // 31
    // Guards the premise of the test: the name must be exactly one character over the 30 of the
    // RTF column. The literal in the sheet below has to stay the same text.
    ASSERT_EQ(longName.size(), 31);
    sheet = MakeSheet({{{"Thirty-one characters long name", 123456789012.34}, {"A\\B {C} <&>", 1}}, {}, {}, {}, {}});
    // Built by hand, since input() fixes the business name to Acme and this test needs markup
    // characters there as well.
    const BalanceDocumentInput in = {&sheet, BalanceLayout::WorkingCapitalLayout, QStringLiteral("R&D {Ltd}"), 2};
    const StatementCopy copy = BalanceSheetCopy(in);
    // Cut to 30 in the RTF, the 18-character amount whole after it and a blank.
    EXPECT_TRUE(copy.rtf.contains(longName.left(30) + QStringLiteral(" 123,456,789,012.34\\par\r\n")));
    // The padding is counted on the name before it is escaped: 11 characters and 19 blanks make
    // 30. Counting the added backslashes would shift the amount three characters to the left as
    // displayed. The amount follows in its own 12, eight blanks and 1.00.
    EXPECT_TRUE(copy.rtf.contains(QStringLiteral("A\\\\B \\{C\\} <&>") + QString(19, ' ') +
                                  QStringLiteral("        1.00\\par")));
    EXPECT_TRUE(copy.rtf.contains(QStringLiteral("\\fs28 R&D \\{Ltd\\}\\par")));
    // Plain text has no column to keep to, so the name stays whole, and the braces and backslash
    // go in unescaped.
    EXPECT_TRUE(copy.text.contains(longName + QStringLiteral("\t123,456,789,012.34\r\n")));
    EXPECT_TRUE(copy.text.contains(QStringLiteral("A\\B {C} <&>\t1.00\r\n")));

    const QString page = BalanceSheetPage(in);
    EXPECT_TRUE(page.contains(StatementTableRow(longName, "123,456,789,012.34", "", "")));
    // The row helper puts its arguments in as they are, as the bold tags passed to it elsewhere
    // show. The names must therefore be escaped before they reach it.
    EXPECT_TRUE(page.contains(StatementTableRow("A\\B {C} &lt;&amp;&gt;", "1.00", "", "")));
    EXPECT_TRUE(page.contains(QStringLiteral("<b>R&amp;D {Ltd}<br><br>")));

    QStringList sheetTexts;
    // The cells carry the names uncut and unescaped, like the plain text.
    for (const BalanceSheetCell& c : BalanceSheetCells(in))
        sheetTexts << c.text;
    EXPECT_TRUE(sheetTexts.contains(longName));
    EXPECT_TRUE(sheetTexts.contains(QStringLiteral("123,456,789,012.34")));
    EXPECT_TRUE(sheetTexts.contains(QStringLiteral("A\\B {C} <&>")));
}

TEST_F(BalanceSheetDocumentsTest, ExportTypesOfEachLayout)
{
    const BalanceExportTypes totalAssets = BalanceSheetExportTypes(BalanceLayout::TotalAssetsLayout);
    EXPECT_EQ(totalAssets.patterns, QStringList{"*.rtf"});
    EXPECT_EQ(totalAssets.chosen, QStringLiteral("*.rtf"));
    const BalanceExportTypes workingCapital = BalanceSheetExportTypes(BalanceLayout::WorkingCapitalLayout);
    // This layout offers all three types and preselects the second of them, so the choice does not
    // simply follow the first pattern.
    EXPECT_EQ(workingCapital.patterns, (QStringList{"*.rtf", "*.xls", "*.htm"}));
    EXPECT_EQ(workingCapital.chosen, QStringLiteral("*.xls"));
}

} // namespace

TEST_F(BalanceSheetDocumentsTest, TheSheetHoldsItsAmountsAsNumbersInTheStatementsForm)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("balance.xls"));
    // Writes a real file, and 0 is the success result. Without the file there is nothing to read
    // back, so the test stops here on failure.
    ASSERT_EQ(WriteBalanceSheetExcel(path, input(BalanceLayout::WorkingCapitalLayout, 2), QStringLiteral("Arial")), 0);
    // This local hides the fixture's sheet of the same name. The call to input() above still took
    // its address from the fixture.
    const XlrdSheet sheet = ReadSheetWithXlrd(path);
    ASSERT_TRUE(sheet.failure.isEmpty()) << sheet.failure.toStdString();
    // Samples one cell of each kind: an account amount in column 2, a total in column 4, a section
    // balance in column 3 and a name. Rows and columns count from 1, so the first is B7.
    for (const QString& cell : {XlrdCell(7, 2, "number", XlrdNumber(100), 0, 3, "", false),
                                XlrdCell(14, 4, "number", XlrdNumber(60), 1, 3, "", false),
                                XlrdCell(25, 3, "number", XlrdNumber(260), 1, 3, "", false),
                                XlrdCell(7, 1, "text", "Cash", 0, 1, "", false)})
        EXPECT_TRUE(sheet.cells.contains(cell)) << cell.toStdString() << "\n" << sheet.cells.join('\n').toStdString();
    // Five account rows with the profit, four section balances, working capital and net assets
    // make 11.
    EXPECT_EQ(sheet.numberFormats.size(), 11); // every amount of the layout
    // The working capital cell. The format shows negatives in brackets and has no zero before the
    // point, so 0.5 would read .50, as in the drawn statement.
    EXPECT_TRUE(sheet.numberFormats.contains(QStringLiteral("R14C4 #,###.00;(#,###.00)")))
        << sheet.numberFormats.join('\n').toStdString();
}
