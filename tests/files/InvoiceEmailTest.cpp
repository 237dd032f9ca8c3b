/*
 * Tests the HTML page, the subject and the draft message made from one entry of a book. The
 * functions take the book with the first and last line index of the entry, and both the page and
 * the subject depend on which line is the client's. The page is checked whole for one plain sale
 * and in parts for other cases. The last test runs the complete command with TMP pointed at a
 * temporary folder and reads back the draft that was to be opened.
 */
#include "InvoiceBooks.h"
#include "shell/EmailDraft.h"
#include "shell/EmailDraftSessions.h"
#include "files/InvoiceEmail.h"
#include "platform/Messages.h"
#include "platform/Shell.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(InvoiceEmail, ASimpleSaleGivesThisPage)
{
    const ScopedLocale locale(DayFirstLocale());
    const QString expected = QStringLiteral(
        "<html><body><br><br><font size=\"2\" face=\"Arial\"><p align=\"right\">"
        "<b>Norvale Traders</b><br>"
        "1 Main Road<br>City<br>Z1 2AB<br>"
        "</p><br><br>"
        "<p>"
        "12 High St<br>Town<br>"
        "<br><br>Date of Issue : 15/03/2024<br><br>"
        "<b>Reference No : INV-17<br><br>"
        "<center>Acme Stores   (110)"
        "<br>______________________________________________________________________________________________</center></b>"
        "<table style=\"border:none; Width:780px;\">"
        "<tr><td width=\"10%\" style=\"border:none\" align=\"left\"></td><td style=\"border:none\" align=\"left\"></td>"
        "<td align=\"right\" width=\"20%\" style=\"border:none\"></td></tr>"
        "<tr><td>400</td><td>Sales</td><td align=\"right\">100.00</td></tr>"
        "<tr><td>210</td><td>VAT</td><td align=\"right\">17.50</td></tr>"
        "<tr><td></td><td></td><td align=\"right\"><br><b>Total -  117.50</b></td>"
        "</tr></table></p></font></html></body>");
    EXPECT_EQ(InvoiceHtml(SimpleSaleBook(), 0, 2, DayFirstLocale()), expected);
    // Guards the length of the ruled line, which is hard to see in the text above.
    EXPECT_EQ(expected.count(QLatin1Char('_')), 94);
}

TEST(InvoiceEmail, BookTextIsEscapedAndEmptyAddressesAddNothing)
{
    const ScopedLocale locale(MonthFirstLocale());
    Book book = InvoiceBook({{DebitLine, 110, 1}, {CreditLine, 400, 1, "n"}});
    book.Settings.BusinessName = QStringLiteral("Smith & Sons <Ltd>");
    book.Settings.BusinessAddress = QString();
    book.Settings.AppFontName = QStringLiteral("A\"B");
    book.AccName[1] = QStringLiteral("R&D <lab>");
    book.AccAddress[1] = QString();
    book.AccName[2] = QStringLiteral("\"Sales\"");
    const QString page = InvoiceHtml(book, 0, 1, MonthFirstLocale());
    // With no business address the paragraph closes straight after the name, and with no client
    // address the date follows at once; an empty address must not leave a stray line break.
    EXPECT_TRUE(page.startsWith(QStringLiteral("<html><body><br><br><font size=\"2\" face=\"A&quot;B\"><p align=\"right\">"
                                               "<b>Smith &amp; Sons &lt;Ltd&gt;</b><br></p><br><br><p><br><br>Date of Issue : 3/15/2024")));
    EXPECT_TRUE(page.contains(QStringLiteral("<center>R&amp;D &lt;lab&gt;   (110)<br>")));
    EXPECT_TRUE(page.contains(QStringLiteral("<td>&quot;Sales&quot;</td>")));
    EXPECT_FALSE(page.contains(QStringLiteral("<lab>")));
}

TEST(InvoiceEmail, SeveralDebitLinesAreListedUnderTheLastLinesAccount)
{
    const ScopedLocale locale(MonthFirstLocale());
    // Two debits face one credit of 60 + 40.25 = 100.25, so the client is the single line on the
    // other side, here the last.
    const Book book = InvoiceBook({{DebitLine, 400, 60}, {DebitLine, 210, 40.25}, {CreditLine, 110, 100.25, "_"}});
    const QString page = InvoiceHtml(book, 0, 2, MonthFirstLocale());
    EXPECT_TRUE(page.contains(QStringLiteral("<p>12 High St<br>Town<br>")));
    EXPECT_TRUE(page.contains(QStringLiteral("<center>Acme Stores   (110)")));
    EXPECT_TRUE(page.contains(QStringLiteral("<tr><td>400</td><td>Sales</td><td align=\"right\">60.00</td></tr>"
                                             "<tr><td>210</td><td>VAT</td><td align=\"right\">40.25</td></tr>"
                                             "<tr><td></td>")));
    // The subject names the client line's account, not the first debit line's.
    EXPECT_EQ(InvoiceSubject(book, 0, 2), QStringLiteral("Norvale Traders, Acme Stores (INV-17)"));
}

TEST(InvoiceEmail, TheSubjectLosesLineBreaks)
{
    Book book = SimpleSaleBook();
    // A line break would end the mail header, and the rest would be read as a header of its own.
    // With it removed, "Bcc:" is just text in the subject.
    book.Settings.BusinessName = QStringLiteral("Norvale\r\nBcc: x@example.com");
    EXPECT_EQ(InvoiceSubject(book, 0, 2), QStringLiteral("NorvaleBcc: x@example.com, Acme Stores (INV-17)"));
}

TEST(InvoiceEmail, TheCommandWritesTheInvoiceDraftAndHasItOpened)
{
    const ScopedLocale locale(DayFirstLocale());
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray savedTmp = qgetenv("TMP");
    // Remembered so that a variable that was not set is removed again at the end, not left as an
    // empty one.
    const bool hadTmp = qEnvironmentVariableIsSet("TMP");
    qputenv("TMP", dir.path().toUtf8());
    ShellSeam::clear();
    MessageSeam::clear();

    const QString draft = EmailInvoice(SimpleSaleBook(), 0, 2, QStringLiteral("Norvale V7.5 : "));
    EXPECT_EQ(draft, QDir(SessionDraftFolder()).filePath(QStringLiteral("Invoice0.eml")));
    EXPECT_EQ(ShellSeam::opened(), QStringList({draft}));
    QFile file(draft);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    EXPECT_TRUE(content.contains("\r\nSubject: Norvale Traders, Acme Stores (INV-17)\r\n"));
    // The empty line before the page is what separates the headers from the body.
    EXPECT_TRUE(content.contains("\r\n\r\n<html><body>"));
    EXPECT_TRUE(content.endsWith("</html></body>\r\n"));
    EXPECT_TRUE(MessageSeam::shown().isEmpty());

    if (hadTmp)
        qputenv("TMP", savedTmp);
    else
        qunsetenv("TMP");
    ShellSeam::clear();
    DraftSessionSeam::endSession(); // its lock goes with the temporary folder
}
