// The period close as a user meets it: Tools > Balance Brought / Forward or
// Carried Over Accounts... > Are you sure ? rebuilds the journal, Save then
// asks for a new name, and the new file holds the opening entries while the
// old one stays as it was.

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

// Capital 1,000 into cash, a sale of 500 and rent of 200: a profit of 300.
Book ClosingBook()
{
    Book book = StartingBook();
    AddEntry(book, QStringLiteral("2"), QDate(2026, 1, 5), Folio::Cash, Folio::Sales, 500, QStringLiteral("Sale"));
    AddEntry(book, QStringLiteral("3"), QDate(2026, 1, 10), Folio::Rent, Folio::Cash, 200, QStringLiteral("Rent"));
    return book;
}

} // namespace

class PeriodCloseEndToEnd : public EndToEnd {
protected:
    // Starts on the closing book, chooses the Tools menu's period-close
    // item at `position` and its "Are you sure ?", saves under a new name
    // and reads that file back; the old file must be as it was.
    std::optional<Book> closeAndSave(int position)
    {
        writeBook(BookName, ClosingBook());
        const QString main = startProgram(BookName);
        if (main.isEmpty())
            return std::nullopt;
        const QByteArray before = bytesOf(BookName);

        // Tools is the fourth menu after File; past three separators its
        // seventh item is Carried Over Accounts..., its eighth Balance
        // Brought / Forward, each holding one item.
        if (!ClickMenuTitle(x, main, 0))
            return std::nullopt;
        QString keys = QStringLiteral("Right Right Right Right");
        for (int i = 0; i < position; ++i)
            keys += QStringLiteral(" Down");
        x.key(keys + QStringLiteral(" Right Return"));
        // The book has no file now: the caption no longer names the old one.
        EXPECT_TRUE(WaitUntil([&] {
            const QString title = x.activeWindowName();
            return title.startsWith(QStringLiteral("Norvale V7.5 :")) && !title.contains(BookName);
        })) << "the caption still names the old file: " << x.activeWindowName().toStdString();
        // The window manager names the active window before the keyboard
        // focus is back on it (after the wait window of the rebuild, say).
        EXPECT_FALSE(x.waitForActiveWindow(MainWindowTitle).isEmpty());

        x.key(QStringLiteral("ctrl+s"));
        EXPECT_FALSE(x.waitForActiveWindow(QStringLiteral("^Save As\\.\\.\\.$")).isEmpty())
            << "Save did not ask for a new name";
        x.type(QStringLiteral("closed"));
        x.key(QStringLiteral("Return")); // Enter, in the name or the type box, saves at once
        EXPECT_TRUE(x.waitForNoWindow(QStringLiteral("^Save As")));

        std::optional<Book> closed;
        EXPECT_TRUE(WaitUntil([&] {
            closed = ReadBookFile(pathOf(QStringLiteral("closed.acc")));
            return closed.has_value();
        })) << "closed.acc was not written";
        EXPECT_EQ(bytesOf(BookName), before) << "the old file was written over";
        EXPECT_TRUE(x.windowsNamed(MessageBoxTitle).isEmpty());
        return closed;
    }
};

TEST_F(PeriodCloseEndToEnd, BalanceBroughtForwardTurnsTheBookIntoOpeningEntriesDatedToday)
{
    const std::optional<Book> closed = closeAndSave(7);
    ASSERT_TRUE(closed.has_value());
    const QDate today = scenarioToday(*closed, 0);
    const QString bd = QStringLiteral("B/D"), note = QStringLiteral("Balance Brought / Forward");
    EXPECT_EQ(EntryDifference(*closed, 0,
                              {bd, today, {{DebitLine, Folio::Cash, 1300}, {CreditLine, Folio::BalanceBf, 1300}}, note}),
              QString());
    EXPECT_EQ(EntryDifference(*closed, 2,
                              {bd, today, {{DebitLine, Folio::BalanceBf, 1000}, {CreditLine, Folio::Capital, 1000}}, note}),
              QString());
    EXPECT_EQ(EntryDifference(*closed, 4,
                              {bd, today, {{DebitLine, Folio::BalanceBf, 500}, {CreditLine, Folio::Sales, 500}}, note}),
              QString());
    EXPECT_EQ(EntryDifference(*closed, 6,
                              {bd, today, {{DebitLine, Folio::Rent, 200}, {CreditLine, Folio::BalanceBf, 200}}, note}),
              QString());
    EXPECT_EQ(closed->LastLine, 7);
}

TEST_F(PeriodCloseEndToEnd, CarriedOverAccountsClosesThePeriodAndSharesTheProfit)
{
    const std::optional<Book> closed = closeAndSave(6);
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
}
