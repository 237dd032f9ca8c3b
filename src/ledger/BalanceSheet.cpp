#include "ledger/BalanceSheet.h"

#include "core/Book.h"
#include "ledger/CheckedCurrency.h"
#include "ledger/IncomeStatement.h"
#include "ledger/JournalDates.h"
#include "ledger/LedgerFolios.h"

#include <algorithm>

namespace {

// The progress steps of a walk over the whole journal, without the walk.
void ReportWholeWalk(const Book& book, const BalanceProgress& progress)
{
    if (progress.step <= 0 || !progress.report)
        return;
    const std::int32_t total = std::clamp<std::int32_t>(book.LastLine + 1, 0, std::int32_t(book.Lines.size()));
    for (std::int64_t walked = progress.step; walked <= total; walked += progress.step)
        progress.report(std::int32_t(walked), total);
}

struct SectionSums {
    __int128 currentAssets = 0, currentLiabilities = 0, nonCurrentAssets = 0, nonCurrentLiabilities = 0, equity = 0,
             other = 0;
};

// The row that a slot or a folio outside the chart lists.
struct ItemSource {
    const QString& name;
    Currency folio;
};

void addItem(std::vector<SectionItem>& section, __int128& total, const ItemSource& name, __int128 amount)
{
    if (amount == 0)
        return;
    section.push_back({name.name, CheckedCurrency(amount), name.folio});
    total += amount;
}

// Puts one listed slot in its section by its type and the sign of its balance.
void classify(BalanceSheetResult& sheet, SectionSums& sums, std::uint8_t type, const ItemSource& name,
              const AccountTotals& totals)
{
    const __int128 debitBalance = totals.debit - totals.credit;
    switch (AccountType(type)) {
    case AccountType::CurrentAsset:
        if (debitBalance > 0)
            addItem(sheet.CurrentAssetItems, sums.currentAssets, name, debitBalance);
        else
            addItem(sheet.CurrentLiabilityItems, sums.currentLiabilities, name, -debitBalance);
        break;
    case AccountType::CurrentLiability:
        if (debitBalance < 0)
            addItem(sheet.CurrentLiabilityItems, sums.currentLiabilities, name, -debitBalance);
        else
            addItem(sheet.CurrentAssetItems, sums.currentAssets, name, debitBalance);
        break;
    case AccountType::NonCurrentAsset:
        addItem(sheet.NonCurrentAssetItems, sums.nonCurrentAssets, name, debitBalance);
        break;
    case AccountType::NonCurrentLiability:
        addItem(sheet.NonCurrentLiabilityItems, sums.nonCurrentLiabilities, name, -debitBalance);
        break;
    case AccountType::CapitalEquity:
        addItem(sheet.EquityItems, sums.equity, name, -debitBalance);
        break;
    case AccountType::Other:
        addItem(sheet.OtherItems, sums.other, name, -debitBalance);
        break;
    default: // income accounts reach the sheet through the period profit
        break;
    }
}

} // namespace

BalanceSheetResult ComputeBalanceSheet(const Book& book, const BalanceSheetInput& input,
                                       const BalanceSheetProgress& progress)
{
    BalanceQuery query;
    query.to = input.AsAtDate;
    query.subAccounts = input.SubAccounts ? SubAccounts::Separate : SubAccounts::RolledUp;
    query.journalDates = true; // the profit's period starts on the journal's lowest day
    const AccountBalanceTable table = AccountBalances(book, query, progress.summation);

    BalanceSheetResult sheet;
    sheet.AsAtDate = input.AsAtDate;
    SectionSums sums;
    for (int slot = 0; slot < table.index.slotCount(); ++slot) {
        // Rolled up, a sub-account's lines were counted in its control
        // account's slot, which lists them; an earlier slot of the same
        // folio took every line and lists it.
        if (table.bookingSlot(book.AccFolio[std::size_t(slot)]) != slot)
            continue;
        classify(sheet, sums, book.AccType[std::size_t(slot)],
                 {book.AccName[std::size_t(slot)], book.AccFolio[std::size_t(slot)]}, table.perSlot[std::size_t(slot)]);
    }
    for (const UnknownFolioTotals& unknown : table.unknown) {
        const QString name = UnknownFolioItemName(unknown.folio);
        classify(sheet, sums, std::uint8_t(AccountType::Other), {name, unknown.folio}, unknown.totals);
    }
    sheet.CurrentAssetCount = std::int32_t(sheet.CurrentAssetItems.size());
    sheet.CurrentLiabilityCount = std::int32_t(sheet.CurrentLiabilityItems.size());
    sheet.NonCurrentAssetCount = std::int32_t(sheet.NonCurrentAssetItems.size());
    sheet.NonCurrentLiabilityCount = std::int32_t(sheet.NonCurrentLiabilityItems.size());
    sheet.EquityCount = std::int32_t(sheet.EquityItems.size());
    sheet.OtherCount = std::int32_t(sheet.OtherItems.size());

    if (progress.balancing)
        progress.balancing();
    IncomeStatementInput period;
    if (table.journalDates)
        period.PeriodStartDate = table.journalDates->lowest;
    period.PeriodEndDate = input.AsAtDate;
    period.IncludeSubAccounts = input.SubAccounts; // the profit of the accounts as the sheet lists them
    sheet.ProfitStartDate = period.PeriodStartDate;
    // The profit's period starts on the journal's lowest whole day, so its
    // lines are those the balances took (up to the as-at date, in the same
    // sub-account mode): they serve without a second walk.
    sheet.PeriodProfit = IncomeStatementOfBalances(book, period, table).NetProfit;
    ReportWholeWalk(book, progress.profit);

    const __int128 assets = sums.currentAssets + sums.nonCurrentAssets;
    const __int128 liabilities = sums.currentLiabilities + sums.nonCurrentLiabilities;
    sheet.CurrentAssetTotal = CheckedCurrency(sums.currentAssets);
    sheet.CurrentLiabilityTotal = CheckedCurrency(sums.currentLiabilities);
    sheet.NonCurrentAssetTotal = CheckedCurrency(sums.nonCurrentAssets);
    sheet.NonCurrentLiabilityTotal = CheckedCurrency(sums.nonCurrentLiabilities);
    sheet.EquityTotal = CheckedCurrency(sums.equity);
    sheet.TotalAssets = CheckedCurrency(assets);
    sheet.TotalLiabilities = CheckedCurrency(liabilities);
    sheet.NetAssets = CheckedCurrency(assets - liabilities);
    sheet.WorkingCapital = CheckedCurrency(sums.currentAssets - sums.currentLiabilities);
    sheet.NonCurrentNet = CheckedCurrency(sums.nonCurrentAssets - sums.nonCurrentLiabilities);
    sheet.EquityBalance = CheckedCurrency(sums.equity + __int128(sheet.PeriodProfit.raw()));
    sheet.OtherTotal = CheckedCurrency(sums.other);
    return sheet;
}

DateValue DefaultAsAtDate(const Book& book)
{
    const std::optional<JournalDateRange> dates = JournalDates(book);
    return dates ? dates->highest : 0;
}
