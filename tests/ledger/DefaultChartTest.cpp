/*
 * Checks the generated chart of accounts and the decision made before it replaces an existing one.
 * GenerateDefaultChart overwrites the chart of the book it is given, while CheckGenerate answers
 * whether that may go ahead at once, needs a question first or must be refused. The answer depends
 * on what the chart holds and on which folios the entry lines use.
 */
#include "ChartBooks.h"

#include "ledger/ChartValidation.h"
#include "ledger/DefaultChart.h"
#include "support/TestSupport.h"

#include <QSet>
#include <gtest/gtest.h>

TEST(DefaultChart, ReplacesTheWholeChartWithSeventyOneAccountsThatPassTheClosing)
{
    Book book = NewChartBook();
    // Starts with a chart larger than the generated one, an account in slot 150 and a stray detail
    // in slot 3, so that anything left over from the old chart would show.
    book.resizeChart(199);
    SetSlot(book, 150, QStringLiteral("Old"), 9000);
    book.AccDetails[3] = QStringLiteral("old details");
    GenerateDefaultChart(book);

    // AccountTop is the index of the last slot, one less than the number of slots.
    EXPECT_EQ(book.AccountTop, 70);
    EXPECT_EQ(book.chartSlots(), 71);
    EXPECT_EQ(book.AccName[0], QStringLiteral("Cash at Bank"));
    EXPECT_EQ(book.AccFolio[0], Currency::fromInt(100));
    EXPECT_EQ(book.AccType[0], 0);
    EXPECT_EQ(book.AccName[34], QStringLiteral("Discound Received"));
    EXPECT_EQ(book.AccName[47], QStringLiteral("Commision Paid"));
    EXPECT_EQ(book.AccType[30], 7);
    EXPECT_EQ(book.AccName[70], QStringLiteral("Balance b/f"));
    EXPECT_EQ(book.AccFolio[70], Currency::fromInt(1));
    EXPECT_EQ(book.AccType[70], 8);
    // Sets drop duplicates, so a size of 71 further down proves that no name and no folio occurs
    // twice.
    QSet<QString> names;
    QSet<std::int64_t> folios;
    for (int i = 0; i <= 70; ++i) {
        names.insert(book.AccName[std::size_t(i)]);
        folios.insert(book.AccFolio[std::size_t(i)].raw());
        EXPECT_TRUE(book.AccDetails[std::size_t(i)].isEmpty() && book.AccAddress[std::size_t(i)].isEmpty()
                    && book.AccReserved[std::size_t(i)].isEmpty());
    }
    EXPECT_EQ(names.size(), 71);
    EXPECT_EQ(folios.size(), 71);
    EXPECT_EQ(CheckChart(book, FolioSet(), QLatin1Char('.')), std::nullopt);
    EXPECT_EQ(PublishedAccountList(book).size(), 71);
    EXPECT_EQ(PublishedAccountList(book).front(), QStringLiteral("Cash at Bank"));
}

// Typed work calls for a question, even an account equal to a generated one. Refusal is kept for
// lines whose account is in the chart now but would be gone afterwards; folio 999 was never in it,
// so replacing the chart takes nothing from that line.
TEST(DefaultChart, GoesAtOnceOnANewBookAsksOverWorkAndRefusesToOrphanLines)
{
    const struct {
        const char* name;
        std::function<void(Book&)> prepare;
        GenerateCheck::Kind kind;
    } cases[] = {
        {"a new book", [](Book&) {}, GenerateCheck::Go},
        {"a new book whose lines use the opening balance", [](Book& b) { BookLinesOn(b, {1, 1}); }, GenerateCheck::Go},
        {"an account typed", [](Book& b) { SetSlot(b, 1, QStringLiteral("Cash at Bank"), 100); }, GenerateCheck::Ask},
        {"a detail typed", [](Book& b) { b.AccDetails[5] = QStringLiteral("x"); }, GenerateCheck::Ask},
        {"lines use an account the default chart has",
         [](Book& b) {
             // Named differently from the generated account on folio 100, yet only a question
             // follows: lines are tied to accounts by folio, not by name.
             SetSlot(b, 1, QStringLiteral("Bank"), 100);
             BookLinesOn(b, {100, 1});
         },
         GenerateCheck::Ask},
        {"lines use an account the default chart lacks",
         [](Book& b) {
             // Folio 100 survives the replacement, but 105.1 does not, and one such account in use
             // is enough to refuse.
             SetSlot(b, 1, QStringLiteral("Cash"), 100);
             SetSlot(b, 2, QStringLiteral("Petty cash"), 105.1);
             BookLinesOn(b, {100, 105.1});
         },
         GenerateCheck::Refuse},
        {"lines whose folio the chart already lacked", [](Book& b) { BookLinesOn(b, {1, 999}); }, GenerateCheck::Go},
    };
    for (const auto& c : cases) {
        Book book = NewChartBook();
        c.prepare(book);
        EXPECT_EQ(CheckGenerate(book, QLatin1Char('.')).kind, c.kind) << c.name;
    }

    // The separator passed in shapes the folio in the message: 105.1 reads as 105,1 with a comma.
    Book inUse = NewChartBook();
    SetSlot(inUse, 2, QStringLiteral("Petty cash"), 105.1);
    BookLinesOn(inUse, {105.1, 1});
    EXPECT_EQ(CheckGenerate(inUse, QLatin1Char(',')).message,
              QStringLiteral("Entries use the account Petty cash (Folio 105,1), which the generated accounts do not "
                             "have.\r\n\r\nThe chart of accounts was not replaced; move those entries to another "
                             "account first (Move Account...)."));
    // Overwrites the petty cash slot while the lines stay on 105.1. The chart no longer has that
    // folio, so nothing more can be orphaned and the refusal turns into a question.
    SetSlot(inUse, 2, QStringLiteral("Cash at Bank"), 100);
    EXPECT_EQ(CheckGenerate(inUse, QLatin1Char(',')).message,
              QStringLiteral("Replace the whole chart of accounts with the 71 generated accounts?\r\n\r\n"
                             "Every account, detail and address of the chart now is discarded."));
}
