#include "ledger/PeriodClose.h"

#include "core/FileErrors.h"
#include "ledger/CheckedCurrency.h"
#include "ledger/FolioIndex.h"
#include "ledger/IncomeStatement.h"
#include "platform/StringIds.h"
#include "platform/StringTable.h"

#include <QStringList>
#include <algorithm>
#include <new>
#include <unordered_set>

namespace {

const EntryNumber BroughtDownNumber = EntryNumber(QStringLiteral("B/D"));

// The balance (debits minus credits) of every chart slot over every line,
// by exact folio, booked to the folio's first slot; kinds other than debit
// and credit count for nothing. Lines with an amount whose folio is 0 or in
// no slot are collected in `unknown`.
std::vector<__int128> SlotBalances(const Book& book, const FolioIndex& index, std::vector<Currency>& unknown)
{
    std::vector<__int128> balances(std::size_t(index.slotCount()), 0);
    std::unordered_set<std::int64_t> seen;
    const std::int32_t count = std::min<std::int32_t>(book.LastLine + 1, std::int32_t(book.Lines.size()));
    for (std::int32_t u = 0; u < count; ++u) {
        const EntryLine& line = book.Lines[std::size_t(u)];
        const int slot = index.accountSlot(line.LineFolio);
        if (slot < 0) {
            if (!line.LineAmount.isZero() && seen.insert(line.LineFolio.raw()).second)
                unknown.push_back(line.LineFolio);
            continue;
        }
        if (line.LineKind == DebitLine)
            balances[std::size_t(slot)] += line.LineAmount.raw();
        else if (line.LineKind == CreditLine)
            balances[std::size_t(slot)] -= line.LineAmount.raw();
    }
    return balances;
}

// Whether `slot` carries its folio: a folio above 0, from its first slot.
bool CarriesFolio(const Book& book, const FolioIndex& index, int slot)
{
    return index.accountSlot(book.AccFolio[std::size_t(slot)]) == slot;
}

EntryLine NewLine(DateValue date, std::uint8_t kind, Currency folio, Currency amount, const QString& note)
{
    EntryLine line;
    line.LineDate = date;
    line.LineKind = kind;
    line.LineFolio = folio;
    line.LineAmount = amount;
    line.LineNote = note;
    return line;
}

// Appends a debit line on `debitFolio` and a credit line on `creditFolio`, the second noted.
void AddPair(NewJournal& journal, DateValue date, Currency debitFolio, Currency creditFolio, Currency amount,
             const QString& note, const EntryNumber& number)
{
    journal.Lines.push_back(NewLine(date, DebitLine, debitFolio, amount, QString()));
    journal.Lines.push_back(NewLine(date, CreditLine, creditFolio, amount, note));
    journal.LineId.push_back(number);
    journal.LineId.push_back(number);
}

// The pair that carries a non-zero balance against folio 1.
void AddBalancePair(NewJournal& journal, DateValue date, Currency folio, Currency balance, const EntryNumber& number)
{
    const Currency one = Currency::fromDouble(BroughtForwardFolio);
    if (balance > Currency())
        AddPair(journal, date, folio, one, balance, LoadResString(StringId::BalanceBroughtForward), number);
    else
        AddPair(journal, date, one, folio, -balance, LoadResString(StringId::BalanceBroughtForward), number);
}

PeriodCloseResult Refusal(PeriodCloseRefusal refusal, std::vector<Currency> folios = {})
{
    PeriodCloseResult result;
    result.refusal = refusal;
    result.unknownFolios = std::move(folios);
    return result;
}

// The net shared by weights (each above 0) exactly in integers: each share
// is its exact part (net x weight / the weights' sum) cut toward 0 to whole
// cents; the cents left over go one each to the shares with the largest
// cut-off remainders (the first in chart order among equal ones), and what
// is left below a cent to the next in that order. So each share lies
// within a cent of its exact value, none has the other sign than the net,
// and the shares add up to the net exactly.
std::vector<Currency> LargestRemainderShares(Currency net, const std::vector<__int128>& weights)
{
    constexpr __int128 Cent = Currency::Scale / 100;
    const __int128 size = net.raw() < 0 ? -__int128(net.raw()) : __int128(net.raw());
    __int128 total = 0;
    for (__int128 weight : weights)
        total += weight;
    std::vector<__int128> shares(weights.size(), 0);
    std::vector<__int128> remainders(weights.size(), 0); // in units of size x weight, below Cent x total
    __int128 left = size;
    for (std::size_t k = 0; k < weights.size(); ++k) {
        const __int128 product = size * weights[k]; // below 2^126: both below 2^63
        shares[k] = product / (Cent * total) * Cent;
        remainders[k] = product - shares[k] * total;
        left -= shares[k];
    }
    std::vector<std::size_t> order(weights.size());
    for (std::size_t k = 0; k < order.size(); ++k)
        order[k] = k;
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return remainders[a] > remainders[b]; });
    for (std::size_t k = 0; left > 0 && k < order.size(); ++k) {
        const __int128 give = std::min(left, Cent);
        shares[order[k]] += give;
        left -= give;
    }
    std::vector<Currency> out;
    out.reserve(shares.size());
    for (__int128 share : shares)
        out.push_back(CheckedCurrency(net.raw() < 0 ? -share : share));
    return out;
}

// A positive amount in ten-thousandths, beyond the Currency range too, as
// plain text with at least two decimals: 1234.5 as "1234.50".
QString WideAmountText(__int128 raw, QChar decimalChar)
{
    constexpr int Unit = 10000;
    QString whole;
    for (__int128 rest = raw / Unit; rest > 0 || whole.isEmpty(); rest /= 10)
        whole.prepend(QChar(u'0' + int(rest % 10)));
    QString fraction = QStringLiteral("%1").arg(int(raw % Unit), 4, 10, QLatin1Char('0'));
    while (fraction.size() > 2 && fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    return whole + decimalChar + fraction;
}

} // namespace

PeriodCloseResult BringBalancesForward(const Book& book, DateValue today)
{
    try {
        const FolioIndex index(book);
        std::vector<Currency> unknown;
        const std::vector<__int128> balances = SlotBalances(book, index, unknown);
        if (!unknown.empty())
            return Refusal(PeriodCloseRefusal::UnknownFolios, std::move(unknown));
        NewJournal journal;
        for (int slot = 0; slot < index.slotCount(); ++slot) {
            if (balances[std::size_t(slot)] == 0 || !CarriesFolio(book, index, slot))
                continue;
            AddBalancePair(journal, today, book.AccFolio[std::size_t(slot)],
                           CheckedCurrency(balances[std::size_t(slot)]), BroughtDownNumber);
        }
        PeriodCloseResult result;
        if (!journal.Lines.empty())
            result.journal = std::move(journal);
        return result;
    } catch (const CurrencyOverflow&) {
        return Refusal(PeriodCloseRefusal::Overflow);
    } catch (const std::bad_alloc&) {
        return Refusal(PeriodCloseRefusal::OutOfMemory);
    }
}

PeriodCloseResult CarryAccountsOver(const Book& book)
{
    try {
        const FolioIndex index(book);
        std::vector<Currency> unknown;
        std::vector<__int128> balances = SlotBalances(book, index, unknown);
        if (!unknown.empty())
            return Refusal(PeriodCloseRefusal::UnknownFolios, std::move(unknown));

        IncomeStatementInput everyLine;
        everyLine.CarryForwardRun = true;
        everyLine.IncludeSubAccounts = true;
        const Currency net = ComputeIncomeStatement(book, everyLine).NetProfit;
        const DateValue closing = book.LastLine >= 0 ? book.Lines[std::size_t(book.LastLine)].LineDate : 0;

        // The net is shared over the capital accounts with a credit balance
        // alone: drawings and overdrawn partners take no part of a profit.
        const auto isCapital = [&](int slot) {
            return book.AccType[std::size_t(slot)] == std::uint8_t(AccountType::CapitalEquity) &&
                   CarriesFolio(book, index, slot);
        };
        __int128 creditTotal = 0;
        for (int slot = 0; slot < index.slotCount(); ++slot) {
            if (isCapital(slot) && balances[std::size_t(slot)] < 0)
                creditTotal += balances[std::size_t(slot)];
        }
        if (creditTotal == 0 && !net.isZero()) {
            PeriodCloseResult refusal = Refusal(PeriodCloseRefusal::NoCapitalBalance);
            refusal.netDistributed = net;
            return refusal;
        }

        NewJournal journal;
        std::vector<std::pair<Currency, __int128>> capitals; // folio, balance
        for (int slot = 0; slot < index.slotCount(); ++slot) {
            if (!CarriesFolio(book, index, slot) || IsIncomeType(book.AccType[std::size_t(slot)]))
                continue;
            const __int128 balance = balances[std::size_t(slot)];
            if (balance == 0)
                continue;
            const Currency folio = book.AccFolio[std::size_t(slot)];
            AddBalancePair(journal, closing, folio, CheckedCurrency(balance), EntryNumber());
            if (isCapital(slot) && balance < 0)
                capitals.emplace_back(folio, balance);
        }
        if (!net.isZero()) {
            const Currency one = Currency::fromDouble(BroughtForwardFolio);
            const QString note = LoadResString(StringId::ProfitLossDistribution);
            std::vector<__int128> weights;
            weights.reserve(capitals.size());
            for (const auto& capital : capitals)
                weights.push_back(-capital.second); // a credit balance, above 0
            const std::vector<Currency> shares = LargestRemainderShares(net, weights);
            for (std::size_t k = 0; k < capitals.size(); ++k) {
                const Currency folio = capitals[k].first;
                const Currency share = shares[k];
                if (share.isZero())
                    continue;
                // Profit: folio 1 to the capital account; loss: the other way.
                if (net > Currency())
                    AddPair(journal, closing, one, folio, share, note, EntryNumber());
                else
                    AddPair(journal, closing, folio, one, CheckedCurrency(-__int128(share.raw())), note, EntryNumber());
            }
        }

        PeriodCloseResult result;
        result.netDistributed = net;
        if (!journal.Lines.empty())
            result.journal = std::move(journal);
        return result;
    } catch (const CurrencyOverflow&) {
        return Refusal(PeriodCloseRefusal::Overflow);
    } catch (const std::bad_alloc&) {
        return Refusal(PeriodCloseRefusal::OutOfMemory);
    }
}

QString PeriodCloseRefusalMessage(const PeriodCloseResult& result)
{
    switch (result.refusal) {
    case PeriodCloseRefusal::UnknownFolios: {
        QStringList folios;
        for (Currency folio : result.unknownFolios)
            folios << folio.toPlainText();
        return QStringLiteral("Lines on accounts that are not in the chart: ") + folios.join(QStringLiteral(", "))
            + QStringLiteral("\r\nGive these lines an account of the chart first (Move Account...); the journal stays "
                             "as it was.");
    }
    case PeriodCloseRefusal::NoCapitalBalance:
        return QStringLiteral("No capital account has a credit balance: the %1 of %2 cannot be shared among the "
                              "capital accounts.\r\nGive a capital account its credit balance first; the journal "
                              "stays as it was.")
            .arg(result.netDistributed > Currency() ? QStringLiteral("profit") : QStringLiteral("loss"),
                 WideAmountText(result.netDistributed > Currency() ? __int128(result.netDistributed.raw())
                                                                   : -__int128(result.netDistributed.raw()),
                                QLatin1Char('.')));
    case PeriodCloseRefusal::Overflow:
        return QStringLiteral("Balance too large.\r\nA balance or a share is beyond the largest amount a journal "
                              "line can hold; the journal stays as it was.");
    case PeriodCloseRefusal::OutOfMemory:
        return FileErrorMessage(ErrOutOfMemory);
    case PeriodCloseRefusal::None:
        break;
    }
    return {};
}

std::optional<QString> UnbalancedJournalQuestion(const Book& book, QChar decimalChar)
{
    __int128 difference = 0; // debits minus credits, in ten-thousandths
    const std::int32_t count = std::min<std::int32_t>(book.LastLine + 1, std::int32_t(book.Lines.size()));
    for (std::int32_t u = 0; u < count; ++u) {
        const EntryLine& line = book.Lines[std::size_t(u)];
        if (line.LineKind == DebitLine)
            difference += line.LineAmount.raw();
        else if (line.LineKind == CreditLine)
            difference -= line.LineAmount.raw();
    }
    if (difference == 0)
        return std::nullopt;
    const bool debitsLarger = difference > 0;
    return QStringLiteral("The journal is out of balance: the %1 are larger than the %2 by %3.\r\n\r\nThe new "
                          "journal will carry the difference on folio 1. Go on?")
        .arg(debitsLarger ? QStringLiteral("debits") : QStringLiteral("credits"),
             debitsLarger ? QStringLiteral("credits") : QStringLiteral("debits"),
             WideAmountText(debitsLarger ? difference : -difference, decimalChar));
}
