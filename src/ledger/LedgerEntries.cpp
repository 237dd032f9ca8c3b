#include "ledger/LedgerEntries.h"

#include <limits>

namespace {

// a × b ÷ c on ten-thousandths, rounded half to even; throws when the
// quotient leaves the range. c is not 0.
Currency ScaledShare(Currency a, Currency b, Currency c)
{
    const __int128 product = __int128(a.raw()) * b.raw();
    const __int128 divisor = c.raw();
    __int128 quotient = product / divisor;
    __int128 remainder = product % divisor;
    if (remainder != 0) {
        const __int128 twice = (remainder < 0 ? -remainder : remainder) * 2;
        const __int128 absDivisor = divisor < 0 ? -divisor : divisor;
        const bool negative = (product < 0) != (divisor < 0);
        if (twice > absDivisor || (twice == absDivisor && (quotient % 2) != 0))
            quotient += negative ? -1 : 1;
    }
    if (quotient > std::numeric_limits<std::int64_t>::max() || quotient < std::numeric_limits<std::int64_t>::min())
        throw CurrencyOverflow();
    return Currency::fromRaw(std::int64_t(quotient));
}

} // namespace

EntryBounds LedgerEntryBounds(const Book& book, std::int32_t line)
{
    return FindEntryBounds(book, line, LedgerEntryReach);
}

void ContraShares(const Book& book, std::int32_t line, std::vector<ContraShare>& rows)
{
    rows.clear();
    if (line < 0 || line > book.LastLine)
        return;
    const EntryLine& own = book.Lines[std::size_t(line)];
    const EntryBounds entry = LedgerEntryBounds(book, line);
    std::int32_t from = line + 1, to = entry.last;
    std::uint8_t contraKind = CreditLine;
    if (own.LineKind == CreditLine) {
        from = entry.first;
        to = line - 1;
        contraKind = DebitLine;
    } else if (own.LineKind != DebitLine) {
        return;
    }
    Currency sum;
    for (std::int32_t k = from; k <= to; ++k) {
        const EntryLine& other = book.Lines[std::size_t(k)];
        if (other.LineKind == contraKind && other.LineFolio.raw() > 0) {
            rows.push_back({k, other.LineAmount});
            sum += other.LineAmount;
        }
    }
    if (rows.empty())
        return;
    if (sum.isZero()) {
        for (ContraShare& row : rows)
            row.amount = Currency();
        return;
    }
    Currency given;
    for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
        rows[i].amount = ScaledShare(rows[i].amount, own.LineAmount, sum);
        given += rows[i].amount;
    }
    rows.back().amount = own.LineAmount - given;
}
