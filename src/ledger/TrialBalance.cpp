#include "ledger/TrialBalance.h"

#include "core/Book.h"
#include "ledger/AccountBalances.h"

#include <limits>
#include <unordered_set>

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
    std::unordered_set<std::int64_t> listed;
    __int128 debitTotal = 0, creditTotal = 0;
    const int slotCount = std::min<int>(int(book.AccountTop) + 1, int(book.AccFolio.size()));
    for (int s = 0; s < slotCount; ++s) {
        const std::optional<Currency> key = BookingKey(book.AccFolio[std::size_t(s)], mode);
        if (!key || !listed.insert(key->raw()).second)
            continue;
        const Currency balance = ToCurrency(table.atFolio(*key).balance());
        result.ListedFolio.push_back(*key);
        result.ListedBalance.push_back(balance);
        if (balance.raw() > 0)
            debitTotal += balance.raw();
        else
            creditTotal -= balance.raw();
    }
    // The drawing adds the credit balances up too: they must fit as well.
    ToCurrency(creditTotal);
    result.ListedCount = std::int32_t(result.ListedFolio.size());
    result.ListedBalance.push_back(ToCurrency(debitTotal));
    return result;
}
