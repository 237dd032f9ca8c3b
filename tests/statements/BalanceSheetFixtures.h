/*
 * Turns short lists of names and amounts into a filled balance-sheet result without running the
 * ledger computation. MakeSheet fills the five sections first, because the totals after them are
 * sums and differences of the section totals. Nothing checks that the sheet balances, so a caller
 * who needs net assets to equal the equity balance must choose figures that do.
 */
#pragma once
// Small balance sheets for the drawing and document tests: sections given
// as (name, amount) pairs, the totals of both layouts worked out as the
// computation does.

#include "ledger/BalanceSheet.h"
#include "support/JournalBuilder.h"

#include <initializer_list>
#include <utility>

using SheetItems = std::initializer_list<std::pair<const char*, double>>;

// The lists do not own their items, and a copy shares the same array, so figures belong in the
// call to MakeSheet and not in storage kept past it.
struct SheetFigures {
    SheetItems ca, cl, nca, ncl, eq;
    double profit = 0;
};

inline BalanceSheetResult MakeSheet(const SheetFigures& figures, DateValue asAt = Jan(31))
{
    BalanceSheetResult s;
    s.AsAtDate = asAt;
    const auto fill = [](std::vector<SectionItem>& items, SheetItems given, Currency& total, std::int32_t& count) {
        for (const auto& [name, amount] : given) {
            items.push_back({QString::fromUtf8(name), Currency::fromDouble(amount), {}});
            total += Currency::fromDouble(amount);
        }
        count = std::int32_t(items.size());
    };
    fill(s.CurrentAssetItems, figures.ca, s.CurrentAssetTotal, s.CurrentAssetCount);
    fill(s.CurrentLiabilityItems, figures.cl, s.CurrentLiabilityTotal, s.CurrentLiabilityCount);
    fill(s.NonCurrentAssetItems, figures.nca, s.NonCurrentAssetTotal, s.NonCurrentAssetCount);
    fill(s.NonCurrentLiabilityItems, figures.ncl, s.NonCurrentLiabilityTotal, s.NonCurrentLiabilityCount);
    fill(s.EquityItems, figures.eq, s.EquityTotal, s.EquityCount);
    s.PeriodProfit = Currency::fromDouble(figures.profit);
    s.TotalAssets = s.CurrentAssetTotal + s.NonCurrentAssetTotal;
    s.TotalLiabilities = s.CurrentLiabilityTotal + s.NonCurrentLiabilityTotal;
    s.NetAssets = s.TotalAssets - s.TotalLiabilities;
    s.WorkingCapital = s.CurrentAssetTotal - s.CurrentLiabilityTotal;
    s.NonCurrentNet = s.NonCurrentAssetTotal - s.NonCurrentLiabilityTotal;
    // Current assets of 1,500 with equity of 1,000 and a profit of 500 give 1,500 here and 1,500
    // as net assets.
    s.EquityBalance = s.EquityTotal + s.PeriodProfit;
    return s;
}
