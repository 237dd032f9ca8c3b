// Generated books with awkward entries (one-sided, unbalanced, contra lines
// of 0 or cancelling out, lines without an account, debits after credits,
// negative amounts, sub-accounts and unknown folios): every account's
// T-account and running balance end where its own lines put it.

#include "core/Lookups.h"
#include "ledger/RunningBalanceLedger.h"
#include "ledger/TAccountLedger.h"
#include "support/JournalBuilder.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// Folios the generated lines use: the chart's (LedgerChartBook), folio 0
// and one the chart does not have.
const double EndsFolios[] = {110, 110.1, 120, 400, 400.2, 500, 610, 620, 630, 0, 999};
const char* const EndsAccounts[] = {"Cash", "Petty cash", "Bank", "Sales", "Online sales", "Tax", "A", "B", "C"};

Book GeneratedLedgerBook(std::mt19937& random)
{
    Book book = LedgerChartBook();
    std::uniform_int_distribution<int> entries(1, 12), lines(1, 4), folio(0, int(std::size(EndsFolios)) - 1),
        day(1, 28), cents(-5000, 20000), shape(0, 9);
    const int count = entries(random);
    for (int e = 0; e < count; ++e) {
        std::vector<LineShape> entry;
        const int n = lines(random);
        for (int i = 0; i < n; ++i) {
            // Mostly debits first, now and then a credit before a debit.
            const std::uint8_t kind = shape(random) == 0 ? (i % 2 ? DebitLine : CreditLine)
                                                         : (i < (n + 1) / 2 ? DebitLine : CreditLine);
            const int pick = shape(random);
            const double amount = pick == 0 ? 0 : cents(random) / 100.0;
            entry.push_back({kind, EndsFolios[folio(random)], amount});
        }
        AppendEntry(book, QString::number(e + 1), entry, QStringLiteral("_"), Jan(day(random)));
    }
    return book;
}

// Debits less credits of the lines whose folio `matches`, dated up to `end`.
template <class Matches>
Currency OwnNet(const Book& book, DateValue end, Matches matches)
{
    Currency net;
    for (std::int32_t i = 0; i <= book.LastLine; ++i) {
        const EntryLine& line = book.Lines[std::size_t(i)];
        if (line.LineDate <= end && matches(line.LineFolio))
            net = line.LineKind == DebitLine ? net + line.LineAmount : net - line.LineAmount;
    }
    return net;
}

} // namespace

TEST(LedgerEndsProperty, EveryLedgerEndsWhereItsAccountsLinesPutIt)
{
    std::mt19937 random(20261213);
    std::uniform_int_distribution<int> day(1, 28);
    for (int b = 0; b < 300; ++b) {
        const Book book = GeneratedLedgerBook(random);
        const DateValue start = Jan(day(random)), end = Jan(day(random));
        const DateValue last = std::max(start, end);
        for (const char* name : EndsAccounts) {
            SCOPED_TRACE(testing::Message() << "book " << b << ", " << name);
            const Currency folio = FolioByAccountName(book, QString::fromLatin1(name));
            const bool main = folio.floorToPlaces(0) == folio;

            const TAccountLedger t = BuildTAccount(book, {QString::fromLatin1(name), start, end});
            ASSERT_EQ(t.stop, TAccountStop::None);
            // A main account's T takes in its sub-accounts' lines.
            EXPECT_EQ(t.Debit.Total - t.Credit.Total, OwnNet(book, last, [&](Currency f) {
                          return main ? f.floorToPlaces(0) == folio : f == folio;
                      }));
            for (const TAccountSide* side : {&t.Debit, &t.Credit}) {
                const std::int32_t own = side->Count - (side == &t.Debit ? t.carriedDownSide == TAccountSideKind::Debit
                                                                          : t.carriedDownSide == TAccountSideKind::Credit);
                Currency sum;
                for (std::int32_t r = 0; r < own; ++r)
                    sum += side->Amounts[std::size_t(r)];
                EXPECT_EQ(sum, side->Total);
            }

            const RunningBalanceLedger running = BuildRunningBalance(book, {QString::fromLatin1(name), start, end});
            ASSERT_EQ(running.stop, RunningBalanceStop::None);
            const Currency ends = running.rows.RowCount > 0 ? running.rows.RowBalance.back() : Currency();
            EXPECT_EQ(ends, OwnNet(book, last, [&](Currency f) { return f == folio; }));
        }
    }
}
