#include "ledger/AccountBalances.h"

#include "core/Book.h"
#include "ledger/WalkShares.h"

#include <algorithm>
#include <array>
#include <map>

namespace {

// The whole part of a folio, floored toward minus infinity (-110.1 -> -111);
// false when that floor is below the range of Currency.
bool wholePart(std::int64_t raw, std::int64_t& whole)
{
    std::int64_t q = raw / Currency::Scale;
    if (raw % Currency::Scale < 0)
        --q;
    return !__builtin_mul_overflow(q, Currency::Scale, &whole);
}

struct DateRange {
    bool hasFrom = false, hasTo = false;
    DateValue from = 0, to = 0;

    // A line is taken by its whole day (WholeDay), whatever time of day its date holds.
    bool containsDay(DateValue day) const { return (!hasFrom || day >= from) && (!hasTo || day <= to); }
};

// The lowest and highest whole day of the lines walked, folded in line
// order as JournalDates folds them: of equal days (0 and -0) the first met stays.
struct DayFold {
    bool any = false;
    JournalDateRange range;

    void add(DateValue day)
    {
        if (!any) {
            range = {day, day};
            any = true;
            return;
        }
        range.lowest = std::min(range.lowest, day);
        range.highest = std::max(range.highest, day);
    }
    // The fold of lines that come after this one's.
    void add(const DayFold& later)
    {
        if (!later.any)
            return;
        if (!any) {
            *this = later;
            return;
        }
        range.lowest = std::min(range.lowest, later.range.lowest);
        range.highest = std::max(range.highest, later.range.highest);
    }
};

using SideSums = std::array<__int128, 2>; // debit, credit
// The sums of the lines booked to no slot, by their own folio.
using UnknownSums = std::map<std::int64_t, SideSums>;

// The slot of a sub-account's line rolled up, given its control account's
// slot (-1 when the chart has none): the control account's, unless the
// sub-account is drawn in another section of the statements (a sub-folio
// outside the chart stands in the Other section) or has no control
// account, when it keeps its own slot (or none).
int RolledUpSlot(const FolioIndex& index, int control, Currency folio)
{
    const int own = index.firstSlot(folio);
    if (control < 0 || index.section(own) != index.section(control))
        return own;
    return control;
}

// Lines are booked in batches of three short passes, so that the look-ups
// of a batch, and then its additions, overlap in memory instead of waiting
// one by one: with a large chart the index and the sums are far from the cache.
constexpr std::size_t BatchLines = 256;

struct Batch {
    std::array<std::int64_t, BatchLines> folio; // the line's own folio
    std::array<std::int64_t, BatchLines> key;
    std::array<std::int64_t, BatchLines> amount;
    std::array<std::int32_t, BatchLines> slot;
    // The line's kind less 1: 0 debit, 1 credit. Kept in 32 bits: GCC 12.2 at
    // -O2 drops the additions of this loop when the sides are kept in bytes.
    std::array<std::int32_t, BatchLines> side;
};

// Books lines [first, last) into sums; with `withDates`, folds every line's
// day into `days` as well.
template <SubAccounts mode, bool withDates>
void bookLines(const EntryLine* first, const EntryLine* last, const DateRange& range, const FolioIndex& index,
               SideSums* sums, UnknownSums& unknown, DayFold& days)
{
    Batch batch;
    while (first != last) {
        const EntryLine* const end = first + std::min<std::ptrdiff_t>(last - first, BatchLines);
        std::size_t count = 0;
        for (; first != end; ++first) {
            const DateValue day = WholeDay(first->LineDate);
            if constexpr (withDates)
                days.add(day);
            const unsigned side = unsigned(first->LineKind) - DebitLine;
            if (side > 1 || !range.containsDay(day))
                continue;
            const std::int64_t folio = first->LineFolio.raw();
            std::int64_t key = folio;
            if constexpr (mode == SubAccounts::RolledUp) {
                if (!wholePart(folio, key))
                    key = folio;
            }
            index.prefetch(Currency::fromRaw(key));
            batch.folio[count] = folio;
            batch.key[count] = key;
            batch.amount[count] = first->LineAmount.raw();
            batch.side[count] = std::int32_t(side);
            ++count;
        }
        for (std::size_t i = 0; i < count; ++i) {
            int slot = index.firstSlot(Currency::fromRaw(batch.key[i]));
            if (mode == SubAccounts::RolledUp && batch.key[i] != batch.folio[i])
                slot = RolledUpSlot(index, slot, Currency::fromRaw(batch.folio[i]));
            batch.slot[i] = slot;
            if (slot >= 0)
                __builtin_prefetch(&sums[slot]);
        }
        for (std::size_t i = 0; i < count; ++i) {
            if (batch.slot[i] >= 0)
                sums[batch.slot[i]][batch.side[i]] += batch.amount[i];
            else
                unknown[batch.folio[i]][std::size_t(batch.side[i])] += batch.amount[i];
        }
    }
}

// The sums of one share of the walk.
struct Share {
    std::vector<SideSums> sums;
    UnknownSums unknown;
    DayFold days;
};

} // namespace

int BookingSlot(const FolioIndex& index, Currency folio, SubAccounts subAccounts)
{
    if (subAccounts == SubAccounts::Separate)
        return index.firstSlot(folio);
    std::int64_t whole = 0;
    if (!wholePart(folio.raw(), whole) || whole == folio.raw())
        return index.firstSlot(folio);
    return RolledUpSlot(index, index.firstSlot(Currency::fromRaw(whole)), folio);
}

int AccountBalanceTable::bookingSlot(Currency folio) const
{
    return BookingSlot(index, folio, subAccounts);
}

AccountTotals AccountBalanceTable::atFolio(Currency folio) const
{
    const int slot = bookingSlot(folio);
    return slot >= 0 ? perSlot[std::size_t(slot)] : AccountTotals{};
}

AccountBalanceTable AccountBalances(const Book& book, const BalanceQuery& query, const BalanceProgress& progress)
{
    AccountBalanceTable table{FolioIndex(book), {}, {}, query.subAccounts, std::nullopt};
    const std::size_t slotTotal = std::size_t(table.index.slotCount());
    std::vector<SideSums> sums(slotTotal, SideSums{});
    UnknownSums unknown;

    DateRange range;
    range.hasFrom = query.from.has_value();
    range.hasTo = query.to.has_value();
    range.from = query.from.value_or(0);
    range.to = query.to.value_or(0);

    const std::int32_t total = std::clamp<std::int32_t>(book.LastLine + 1, 0, std::int32_t(book.Lines.size()));
    const EntryLine* lines = book.Lines.data();
    const auto walk = [&](std::int32_t from, std::int32_t to, SideSums* into, UnknownSums& unknownInto,
                          DayFold& days) {
        const EntryLine* const first = lines + from;
        const EntryLine* const last = lines + to;
        const bool rolledUp = query.subAccounts == SubAccounts::RolledUp;
        if (rolledUp && query.journalDates)
            bookLines<SubAccounts::RolledUp, true>(first, last, range, table.index, into, unknownInto, days);
        else if (rolledUp)
            bookLines<SubAccounts::RolledUp, false>(first, last, range, table.index, into, unknownInto, days);
        else if (query.journalDates)
            bookLines<SubAccounts::Separate, true>(first, last, range, table.index, into, unknownInto, days);
        else
            bookLines<SubAccounts::Separate, false>(first, last, range, table.index, into, unknownInto, days);
    };
    DayFold days;

    // Shares 1 .. on threads of their own, each into sums of its own (sums
    // of whole numbers, so the order they are added in changes nothing);
    // share 0 here, with the progress reports at the whole walk's steps
    // (step, 2 step, .. up to the line count), paced by share 0's progress.
    const int shareCount = WalkShareCount(total);
    std::vector<Share> shares(std::size_t(shareCount - 1));
    const auto walkShare = [&](int k) {
        Share& share = shares[std::size_t(k - 1)];
        // Made on the share's own thread, whose time its first touch takes.
        share.sums.assign(slotTotal, SideSums{});
        walk(WalkShareStart(total, shareCount, k), WalkShareStart(total, shareCount, k + 1), share.sums.data(),
             share.unknown, share.days);
    };
    const bool reports = progress.step > 0 && bool(progress.report);
    std::int64_t nextReport = progress.step;
    const auto reportUpTo = [&](std::int64_t walked) {
        for (; reports && nextReport <= walked; nextReport += progress.step)
            progress.report(std::int32_t(nextReport), total);
    };
    RunWalkShares(shareCount, walkShare, [&] {
        const std::int32_t own = WalkShareStart(total, shareCount, 1);
        const std::int32_t chunk =
            reports ? std::max<std::int32_t>(1, std::int32_t(std::int64_t(progress.step) * own / std::max(total, 1)))
                    : std::max(own, 1);
        for (std::int32_t walked = 0; walked < own;) {
            const std::int32_t end = walked + std::min(chunk, own - walked);
            walk(walked, end, sums.data(), unknown, days);
            walked = end;
            reportUpTo(std::int64_t(walked) * total / own);
        }
    });
    for (Share& share : shares) {
        for (std::size_t slot = 0; slot < slotTotal; ++slot) {
            sums[slot][0] += share.sums[slot][0];
            sums[slot][1] += share.sums[slot][1];
        }
        for (const auto& [folio, side] : share.unknown) {
            SideSums& into = unknown[folio];
            into[0] += side[0];
            into[1] += side[1];
        }
        days.add(share.days); // the shares in their order
    }
    reportUpTo(total);

    table.perSlot.reserve(sums.size());
    for (const SideSums& slot : sums)
        table.perSlot.push_back(AccountTotals{slot[0], slot[1]});
    for (const auto& [folio, side] : unknown)
        table.unknown.push_back({Currency::fromRaw(folio), AccountTotals{side[0], side[1]}});
    if (query.journalDates && days.any)
        table.journalDates = days.range;
    return table;
}
