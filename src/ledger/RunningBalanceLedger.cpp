/*
 * Turns one account's journal lines into rows that each carry the balance after them.
 * BuildRunningBalance resets the ledger it is given, settles the dates and the folio, sums the
 * lines before the start into an opening row and then has MainPass walk the journal, adding a row
 * per contra share. The opening row must be in place first, because MainPass takes its starting
 * balance from the last row. LedgerRows::append keeps the parallel arrays at equal length. An
 * overflow or lack of memory ends the build with a stop reason, and rows already appended stay.
 */
#include "ledger/RunningBalanceLedger.h"

#include "core/Lookups.h"
#include "ledger/CheckedCurrency.h"
#include "ledger/JournalDates.h"
#include "ledger/LedgerEntries.h"
#include "ledger/LedgerFolios.h"

#include <algorithm>
#include <new>

void LedgerRows::reserve(std::size_t rows)
{
    // The first and last arrays reserved here are the two that append tests, so growth that ran
    // out of memory in between is tried again on the next append.
    RowLine.reserve(rows);
    RowDate.reserve(rows);
    RowId.reserve(rows);
    RowContraFolio.reserve(rows);
    RowDebit.reserve(rows);
    RowCredit.reserve(rows);
    RowBalance.reserve(rows);
}

void LedgerRows::clear()
{
    RowLine.clear();
    RowDate.clear();
    RowId.clear();
    RowContraFolio.clear();
    RowDebit.clear();
    RowCredit.clear();
    RowBalance.clear();
    RowCount = 0;
}

void LedgerRows::append(std::int32_t line, DateValue date, const EntryNumber& id, Currency contra, Currency debit,
                        Currency credit, Currency balance)
{
    // Room first, so that running out of memory never leaves the arrays of unequal length.
    if (RowLine.size() == RowLine.capacity() || RowBalance.size() == RowBalance.capacity())
        reserve(std::max<std::size_t>(1024, RowLine.size() * 2));
    RowLine.push_back(line);
    RowDate.push_back(date);
    RowId.push_back(id);
    RowContraFolio.push_back(contra);
    RowDebit.push_back(debit);
    RowCredit.push_back(credit);
    RowBalance.push_back(balance);
    RowCount = std::int32_t(RowLine.size());
}

namespace {

// The folio must match exactly, so lines of sub-accounts do not count towards their main account.
bool IsOwnLine(const EntryLine& line, Currency account)
{
    return (line.LineKind == DebitLine || line.LineKind == CreditLine) && line.LineFolio == account;
}

// The balance brought forward, and whether any line lies before the start.
// The sum runs in 128 bits: only the balance shown must fit the range.
Currency BroughtForward(const Book& book, Currency account, DateValue start, bool& anyBefore)
{
    __int128 balance = 0;
    for (std::int32_t i = 0; i <= book.LastLine; ++i) {
        const EntryLine& line = book.Lines[std::size_t(i)];
        if (WholeDay(line.LineDate) >= start) // a time of day keeps the line in its day
            continue;
        // Set by a line of any account or kind, so the opening row can appear with a balance of
        // zero.
        anyBefore = true;
        // A name not in the chart gives folio 0, which must not pick up lines booked on folio 0.
        if (account.raw() > 0 && IsOwnLine(line, account))
            balance += line.LineKind == DebitLine ? __int128(line.LineAmount.raw()) : -__int128(line.LineAmount.raw());
    }
    return CheckedCurrency(balance);
}

// Used by both the count and the main pass, so the room reserved follows the same filter as the
// rows; both end dates are included.
bool Wanted(const EntryLine& line, const RunningBalanceQuery& query, const RunningBalanceLedger& ledger)
{
    const DateValue day = WholeDay(line.LineDate);
    return ledger.LedgerAccount.raw() > 0 && IsOwnLine(line, ledger.LedgerAccount) &&
        !(query.audit && line.isReconciled()) && day >= ledger.LedgerStartDate && day <= ledger.LedgerEndDate;
}

// The rows to expect: most lines give one row, so the arrays grow once.
std::size_t OwnLinesInRange(const Book& book, const RunningBalanceQuery& query, const RunningBalanceLedger& ledger)
{
    std::size_t count = 0;
    for (std::int32_t i = 0; i <= book.LastLine; ++i)
        count += Wanted(book.Lines[std::size_t(i)], query, ledger) ? 1 : 0;
    return count;
}

void MainPass(const Book& book, const RunningBalanceQuery& query, const TAccountProgress& progress,
              RunningBalanceLedger& ledger)
{
    LedgerRows& rows = ledger.rows;
    // At least 1, since the remainder taken below would otherwise divide by zero.
    const std::int32_t step = std::max(progress.progressStep, 1);
    Currency balance = rows.RowCount > 0 ? rows.RowBalance.back() : Currency();
    rows.reserve(std::size_t(rows.RowCount) + OwnLinesInRange(book, query, ledger));
    std::vector<ContraShare> shares;
    for (std::int32_t i = 0; i <= book.LastLine; ++i) {
        const EntryLine& line = book.Lines[std::size_t(i)];
        if (Wanted(line, query, ledger)) {
            ContraShares(book, i, shares);
            if (!shares.empty()) {
                const EntryNumber& id = book.LineId[std::size_t(i)];
                const bool debit = line.LineKind == DebitLine;
                for (const ContraShare& share : shares) {
                    // From 100, a debit line split into 30 and 20 gives rows with balances 130 and
                    // 150; a credit share of 40 then brings it to 110.
                    balance = debit ? balance + share.amount : balance - share.amount;
                    rows.append(i, line.LineDate, id, ContraFolio(book, share),
                                debit ? share.amount : Currency(), debit ? Currency() : share.amount, balance);
                }
            }
        }
        // Counted over journal lines, wanted or not, so progress is reported through stretches
        // that give no rows too.
        if (progress.step && i % step == 0)
            progress.step();
    }
}

} // namespace

RunningBalanceLedger BuildRunningBalance(const Book& book, const RunningBalanceQuery& query,
                                         const TAccountProgress& progress)
{
    RunningBalanceLedger ledger;
    BuildRunningBalance(book, query, ledger, progress);
    return ledger;
}

void BuildRunningBalance(const Book& book, const RunningBalanceQuery& query, RunningBalanceLedger& ledger,
                         const TAccountProgress& progress)
{
    ledger.rows.clear();
    ledger.hasBroughtForward = false;
    ledger.stop = RunningBalanceStop::None;
    ledger.LedgerStartDate = std::min(query.start, query.end);
    ledger.LedgerEndDate = std::max(query.start, query.end);
    ledger.LedgerAccount = ChosenAccountFolio(book, query.folio, query.accountName);
    try {
        bool anyBefore = false;
        const Currency broughtForward = BroughtForward(book, ledger.LedgerAccount, ledger.LedgerStartDate, anyBefore);
        if (anyBefore) {
            ledger.rows.append(0, ledger.LedgerStartDate, EntryNumber(), Currency::fromInt(1), Currency(), Currency(),
                               broughtForward);
            ledger.hasBroughtForward = true;
        }
        MainPass(book, query, progress, ledger);
    } catch (const CurrencyOverflow&) {
        ledger.stop = RunningBalanceStop::ProcessingError;
    } catch (const std::bad_alloc&) {
        ledger.stop = RunningBalanceStop::OutOfMemory;
    }
}

void ReverseLedgerRows(LedgerRows& rows)
{
    // The count is held to the array length so that the iterators below stay inside the arrays.
    const auto n = std::ptrdiff_t(std::clamp<std::int32_t>(rows.RowCount, 0, std::int32_t(rows.RowLine.size())));
    auto flip = [n](auto& values) { std::reverse(values.begin(), values.begin() + n); };
    flip(rows.RowLine);
    flip(rows.RowDate);
    flip(rows.RowId);
    flip(rows.RowContraFolio);
    flip(rows.RowDebit);
    flip(rows.RowCredit);
    flip(rows.RowBalance);
}

std::int32_t BuildScrollMax(std::int32_t rowCount)
{
    // 13 rows still give 0, 14 give 1 and 20 give 7.
    return rowCount > 12 ? rowCount - 13 : 0;
}
