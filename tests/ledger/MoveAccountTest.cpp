/*
 * Checks the two steps of moving an account's journal lines to another folio. PlanMove turns two
 * account names into a question, a refusal or nothing, and MoveAccountLines then rebooks the lines
 * by folio and returns how many it took. Both tests start from the same book, which adds two
 * accounts and a few lines to the default chart.
 */
#include "ChartBooks.h"

#include "ledger/DefaultChart.h"
#include "ledger/MoveAccount.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

Book MoveBook()
{
    Book book = NewChartBook();
    GenerateDefaultChart(book);
    // The argument is the last slot, so slots 71 and 72 both exist before they are filled. Slot 72
    // gets a name but no folio, which gives the plan an account it must refuse.
    book.resizeChart(72);
    book.AccName[71] = QStringLiteral("Debtor Two");
    book.AccFolio[71] = Currency::fromDouble(110.2);
    book.AccName[72] = QStringLiteral("Unnumbered");
    BookLinesOn(book, {105, 100, 105.1});
    BookLinesOn(book, {105, 110});
    return book;
}

// Lists the folio of each line in journal order, so one comparison also shows a line that should
// have stayed as it was.
QList<double> Folios(const Book& book)
{
    QList<double> folios;
    for (const EntryLine& line : book.Lines)
        folios << line.LineFolio.toDouble();
    return folios;
}

} // namespace

TEST(MoveAccount, PlansTheMoveFromTheTwoNames)
{
    const Book book = MoveBook();
    // Names must match exactly, including case. An empty name gives no message, while moving an
    // account to itself is still asked.
    const struct {
        const char* from;
        const char* to;
        MovePlan::Kind kind;
        const char* message;
    } cases[] = {
        {"Cash on Hand", "Cash at Bank", MovePlan::Ask, "Move Account 105 to 100, Are you sure ?"},
        {"Cash on Hand", "Debtor Two", MovePlan::Ask, "Move Account 105 to 110,2, Are you sure ?"},
        {"Cash on Hand", "Cash on Hand", MovePlan::Ask, "Move Account 105 to 105, Are you sure ?"},
        {"", "Cash at Bank", MovePlan::Nothing, ""},
        {"Cash on Hand", "", MovePlan::Nothing, ""},
        {"Cash on Han", "Cash at Bank", MovePlan::Refuse,
         "\"Cash on Han\" is not an account with a Folio number; nothing was moved."},
        {"cash on hand", "Cash at Bank", MovePlan::Refuse,
         "\"cash on hand\" is not an account with a Folio number; nothing was moved."},
        {"Cash on Hand", "Unnumbered", MovePlan::Refuse,
         "\"Unnumbered\" is not an account with a Folio number; nothing was moved."},
    };
    for (const auto& c : cases) {
        const MovePlan plan = PlanMove(book, QString::fromLatin1(c.from), QString::fromLatin1(c.to), QLatin1Char(','));
        EXPECT_EQ(plan.kind, c.kind) << c.from << " > " << c.to;
        EXPECT_EQ(plan.message, QString::fromLatin1(c.message)) << c.from << " > " << c.to;
    }
    EXPECT_EQ(MoveQuestionTitle(), QStringLiteral("Accounts"));
}

TEST(MoveAccount, RebooksExactlyTheAccountsJournalLines)
{
    Book book = MoveBook();
    // These are copies taken before the moves, for the comparison at the end: moving lines must
    // change neither the grouping nor the chart.
    const auto groups = book.GroupNLines;
    const auto chart = book.AccFolio;
    // Only folio 105 itself moves, in two lines; 105.1 stays, as no roll-up applies here.
    EXPECT_EQ(MoveAccountLines(book, Currency::fromInt(105), Currency::fromInt(100)), 2);
    EXPECT_EQ(Folios(book), (QList<double>{0, 0, 100, 100, 105.1, 100, 110}));
    EXPECT_EQ(MoveAccountLines(book, Currency::fromInt(110), Currency::fromDouble(110.2)), 1);
    EXPECT_EQ(Folios(book).last(), 110.2);
    // A move to the same folio still counts its lines: the one first booked on 100 and the two
    // moved there above make 3.
    EXPECT_EQ(MoveAccountLines(book, Currency::fromInt(100), Currency::fromInt(100)), 3);
    EXPECT_EQ(book.GroupNLines, groups);
    EXPECT_EQ(book.AccFolio, chart);
}
