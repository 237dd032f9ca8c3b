// The income statement as a user opens it: F5 on a book with a sale and a
// rent payment, then File > Export... to a ".htm" page chosen in the file
// dialog's type list, read back from the file; and Ctrl+C copying it.

#include "E2eBook.h"
#include "EndToEndTest.h"
#include "Waits.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>

namespace {

const QString IncomeTitle = QStringLiteral("^Income Statement\\.\\.\\.$");

// The starting book with a sale of 500 to cash on 05/01/2026 and 200 of
// rent paid on 20/01/2026.
Book TradingBook()
{
    Book book = StartingBook();
    const struct {
        int debit, credit, amount, day;
        const char* number;
    } entries[] = {{Folio::Cash, Folio::Sales, 500, 5, "2"}, {Folio::Rent, Folio::Cash, 200, 20, "3"}};
    for (const auto& e : entries) {
        const std::int32_t first = book.LastLine + 1;
        book.resizeJournal(first + 1);
        for (int k = 0; k < 2; ++k) {
            EntryLine& line = book.Lines[std::size_t(first + k)];
            line.LineDate = QDateToDate(QDate(2026, 1, e.day));
            line.LineKind = k == 0 ? DebitLine : CreditLine;
            line.LineFolio = Currency::fromInt(k == 0 ? e.debit : e.credit);
            line.LineAmount = Currency::fromInt(e.amount);
            line.LineNote = k == 0 ? QString() : QStringLiteral("_");
            book.LineId[std::size_t(first + k)] = QString::fromLatin1(e.number);
        }
    }
    return book;
}

} // namespace

TEST_F(EndToEnd, F5OpensTheIncomeStatementAndExportsItAsAPage)
{
    writeBook(QStringLiteral("trading.acc"), TradingBook());
    ASSERT_FALSE(startProgram(QStringLiteral("trading.acc")).isEmpty());
    x.key(QStringLiteral("F5"));
    const QString statement = x.waitForActiveWindow(IncomeTitle);
    ASSERT_FALSE(statement.isEmpty()) << "the income statement did not open";

    // File > Export...: Print..., Copy..., Send..., then Export... past the separator.
    ASSERT_TRUE(ClickMenuTitle(x, statement, 0)) << "no File menu shows";
    x.key(QStringLiteral("Down Down Down Down Return"));
    const QString dialog = x.waitForActiveWindow(QStringLiteral("^Save As\\.\\.\\.$"));
    ASSERT_FALSE(dialog.isEmpty()) << "the file dialog did not open";
    x.type(QStringLiteral("income"));
    // The type list offers *.xls, *.rtf and *.htm; each step down in it
    // hands the keyboard back to the name box, so it is clicked twice.
    for (int step = 0; step < 2; ++step) {
        ASSERT_TRUE(ClickFileTypeList(x, dialog)) << "the type list does not show";
        x.key(QStringLiteral("Down"));
    }
    x.key(QStringLiteral("Return")); // Enter, in the name or the type box, saves at once
    EXPECT_TRUE(x.waitForNoWindow(QStringLiteral("^Save As")));

    QByteArray page;
    EXPECT_TRUE(WaitUntil([&] {
        QFile file(pathOf(QStringLiteral("income.htm")));
        if (file.open(QIODevice::ReadOnly))
            page = file.readAll();
        return page.endsWith("</html>\r\n");
    })) << "income.htm was not written";
    EXPECT_TRUE(page.contains("Income Statement<br><br>02 January 2026 To 20 January 2026</b>")) << page.toStdString();
    EXPECT_TRUE(page.contains("align=\"left\">Sales</td>")) << page.toStdString();
    EXPECT_TRUE(page.contains("<b>PROFIT / LOSS</b>")) << page.toStdString();
    EXPECT_TRUE(x.windowsNamed(MessageBoxTitle).isEmpty());
}

// Ctrl+C copies the statement as soon as it shows, and from its date box,
// whose own Copy would otherwise take the key.
TEST_F(EndToEnd, CtrlCCopiesAFreshIncomeStatementAlsoFromItsDateBox)
{
    writeBook(QStringLiteral("trading.acc"), TradingBook());
    ASSERT_FALSE(startProgram(QStringLiteral("trading.acc")).isEmpty());
    x.key(QStringLiteral("F5"));
    ASSERT_FALSE(x.waitForActiveWindow(IncomeTitle).isEmpty()) << "the income statement did not open";
    ASSERT_TRUE(x.waitForNoWindow(WaitWindowTitle));
    ASSERT_FALSE(x.waitForActiveWindow(IncomeTitle).isEmpty());
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(QStringLiteral("before"));
    const auto copied = [&] {
        const QString text = clipboard->text();
        return text.startsWith(QStringLiteral("REVENUE"));
    };
    ASSERT_TRUE(WaitUntil([&] { return clipboard->text() == QStringLiteral("before"); }));

    x.key(QStringLiteral("ctrl+c"));
    EXPECT_TRUE(WaitUntil(copied)) << "Ctrl+C copied nothing from the fresh statement";

    clipboard->setText(QStringLiteral("before"));
    ASSERT_TRUE(WaitUntil([&] { return clipboard->text() == QStringLiteral("before"); }));
    x.key(QStringLiteral("Tab")); // into a date box
    x.key(QStringLiteral("ctrl+c"));
    EXPECT_TRUE(WaitUntil(copied)) << "Ctrl+C in the date box did not copy the statement";
}
