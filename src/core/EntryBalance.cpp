/*
 * Adds up the debit and credit amounts of a run of journal lines and turns the totals into
 * captions, a warning flag and the state of the Sum button. The sums run over the raw integers of
 * Currency, so nothing is rounded. Totals travel as an optional whose empty state means that a sum
 * did not fit, and both status functions deal with that before they read a figure. SumButtonFill
 * takes plain totals, so its caller must have ruled out the empty state.
 */
#include "core/EntryBalance.h"

#include "platform/StringIds.h"
#include "platform/StringTable.h"

#include <algorithm>
#include <limits>

namespace {

using Wide = __int128;

std::optional<Currency> Fitting(Wide value)
{
    // The comparison is made in 128 bits, before the cast could cut the value down to a wrong one.
    if (value > std::numeric_limits<std::int64_t>::max() || value < std::numeric_limits<std::int64_t>::min())
        return std::nullopt;
    return Currency::fromRaw(std::int64_t(value));
}

// Sums in 128 bits, which no journal of 32-bit line numbers can overflow.
std::optional<EntryTotals> SumLines(const Book& book, std::int32_t first, std::int32_t last)
{
    Wide debit = 0;
    Wide credit = 0;
    // Both ends are clamped to the journal, so bounds that are reversed or lie outside it give
    // zero totals rather than nothing.
    for (std::int32_t k = std::max(first, 0); k <= last && k <= book.LastLine; ++k) {
        const EntryLine& line = book.Lines[std::size_t(k)];
        if (line.LineKind == DebitLine)
            debit += line.LineAmount.raw();
        else if (line.LineKind == CreditLine)
            credit += line.LineAmount.raw();
    }
    const auto d = Fitting(debit);
    const auto c = Fitting(credit);
    // The smallest 64-bit value has no 64-bit negation, so the reversed difference is tested below
    // as well. JournalBalanceStatus depends on that when it negates a credit excess.
    const auto difference = Fitting(debit - credit);
    // Either side's excess must be writable.
    if (!d || !c || !difference || !Fitting(credit - debit))
        return std::nullopt;
    return EntryTotals{*d, *c, *difference};
}

const QString FiveBlanks = QStringLiteral("     ");

} // namespace

std::optional<EntryTotals> SumEntryTotals(const Book& book, EntryBounds bounds)
{
    return SumLines(book, bounds.first, bounds.last);
}

std::optional<EntryTotals> SumJournalTotals(const Book& book)
{
    return SumLines(book, 0, book.LastLine);
}

BalanceStatus EntryBalanceStatus(const std::optional<EntryTotals>& totals, bool debitSingleRow, bool creditSingleRow,
                                 NumberChars chars)
{
    BalanceStatus status;
    if (!totals) {
        status.caption = QStringLiteral("The totals of this entry are too large to add up.");
        status.warning = true;
        status.sumButton = BalanceStatus::Hide;
        return status;
    }
    status.caption = LoadResString(StringId::DebitLabel) + QLatin1Char(' ')
        + FormatAmount(totals->debit, TotalsStyle, chars) + FiveBlanks + LoadResString(StringId::CreditLabel)
        + QLatin1Char(' ') + FormatAmount(totals->credit, TotalsStyle, chars);
    if (totals->difference.isZero()) {
        status.sumButton = BalanceStatus::Hide;
        return status;
    }
    // The difference is debit less credit, so debit 100 and credit 250 show a balance of 150 in
    // parentheses.
    status.caption += FiveBlanks + LoadResString(StringId::Balance) + QStringLiteral(" : ")
        + FormatAmount(totals->difference, TotalsStyle, chars) + QStringLiteral("  ");
    status.warning = true;
    const Currency zero;
    // The filled side must be above zero; a negative total does not count. Debit 0 and credit 250
    // with a single debit row shows the button, while debit 100 and credit 250 leaves sumButton at
    // Keep.
    const bool oneSideEmpty = (totals->debit.isZero() && totals->credit > zero)
        || (totals->credit.isZero() && totals->debit > zero);
    if (oneSideEmpty && (debitSingleRow || creditSingleRow))
        status.sumButton = BalanceStatus::Show;
    return status;
}

BalanceStatus JournalBalanceStatus(const std::optional<EntryTotals>& totals, QChar decimalChar)
{
    BalanceStatus status;
    if (!totals) {
        status.caption = QStringLiteral("The totals of the journal are too large to add up.");
        status.warning = true;
        return status;
    }
    // The caption names the larger side: more debits than credits is
    // "Debit Accounts are out of balance by".
    const Currency zero;
    if (totals->difference > zero) {
        status.caption = LoadResString(StringId::DebitAccountsOutOfBalanceBy) + QLatin1Char(' ')
            + totals->difference.toPlainText(decimalChar);
        status.warning = true;
    } else if (totals->difference < zero) {
        status.caption = LoadResString(StringId::CreditAccountsOutOfBalanceBy) + QLatin1Char(' ')
            + (-totals->difference).toPlainText(decimalChar);
        status.warning = true;
    } else {
        status.caption = LoadResString(StringId::AccountsBalanced);
    }
    return status;
}

SumFill SumButtonFill(bool debitRow1Shown, bool creditRow1Shown, const QString& debitAmountText,
                      const QString& creditAmountText, const EntryTotals& totals, QChar decimalChar)
{
    // With no second row on either side the text is copied as typed, without being read as a
    // number. The debit box wins when both are filled.
    if (!debitRow1Shown && !creditRow1Shown) {
        if (!debitAmountText.isEmpty())
            return {SumFill::Credit, debitAmountText};
        if (!creditAmountText.isEmpty())
            return {SumFill::Debit, creditAmountText};
        return {};
    }
    // At least one second row is shown from here on. Three credit rows adding up to 90 put 90 into
    // the debit side; when both sides show a second row, the debit side is chosen too.
    if (creditRow1Shown || !debitRow1Shown)
        return {SumFill::Debit, totals.credit.toPlainText(decimalChar)};
    return {SumFill::Credit, totals.debit.toPlainText(decimalChar)};
}
