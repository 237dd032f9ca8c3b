#include "ledger/TAccountLedger.h"

#include "core/Lookups.h"
#include "ledger/AccountBalances.h"
#include "ledger/ContraNames.h"
#include "ledger/FolioIndex.h"
#include "ledger/JournalDates.h"
#include "ledger/LedgerEntries.h"
#include "ledger/LedgerFolios.h"
#include "platform/StringIds.h"
#include "platform/StringTable.h"

#include <algorithm>
#include <limits>
#include <new>
#include <utility>

namespace {

// Makes room for `more` rows in the four arrays at once, so that appending
// them cannot fail half way (the arrays grow by doubling).
void EnsureRoom(TAccountSide& side, std::size_t more)
{
    const std::size_t wanted = side.Dates.size() + more;
    if (wanted <= side.Dates.capacity() && wanted <= side.Texts.capacity() && wanted <= side.Amounts.capacity() &&
        wanted <= side.Lines.capacity())
        return;
    const std::size_t room = std::max({wanted, side.Dates.capacity() * 2, std::size_t(1024)});
    side.Dates.reserve(room);
    side.Texts.reserve(room);
    side.Amounts.reserve(room);
    side.Lines.reserve(room);
}

void AppendRow(TAccountSide& side, DateValue date, const QString& text, Currency amount, std::int32_t line)
{
    side.Dates.push_back(date);
    side.Texts.push_back(text);
    side.Amounts.push_back(amount);
    side.Lines.push_back(line);
    side.Count = std::int32_t(side.Dates.size());
}

// The rows' account names, found through the folio index.
class ContraNames {
public:
    ContraNames(const Book& book, int places, bool unmasked)
        : m_book(book), m_index(book), m_places(unmasked ? 4 : places)
    {
    }
    // The contra account's name (a sub-account under its control account's
    // name unless unmasked, as the statements roll it up; otherwise under
    // its own), or the statements' caption of a folio outside the chart.
    QString operator()(Currency folio) const
    {
        const int slot = m_places >= 4 ? m_index.accountSlot(folio) : BookingSlot(m_index, folio, SubAccounts::RolledUp);
        return ContraAccountName(m_book, slot, folio);
    }
    const FolioIndex& index() const { return m_index; }

private:
    const Book& m_book;
    FolioIndex m_index;
    int m_places;
};

// The sums a walk keeps in 128 bits: a running total may leave the
// currency range in journal order while every figure shown fits.
struct WideSums {
    __int128 debit = 0, credit = 0;                 // the side totals, b/f included
    __int128 debitForward = 0, creditForward = 0;   // the brought-forward sums

    static bool fits(__int128 value)
    {
        return value <= std::numeric_limits<std::int64_t>::max() && value >= std::numeric_limits<std::int64_t>::min();
    }
    // Every figure the T shows of these sums: the totals, the b/f amounts
    // and the c/d amount (their difference).
    bool allFit() const
    {
        return fits(debit) && fits(credit) && fits(debitForward) && fits(creditForward) && fits(debit - credit);
    }
};

// The one pass over the journal.
class TAccountWalk {
public:
    TAccountWalk(const Book& book, const TAccountQuery& query, TAccountLedger& ledger)
        : m_book(book), m_query(query), m_ledger(ledger), m_names(book, ledger.places, query.unmasked),
          m_control(ledger.places >= 4 ? -1 : m_names.index().accountSlot(ledger.LedgerAccount))
    {
    }

    // Walks lines 0 .. last; throws when a share leaves the range or memory
    // runs out, leaving the rows of the earlier lines whole.
    void run(const TAccountProgress& progress, std::int32_t last, bool& anyBeforeStart)
    {
        const std::int32_t step = std::max(progress.progressStep, 1);
        for (std::int32_t u = 0; u <= last; ++u) {
            if (progress.step && u % step == 0)
                progress.step();
            const EntryLine& line = m_book.Lines[std::size_t(u)];
            const DateValue day = WholeDay(line.LineDate); // a time of day keeps the line in its day
            if (day < m_ledger.LedgerStartDate)
                anyBeforeStart = true;
            if (m_query.audit && line.isReconciled())
                continue;
            if (line.LineKind != DebitLine && line.LineKind != CreditLine)
                continue;
            if (!RollUpMatches(line.LineFolio, m_ledger.LedgerAccount, m_ledger.places) || !rollsIn(line.LineFolio))
                continue;
            if (day < m_ledger.LedgerStartDate)
                addBroughtForward(line);
            else if (day <= m_ledger.LedgerEndDate)
                addRows(u, line);
            if (m_firstOutside < 0 && !m_sums.allFit())
                m_firstOutside = u;
        }
    }

    const WideSums& sums() const { return m_sums; }
    // The first line after which a sum lay outside the currency range; -1 when none.
    std::int32_t firstOutside() const { return m_firstOutside; }

private:
    bool isDebit(const EntryLine& line) const { return line.LineKind == DebitLine; }

    // Whether a line of the account or of one of its sub-accounts counts in
    // a main account's T: as the statements roll it up, so a sub-account
    // drawn in another section than its control keeps out of it.
    bool rollsIn(Currency folio) const
    {
        return m_control < 0 || folio == m_ledger.LedgerAccount ||
               BookingSlot(m_names.index(), folio, SubAccounts::RolledUp) == m_control;
    }

    void addBroughtForward(const EntryLine& line)
    {
        const __int128 amount = line.LineAmount.raw();
        (isDebit(line) ? m_sums.debit : m_sums.credit) += amount;
        (isDebit(line) ? m_sums.debitForward : m_sums.creditForward) += amount;
    }

    void addRows(std::int32_t u, const EntryLine& line)
    {
        ContraShares(m_book, u, m_shares);
        if (m_shares.empty())
            return;
        TAccountSide& side = isDebit(line) ? m_ledger.Debit : m_ledger.Credit;
        EnsureRoom(side, m_shares.size());
        __int128 added = 0;
        for (const ContraShare& share : m_shares) {
            const QString text = share.line == NoContraLine
                ? BroughtForwardText()
                : m_names(m_book.Lines[std::size_t(share.line)].LineFolio);
            AppendRow(side, line.LineDate, text, share.amount, u);
            added += share.amount.raw();
        }
        (isDebit(line) ? m_sums.debit : m_sums.credit) += added;
    }

    const Book& m_book;
    const TAccountQuery& m_query;
    TAccountLedger& m_ledger;
    ContraNames m_names;
    int m_control; // a main account's first slot; -1 for a sub-account's T
    std::vector<ContraShare> m_shares;
    WideSums m_sums;
    std::int32_t m_firstOutside = -1;
};

void WriteBroughtForward(TAccountSide& side, DateValue start)
{
    side.Dates[0] = start;
    side.Texts[0] = side.BroughtForward.isZero() ? ZeroBroughtForwardText() : BroughtForwardText();
    side.Amounts[0] = side.BroughtForward;
    side.Lines[0] = 0;
}

// Puts a brought-forward row in front of rows gathered without one.
void InsertBroughtForwardRow(TAccountSide& side)
{
    EnsureRoom(side, 2);
    side.Dates.insert(side.Dates.begin(), 0);
    side.Texts.insert(side.Texts.begin(), QString());
    side.Amounts.insert(side.Amounts.begin(), Currency());
    side.Lines.insert(side.Lines.begin(), 0);
    side.Count = std::int32_t(side.Dates.size());
}

void RemoveBroughtForwardRow(TAccountSide& side)
{
    side.Dates.erase(side.Dates.begin());
    side.Texts.erase(side.Texts.begin());
    side.Amounts.erase(side.Amounts.begin());
    side.Lines.erase(side.Lines.begin());
    side.Count = std::int32_t(side.Dates.size());
}

// The cell after the rows: the c/d row on the side that receives it, an
// empty spare on the other.
void AppendClosingCell(TAccountSide& side, bool carriedDown, Currency amount)
{
    EnsureRoom(side, 1);
    const std::int32_t rows = side.Count;
    AppendRow(side, 0, carriedDown ? CarriedDownText() : QString(), carriedDown ? amount : Currency(), 0);
    side.Count = carriedDown ? rows + 1 : rows;
}

void Balance(TAccountLedger& ledger, bool anyBeforeStart)
{
    try {
        if (anyBeforeStart && !ledger.hasBroughtForward) {
            InsertBroughtForwardRow(ledger.Debit);
            InsertBroughtForwardRow(ledger.Credit);
            ledger.hasBroughtForward = true;
        }
        // Nothing brought forward on either side (the earlier lines are
        // another account's, or reconciled in the reconciliation view): the
        // row would stand empty above the entries, so there is none.
        if (ledger.hasBroughtForward && ledger.Debit.BroughtForward.isZero() && ledger.Credit.BroughtForward.isZero()) {
            RemoveBroughtForwardRow(ledger.Debit);
            RemoveBroughtForwardRow(ledger.Credit);
            ledger.hasBroughtForward = false;
        }
        if (ledger.hasBroughtForward) {
            WriteBroughtForward(ledger.Debit, ledger.LedgerStartDate);
            WriteBroughtForward(ledger.Credit, ledger.LedgerStartDate);
        }
        const Currency debit = ledger.Debit.Total, credit = ledger.Credit.Total;
        if (debit > credit) {
            ledger.carriedDownSide = TAccountSideKind::Credit;
            ledger.carriedDown = debit - credit;
        } else if (credit > debit) {
            ledger.carriedDownSide = TAccountSideKind::Debit;
            ledger.carriedDown = credit - debit;
        }
        AppendClosingCell(ledger.Debit, ledger.carriedDownSide == TAccountSideKind::Debit, ledger.carriedDown);
        AppendClosingCell(ledger.Credit, ledger.carriedDownSide == TAccountSideKind::Credit, ledger.carriedDown);
    } catch (const std::bad_alloc&) {
        ledger.stop = TAccountStop::OutOfMemory;
    }
    ledger.MaxRows = std::max(ledger.Debit.Count, ledger.Credit.Count);
}

} // namespace

Currency TAccountLedger::shownTotal() const
{
    return std::max(Debit.Total, Credit.Total);
}

QString BroughtForwardText()
{
    return LoadResString(StringId::Balance) + QStringLiteral(" b/f");
}

QString CarriedDownText()
{
    return LoadResString(StringId::Balance) + QStringLiteral(" c/d");
}

namespace {

// One walk over lines 0 .. last and the balancing. The side totals are
// written only when every figure they give fits the currency range;
// otherwise `outside` receives the first line after which one did not.
TAccountLedger WalkAndBalance(const Book& book, const TAccountQuery& query, const TAccountProgress& progress,
                              std::int32_t last, std::int32_t& outside)
{
    TAccountLedger ledger;
    ledger.LedgerStartDate = std::min(query.start, query.end);
    ledger.LedgerEndDate = std::max(query.start, query.end);
    ledger.ChosenFolio = ChosenAccountFolio(book, query.folio, query.accountName);
    ledger.places = RollUpPlaces(ledger.ChosenFolio);
    ledger.LedgerAccount = RollUpAccount(ledger.ChosenFolio);

    bool anyBeforeStart = false;
    outside = -1;
    try {
        // The common case, a journal in date order, reserves the brought-
        // forward row at once; any other line dated before the start adds it
        // at the end.
        if (book.LastLine >= 0 && WholeDay(book.Lines[0].LineDate) < ledger.LedgerStartDate) {
            for (TAccountSide* side : {&ledger.Debit, &ledger.Credit}) {
                EnsureRoom(*side, 1);
                AppendRow(*side, 0, QString(), Currency(), 0);
            }
            ledger.hasBroughtForward = true;
        }
        TAccountWalk walk(book, query, ledger);
        try {
            walk.run(progress, last, anyBeforeStart);
        } catch (const CurrencyOverflow&) {
            ledger.stop = TAccountStop::ProcessingError;
        } catch (const std::bad_alloc&) {
            ledger.stop = TAccountStop::OutOfMemory;
        }
        const WideSums& sums = walk.sums();
        if (!sums.allFit()) {
            outside = walk.firstOutside();
            return ledger;
        }
        ledger.Debit.Total = Currency::fromRaw(std::int64_t(sums.debit));
        ledger.Credit.Total = Currency::fromRaw(std::int64_t(sums.credit));
        ledger.Debit.BroughtForward = Currency::fromRaw(std::int64_t(sums.debitForward));
        ledger.Credit.BroughtForward = Currency::fromRaw(std::int64_t(sums.creditForward));
    } catch (const std::bad_alloc&) {
        ledger.stop = TAccountStop::OutOfMemory;
    }
    Balance(ledger, anyBeforeStart);
    return ledger;
}

} // namespace

TAccountLedger BuildTAccount(const Book& book, const TAccountQuery& query, const TAccountProgress& progress)
{
    std::int32_t outside = -1;
    TAccountLedger ledger = WalkAndBalance(book, query, progress, book.LastLine, outside);
    if (outside >= 0) {
        // A figure to show left the range: the ledger stops before the line
        // after which a sum first lay outside it, with what came before.
        ledger = WalkAndBalance(book, query, {}, outside - 1, outside);
        ledger.stop = TAccountStop::ProcessingError;
    }
    return ledger;
}

void VeryQuickSort(std::vector<DateValue>& dates, std::vector<QString>& texts, std::vector<Currency>& amounts,
                   std::vector<std::int32_t>& lines, std::int32_t n)
{
    n = std::clamp<std::int32_t>(n, 0, std::int32_t(std::min({dates.size(), texts.size(), amounts.size(), lines.size()})));
    if (n < 2)
        return;
    std::vector<std::int32_t> order(static_cast<std::size_t>(n));
    for (std::int32_t i = 0; i < n; ++i)
        order[std::size_t(i)] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](std::int32_t a, std::int32_t b) { return dates[std::size_t(a)] < dates[std::size_t(b)]; });
    auto apply = [&](auto& values) {
        std::vector<typename std::decay_t<decltype(values)>::value_type> sorted;
        sorted.reserve(std::size_t(n));
        for (std::int32_t from : order)
            sorted.push_back(std::move(values[std::size_t(from)]));
        std::move(sorted.begin(), sorted.end(), values.begin());
    };
    apply(dates);
    apply(texts);
    apply(amounts);
    apply(lines);
}

void SortTAccountByDate(TAccountLedger& ledger)
{
    for (TAccountSide* side : {&ledger.Debit, &ledger.Credit}) {
        if (side->sortableRows() > 1)
            VeryQuickSort(side->Dates, side->Texts, side->Amounts, side->Lines, side->sortableRows());
    }
}

QString TAccountTotalCaption(const QString& amountText)
{
    return LoadResString(StringId::Total) + QString(10, QLatin1Char(' ')) + amountText;
}

QString BroughtDownCaption(const QString& amountText)
{
    return LoadResString(StringId::Balance) + QStringLiteral(" b/d ") + QString(10, QLatin1Char(' ')) + amountText;
}
