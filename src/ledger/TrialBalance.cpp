#include "ledger/TrialBalance.h"

#include "core/Book.h"
#include "ledger/AccountBalances.h"

#include <limits>

namespace {

Currency ToCurrency(__int128 value)
{
    if (value > std::numeric_limits<std::int64_t>::max() || value < std::numeric_limits<std::int64_t>::min())
        throw CurrencyOverflow();
    return Currency::fromRaw(std::int64_t(value));
}

} // namespace

TrialBalance ComputeTrialBalance(const Book& book, const TrialBalanceQuery& query)
{
    const SubAccounts mode = query.showSubAccounts ? SubAccounts::Separate : SubAccounts::RolledUp;
    BalanceProgress progress;
    if (query.progress) {
        progress.step = query.progressStep;
        progress.report = [&query](std::int32_t, std::int32_t) { query.progress(); };
    }
    const AccountBalanceTable table = AccountBalances(book, BalanceQuery{std::nullopt, query.asAt, mode}, progress);

    TrialBalance result;
    result.AsAtDate = query.asAt;
    result.ListedBalance.clear();
    __int128 debitTotal = 0, creditTotal = 0;
    const auto list = [&](Currency key, const AccountTotals& totals) {
        const Currency balance = ToCurrency(totals.balance());
        result.ListedFolio.push_back(key);
        result.ListedBalance.push_back(balance);
        if (balance.raw() > 0)
            debitTotal += balance.raw();
        else
            creditTotal -= balance.raw();
    };
    // One row per slot that lines are booked to, at the place of the first
    // chart slot booked there, keyed by that slot's folio.
    std::vector<bool> listed(std::size_t(table.index.slotCount()), false);
    const int slotCount = std::min<int>(int(book.AccountTop) + 1, int(book.AccFolio.size()));
    for (int s = 0; s < slotCount; ++s) {
        const int booked = table.bookingSlot(book.AccFolio[std::size_t(s)]);
        if (booked < 0 || listed[std::size_t(booked)])
            continue;
        listed[std::size_t(booked)] = true;
        list(book.AccFolio[std::size_t(booked)], table.perSlot[std::size_t(booked)]);
    }
    // Lines on folios that no slot holds follow, a row per folio.
    for (const UnknownFolioTotals& unknown : table.unknown)
        list(unknown.folio, unknown.totals);
    // The drawing adds the credit balances up too: they must fit as well.
    ToCurrency(creditTotal);
    result.ListedCount = std::int32_t(result.ListedFolio.size());
    result.ListedBalance.push_back(ToCurrency(debitTotal));
    return result;
}
