#include "ledger/PeriodClose.h"

#include "ledger/CheckedCurrency.h"
#include "ledger/FolioIndex.h"
#include "ledger/IncomeStatement.h"
#include "platform/StringTable.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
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
        AddPair(journal, date, folio, one, balance, LoadResString(272), number);
    else
        AddPair(journal, date, one, folio, -balance, LoadResString(272), number);
}

PeriodCloseResult Refusal(PeriodCloseRefusal refusal, std::vector<Currency> folios = {})
{
    PeriodCloseResult result;
    result.refusal = refusal;
    result.unknownFolios = std::move(folios);
    return result;
}

// A share of the net rounded to 2 decimals, halves to even.
Currency RoundedShare(double exact)
{
    const double cents = std::nearbyint(exact * 100.0);
    const std::optional<Currency> share = Currency::tryFromDouble(cents / 100.0);
    if (!share)
        throw CurrencyOverflow();
    return *share;
}

bool IsIncomeAccount(std::uint8_t type)
{
    return type == std::uint8_t(AccountType::CostOfGoodsSold) || type == std::uint8_t(AccountType::Revenue) ||
           type == std::uint8_t(AccountType::Expense);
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

        const auto isCapital = [&](int slot) {
            return book.AccType[std::size_t(slot)] == std::uint8_t(AccountType::CapitalEquity) &&
                   CarriesFolio(book, index, slot);
        };
        __int128 capitalTotal = 0;
        bool capitalBalance = false;
        for (int slot = 0; slot < index.slotCount(); ++slot) {
            if (!isCapital(slot))
                continue;
            capitalTotal += balances[std::size_t(slot)];
            capitalBalance = capitalBalance || balances[std::size_t(slot)] != 0;
        }
        if (capitalBalance && capitalTotal == 0)
            return Refusal(PeriodCloseRefusal::ZeroCapitalTotal);
        const double total = double(CheckedCurrency(capitalTotal).raw());

        NewJournal journal;
        std::vector<std::pair<Currency, Currency>> shares; // capital folio, share
        for (int slot = 0; slot < index.slotCount(); ++slot) {
            if (!CarriesFolio(book, index, slot) || IsIncomeAccount(book.AccType[std::size_t(slot)]))
                continue;
            const __int128 balance = balances[std::size_t(slot)];
            if (balance == 0)
                continue;
            const Currency folio = book.AccFolio[std::size_t(slot)];
            AddBalancePair(journal, closing, folio, CheckedCurrency(balance), EntryNumber());
            if (isCapital(slot))
                shares.emplace_back(folio, RoundedShare(net.toDouble() * (double(balance) / total)));
        }
        const Currency one = Currency::fromDouble(BroughtForwardFolio);
        const QString note = LoadResString(273);
        for (const auto& [folio, share] : shares) {
            if (share.isZero() || net.isZero())
                continue;
            if (net > Currency())
                AddPair(journal, closing, one, folio, share, note, EntryNumber());
            else
                AddPair(journal, closing, folio, one, share < Currency() ? -share : share, note, EntryNumber());
        }

        PeriodCloseResult result;
        result.netDistributed = net;
        if (!journal.Lines.empty())
            result.journal = std::move(journal);
        return result;
    } catch (const CurrencyOverflow&) {
        return Refusal(PeriodCloseRefusal::Overflow);
    }
}

QString PeriodCloseRefusalMessage(const PeriodCloseResult& result)
{
    QString message = LoadResString(274);
    switch (result.refusal) {
    case PeriodCloseRefusal::UnknownFolios: {
        QStringList folios;
        for (Currency folio : result.unknownFolios)
            folios << folio.toPlainText();
        message += QStringLiteral("\r\nLines on accounts that are not in the chart: ") +
                   folios.join(QStringLiteral(", "));
        break;
    }
    case PeriodCloseRefusal::ZeroCapitalTotal:
        message += QStringLiteral("\r\nThe capital accounts add up to 0: the profit cannot be shared among them.");
        break;
    case PeriodCloseRefusal::Overflow:
        message += QStringLiteral("\r\nA balance is too large to carry.");
        break;
    case PeriodCloseRefusal::None:
        break;
    }
    return message;
}
