/*
 * Checks the forms in which a running balance leaves the program other than on paper: an HTML
 * page, its file bytes and subject line, a CSV text and file, and a spreadsheet read back with
 * xlrd. All start from the same ledger rows, but each writes amounts its own way, so the expected
 * texts differ between tests. The fixture's names contain characters that need escaping. A test
 * that adds entries must rebuild the ledger before exporting.
 */
#include "core/Book.h"
#include "support/XlrdReadBack.h"
#include "support/JournalBuilder.h"
#include "support/TestSupport.h"
#include "reports/RunningBalanceExport.h"
#include "reports/Statement.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Cash 110 of Acme & Co: 50 brought forward, then 20 credited against Sales.
class StatementTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        book = LedgerChartBook();
        book.Settings.DateStyleIndex = 2;
        book.Settings.TAccountDecimals = 2;
        book.Settings.BusinessName = QStringLiteral("Acme & Co");
        // The trailing line break is deliberate test data: the expected page has two breaks after
        // "1 High St".
        book.Settings.BusinessAddress = QStringLiteral("1 High St\r\n");
        book.Settings.AppFontName = QStringLiteral("Arial");
        // Slot 3 is the account with folio 400, so this name appears as the contra account of the
        // Jan(5) row.
        book.AccName[3] = QStringLiteral("Sales & <Co>");
        book.AccAddress[0] = QStringLiteral("Mr X\r\nTown");
        AppendEntry(book, "1", {{DebitLine, 110, 50}, {CreditLine, 400, 50}}, "_", Jan(1));
        AppendEntry(book, "2", {{DebitLine, 400, 20}, {CreditLine, 110, 20}}, "_", Jan(5));
        ledger = BuildRunningBalance(book, {"Cash", Jan(3), Jan(31)});
        // Points at the rows inside the ledger member. Assigning a new result to ledger later
        // replaces those rows in place, so tests need not fill s again.
        s = {&ledger.rows, ledger.LedgerAccount, "Cash", "110", "03/01/2024", "31/01/2024", NumberChars{}};
    }
    ScopedLocale locale{DayFirstLocale()};
    Book book;
    RunningBalanceLedger ledger;
    StatementOf s;
};

// The Account heading has neither a width nor a border style, so the expected page spells it out
// instead of using this.
QString Heading(const char* width, const char* text)
{
    return QStringLiteral("<td width=\"%1\" style=\"border:none\"><b><center>%2</center></b></td>").arg(width, text);
}

} // namespace

TEST_F(StatementTest, ThePageOfASmallBookEscapedAndClosed)
{
    const QString expected =
        QStringLiteral("<html><body><br><br><font size=\"2\" face=\"Arial\"><p align=\"right\"><b>Acme &amp; Co</b><br>"
                       "1 High St<br><br></p><br><br><p>Mr X<br>Town<br>"
                       "<br><br><b>Date of Issue : </b>15/01/2024<br><br>"
                       "<b><center>Cash (110)<br><br>03/01/2024 to 31/01/2024<br>") +
        QString(94, QLatin1Char('_')) +
        QStringLiteral("<br></b><table style=\"border:none; Width:840px; font-size:12px\"><tr>") + Heading("8%", "Date") +
        Heading("12%", "No.") + QStringLiteral("<td><b><center>Account</center></b></td>") + Heading("15%", "Debit") +
        Heading("15%", "Credit") + Heading("15%", "Balance") +
        QStringLiteral("</tr>"
                       "<tr><td>03/01/2024</td><td></td><td>Balance b/f</td><td align=\"right\"></td><td align=\"right\"></td>"
                       "<td align=\"right\">50.00 Dr</td></tr>"
                       "<tr><td>05/01/2024</td><td>2</td><td>Sales &amp; &lt;Co&gt;</td><td align=\"right\"></td>"
                       "<td align=\"right\">20.00</td><td align=\"right\">30.00 Dr</td></tr>"
                       "</table></p></font></center></body></html>");
    // The date of issue is passed in, which keeps the page independent of the day the test runs.
    EXPECT_EQ(StatementHtml(book, s, DayFirstLocale(), Jan(15)), expected);
    // The subject is plain text, so the ampersand stays as it is here, while the page has &amp;.
    EXPECT_EQ(StatementSubject(book, s), QStringLiteral("Acme & Co, Cash, 03/01/2024 to 31/01/2024"));

    // Before any build there is no page; an account no slot holds has no
    // address (never slot 0's).
    EXPECT_EQ(StatementHtml(book, StatementOf{}, DayFirstLocale(), Jan(15)), QString());
    // Slot 0 holds "Mr X", so a lookup that fell back to the first slot would give a non-empty
    // address for the zero folio or for 999.
    EXPECT_TRUE(StatementAddress(book, Currency()).isEmpty());
    EXPECT_TRUE(StatementAddress(book, Currency::fromInt(999)).isEmpty());
}

TEST_F(StatementTest, TheHtmFileDeclaresUtf8AndKeepsEveryCharacter)
{
    const QByteArray bytes = StatementHtmlFileBytes(QStringLiteral("<html><body>\u20ac \u4e2d</body></html>"));
    // The head goes in right after the opening html tag, and a line end is added at the close. The
    // two characters beyond ASCII become three UTF-8 bytes each.
    EXPECT_EQ(bytes, QByteArray("<html><head><meta charset=\"utf-8\"></head><body>\xe2\x82\xac \xe4\xb8\xad</body></html>\r\n"));
}

TEST_F(StatementTest, CsvLinesQuoteWhatNeedsItAndWriteSignedPlainNumbers)
{
    // The comma in the name forces quotes around the field; the double quotes in the account name
    // set below must in addition be doubled.
    book.AccName[3] = QStringLiteral("Sales, retail");
    // The balance goes from 30 to 30 - 260.5 = -230.5: in CSV a credit balance is a negative
    // number, with no Dr or Cr after it.
    AppendEntry(book, "3", {{DebitLine, 500, 260.5}, {CreditLine, 110, 260.5}}, "_", Jan(6));
    ledger = BuildRunningBalance(book, {"Cash", Jan(3), Jan(31)});
    // Changes the column heading only; the rows were built for "Cash" before this.
    s.accountName = QStringLiteral("Cash \"main\"");

    EXPECT_EQ(RunningBalanceCsv(book, s, DayFirstLocale()),
              QStringLiteral("Date,No,\"Cash \"\"main\"\" Account\",Debit,Credit,Balance\r\n"
                             "03/01/2024,,Balance b/f,0,0,50\r\n"
                             "05/01/2024,2,\"Sales, retail\",0,20,30\r\n"
                             "06/01/2024,3,Tax,0,260.5,-230.5\r\n"));
    SystemLocale comma = DayFirstLocale();
    // The comma still separates the fields, so a number with a decimal comma has to be quoted,
    // "260,5", while whole numbers stay bare.
    comma.decimalChar = QLatin1Char(',');
    EXPECT_TRUE(RunningBalanceCsv(book, s, comma).endsWith(QStringLiteral("06/01/2024,3,Tax,0,\"260,5\",\"-230,5\"\r\n")));
    // Without rows the heading line is still written, and the missing account name leaves "
    // Account" with its leading blank.
    EXPECT_EQ(RunningBalanceCsv(book, StatementOf{}, comma), QStringLiteral("Date,No, Account,Debit,Credit,Balance\r\n"));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ledger.csv"));
    ASSERT_EQ(WriteRunningBalanceCsv(path, book, s, DayFirstLocale()), 0);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The very first bytes are the heading, so the file carries no byte order mark.
    EXPECT_TRUE(file.readAll().startsWith("Date,No,\"Cash"));
    // A folder that is not there is a failure, reported by its number.
    EXPECT_NE(WriteRunningBalanceCsv(dir.filePath(QStringLiteral("none/x.csv")), book, s, DayFirstLocale()), 0);
}

TEST_F(StatementTest, TheSheetReadWithXlrd)
{
    // Takes the balance from 30 Dr to 250 on the credit side, so the sheet is checked for "250.00
    // Cr" as well as for Dr.
    AppendEntry(book, "3", {{DebitLine, 500, 280}, {CreditLine, 110, 280}}, "_", Jan(6));
    ledger = BuildRunningBalance(book, {"Cash", Jan(3), Jan(31)});
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ledger.xls"));
    const RunningSheetResult result = WriteRunningBalanceSheet(path, book, s, DayFirstLocale());
    // Must stop the test on an error, as there would be no sheet worth reading back.
    ASSERT_EQ(result.error, 0);
    EXPECT_EQ(result.rowsLeftOut, 0);
    const XlrdSheet sheet = ReadSheetWithXlrd(path);
    ASSERT_TRUE(sheet.failure.isEmpty()) << sheet.failure.toStdString();
    // Column widths in this file format are counted in 1/256 of a character, so 12 * 256 is twelve
    // characters.
    EXPECT_EQ(sheet.widths, (QStringList{XlrdWidth(1, 12 * 256), XlrdWidth(2, 15 * 256), XlrdWidth(3, 62 * 256),
                                         XlrdWidth(4, 15 * 256), XlrdWidth(5, 15 * 256), XlrdWidth(6, 18 * 256)}));
    // Row 7 is the balance brought forward, and the two entries follow in rows 8 and 9. Amounts
    // are stored as text, and the empty debit of row 7 reads "0.00" here, where the HTML page
    // leaves the cell blank.
    const QStringList expected = {
        XlrdCell(1, 3, "text", "Acme & Co", 1, 0, "", true),
        XlrdCell(1, 6, "text", "", 1, 0, "", false),
        XlrdCell(3, 3, "text", "Cash", 1, 1, "", false),
        XlrdCell(4, 3, "text", "Dated from 03/01/2024 to 31/01/2024", 1, 1, "", false),
        XlrdCell(6, 6, "text", "Balance", 1, 2, "", false),
        XlrdCell(7, 1, "text", "03/01/2024", 0, 1, "", false),
        XlrdCell(7, 4, "text", "0.00", 0, 3, "", false),
        XlrdCell(7, 6, "text", "50.00 Dr", 0, 3, "", false),
        XlrdCell(8, 3, "text", "Sales & <Co>", 0, 1, "", false),
        XlrdCell(9, 6, "text", "250.00 Cr", 0, 3, "", false),
    };
    // Looks for each listed cell and ignores the rest of the sheet; a failure prints the cells
    // that were read.
    for (const QString& cell : expected)
        EXPECT_TRUE(sheet.cells.contains(cell)) << cell.toStdString() << "\n" << sheet.cells.join('\n').toStdString();
}
