#include "ledger/LedgerEntries.h"

#include "ledger/CheckedCurrency.h"

namespace {

__int128 Magnitude(__int128 value)
{
    return value < 0 ? -value : value;
}

// a × b ÷ c on ten-thousandths, rounded half to even; throws when the
// quotient leaves the range. c is not 0.
Currency ScaledShare(__int128 a, Currency b, __int128 c)
{
    const __int128 product = a * b.raw();
    __int128 quotient = product / c;
    const __int128 remainder = product % c;
    if (remainder != 0) {
        const __int128 twice = Magnitude(remainder) * 2;
        const __int128 absDivisor = Magnitude(c);
        const bool negative = (product < 0) != (c < 0);
        if (twice > absDivisor || (twice == absDivisor && (quotient % 2) != 0))
            quotient += negative ? -1 : 1;
    }
    return CheckedCurrency(quotient);
}

// Shares `amount` over the rows by their weights (`weight` of a row's
// contra amount, held in the row until its share replaces it; the weights
// sum to `total`, not 0), the last row taking what the rounding left.
template <class Weight>
void ShareByWeights(std::vector<ContraShare>& rows, Weight weight, __int128 total, Currency amount)
{
    __int128 given = 0;
    for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
        rows[i].amount = ScaledShare(weight(rows[i].amount.raw()), amount, total);
        given += rows[i].amount.raw();
    }
    rows.back().amount = CheckedCurrency(__int128(amount.raw()) - given);
}

} // namespace

EntryBounds LedgerEntryBounds(const Book& book, std::int32_t line)
{
    return FindEntryBounds(book, line, LedgerEntryReach);
}

Currency ContraFolio(const Book& book, const ContraShare& share)
{
    if (share.line < 0 || share.line > book.LastLine)
        return Currency::fromInt(1);
    return book.Lines[std::size_t(share.line)].LineFolio;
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
    __int128 sum = 0, sizes = 0;
    for (std::int32_t k = from; k <= to; ++k) {
        const EntryLine& other = book.Lines[std::size_t(k)];
        // A line without an account (folio 0 or below) that carries an
        // amount is a contra line too, named "No account" (or as outside the
        // chart), rather than its share falling to another row.
        if (other.LineKind == contraKind && (other.LineFolio.raw() > 0 || !other.LineAmount.isZero())) {
            rows.push_back({k, other.LineAmount});
            sum += other.LineAmount.raw();
            sizes += Magnitude(other.LineAmount.raw());
        }
    }
    if (rows.empty()) {
        rows.push_back({NoContraLine, own.LineAmount});
        return;
    }
    if (sum != 0)
        ShareByWeights(rows, [](__int128 contra) { return contra; }, sum, own.LineAmount);
    else if (sizes != 0) // amounts that cancel out share by their sizes
        ShareByWeights(rows, [](__int128 contra) { return Magnitude(contra); }, sizes, own.LineAmount);
    else
        ShareByWeights(rows, [](__int128) { return __int128(1); }, __int128(rows.size()), own.LineAmount);
}
