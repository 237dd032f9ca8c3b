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

// Shares `amount` over the rows by their weights (held in the rows'
// amounts as raw values, summing to `total`, not 0), the last row taking
// what the rounding left.
void ShareByWeights(std::vector<ContraShare>& rows, const std::vector<__int128>& weights, __int128 total,
                    Currency amount)
{
    __int128 given = 0;
    for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
        rows[i].amount = ScaledShare(weights[i], amount, total);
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
    // Kept between calls: the views call this once per line of a long journal.
    thread_local std::vector<__int128> weights;
    weights.clear();
    __int128 sum = 0;
    for (std::int32_t k = from; k <= to; ++k) {
        const EntryLine& other = book.Lines[std::size_t(k)];
        if (other.LineKind == contraKind && other.LineFolio.raw() > 0) {
            rows.push_back({k, Currency()});
            weights.push_back(other.LineAmount.raw());
            sum += other.LineAmount.raw();
        }
    }
    if (rows.empty()) {
        rows.push_back({NoContraLine, own.LineAmount});
        return;
    }
    if (sum == 0) {
        // Amounts that cancel out cannot share by their sum: share by their sizes.
        for (__int128& weight : weights) {
            weight = Magnitude(weight);
            sum += weight;
        }
        if (sum == 0) {
            for (__int128& weight : weights)
                weight = 1;
            sum = __int128(weights.size());
        }
    }
    ShareByWeights(rows, weights, sum, own.LineAmount);
}
