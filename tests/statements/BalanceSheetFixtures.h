#pragma once
// Small balance sheets for the drawing and document tests: sections given
// as (name, amount) pairs, the totals of both layouts worked out as the
// computation does.

#include "ledger/BalanceSheet.h"
#include "support/JournalBuilder.h"

#include <initializer_list>
#include <utility>

using SheetItems = std::initializer_list<std::pair<const char*, double>>;

struct SheetSpec {
    SheetItems ca, cl, nca, ncl, eq;
    double profit = 0;
};

inline BalanceSheetResult MakeSheet(const SheetSpec& spec, DateValue asAt = Jan(31))
{
    BalanceSheetResult s;
    s.AsAtDate = asAt;
    const auto fill = [](std::vector<SectionItem>& items, SheetItems given, Currency& total, std::int32_t& count) {
        for (const auto& [name, amount] : given) {
            items.push_back({QString::fromUtf8(name), Currency::fromDouble(amount)});
            total += Currency::fromDouble(amount);
        }
        count = std::int32_t(items.size());
    };
    fill(s.CurrentAssetItems, spec.ca, s.CurrentAssetTotal, s.CurrentAssetCount);
    fill(s.CurrentLiabilityItems, spec.cl, s.CurrentLiabilityTotal, s.CurrentLiabilityCount);
    fill(s.NonCurrentAssetItems, spec.nca, s.NonCurrentAssetTotal, s.NonCurrentAssetCount);
    fill(s.NonCurrentLiabilityItems, spec.ncl, s.NonCurrentLiabilityTotal, s.NonCurrentLiabilityCount);
    fill(s.EquityItems, spec.eq, s.EquityTotal, s.EquityCount);
    s.PeriodProfit = Currency::fromDouble(spec.profit);
    s.TotalAssets = s.CurrentAssetTotal + s.NonCurrentAssetTotal;
    s.TotalLiabilities = s.CurrentLiabilityTotal + s.NonCurrentLiabilityTotal;
    s.NetAssets = s.TotalAssets - s.TotalLiabilities;
    s.WorkingCapital = s.CurrentAssetTotal - s.CurrentLiabilityTotal;
    s.NonCurrentNet = s.NonCurrentAssetTotal - s.NonCurrentLiabilityTotal;
    s.EquityBalance = s.EquityTotal + s.PeriodProfit;
    return s;
}
