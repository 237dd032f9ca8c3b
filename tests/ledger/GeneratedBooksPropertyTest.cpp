// Every statement and ledger over a few hundred generated books with every
// edge a real book meets (tests/support/GeneratedBooks.h), each book once as
// generated and once with every line inside the chart:
// - the trial balance holds every line, the income statement agrees with
//   its income rows and with the balance sheet's profit, the sheet ties;
// - the income statement and the balance sheet give the same section
//   totals, profits, working capital and equity with sub-accounts rolled
//   up or shown (a sub-account drawn in another section than its control
//   account keeps a row of its own);
// - every account's T-account and running balance end where its own lines
//   and the trial balance put it, and its one-account comparative
//   statement ends at its movement;
// - Balance Brought Forward and Carried Over leave a book whose balances and
//   balance sheets, sub-accounts shown and rolled up, equal the old ones
//   (the net shared over the capital accounts in credit alone), or refuse
//   it for the reason it has.

#include "support/GeneratedBooks.h"
#include "support/JournalBuilder.h"

#include "core/Lookups.h"
#include "ledger/BalanceSheet.h"
#include "ledger/ComparativeStatement.h"
#include "ledger/FolioIndex.h"
#include "ledger/IncomeStatement.h"
#include "ledger/JournalDates.h"
#include "ledger/PeriodClose.h"
#include "ledger/StatementSection.h"
#include "ledger/RunningBalanceLedger.h"
#include "ledger/TAccountLedger.h"
#include "ledger/TrialBalance.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>

namespace generated_books_property {

constexpr std::uint32_t Books = 300;
constexpr DateValue Always = std::numeric_limits<DateValue>::lowest();
const DateValue ClosedOn = Day(2029, 1, 1); // brought forward's "today", after every line
const DateValue AfterAll = Day(2030, 1, 1); // as at: every line and every closing line counts

// What the checks of one book add up over all books.
struct Tally {
    int books = 0;
    int unbalanced = 0;
    int statements = 0;
    int ledgers = 0;
    int comparatives = 0;        // one-account comparatives with a row outside the chart or "Balance b/f"
    int profitAcross = 0;        // statements of a book with a sub-account typed across the profit line
    int sectionApart = 0;        // statements of a book with a sub-account in another section on its control's side
    int closed = 0;              // books both period closes accepted
    int refusedOutsideChart = 0; // refused for lines outside the chart, as they must be
    int refusedCapital = 0;      // carried over refused for its capital accounts, as it must be
    int overdrawnClosed = 0;     // closed books with a capital account in debit
    int unbalancedClosed = 0;    // closed books whose journal does not balance
};

std::string Text(__int128 value)
{
    return std::to_string(std::int64_t(value));
}

// The profit that the trial balance's rows give: the credit balances less
// the debit balances of the rows whose account is of an income type.
__int128 ProfitOfRows(const Book& book, const TrialBalance& trial)
{
    const FolioIndex index(book);
    __int128 profit = 0;
    for (std::int32_t i = 0; i < trial.ListedCount; ++i) {
        const int slot = index.firstSlot(trial.ListedFolio[std::size_t(i)]);
        if (slot >= 0 && IsIncomeType(book.AccType[std::size_t(slot)]))
            profit -= trial.ListedBalance[std::size_t(i)].raw();
    }
    return profit;
}

TrialBalance Trial(const Book& book, DateValue asAt, bool subAccounts)
{
    TrialBalanceQuery query;
    query.asAt = asAt;
    query.showSubAccounts = subAccounts;
    return ComputeTrialBalance(book, query);
}

// Each listed folio's balance.
std::map<std::int64_t, std::int64_t> Balances(const Book& book, DateValue asAt, bool subAccounts)
{
    const TrialBalance trial = Trial(book, asAt, subAccounts);
    std::map<std::int64_t, std::int64_t> balances;
    for (std::int32_t i = 0; i < trial.ListedCount; ++i)
        balances[trial.ListedFolio[std::size_t(i)].raw()] = trial.ListedBalance[std::size_t(i)].raw();
    return balances;
}

std::int64_t BalanceOf(const std::map<std::int64_t, std::int64_t>& balances, Currency folio)
{
    const auto found = balances.find(folio.raw());
    return found == balances.end() ? 0 : found->second;
}

// ---- Statements -------------------------------------------------------------

// Whether the chart holds a sub-account whose type is drawn in another
// section than its control account's, across the profit line or not.
bool HasSubAccountInAnotherSection(const Book& book, bool acrossTheProfitLine)
{
    for (int sub = 0; sub <= book.AccountTop; ++sub) {
        const Currency folio = book.AccFolio[std::size_t(sub)];
        if (folio.isZero() || folio.floorToPlaces(0) == folio)
            continue;
        const int control = AccountSlotByFolio(book, folio.floorToPlaces(0));
        if (control < 0)
            continue;
        const StatementSection own = SectionOfType(book.AccType[std::size_t(sub)]);
        const StatementSection its = SectionOfType(book.AccType[std::size_t(control)]);
        if (own != its && (IsIncomeSection(own) != IsIncomeSection(its)) == acrossTheProfitLine)
            return true;
    }
    return false;
}

void CheckStatements(const GeneratedBook& generated, Tally& tally)
{
    const Book& book = generated.book;
    const bool across = HasSubAccountInAnotherSection(book, true);
    const bool apart = HasSubAccountInAnotherSection(book, false);
    const DateValue profitStart = DefaultIncomePeriod(book).PeriodStartDate;
    for (DateValue asAt : generated.daysOfInterest) {
        const __int128 journal = JournalDifference(book, Always, asAt);
        for (bool subAccounts : {false, true}) {
            SCOPED_TRACE(testing::Message() << "statements as at " << asAt
                                            << (subAccounts ? ", sub-accounts shown" : ", rolled up"));
            ++tally.statements;
            const TrialBalance trial = Trial(book, asAt, subAccounts);
            __int128 rows = 0, debit = 0, credit = 0;
            for (std::int32_t i = 0; i < trial.ListedCount; ++i) {
                const std::int64_t balance = trial.ListedBalance[std::size_t(i)].raw();
                rows += balance;
                (balance > 0 ? debit : credit) += balance > 0 ? balance : -balance;
            }
            EXPECT_EQ(trial.ListedBalance[std::size_t(trial.ListedCount)].raw(), debit);
            // The debit total less the credit total is the journal's debits less its credits.
            EXPECT_EQ(Text(debit - credit), Text(journal));
            EXPECT_EQ(Text(rows), Text(journal));
            if (generated.balanced) {
                EXPECT_EQ(Text(debit), Text(credit));
            }

            const IncomeStatementResult income = ComputeIncomeStatement(book, {profitStart, asAt, false, subAccounts});
            EXPECT_EQ(Text(income.NetProfit.raw()), Text(ProfitOfRows(book, trial)));
            // Rolling sub-accounts up moves no figure from one section to another.
            const IncomeStatementResult other = ComputeIncomeStatement(book, {profitStart, asAt, false, !subAccounts});
            EXPECT_EQ(income.NetProfit, other.NetProfit);
            EXPECT_EQ(income.GrossProfit, other.GrossProfit);
            EXPECT_EQ(income.RevenueTotal, other.RevenueTotal);
            EXPECT_EQ(income.CogsTotal, other.CogsTotal);
            EXPECT_EQ(income.ExpenseTotal, other.ExpenseTotal);
            tally.profitAcross += across ? 1 : 0;
            tally.sectionApart += apart ? 1 : 0;

            const BalanceSheetResult sheet = ComputeBalanceSheet(book, {asAt, subAccounts});
            EXPECT_EQ(sheet.PeriodProfit, income.NetProfit);
            // Net assets against equity, profit and the Other section: apart
            // only by the journal's own difference, so equal in a balanced book.
            const __int128 apart = __int128(sheet.NetAssets.raw()) - sheet.EquityBalance.raw() - sheet.OtherTotal.raw();
            EXPECT_EQ(Text(apart), Text(journal));
            if (generated.balanced) {
                EXPECT_EQ(sheet.NetAssets, sheet.EquityBalance + sheet.OtherTotal);
            }
            // Current assets and liabilities are drawn by the sign of each
            // row, so only their difference is one in both views.
            const BalanceSheetResult otherSheet = ComputeBalanceSheet(book, {asAt, !subAccounts});
            EXPECT_EQ(sheet.WorkingCapital, otherSheet.WorkingCapital);
            EXPECT_EQ(sheet.NonCurrentAssetTotal, otherSheet.NonCurrentAssetTotal);
            EXPECT_EQ(sheet.NonCurrentLiabilityTotal, otherSheet.NonCurrentLiabilityTotal);
            EXPECT_EQ(sheet.EquityTotal, otherSheet.EquityTotal);
            EXPECT_EQ(sheet.OtherTotal, otherSheet.OtherTotal);
            EXPECT_EQ(sheet.NetAssets, otherSheet.NetAssets);
        }
    }
}

// ---- Ledgers ----------------------------------------------------------------

// Debits less credits of the lines whose folio `matches`, dated (by their
// whole day) up to `end`.
Currency OwnNet(const Book& book, DateValue end, const std::function<bool(Currency)>& matches)
{
    __int128 net = 0;
    for (std::int32_t i = 0; i <= book.LastLine; ++i) {
        const EntryLine& line = book.Lines[std::size_t(i)];
        if (std::trunc(line.LineDate) > end || !matches(line.LineFolio))
            continue;
        if (line.LineKind == DebitLine)
            net += line.LineAmount.raw();
        else if (line.LineKind == CreditLine)
            net -= line.LineAmount.raw();
    }
    return Currency::fromRaw(std::int64_t(net));
}

// Periods for the ledgers: the journal's whole range, a reversed one ending
// mid-way (a time of day on the middle when the range is odd), a single day,
// and one after every line (brought forward only).
std::vector<std::pair<DateValue, DateValue>> LedgerPeriods(const GeneratedBook& generated)
{
    const std::vector<DateValue>& days = generated.daysOfInterest;
    return {{days[1], days[4]}, {days[4], days[2]}, {days[3], days[3]}, {days[5], days[5]}};
}

// Every account's one-account comparative statement ends, over its
// periods, at the account's movement: every line of the account counts.
void CheckComparatives(const Book& book, Tally& tally)
{
    for (int slot = 0; slot <= book.AccountTop; ++slot) {
        const Currency folio = book.AccFolio[std::size_t(slot)];
        if (folio.isZero() || AccountSlotByFolio(book, folio) != slot)
            continue;
        SCOPED_TRACE(testing::Message() << "comparative of " << folio.toDouble());
        for (PeriodType type : {PeriodType::Monthly, PeriodType::Yearly}) {
            const ComparativeStatement statement = FormCashFlow(book, type, folio);
            const FlowTotals totals = ComparativeTotals(statement);
            const Currency movement = OwnNet(book, std::numeric_limits<DateValue>::max(), [&](Currency f) { return f == folio; });
            const Currency ends = statement.BoundaryCount > 1 ? totals.ending[std::size_t(statement.BoundaryCount - 1)] : Currency();
            EXPECT_EQ(ends, movement) << "the comparative ends at the account's movement";
            const Currency total = statement.BoundaryCount > 0
                                       ? totals.InflowTotals.back() - totals.OutflowTotals.back()
                                       : Currency();
            EXPECT_EQ(total, movement) << "its Total column";
        }
        const ComparativeStatement monthly = FormCashFlow(book, PeriodType::Monthly, folio);
        for (const FlowSection* section : {&monthly.inflows, &monthly.outflows}) {
            for (const QString& name : section->names)
                tally.comparatives += name.startsWith(QStringLiteral("Not in the chart")) ||
                                      name == QStringLiteral("Balance b/f") ? 1 : 0;
        }
    }
}

void CheckLedgers(const GeneratedBook& generated, Tally& tally)
{
    const Book& book = generated.book;
    for (const auto& [start, end] : LedgerPeriods(generated)) {
        const DateValue last = std::max(start, end);
        const auto rolledUp = Balances(book, last, false);
        const auto own = Balances(book, last, true);
        for (int slot = 0; slot <= book.AccountTop; ++slot) {
            const QString& name = book.AccName[std::size_t(slot)];
            if (name.isEmpty())
                continue;
            SCOPED_TRACE(testing::Message() << "ledgers of " << name.toStdString() << " from " << start << " to " << end);
            ++tally.ledgers;
            const Currency folio = FolioByAccountName(book, name);
            const bool main = folio.floorToPlaces(0) == folio;

            const TAccountLedger t = BuildTAccount(book, {name, start, end});
            EXPECT_EQ(t.stop, TAccountStop::None);
            // A main account's T takes in its sub-accounts' lines.
            const Currency tNet = t.Debit.Total - t.Credit.Total;
            const FolioIndex index(book);
            const int control = index.accountSlot(folio);
            const auto inTheT = [&](Currency f) {
                // A main account takes in its sub-accounts as the statements roll them up.
                return main ? f.floorToPlaces(0) == folio &&
                                  BookingSlot(index, f, SubAccounts::RolledUp) == control
                            : f == folio;
            };
            EXPECT_EQ(tNet, OwnNet(book, last, inTheT));
            if (main) {
                EXPECT_EQ(tNet.raw(), BalanceOf(rolledUp, folio)) << "the T-account ends at its rolled-up row";
            } else {
                EXPECT_EQ(tNet.raw(), BalanceOf(own, folio)) << "the T-account ends at its row";
            }
            for (const TAccountSide* side : {&t.Debit, &t.Credit}) {
                const std::int32_t rows = side->Count - (side == &t.Debit ? t.carriedDownSide == TAccountSideKind::Debit
                                                                           : t.carriedDownSide == TAccountSideKind::Credit);
                Currency sum;
                for (std::int32_t r = 0; r < rows; ++r)
                    sum += side->Amounts[std::size_t(r)];
                EXPECT_EQ(sum, side->Total);
            }

            const RunningBalanceLedger running = BuildRunningBalance(book, {name, start, end});
            EXPECT_EQ(running.stop, RunningBalanceStop::None);
            const Currency ends = running.rows.RowCount > 0 ? running.rows.RowBalance.back() : Currency();
            EXPECT_EQ(ends, OwnNet(book, last, [&](Currency f) { return f == folio; }));
            EXPECT_EQ(ends.raw(), BalanceOf(own, folio)) << "the running balance ends at the account's own row";
        }
    }
    CheckComparatives(book, tally);
}

// ---- Period close -----------------------------------------------------------

BalanceSheetResult Sheet(const Book& book, bool subAccounts = true)
{
    BalanceSheetInput input;
    input.AsAtDate = AfterAll;
    input.SubAccounts = subAccounts;
    return ComputeBalanceSheet(book, input);
}

Book WithJournal(Book book, NewJournal journal)
{
    book.Lines = std::move(journal.Lines);
    book.LineId = std::move(journal.LineId);
    book.LastLine = std::int32_t(book.Lines.size()) - 1;
    return book;
}

// The folios with an amount that no chart slot holds (folio 0 included), each
// once, in journal order: what both period closes refuse.
std::vector<Currency> FoliosOutsideTheChart(const Book& book)
{
    std::vector<Currency> outside;
    for (std::int32_t i = 0; i <= book.LastLine; ++i) {
        const EntryLine& line = book.Lines[std::size_t(i)];
        const bool inChart = line.LineFolio.raw() > 0 &&
            std::find(book.AccFolio.begin(), book.AccFolio.end(), line.LineFolio) != book.AccFolio.end();
        if (!inChart && !line.LineAmount.isZero() &&
            std::find(outside.begin(), outside.end(), line.LineFolio) == outside.end())
            outside.push_back(line.LineFolio);
    }
    return outside;
}

void CheckPeriodClose(const GeneratedBook& generated, Tally& tally)
{
    const Book& old = generated.book;
    const PeriodCloseResult brought = BringBalancesForward(old, ClosedOn);
    const PeriodCloseResult carried = CarryAccountsOver(old);

    // Lines outside the chart: both refuse, naming every such folio.
    const std::vector<Currency> outside = FoliosOutsideTheChart(old);
    if (!outside.empty()) {
        ++tally.refusedOutsideChart;
        for (const PeriodCloseResult* refused : {&brought, &carried}) {
            EXPECT_EQ(refused->refusal, PeriodCloseRefusal::UnknownFolios);
            EXPECT_EQ(refused->unknownFolios, outside);
            EXPECT_FALSE(refused->journal.has_value());
        }
        return;
    }

    const auto oldBalances = Balances(old, AfterAll, true);
    const BalanceSheetResult oldSheets[] = {Sheet(old, true), Sheet(old, false)};
    const __int128 imbalance = JournalDifference(old, Always, AfterAll);
    const Currency one = Currency::fromDouble(BroughtForwardFolio);
    const std::int64_t folioOne = BalanceOf(oldBalances, one) - std::int64_t(imbalance);

    // Brought forward: every balance as it was, folio 1 less the imbalance.
    ASSERT_FALSE(brought.refused()) << PeriodCloseRefusalMessage(brought).toStdString();
    // Nothing to carry (every balance 0) leaves no journal.
    const Book forward = WithJournal(old, brought.journal.value_or(NewJournal{}));
    auto expected = oldBalances;
    expected[one.raw()] = folioOne;
    auto newBalances = Balances(forward, AfterAll, true);
    std::erase_if(expected, [](const auto& row) { return row.second == 0; });
    std::erase_if(newBalances, [](const auto& row) { return row.second == 0; });
    EXPECT_EQ(newBalances, expected) << "brought forward";

    // The net and the capital accounts' balances, from the old trial balance.
    std::int64_t net = 0, capitalBefore = 0;
    bool capitalCredit = false, overdrawn = false;
    for (int slot = 0; slot <= old.AccountTop; ++slot) {
        const Currency folio = old.AccFolio[std::size_t(slot)];
        if (folio.isZero())
            continue;
        const std::uint8_t type = old.AccType[std::size_t(slot)];
        const std::int64_t before = BalanceOf(oldBalances, folio);
        if (IsIncomeType(type)) {
            net -= before;
        } else if (type == std::uint8_t(AccountType::CapitalEquity)) {
            capitalBefore += before;
            capitalCredit = capitalCredit || before < 0;
            overdrawn = overdrawn || before > 0;
        }
    }
    // Carried over refuses a net it cannot share: by design, and only then.
    if (!capitalCredit && net != 0) {
        ++tally.refusedCapital;
        EXPECT_EQ(carried.refusal, PeriodCloseRefusal::NoCapitalBalance);
        EXPECT_EQ(carried.netDistributed.raw(), net);
        return;
    }

    // Carried over: the income accounts closed, the net shared out exactly
    // among the capital accounts, every other balance kept.
    ASSERT_FALSE(carried.refused()) << PeriodCloseRefusalMessage(carried).toStdString();
    ++tally.closed;
    tally.overdrawnClosed += overdrawn ? 1 : 0;
    tally.unbalancedClosed += imbalance != 0 ? 1 : 0;
    const Book over = carried.journal ? WithJournal(old, *carried.journal) : old;
    const auto closedBalances = Balances(over, AfterAll, true);
    std::int64_t capitalAfter = 0;
    for (int slot = 0; slot <= old.AccountTop; ++slot) {
        const Currency folio = old.AccFolio[std::size_t(slot)];
        if (folio.isZero())
            continue;
        const std::uint8_t type = old.AccType[std::size_t(slot)];
        const std::int64_t before = BalanceOf(oldBalances, folio);
        const std::int64_t after = BalanceOf(closedBalances, folio);
        if (IsIncomeType(type)) {
            EXPECT_EQ(after, 0) << "income account " << folio.toDouble() << " not closed";
        } else if (type == std::uint8_t(AccountType::CapitalEquity)) {
            capitalAfter += after;
            if (before >= 0) {
                EXPECT_EQ(after, before) << "capital account " << folio.toDouble() << " in debit takes no share";
            } else if (net != 0) {
                // A share in proportion to the credit balance: never of the
                // other sign than the net, never more than all of it.
                const std::int64_t share = before - after;
                EXPECT_TRUE(net > 0 ? share >= 0 && share <= net : share <= 0 && share >= net)
                    << "capital account " << folio.toDouble() << " share " << share << " of " << net;
            }
        } else if (folio != one) {
            EXPECT_EQ(after, before) << "account " << folio.toDouble();
        }
    }
    EXPECT_EQ(carried.netDistributed.raw(), net);
    EXPECT_EQ(capitalAfter, capitalBefore - net) << "the shares add up to the net";
    EXPECT_EQ(BalanceOf(closedBalances, one), folioOne) << "folio 1 keeps nothing of the net";

    // The balance sheets agree where the journal balanced (an imbalance lies
    // on folio 1, which moves with it).
    if (imbalance != 0)
        return;
    for (bool subAccounts : {true, false}) {
        SCOPED_TRACE(subAccounts ? "sub-accounts shown" : "rolled up");
        const BalanceSheetResult& oldSheet = oldSheets[subAccounts ? 0 : 1];
        for (const BalanceSheetResult& sheet : {Sheet(forward, subAccounts), Sheet(over, subAccounts)}) {
            EXPECT_EQ(sheet.CurrentAssetTotal, oldSheet.CurrentAssetTotal);
            EXPECT_EQ(sheet.CurrentLiabilityTotal, oldSheet.CurrentLiabilityTotal);
            EXPECT_EQ(sheet.NonCurrentAssetTotal, oldSheet.NonCurrentAssetTotal);
            EXPECT_EQ(sheet.NonCurrentLiabilityTotal, oldSheet.NonCurrentLiabilityTotal);
            EXPECT_EQ(sheet.NetAssets, oldSheet.NetAssets);
            EXPECT_EQ(sheet.EquityBalance, oldSheet.EquityBalance) << "equity and profit";
            EXPECT_EQ(sheet.OtherTotal, oldSheet.OtherTotal);
            // Row by row: the rolled-up rows of the balance-sheet accounts stay as they were.
            EXPECT_EQ(sheet.CurrentAssetItems, oldSheet.CurrentAssetItems);
            EXPECT_EQ(sheet.CurrentLiabilityItems, oldSheet.CurrentLiabilityItems);
            EXPECT_EQ(sheet.NonCurrentAssetItems, oldSheet.NonCurrentAssetItems);
            EXPECT_EQ(sheet.NonCurrentLiabilityItems, oldSheet.NonCurrentLiabilityItems);
        }
    }
    EXPECT_EQ(Sheet(over).PeriodProfit, Currency()) << "the profit went into the capital accounts";
}

// ---- The table --------------------------------------------------------------

struct Property {
    const char* name;
    void (*check)(const GeneratedBook&, Tally&);
};

const Property Properties[] = {
    {"statements tie", CheckStatements},
    {"ledgers end at the trial balance", CheckLedgers},
    {"period close keeps the balances", CheckPeriodClose},
};

const struct {
    GeneratedFolios folios;
    const char* name;
} Variants[] = {
    {GeneratedFolios::Anywhere, "as generated"},
    {GeneratedFolios::InChartOnly, "every line in the chart"},
};

} // namespace generated_books_property

TEST(GeneratedBooksProperty, EveryStatementLedgerAndPeriodCloseAgrees)
{
    using namespace generated_books_property;
    Tally tally;
    for (std::uint32_t seed = 1; seed <= Books; ++seed) {
        for (const auto& variant : Variants) {
            const GeneratedBook generated = GenerateBook(seed, variant.folios);
            ++tally.books;
            tally.unbalanced += generated.balanced ? 0 : 1;
            for (const Property& property : Properties) {
                SCOPED_TRACE(testing::Message() << "seed " << seed << ", " << variant.name << ": " << property.name);
                property.check(generated, tally);
            }
        }
        if (HasFailure())
            break; // one book's failures are enough to read
    }
    // The generator reaches every kind of book.
    EXPECT_EQ(tally.books, int(Books) * 2);
    EXPECT_GT(tally.unbalanced, 0);
    EXPECT_LT(tally.unbalanced, tally.books);
    EXPECT_EQ(tally.statements, tally.books * 6 * 2);
    EXPECT_GT(tally.ledgers, tally.books * 4);
    EXPECT_GT(tally.closed, int(Books) / 2);
    EXPECT_GT(tally.refusedOutsideChart, int(Books) / 2);
    EXPECT_GT(tally.refusedCapital, 0);
    EXPECT_GT(tally.overdrawnClosed, 0);
    EXPECT_GT(tally.unbalancedClosed, 0);
    EXPECT_GT(tally.comparatives, 0);
    EXPECT_GT(tally.profitAcross, 0);
    EXPECT_GT(tally.sectionApart, 0);
}
