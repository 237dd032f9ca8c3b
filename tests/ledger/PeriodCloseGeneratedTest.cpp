// Period close over generated books: Balance Brought Forward keeps every
// account's balance and the balance sheet as they were; Carried Over
// closes the income accounts into the capital accounts, keeps every other
// balance, and leaves a balance sheet whose sections and equity (the
// profit now inside it) equal the old ones. Folio 1 keeps its balance less
// whatever the journal's own imbalance was.

#include "support/JournalBuilder.h"

#include "ledger/BalanceSheet.h"
#include "ledger/PeriodClose.h"
#include "ledger/TrialBalance.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

namespace {

const DateValue ClosedOn = Day(2029, 1, 1); // brought forward's "today"
const DateValue AfterAll = Day(2030, 1, 1); // as at: every line counts

struct ClosingBook {
    Book book;
    __int128 imbalance = 0; // debits minus credits of the journal, ten-thousandths
    QString story;          // what the generator chose, for a failure message
};

// A chart of folio 1, one to three capital accounts and a dozen accounts of
// every other type, some with sub-accounts; an opening entry that credits
// each capital account (one of them now and then overdrawn by a debit),
// then compound entries over two periods with amounts to the cent, the
// latest dates not always last; one book in five has an entry whose sides
// differ.
ClosingBook Generate(unsigned seed)
{
    std::mt19937 random(seed);
    auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    // An amount to the cent, in cents, and the same as a line's amount.
    auto cents = [&](int most) { return pick(1, most * 100); };
    auto money = [](int cents) { return cents / 100.0; };

    BookBuilder chart;
    chart.account(1, "Balance b/f", AccountType::Other);
    std::vector<double> capitals;
    std::vector<double> others;
    const int capitalCount = pick(1, 3);
    for (int c = 0; c < capitalCount; ++c) {
        capitals.push_back(300 + 10 * c);
        chart.account(capitals.back(), QStringLiteral("Capital %1").arg(c), AccountType::CapitalEquity);
    }
    const AccountType types[] = {AccountType::CurrentAsset,       AccountType::CurrentLiability,
                                 AccountType::NonCurrentAsset,    AccountType::NonCurrentLiability,
                                 AccountType::CostOfGoodsSold,    AccountType::Revenue,
                                 AccountType::Expense,            AccountType::Other};
    for (int a = 0; a < 12; ++a) {
        const double folio = 400 + 10 * a;
        const AccountType type = types[std::size_t(pick(0, 7))];
        chart.account(folio, QStringLiteral("Account %1").arg(folio), type);
        others.push_back(folio);
        for (int s = 1, subs = pick(0, 2); s <= subs; ++s) {
            chart.sub(s, QStringLiteral("Sub %1.%2").arg(folio).arg(s));
            others.push_back(folio + s / 10.0);
        }
    }

    ClosingBook generated;
    const auto entry = [&](const QString& number, DateValue date, std::vector<LineShape> lines) {
        for (const LineShape& line : lines)
            generated.imbalance += (line.kind == DebitLine ? 1 : -1) *
                                   __int128(Currency::fromDouble(line.amount).raw());
        chart.entry(number, date, lines);
    };

    std::vector<LineShape> opening;
    int paidIn = 0;
    for (double capital : capitals) {
        const int amount = cents(5000) + 100000;
        opening.push_back(Cr(capital, money(amount)));
        paidIn += amount;
    }
    opening.insert(opening.begin(), Dr(others.front(), money(paidIn)));
    entry(QStringLiteral("1"), Day(2026, 1, 2), opening);
    if (capitalCount > 1 && pick(0, 2) == 0) {
        const double drawn = money(cents(1000) + 600000); // more than the partner paid in
        entry(QStringLiteral("D"), Day(2026, 1, 3), {Dr(capitals.back(), drawn), Cr(others.front(), drawn)});
    }

    const int entries = pick(5, 40);
    const bool unbalanced = pick(0, 4) == 0;
    const int crooked = pick(2, entries + 1);
    for (int e = 2; e <= entries + 1; ++e) {
        const DateValue date = Day(pick(2026, 2027), pick(1, 12), pick(1, 28));
        std::vector<LineShape> lines;
        int total = 0;
        for (int d = 0, debits = pick(1, 3); d < debits; ++d) {
            const int amount = cents(500);
            lines.push_back(Dr(others[std::size_t(pick(0, int(others.size()) - 1))], money(amount)));
            total += amount;
        }
        const int credits = pick(1, 2);
        int left = total;
        for (int c = 0; c < credits; ++c) {
            const int amount = c + 1 < credits ? left / 2 : left;
            lines.push_back(Cr(others[std::size_t(pick(0, int(others.size()) - 1))], money(amount)));
            left -= amount;
        }
        if (unbalanced && e == crooked)
            lines.back().amount = money(std::max(0, int(std::lround(lines.back().amount * 100)) - cents(50)));
        entry(QString::number(e), date, lines);
    }
    generated.book = chart.build();
    generated.story = QStringLiteral("seed %1: %2 capital accounts, %3 entries%4")
                          .arg(seed)
                          .arg(capitalCount)
                          .arg(entries)
                          .arg(unbalanced ? QStringLiteral(", one unbalanced") : QString());
    return generated;
}

// Each folio's balance as at AfterAll, every sub-account on its own row.
std::map<std::int64_t, std::int64_t> Balances(const Book& book)
{
    TrialBalanceQuery query;
    query.asAt = AfterAll;
    query.showSubAccounts = true;
    const TrialBalance trial = ComputeTrialBalance(book, query);
    std::map<std::int64_t, std::int64_t> balances;
    for (std::int32_t i = 0; i < trial.ListedCount; ++i)
        balances[trial.ListedFolio[std::size_t(i)].raw()] = trial.ListedBalance[std::size_t(i)].raw();
    return balances;
}

std::int64_t BalanceOf(const std::map<std::int64_t, std::int64_t>& balances, double folio)
{
    const auto found = balances.find(Currency::fromDouble(folio).raw());
    return found == balances.end() ? 0 : found->second;
}

BalanceSheetResult Sheet(const Book& book)
{
    BalanceSheetInput input;
    input.AsAtDate = AfterAll;
    input.SubAccounts = true;
    return ComputeBalanceSheet(book, input);
}

Book WithJournal(Book book, NewJournal journal)
{
    book.Lines = std::move(journal.Lines);
    book.LineId = std::move(journal.LineId);
    book.LastLine = std::int32_t(book.Lines.size()) - 1;
    return book;
}

bool IsIncome(std::uint8_t type)
{
    return type == std::uint8_t(AccountType::CostOfGoodsSold) || type == std::uint8_t(AccountType::Revenue) ||
           type == std::uint8_t(AccountType::Expense);
}

TEST(PeriodCloseOverGeneratedBooks, KeepsTheTrialBalanceAndTheBalanceSheet)
{
    for (unsigned seed = 1; seed <= 300; ++seed) {
        const ClosingBook generated = Generate(seed);
        const Book& old = generated.book;
        SCOPED_TRACE(generated.story.toStdString());
        const auto oldBalances = Balances(old);
        const BalanceSheetResult oldSheet = Sheet(old);
        const std::int64_t folioOne = BalanceOf(oldBalances, 1) - std::int64_t(generated.imbalance);

        // Brought forward: every balance as it was, folio 1 less the imbalance.
        const PeriodCloseResult brought = BringBalancesForward(old, ClosedOn);
        ASSERT_FALSE(brought.refused());
        ASSERT_TRUE(brought.journal.has_value());
        const Book forward = WithJournal(old, *brought.journal);
        auto expected = oldBalances;
        expected[Currency::fromDouble(1).raw()] = folioOne;
        auto newBalances = Balances(forward);
        std::erase_if(expected, [](const auto& row) { return row.second == 0; });
        std::erase_if(newBalances, [](const auto& row) { return row.second == 0; });
        EXPECT_EQ(newBalances, expected) << "brought forward";

        // Carried over: the income accounts closed, the net shared out
        // exactly among the capital accounts, every other balance kept.
        const PeriodCloseResult carried = CarryAccountsOver(old);
        ASSERT_FALSE(carried.refused()) << PeriodCloseRefusalMessage(carried).toStdString();
        ASSERT_TRUE(carried.journal.has_value());
        const Book over = WithJournal(old, *carried.journal);
        const auto closedBalances = Balances(over);
        std::int64_t net = 0;
        std::int64_t capitalBefore = 0, capitalAfter = 0;
        for (int slot = 0; slot <= old.AccountTop; ++slot) {
            const Currency folio = old.AccFolio[std::size_t(slot)];
            if (folio.isZero())
                continue;
            const std::uint8_t type = old.AccType[std::size_t(slot)];
            const std::int64_t before = BalanceOf(oldBalances, folio.toDouble());
            const std::int64_t after = BalanceOf(closedBalances, folio.toDouble());
            if (IsIncome(type)) {
                net -= before;
                EXPECT_EQ(after, 0) << "income account " << folio.toDouble() << " not closed";
            } else if (type == std::uint8_t(AccountType::CapitalEquity)) {
                capitalBefore += before;
                capitalAfter += after;
            } else if (folio != Currency::fromDouble(1)) {
                EXPECT_EQ(after, before) << "account " << folio.toDouble();
            }
        }
        EXPECT_EQ(carried.netDistributed.raw(), net);
        EXPECT_EQ(capitalAfter, capitalBefore - net) << "the shares add up to the net";
        EXPECT_EQ(BalanceOf(closedBalances, 1), folioOne) << "folio 1 keeps nothing of the net";

        // The balance sheets agree where the journal balanced (an imbalance
        // lies on folio 1, which the sheet does not list).
        if (generated.imbalance != 0)
            continue;
        for (const BalanceSheetResult& sheet : {Sheet(forward), Sheet(over)}) {
            EXPECT_EQ(sheet.CurrentAssetTotal, oldSheet.CurrentAssetTotal);
            EXPECT_EQ(sheet.CurrentLiabilityTotal, oldSheet.CurrentLiabilityTotal);
            EXPECT_EQ(sheet.NonCurrentAssetTotal, oldSheet.NonCurrentAssetTotal);
            EXPECT_EQ(sheet.NonCurrentLiabilityTotal, oldSheet.NonCurrentLiabilityTotal);
            EXPECT_EQ(sheet.NetAssets, oldSheet.NetAssets);
            EXPECT_EQ(sheet.EquityBalance, oldSheet.EquityBalance) << "equity and profit";
        }
        EXPECT_EQ(Sheet(over).PeriodProfit, Currency()) << "the profit went into the capital accounts";
    }
}

} // namespace
