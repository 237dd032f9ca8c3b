// The three ledgers of one account name every row's other side by one
// rule: a contra line without an account is "No account" (as the trial
// balance and the balance sheet call it), a contra outside the chart
// "Not in the chart: 999", and only a line with no contra line at all stands
// against "Balance b/f".

#include "ledger/ComparativeStatement.h"
#include "ledger/ContraNames.h"
#include "ledger/FolioIndex.h"
#include "ledger/RunningBalanceLedger.h"
#include "ledger/TAccountLedger.h"
#include "support/JournalBuilder.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Cash against Sales, against a line without an account, against folio 999
// (outside the chart), against Sales and a line without an account in one
// entry, and one-sided; `withFolioOne`: folio 1 is in the chart.
Book ContraBook(bool withFolioOne)
{
    BookBuilder builder;
    if (withFolioOne)
        builder.account(1, "Balance b/f", AccountType::Other);
    builder.account(110, "Cash").account(400, "Sales", AccountType::Revenue);
    return builder.entry("1", Day(2024, 3, 1), {Dr(110, 10), Cr(400, 10)})
        .entry("2", Day(2024, 3, 2), {Dr(110, 20), Cr(0, 20)})
        .entry("3", Day(2024, 3, 3), {Dr(110, 30), Cr(999, 30)})
        .entry("4", Day(2024, 3, 4), {Dr(110, 40), Cr(400, 25), Cr(0, 15)})
        .entry("5", Day(2024, 3, 5), {Dr(110, 50)}, "one-sided")
        .build();
}

// "name amount" for each row of a ledger, in its order.
using LedgerRowsOf = std::function<QStringList(const Book&)>;

QStringList TAccountRows(const Book& book)
{
    const TAccountLedger t = BuildTAccount(book, {QStringLiteral("Cash"), Day(2024, 1, 1), Day(2024, 12, 31)});
    QStringList rows;
    for (std::int32_t r = 0; r < t.Debit.Count; ++r)
        rows << t.Debit.Texts[std::size_t(r)] + QLatin1Char(' ') + t.Debit.Amounts[std::size_t(r)].toPlainText();
    return rows;
}

QStringList RunningRows(const Book& book)
{
    const RunningBalanceLedger running =
        BuildRunningBalance(book, {QStringLiteral("Cash"), Day(2024, 1, 1), Day(2024, 12, 31)});
    const FolioIndex index(book);
    QStringList rows;
    for (std::int32_t r = 0; r < running.rows.RowCount; ++r)
        rows << RunningContraName(book, index, running.rows.RowContraFolio[std::size_t(r)]) + QLatin1Char(' ') +
                    running.rows.RowDebit[std::size_t(r)].toPlainText();
    return rows;
}

QStringList ComparativeRows(const Book& book)
{
    const ComparativeStatement s = FormCashFlow(book, PeriodType::Yearly, Currency::fromInt(110));
    QStringList rows;
    for (int r = 1; r <= s.inflows.count(); ++r)
        rows << s.inflows.names[r - 1] + QLatin1Char(' ') + s.inflows.at(r, s.inflows.columns - 1).toPlainText();
    rows.sort(); // folio 1 of the chart stands in chart order, outside it last
    return rows;
}

} // namespace

TEST(ContraNames, EveryLedgerNamesALineWithoutAnAccountAndAFolioOutsideTheChartAsTheStatementsDo)
{
    const struct {
        const char* name;
        LedgerRowsOf rows;
        QStringList expected;
    } ledgers[] = {
        {"T-account", TAccountRows,
         {"Sales 10", "No account 20", "Not in the chart: 999 30", "Sales 25", "No account 15", "Balance b/f 50"}},
        {"running balance", RunningRows,
         {"Sales 10", "No account 20", "Not in the chart: 999 30", "Sales 25", "No account 15", "Balance b/f 50"}},
        {"one-account comparative", ComparativeRows,
         {"Balance b/f 50", "No account 35", "Not in the chart: 999 30", "Sales 35"}},
    };
    for (bool withFolioOne : {true, false}) {
        const Book book = ContraBook(withFolioOne);
        for (const auto& ledger : ledgers) {
            SCOPED_TRACE(testing::Message() << ledger.name << (withFolioOne ? ", folio 1 in the chart" : ""));
            EXPECT_EQ(ledger.rows(book), ledger.expected);
        }
    }
}

TEST(ContraNames, ARowNamesItsSlotOrTheCaptionOfItsFolio)
{
    const Book book = ContraBook(false);
    const FolioIndex index(book);
    EXPECT_EQ(ContraAccountName(book, index.accountSlot(Currency::fromInt(400)), Currency::fromInt(400)), "Sales");
    EXPECT_EQ(ContraAccountName(book, -1, Currency()), "No account");
    EXPECT_EQ(ContraAccountName(book, -1, Currency::fromInt(999)), "Not in the chart: 999");
    EXPECT_EQ(RunningContraName(book, index, Currency::fromInt(1)), "Balance b/f");
    EXPECT_EQ(RunningContraName(book, index, Currency::fromDouble(110.7)), "Not in the chart: 110.7");
    EXPECT_EQ(RunningContraName(ContraBook(true), FolioIndex(ContraBook(true)), Currency::fromInt(1)), "Balance b/f");
}
