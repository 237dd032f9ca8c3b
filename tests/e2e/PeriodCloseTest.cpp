// The period close as a user meets it: Tools > Carried Over Accounts... >
// Are you sure ? closes the period, Save then asks for a new name, and the
// new file holds the opening entries while the old one stays as it was.

#include "EndToEndTest.h"
#include "Waits.h"

#include "core/DateValue.h"

namespace {

// Appends a two-line entry: `amount` from `credit` to `debit`.
void AddEntry(Book& book, const QString& number, QDate date, int debit, int credit, double amount, const QString& note)
{
    const std::int32_t first = book.LastLine + 1;
    book.resizeJournal(first + 1);
    for (std::int32_t k : {first, first + 1}) {
        EntryLine& line = book.Lines[std::size_t(k)];
        line = EntryLine();
        line.LineDate = QDateToDate(date);
        line.LineKind = k == first ? DebitLine : CreditLine;
        line.LineFolio = Currency::fromInt(k == first ? debit : credit);
        line.LineAmount = Currency::fromDouble(amount);
        book.LineId[std::size_t(k)] = number;
    }
    book.Lines[std::size_t(first)].LineNote = QString();
    book.Lines[std::size_t(first + 1)].LineNote = note;
}

} // namespace

TEST_F(EndToEnd, CarriedOverAccountsClosesThePeriodAndSaveAsksForANewName)
{
    // Capital 1,000 into cash, a sale of 500 and rent of 200: a profit of 300.
    Book book = StartingBook();
    AddEntry(book, QStringLiteral("2"), QDate(2026, 1, 5), Folio::Cash, Folio::Sales, 500, QStringLiteral("Sale"));
    AddEntry(book, QStringLiteral("3"), QDate(2026, 1, 10), Folio::Rent, Folio::Cash, 200, QStringLiteral("Rent"));
    writeBook(BookName, book);
    const QString main = startProgram(BookName);
    ASSERT_FALSE(main.isEmpty());
    const QByteArray before = bytesOf(BookName);

    // Tools is the fourth menu after File; Carried Over Accounts... is its
    // seventh item, past three separators; its one item asks "Are you sure ?".
    x.click(main, 20, 10);
    x.key(QStringLiteral("Right Right Right Right Down Down Down Down Down Down Right Return"));
    ASSERT_FALSE(x.waitForActiveWindow(MainWindowTitle).isEmpty());

    x.key(QStringLiteral("ctrl+s"));
    ASSERT_FALSE(x.waitForActiveWindow(QStringLiteral("^Save As\\.\\.\\.$")).isEmpty())
        << "Save did not ask for a new name";
    x.type(QStringLiteral("closed"));
    x.key(QStringLiteral("Return Return")); // the name box hands Enter to Save, which takes the next
    EXPECT_TRUE(x.waitForNoWindow(QStringLiteral("^Save As")));

    std::optional<Book> closed;
    EXPECT_TRUE(WaitUntil([&] {
        closed = ReadBookFile(pathOf(QStringLiteral("closed.acc")));
        return closed.has_value();
    })) << "closed.acc was not written";
    ASSERT_TRUE(closed.has_value());
    const QDate closing(2026, 1, 10);
    EXPECT_EQ(EntryDifference(*closed, 0,
                              {QString(), closing, {{DebitLine, Folio::Cash, 1300}, {CreditLine, Folio::BalanceBf, 1300}},
                               QStringLiteral("Balance Brought / Forward")}),
              QString());
    EXPECT_EQ(EntryDifference(*closed, 2,
                              {QString(), closing,
                               {{DebitLine, Folio::BalanceBf, 1000}, {CreditLine, Folio::Capital, 1000}},
                               QStringLiteral("Balance Brought / Forward")}),
              QString());
    EXPECT_EQ(EntryDifference(*closed, 4,
                              {QString(), closing,
                               {{DebitLine, Folio::BalanceBf, 300}, {CreditLine, Folio::Capital, 300}},
                               QStringLiteral("Profit / Loss Distribution")}),
              QString());
    EXPECT_EQ(closed->LastLine, 5);
    EXPECT_EQ(bytesOf(BookName), before) << "the old file was written over";
    EXPECT_TRUE(x.windowsNamed(MessageBoxTitle).isEmpty());
}
