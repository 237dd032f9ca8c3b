// The trial balance computation: rows in chart order, one per key, the
// roll-up of sub-accounts, the as-at date, zero and folio-0 rows, the debit
// total, overflow and progress.

#include "core/Book.h"
#include "ledger/TrialBalance.h"
#include "support/JournalBuilder.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

// The rows as "folio:balance", then "=total".
QString RowsText(const TrialBalance& t)
{
    // ListedBalance holds one value more than ListedFolio: indexes 0 to ListedCount - 1 are the
    // rows and index ListedCount is the total. Two rows of 50 and -50 on folios 110 and 120
    // therefore read "110:50 120:-50 =50".
    QStringList rows;
    for (std::int32_t i = 0; i < t.ListedCount; ++i)
        rows << t.ListedFolio[std::size_t(i)].toPlainText() + QLatin1Char(':') +
                    t.ListedBalance[std::size_t(i)].toPlainText();
    rows << QLatin1Char('=') + t.ListedBalance[std::size_t(t.ListedCount)].toPlainText();
    return rows.join(QLatin1Char(' '));
}

// The one posting date of these tests. Adding 1 to it gives the next day and adding 0.75 a time of
// day within it, which the as-at cases rely on.
const DateValue Jan5 = Day(2024, 1, 5);

TrialBalanceQuery Query(DateValue asAt, bool showSub = false)
{
    TrialBalanceQuery query;
    query.asAt = asAt;
    query.showSubAccounts = showSub;
    return query;
}

// 110.1 and 110.2 stand before their control account 110.
Book SubAccountsFirst()
{
    // The three debits differ, so the result shows which of them were joined: rolled up they make
    // 10 + 20 + 30 = 60 on folio 110, otherwise 10, 20 and 30 stay apart. The credit of 60 on 400
    // balances the entry in both views.
    return BookBuilder()
        .account(110.1, "Petty cash")
        .account(110.2, "Float")
        .account(110, "Cash")
        .account(400, "Sales", AccountType::Revenue)
        .entry("1", Jan5, {Dr(110.1, 10), Dr(110.2, 20), Dr(110, 30), Cr(400, 60)})
        .build();
}

TEST(TrialBalance, EdgeCases)
{
    // Each case names its rule, then gives the book, the date, the sub-account choice and the
    // expected text. The figure after "=" adds up the debit balances alone, since debits and
    // credits together would cancel to 0: with 100, -162, 7, 5 and 50 it is 100 + 7 + 5 + 50 =
    // 162. Chart accounts come first in slot order. Folios outside the chart follow in ascending
    // order, folio 0 among them, so lines added to the journal in the order 999, 998.5, 0 are
    // listed as 0, 998.5, 999.
    const struct {
        const char* name;
        Book book;
        DateValue asAt;
        bool showSub;
        const char* rows;
    } cases[] = {
        {"a duplicate folio counts under its first slot and gives one row",
         BookBuilder().account(110, "Cash").account(120, "Bank").account(110, "Cash again")
             .entry("1", Jan5, {Dr(110, 50), Cr(120, 50)}).build(),
         Jan5, false, "110:50 120:-50 =50"},
        {"rolled up, sub-accounts before their control account give one row in their place",
         SubAccountsFirst(), Jan5, false, "110:60 400:-60 =60"},
        {"included, each sub-account is a row of its own",
         SubAccountsFirst(), Jan5, true, "110.1:10 110.2:20 110:30 400:-60 =60"},
        {"rolled up, a sub-account without its control account is a row of its own",
         BookBuilder().account(120, "Bank").account(130.5, "Orphan").account(400, "Sales")
             .entry("1", Jan5, {Dr(130.5, 25), Dr(120, 5), Cr(400, 30)}).build(),
         Jan5, false, "120:5 130.5:25 400:-30 =30"},
        {"a line on the as-at day counts, one a day later does not",
         BookBuilder().account(110, "Cash").account(400, "Sales")
             .entry("1", Jan5, {Dr(110, 10), Cr(400, 10)})
             .entry("2", Jan5 + 1, {Dr(110, 7), Cr(400, 7)}).build(),
         Jan5, false, "110:10 400:-10 =10"},
        {"an account whose debits equal its credits is listed at 0",
         BookBuilder().account(110, "Cash").account(120, "Bank")
             .entry("1", Jan5, {Dr(110, 10), Cr(110, 10)}).build(),
         Jan5, false, "110:0 120:0 =0"},
        {"lines without an account follow on a row of their own, never on an empty slot",
         BookBuilder().account(110, "Cash").emptySlot().account(400, "Sales")
             .entry("1", Jan5, {Dr(0, 15), Cr(400, 15)}).build(),
         Jan5, false, "110:0 400:-15 0:15 =15"},
        {"an empty journal up to the date gives zero rows and a zero total",
         BookBuilder().account(110, "Cash").account(400, "Sales")
             .entry("1", Jan5 + 1, {Dr(110, 10), Cr(400, 10)}).build(),
         Jan5, false, "110:0 400:0 =0"},
        {"lines on folios outside the chart, and without an account, follow as rows of their own",
         BookBuilder().account(110, "Cash").account(400, "Sales")
             .entry("1", Jan5, {Dr(110, 100), Dr(999, 50), Dr(998.5, 5), Dr(0, 7), Cr(400, 162)}).build(),
         Jan5, false, "110:100 400:-162 0:7 998.5:5 999:50 =162"},
        {"a line dated with a time of day counts on its day",
         BookBuilder().account(110, "Cash").account(400, "Sales")
             .entry("1", Jan5 + 0.75, {Dr(110, 10), Cr(400, 10)}).build(),
         Jan5, false, "110:10 400:-10 =10"},
        {"a fraction of a cent and a credit-only account",
         BookBuilder().account(110, "Cash").account(400, "Sales")
             .entry("1", Jan5, {Dr(110, 0.5), Cr(400, 0.5)}).build(),
         Jan5, false, "110:0.5 400:-0.5 =0.5"},
    };
    for (const auto& c : cases) {
        const TrialBalance t = ComputeTrialBalance(c.book, Query(c.asAt, c.showSub));
        // The case name goes into the failure message, because the cases share one test and the
        // row text alone would not tell which rule broke.
        EXPECT_EQ(RowsText(t), QString::fromLatin1(c.rows)) << c.name;
        EXPECT_EQ(t.AsAtDate, c.asAt);
        // The total needs its extra element even when the accounts all stand at zero, and RowsText
        // reads it without a check of its own.
        EXPECT_EQ(t.ListedBalance.size(), t.ListedFolio.size() + 1);
    }
}

// A control account missing from the chart: rolled up or not, both totals
// are the journal's, as with every account in place.
TEST(TrialBalance, AnOrphanSubAccountKeepsTheTotalsTied)
{
    // Folio 150.1 has no account 150 to roll up into. If its 120 were dropped, the debit total
    // would fall to 380 while the credit on 300 stayed at 500.
    const Book book = BookBuilder()
                          .account(110, "Cash")
                          .account(150.1, "Deposit")
                          .account(300, "Capital", AccountType::CapitalEquity)
                          .entry("1", Jan5, {Dr(110, 380), Dr(150.1, 120), Cr(300, 500)})
                          .build();
    // Both settings expect the same text, because the orphan is a row of its own whether or not
    // sub-accounts are shown.
    for (bool showSub : {false, true}) {
        const TrialBalance t = ComputeTrialBalance(book, Query(Jan5, showSub));
        EXPECT_EQ(RowsText(t), QStringLiteral("110:380 150.1:120 300:-500 =500")) << showSub;
    }
}

TEST(TrialBalance, TotalsBeyondTheCurrencyRangeThrow)
{
    // The book starts without entries, and its journal fields are then filled by hand, so that
    // amounts near the end of the 64-bit range can be set as raw counts.
    Book book = BookBuilder().account(110, "Cash").account(400, "Sales").build();
    const Currency huge = Currency::fromRaw(std::numeric_limits<std::int64_t>::max() - 5);
    // The first two debits fall on the same folio, so the balance of 110 alone would reach twice
    // the largest raw count less 10. The overflow arises while a balance is added up, before a
    // debit total matters.
    book.Lines = {EntryLine{Jan5, DebitLine, Currency::fromInt(110), huge, {}, 0},
                  EntryLine{Jan5, DebitLine, Currency::fromInt(110), huge, {}, 0},
                  EntryLine{Jan5, CreditLine, Currency::fromInt(400), huge, {}, 0}};
    // LineId must be as long as Lines, and LastLine is the index of the last line, not a count:
    // three lines give 2.
    book.LineId.resize(3);
    book.LastLine = 2;
    EXPECT_THROW(ComputeTrialBalance(book, Query(Jan5)), CurrencyOverflow);

    // Balances within range whose debit total is not.
    book.Lines[1].LineFolio = Currency::fromInt(0);
    // With the second line moved to folio 0 and the third turned into a debit, folios 110, 0 and
    // 400 hold one huge amount each. No single balance overflows now, so the exception has to come
    // from adding them into the debit total.
    book.Lines[2].LineKind = DebitLine;
    EXPECT_THROW(ComputeTrialBalance(book, Query(Jan5)), CurrencyOverflow);
}

TEST(TrialBalance, ReportsProgressEveryStepLines)
{
    BookBuilder builder;
    builder.account(110, "Cash").account(400, "Sales");
    // Ten entries of two lines each give 20 journal lines. At a step of 5 that makes 20 / 5 = 4
    // calls, so progress is counted in lines and not in entries.
    for (int i = 0; i < 10; ++i)
        builder.entry(QString::number(i), Jan5, {Dr(110, 1), Cr(400, 1)});
    int steps = 0;
    TrialBalanceQuery query = Query(Jan5);
    query.progressStep = 5;
    // The callback holds a reference to steps, so the counter has to outlive the computation that
    // calls it.
    query.progress = [&steps] { ++steps; };
    const TrialBalance t = ComputeTrialBalance(builder.build(), query);
    EXPECT_EQ(steps, 4); // 20 lines
    EXPECT_EQ(RowsText(t), QStringLiteral("110:10 400:-10 =10"));
}

} // namespace
