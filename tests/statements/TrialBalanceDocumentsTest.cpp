// The trial balance's documents for a tiny book: the clipboard copy (RTF
// and text), the page, the sheet read back, the files of the export with
// their failures, the e-mail draft and the printed copies.

#include "support/TestSession.h"
#include "ledger/TrialBalance.h"
#include "files/LoadSave.h"
#include "files/Printformer.h"
#include "support/XlrdReadBack.h"
#include "platform/Canvas.h"
#include "platform/Clipboard.h"
#include "platform/CodePage.h"
#include "platform/Messages.h"
#include "platform/Printer.h"
#include "platform/Shell.h"
#include "reports/TrialBalanceCopy.h"
#include "reports/TrialBalanceFiles.h"
#include "statements/TrialBalanceExport.h"
#include "reports/TrialBalanceRows.h"
#include "reports/TrialBalancePage.h"
#include "reports/TrialBalanceSheet.h"
#include "support/ExportDialogAnswer.h"
#include "support/JournalBuilder.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

Currency Money(double amount)
{
    return Currency::fromDouble(amount);
}

// Cash 1,500.00 debit, Bank balanced, Capital 1,000.00 and Sales 500.50
// credit: the two totals differ.
TrialBalanceDocument TinyBook()
{
    TrialBalanceDocument d;
    d.businessName = QStringLiteral("Acme");
    d.fontName = QStringLiteral("Arial");
    d.asAtDate = QDateToDate(QDate(2024, 3, 5));
    d.decimals = 2;
    // Balances are signed: a positive one is a debit, a negative one a credit. Bank's zero is
    // there to show that such a row is left out.
    d.rows = {{Money(110), QStringLiteral("Cash"), Money(1500)},
              {Money(200), QStringLiteral("Bank"), Money(0)},
              {Money(300), QStringLiteral("Capital"), Money(-1000)},
              {Money(400), QStringLiteral("Sales"), Money(-500.5)}};
    // The totals come from the program's own sum, 1,500.00 and 1,500.50, while the expected texts
    // below spell them out, so a wrong sum shows up there.
    const TrialBalanceTotals totals = SumTrialBalance(d.rows);
    d.debitTotal = totals.debit;
    d.creditTotal = totals.credit;
    return d;
}

// Keeps the tiny book's heading and date but sums the totals anew. With the rows alone replaced,
// the document would still carry 1,500.00 and 1,500.50.
TrialBalanceDocument WithRows(std::vector<TrialBalanceRow> rows)
{
    TrialBalanceDocument d = TinyBook();
    d.rows = std::move(rows);
    const TrialBalanceTotals totals = SumTrialBalance(d.rows);
    d.debitTotal = totals.debit;
    d.creditTotal = totals.credit;
    return d;
}

// Everything before the first row. It leaves the document's group open, so a full expectation must
// add the closing brace, and it holds the name Acme, so it fits only documents with that name. The
// rows follow in Courier New, where padding with blanks lines the amounts up.
const QString RtfHead = QStringLiteral(
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang3081{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}"
    "{\\f1\\fmodern\\fprq1\\fcharset0 Courier New;}}\r\n"
    "{\\*\\generator Norvale 4;}\\viewkind4\\uc1\\pard\\f0\\fs28 Acme\\par\r\n"
    "\\par\r\n"
    "Trial Balance -\\par\r\n"
    "\\fs24\\par\r\n"
    "\\b\\f1 Account\\tab\\tab\\tab\\tab\\tab\\tab\\tab Debit\\tab Credit\\b0\\par\r\n"
    "\\par\r\n");

// Turns expected text into the bytes a file should hold, as the exports are compared byte for byte
// in the program's code page.
QByteArray CodePageBytes(const QString& text)
{
    return CodePage::encode(text);
}

// A file that cannot be opened reads as empty, so a missing export fails the comparison with its
// expected content.
QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class TrialBalanceDocumentsTest : public ::testing::Test {
protected:
    // Shown messages are kept outside the fixture. Clearing them lets a test count just its own.
    void SetUp() override { MessageSeam::clear(); }
    void TearDown() override { MessageSeam::clear(); }
    // Holds one locale while the fixture lives, so the expected amounts and dates do not hang on
    // the machine's settings.
    ScopedLocale m_locale{MonthFirstLocale()};
    BookSession session; // the print dialog's and the file dialog's
};

} // namespace

TEST_F(TrialBalanceDocumentsTest, CopyOfATinyBook)
{
    const StatementCopy copy = TrialBalanceCopy(TinyBook());
    // The name takes 32 characters and each amount 12, set to the right. Cash with its blanks
    // fills 32, and 1,500.00 ends at 44; a credit ends at 56. Bank has no line.
    EXPECT_EQ(copy.rtf, RtfHead + QStringLiteral(
                                      "Cash                                1,500.00\\par\r\n"
                                      "Capital                                         1,000.00\\par\r\n"
                                      "Sales                                             500.50\\par\r\n"
                                      "\\par\r\n"
                                      "\\b TOTALS                              1,500.00    1,500.50\\b0\\f0\\fs20\\par\r\n"
                                      "}"));
    // In the text, tabs part the columns: a debit follows one tab, a credit two. The line before
    // the total is two tabs with nothing between.
    EXPECT_EQ(copy.text, QStringLiteral("Cash\t1,500.00\r\n"
                                        "Capital\t\t1,000.00\r\n"
                                        "Sales\t\t500.50\r\n"
                                        "\t\t\r\n"
                                        "Total\t1,500.00\t1,500.50\r\n"));
}

TEST_F(TrialBalanceDocumentsTest, CopiesWithoutATotalsRow)
{
    // The totals row hangs on the debit total. With credits of 0.50 and no debit the row is still
    // missing, and with zero balances alone the rows are missing too.
    const struct {
        const char* name;
        TrialBalanceDocument document;
        QString rtfRows;
        QString text;
    } cases[] = {
        {"all zero", WithRows({{Money(110), "Cash", Money(0)}, {Money(400), "Sales", Money(0)}}), "", ""},
        {"credit only", WithRows({{Money(400), "Sales", Money(-0.5)}}),
         "Sales                                               0.50\\par\r\n", "Sales\t\t0.50\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const StatementCopy copy = TrialBalanceCopy(c.document);
        EXPECT_EQ(copy.rtf, RtfHead + c.rtfRows + QStringLiteral("}"));
        EXPECT_EQ(copy.text, c.text);
    }
}

TEST_F(TrialBalanceDocumentsTest, NamesAreCutOnlyInTheRtfAndBookTextIsEscaped)
{
    // Eight characters longer than the 32 the RTF has for a name, while the text and the page must
    // show it whole.
    const QString forty = QStringLiteral("Accounts Receivable - Northern Region 40");
    ASSERT_EQ(forty.size(), 40);
    // Holds the characters RTF needs escaped (backslash and braces), those HTML needs escaped
    // (angle brackets, ampersand, quotes) and one letter outside ASCII.
    const QString marked = QStringLiteral("A\\B {C} <D> & \"E\" Caf\u00E9");
    TrialBalanceDocument d = WithRows({{Money(110), forty, Money(12.5)}, {Money(120), marked, Money(-12.5)}});
    d.businessName = QStringLiteral("Smith & {Sons}");

    const StatementCopy copy = TrialBalanceCopy(d);
    EXPECT_TRUE(copy.rtf.contains(QStringLiteral("\\fs28 Smith & \\{Sons\\}\\par\r\n")));
    // The name is cut to 32 characters and the amount follows at once: seven blanks and 12.50 fill
    // the 12 of the debit column.
    EXPECT_TRUE(copy.rtf.contains(forty.left(32) + QStringLiteral("       12.50\\par\r\n")));
    EXPECT_FALSE(copy.rtf.contains(forty));
    // The padding is counted on the name as read, not as escaped: 22 characters and 22 blanks
    // reach 44, where the credit column starts. Counting the escapes would pull the amount to the
    // left.
    EXPECT_TRUE(copy.rtf.contains(QStringLiteral("A\\\\B \\{C\\} <D> & \"E\" Caf\\'e9") + QString(44 - marked.size(), QLatin1Char(' ')) +
                                  QStringLiteral("       12.50\\par\r\n")));
    // The text copy neither cuts nor escapes. Both names stand in it as the book has them.
    EXPECT_EQ(copy.text, forty + QStringLiteral("\t12.50\r\n") + marked + QStringLiteral("\t\t12.50\r\n\t\t\r\n") +
                             QStringLiteral("Total\t12.50\t12.50\r\n"));

    const QString page = WebTable(d);
    // The page has other rules than the RTF: the ampersand is escaped and the braces stay as they
    // are.
    EXPECT_TRUE(page.contains(QStringLiteral("<b>Smith &amp; {Sons}<br><br>")));
    EXPECT_TRUE(page.contains(QStringLiteral(">") + forty + QStringLiteral("</td>")));
    EXPECT_TRUE(page.contains(QStringLiteral(">A\\B {C} &lt;D&gt; &amp; &quot;E&quot; Caf&#233;</td>")));
    // A letter outside ASCII goes into the page as a numbered reference, é as &#233;, so the page
    // reads the same in whatever code page it is opened.
    for (const QChar c : page)
        EXPECT_LT(c.unicode(), 0x80) << "the page is plain ASCII";
}

TEST_F(TrialBalanceDocumentsTest, AnAmountWiderThanItsColumnWidensBothAmountColumns)
{
    // 18 characters: both amount columns take 19, a blank before the widest.
    const TrialBalanceDocument d = WithRows({{Money(110), "Cash", Money(123456789012.5)}});
    const StatementCopy copy = TrialBalanceCopy(d);
    // Cash and 28 blanks fill the 32 of the name column, which does not widen. The blank before
    // the amount makes it 19.
    EXPECT_TRUE(copy.rtf.contains(QStringLiteral("Cash") + QString(28, QLatin1Char(' ')) +
                                  QStringLiteral(" 123,456,789,012.50\\par\r\n")));
    // The credit total shows that its column widened as well: 15 blanks and 0.00 make 19, though
    // the amount itself would have fitted in 12.
    EXPECT_TRUE(copy.rtf.contains(QStringLiteral("TOTALS") + QString(26, QLatin1Char(' ')) +
                                  QStringLiteral(" 123,456,789,012.50") + QString(15, QLatin1Char(' ')) +
                                  QStringLiteral("0.00\\b0")));
}

TEST_F(TrialBalanceDocumentsTest, PageOfATinyBook)
{
    // Pins the markup of one row first, because the whole page below is put together with the same
    // function. The last argument picks the stripe.
    EXPECT_EQ(TableAddRow("a", "b", "c", "d", 1),
              QStringLiteral("<tr><td width=\"10%\" bgcolor = \"#E0E0E0\" style=\"border:none\" align=\"left\">a</td>"
                             "<td style=\"border:none\" bgcolor = \"#E0E0E0\" align=\"left\">b</td>"
                             "<td width=\"18%\" bgcolor = \"#E0E0E0\" style=\"border:none\" align=\"right\">c</td>"
                             "<td width=\"18%\" bgcolor = \"#E0E0E0\" style=\"border:none\" align=\"right\">d</td></tr>"));
    // 2 gives the same row as 0, so the stripe goes by odd and even: 1 is grey, 0 and 2 are white.
    EXPECT_EQ(TableAddRow("", "", "", "", 2), TableAddRow("", "", "", "", 0).replace("#E0E0E0", "#FFFFFF"));
    EXPECT_TRUE(TableAddRow("", "", "", "", 0).contains(QStringLiteral("#FFFFFF")));

    // The stripes count the rows shown, not the rows of the document. Bank is skipped and takes no
    // stripe, so Cash is 1, Capital 0 and Sales 1.
    const QString expected =
        QStringLiteral("<html><body><br><br><p align=\"Center\" Style=\"font-family:Arial; font-size:12pt; "
                       "Width:800px;\"><b>Acme<br><br>Trial Balance as 05 March 2024</b></p>"
                       "<table cellspacing=\"0\" cellpadding=\"0\" Style=\"font-size:12pt; border:none; Width:800px;\">") +
        TableAddRow("<b>Accounts</b>", "", "<b>Debit</b>", "<b>Credit</b>", 0) + TableAddRow("", "", "", "", 0) +
        TableAddRow("110", "Cash", "1,500.00", "", 1) + TableAddRow("300", "Capital", "", "1,000.00", 0) +
        TableAddRow("400", "Sales", "", "500.50", 1) + TableAddRow("", "", "", "", 0) +
        TableAddRow("", "<b>Total</b>", "<b>1,500.00</b>", "<b>1,500.50</b>", 0) +
        QStringLiteral("</table></body></html>");
    EXPECT_EQ(WebTable(TinyBook()), expected);

    // No totals row without a debit total; a sub-account's folio as its number.
    const QString creditOnly = WebTable(WithRows({{Money(110.1), "Petty cash", Money(-3)}}));
    // The closing tags follow the last account directly, so neither the blank row nor the total is
    // there. As the first row shown it has stripe 1.
    EXPECT_TRUE(creditOnly.endsWith(TableAddRow("110.1", "Petty cash", "", "3.00", 1) +
                                    QStringLiteral("</table></body></html>")));
}

TEST_F(TrialBalanceDocumentsTest, SheetReadBack)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("trial.xls"));
    TrialBalanceDocument d = TinyBook();
    // The sheet has no limit of 32 characters for a name, so all 40 must come back.
    d.rows[0].name = QStringLiteral("Accounts Receivable - Northern Region 40");
    ASSERT_EQ(WriteTrialBalanceSheet(file, d), 0);
    const XlrdSheet read = ReadSheetWithXlrd(file);
    ASSERT_TRUE(read.failure.isEmpty()) << read.failure.toStdString();
    // A sheet counts column widths in 256ths of a character, so these are 62 characters for the
    // names and 12 for each amount.
    EXPECT_EQ(read.widths, QStringList({XlrdWidth(1, 62 * 256), XlrdWidth(2, 12 * 256), XlrdWidth(3, 12 * 256)}));
    ASSERT_EQ(read.fonts.size(), 4);
    // Font heights in a sheet are twentieths of a point: 180 is 9 points. The title cells below
    // refer to this font by its index 1.
    EXPECT_EQ(read.fonts[1], XlrdFont(1, QStringLiteral("Arial"), 180, true, false, false, false));
    // Every cell of the sheet: title rows bold (the first three locked), a
    // zero balance's row left empty, amounts right-aligned as numbers, which
    // a spreadsheet adds up, shown with grouping and the book's decimals.
    const auto cell = [](int row, int column, const char* text, int font, int align, bool locked) {
        return XlrdCell(row, column, QStringLiteral("text"), QString::fromUtf8(text), font, align, QString(), locked);
    };
    // An amount must come back as a number in the plain font, aligned right and not locked. An
    // amount written as text would fail here even if it looked the same.
    const auto amount = [](int row, int column, double value) {
        return XlrdCell(row, column, QStringLiteral("number"), XlrdNumber(value), 0, 3, QString(), false);
    };
    // An account's place in the document fixes its row, 7 plus its index. Bank, at index 1, leaves
    // row 8 empty and Capital stays in row 9, unlike in the copy and the page, where the rows
    // close up.
    const QStringList expected = {
        cell(1, 1, "", 1, 1, true), cell(1, 2, "", 1, 3, true), cell(1, 3, "", 1, 3, true), cell(1, 4, "", 1, 3, true),
        cell(2, 1, "Acme", 1, 1, true), cell(2, 2, "", 1, 3, true), cell(2, 3, "", 1, 3, true),
        cell(3, 1, "", 1, 1, true), cell(3, 2, "", 1, 3, true), cell(3, 3, "", 1, 3, true),
        cell(4, 1, "Trial Balance as 05 March 2024", 1, 1, false), cell(4, 2, "", 1, 3, false),
        cell(4, 3, "", 1, 3, false),
        cell(5, 1, "", 1, 1, false), cell(5, 2, "", 1, 3, false), cell(5, 3, "", 1, 3, false),
        cell(6, 1, "Accounts", 1, 2, false), cell(6, 2, "Debit", 1, 2, false), cell(6, 3, "Credit", 1, 2, false),
        cell(7, 1, "Accounts Receivable - Northern Region 40", 0, 1, false), amount(7, 2, 1500),
        cell(7, 3, "", 0, 3, false),
        cell(9, 1, "Capital", 0, 1, false), cell(9, 2, "", 0, 3, false), amount(9, 3, 1000),
        cell(10, 1, "Sales", 0, 1, false), cell(10, 2, "", 0, 3, false), amount(10, 3, 500.5),
        cell(11, 1, "Total", 0, 1, false), amount(11, 2, 1500), amount(11, 3, 1500.5),
    };
    EXPECT_EQ(read.cells, expected) << read.cells.join('\n').toStdString();
    // Only the five amount cells carry a number format. Its two places after the point come from
    // the document's decimals.
    EXPECT_EQ(read.numberFormats, QStringList({"R7C2 #,##0.00", "R9C3 #,##0.00", "R10C3 #,##0.00", "R11C2 #,##0.00",
                                               "R11C3 #,##0.00"}));
}

TEST_F(TrialBalanceDocumentsTest, EachExportTypeLeavesTheClipboardAlone)
{
    QTemporaryDir dir;
    const TrialBalanceDocument d = TinyBook();
    const StatementCopy built = TrialBalanceCopy(d);
    // The csv file holds the same tabbed text as the clipboard copy, and the htm file is the page
    // with one line end added.
    const struct {
        const char* type;
        QByteArray content;
    } cases[] = {
        {"rtf", CodePageBytes(built.rtf)},
        {"csv", CodePageBytes(built.text)},
        {"htm", CodePageBytes(WebTable(d) + QStringLiteral("\r\n"))},
    };
    // Put there before the exports, so that one which went through the clipboard would overwrite
    // it and be noticed.
    Clipboard::setText(QStringLiteral("the user's own text"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        const QString path = dir.filePath(QStringLiteral("trial.") + QLatin1String(c.type));
        // A new copy for each type, so what it holds afterwards was put there by this export. For
        // htm nothing is asked of it.
        StatementCopy last;
        ASSERT_EQ(WriteTrialBalanceFile(path, QLatin1String(c.type), d, last), 0);
        EXPECT_EQ(ReadFile(path), c.content);
        if (QLatin1String(c.type) != QLatin1String("htm")) {
            EXPECT_EQ(last.rtf, built.rtf) << "the export keeps the copy it wrote";
        }
    }
    EXPECT_EQ(Clipboard::text(), QStringLiteral("the user's own text"));
    // Just plain text was set above, so any RTF found here would come from an export.
    EXPECT_EQ(Clipboard::rtf(), QString());
}

TEST_F(TrialBalanceDocumentsTest, AFailingTargetIsReportedAndTheOlderFileStaysWhole)
{
    QTemporaryDir dir;
    TrialBalanceDocument big = TinyBook();
    // Makes each type's output outgrow the limit set below. Even the shortest csv line, Account 0
    // with 1.00, takes 16 bytes, so 400 of them pass 6400 bytes against 2048.
    for (int i = 0; i < 400; ++i)
        big.rows.push_back({Money(1000 + i), QStringLiteral("Account %1").arg(i), Money(i + 1)});
    const TrialBalanceTotals totals = SumTrialBalance(big.rows);
    big.debitTotal = totals.debit;
    big.creditTotal = totals.credit;
    for (const char* type : {"rtf", "csv", "htm", "xls"}) {
        SCOPED_TRACE(type);
        StatementCopy last;
        // A folder cannot be written as a file. Here it matters only that the result is not 0,
        // which means success.
        EXPECT_NE(WriteTrialBalanceFile(dir.path(), QLatin1String(type), big, last), 0) << "a folder as target";

        const QString path = dir.filePath(QStringLiteral("older.") + QLatin1String(type));
        {
            // In a block of its own, so the older file is written out and closed before the export
            // takes its place.
            QFile older(path);
            ASSERT_TRUE(older.open(QIODevice::WriteOnly));
            older.write("older");
        }
        {
            // The limit ends with its block, before the file is read back. The export must meet it
            // while writing and return 61 for each of the four types.
            ScopedFileSizeLimit limit(2048);
            ASSERT_TRUE(limit.active());
            EXPECT_EQ(WriteTrialBalanceFile(path, QLatin1String(type), big, last), 61);
        }
        // The failed export must leave the older content in place, with no part of the new one in
        // it.
        EXPECT_EQ(ReadFile(path), QByteArray("older"));
    }
}

TEST_F(TrialBalanceDocumentsTest, ExportThroughTheDialog)
{
    QTemporaryDir dir;
    const QString before = QDir::currentPath();
    // The names given to the dialog have no folder, so the current one decides where the files go.
    // It is put back at the end, before the temporary folder is removed.
    QDir::setCurrent(dir.path());
    // Prepares the answer to the next dialog, so it must be called before each SaveTrialBalance.
    // On the way it checks the offered types, and that *.xls is chosen again even after a csv
    // export.
    const auto choose = [](const QString& pattern, const QString& name) {
        AnswerExportDialog(pattern, name, [](LoadSave& dialog) {
            QStringList offered;
            for (int i = 0; i < dialog.Combo1->count(); ++i)
                offered << dialog.Combo1->itemText(i);
            EXPECT_EQ(offered, QStringList({"*.xls", "*.csv", "*.rtf", "*.htm"}));
            EXPECT_EQ(dialog.Combo1->currentText(), QStringLiteral("*.xls"));
        });
    };
    const TrialBalanceDocument d = TinyBook();
    StatementCopy last;
    // The chosen pattern wins over the typed ending: trial.txt with *.csv is written as trial.csv.
    choose(QStringLiteral("*.csv"), QStringLiteral("trial.txt"));
    EXPECT_TRUE(SaveTrialBalance(session, nullptr, d, last));
    EXPECT_EQ(ReadFile(dir.filePath(QStringLiteral("trial.csv"))), CodePageBytes(TrialBalanceText(d)));
    EXPECT_EQ(last.text, TrialBalanceText(d));
    EXPECT_TRUE(MessageSeam::shown().isEmpty());

    // A name without an ending gets the one of the pattern, trial.xls.
    choose(QStringLiteral("*.xls"), QStringLiteral("trial"));
    EXPECT_TRUE(SaveTrialBalance(session, nullptr, d, last));
    // The length 2 is given because the second byte is zero. Without it the text would end after
    // the first byte and only that one would be compared.
    EXPECT_TRUE(ReadFile(dir.filePath(QStringLiteral("trial.xls"))).startsWith(QByteArray("\x09\x00", 2)));

    // A folder where the file should go: the message, no success.
    QDir().mkpath(dir.filePath(QStringLiteral("taken.htm")));
    choose(QStringLiteral("*.htm"), QStringLiteral("taken"));
    EXPECT_FALSE(SaveTrialBalance(session, nullptr, d, last));
    // Exactly one, as the two exports before were to show none. The failure is told once.
    EXPECT_EQ(MessageSeam::shown().size(), 1);

    // Unloads the dialog, which is kept between exports, so that no later test meets it as this
    // one left it.
    LoadSave::Unload();
    QDir::setCurrent(before);
}

TEST_F(TrialBalanceDocumentsTest, CopyTwiceHoldsTheStatementOnce)
{
    const TrialBalanceDocument d = TinyBook();
    // The result is dropped on purpose. The second copy must replace what this one put on the
    // clipboard, not add to it.
    CopyTrialBalance(d);
    const StatementCopy second = CopyTrialBalance(d);
    EXPECT_EQ(Clipboard::text(), TrialBalanceText(d));
    EXPECT_EQ(Clipboard::rtf(), second.rtf);
    EXPECT_EQ(second.rtf, TrialBalanceRtf(d));
}

TEST_F(TrialBalanceDocumentsTest, EmailDraftCarriesThePage)
{
    QTemporaryDir dir;
    const QByteArray savedTmp = qgetenv("TMP");
    // Points the folder for temporary files at the test's own while the draft is made. The earlier
    // value is put back at the end.
    qputenv("TMP", dir.path().toUtf8());
    ShellSeam::clear();
    // Switched on before the draft is made: the opening is then noted in a list the test can read.
    ShellSeam::setRecording(true);
    const QString draft = EmailTrialBalance(TinyBook());
    ASSERT_FALSE(draft.isEmpty());
    EXPECT_TRUE(QFileInfo(draft).fileName().startsWith(QStringLiteral("TrialBalance")));
    const QByteArray content = ReadFile(draft);
    EXPECT_TRUE(content.contains("Subject: Acme, Trial Balance as 05 March 2024\r\n"));
    // The draft's body is decoded before the comparison. Turning the page into Latin-1 loses
    // nothing, because the page is plain ASCII.
    EXPECT_TRUE(EmailDraftBody(content).contains(WebTable(TinyBook()).toLatin1()));
    // The draft is opened once, and it is the very file whose name was returned.
    EXPECT_EQ(ShellSeam::opened(), QStringList({draft}));
    ShellSeam::setRecording(false);
    ShellSeam::clear();
    qputenv("TMP", savedTmp);
}

TEST_F(TrialBalanceDocumentsTest, PrintOneDocumentPerCopyAndTheScaleBackAfterwards)
{
    PrinterSeam::useStandIns({StandInPrinter{.name = "Laser"}});
    PrinterSeam::clearJobs();
    // Fills in the print dialog that opens next, so it must be called before the printing. The
    // values are captured by copy, since the answer runs after this function has returned. The
    // cast holds because the next modal window is the print dialog.
    const auto answer = [](int copies, const char* size) {
        MessageSeam::answerNextModal([copies, size](QWidget* dialog) {
            auto* d = static_cast<Printformer*>(dialog);
            d->Copying->setText(QString::number(copies));
            d->PxSize->setEditText(QLatin1String(size));
            d->Command1_Click();
            return 0;
        });
    };
    QList<float> scales;
    answer(2, "80%");
    EXPECT_EQ(PrintTrialBalanceCopies(session, nullptr, "Trial Balance -",
                                      [this, &scales](Canvas& canvas) {
                                          // The scale is read while a copy is drawn, as it applies
                                          // only then. The list gets one entry for each drawing.
                                          scales << PrintingTextScale(session);
                                          canvas.Print(QStringLiteral("Acme"));
                                      }),
              2);
    // Two copies mean two drawings and two jobs, both at 80%. After them the scale is 1 again, so
    // the next printing does not start reduced.
    EXPECT_EQ(scales, QList<float>({0.8f, 0.8f}));
    ASSERT_EQ(PrinterSeam::jobs().size(), 2);
    EXPECT_TRUE(PrinterSeam::jobs()[1].sent);
    EXPECT_EQ(PrintingTextScale(session), 1.0f);

    // A drawing that fails: the printer message, no further copy, the scale back at 1.
    PrinterSeam::clearJobs();
    // Three copies are asked for and the first drawing throws. The exception must not leave the
    // function, which returns 0 for the copies printed.
    answer(3, "50%");
    EXPECT_EQ(PrintTrialBalanceCopies(session, nullptr, "Trial Balance -",
                                      [](Canvas&) -> void { throw std::runtime_error("no paper"); }),
              0);
    // One message and not three: the printing stops at the first failure instead of trying the
    // other copies.
    ASSERT_EQ(MessageSeam::shown().size(), 1);
    EXPECT_EQ(MessageSeam::shown()[0].prompt, QStringLiteral("Printer Error, Please Check the Printer..."));
    EXPECT_EQ(PrintingTextScale(session), 1.0f);
    PrinterSeam::useSystem();
}

// The rows of a computed statement take their names from the chart; lines
// outside the chart and without an account are named for what they are,
// and both totals stay equal in a balanced book.
TEST(TrialBalanceRows, NameRowsOutsideTheChart)
{
    // The debits of 380, 120, 5 and 7 make 512, the same as the credit. Accounts 999 and 0 are
    // used in the entry but not defined in the chart.
    const Book book = BookBuilder()
                          .account(110, "Cash")
                          .account(150.1, "Deposit")
                          .account(300, "Capital", AccountType::CapitalEquity)
                          .entry("1", Day(2024, 1, 5), {Dr(110, 380), Dr(150.1, 120), Dr(999, 5), Dr(0, 7), Cr(300, 512)})
                          .build();
    TrialBalanceQuery query;
    // The day of the entry itself, so the date asked for must be included in the statement.
    query.asAt = Day(2024, 1, 5);
    const TrialBalanceDocument document =
        MakeTrialBalanceDocument(book, ComputeTrialBalance(book, query), NumberChars{});
    QStringList names;
    for (const TrialBalanceRow& row : document.rows)
        names << row.name;
    // The chart's accounts come first, then the others by number, 0 before 999, though the entry
    // names them the other way round.
    EXPECT_EQ(names, QStringList({"Cash", "Deposit", "Capital", "No account", "Not in the chart"}));
    // Dropping the two rows outside the chart would leave a debit total of 500 against a credit of
    // 512.
    EXPECT_EQ(document.debitTotal, Money(512));
    EXPECT_EQ(document.creditTotal, Money(512));
}
