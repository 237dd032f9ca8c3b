/*
 * Turns decimal digits into a Currency and back. Digits gather in a CurrencyDigits, and value()
 * joins them into one unsigned count of ten-thousandths, rounds it and only then tests the range,
 * so a carry past the limit is caught too. DecimalOfCurrency goes the other way and leaves a zero
 * part as an empty string.
 */
#include "core/CurrencyDigits.h"

#include <limits>

namespace {

constexpr std::uint64_t Highest = std::uint64_t(std::numeric_limits<std::int64_t>::max());

} // namespace

std::optional<Currency> CurrencyDigits::value(bool negative) const
{
    if (m_tooLarge)
        return std::nullopt;
    std::uint64_t fraction = m_fraction;
    // Pads missing decimals: 1.5 holds fraction 5 at one place, which becomes 5000.
    for (int p = m_places; p < 4; ++p)
        fraction *= 10;
    std::uint64_t magnitude = m_whole * std::uint64_t(Currency::Scale) + fraction;
    // 1.00025 stays at the even 10002, 1.00035 goes up to 10004, and 1.000251 lies beyond the half
    // and goes up to 10003.
    if (m_roundingDigit > 5 || (m_roundingDigit == 5 && (m_beyondHalf || magnitude % 2 != 0)))
        ++magnitude;
    if (magnitude > Highest + (negative ? 1 : 0))
        return std::nullopt;
    // Negated as unsigned, so that the lowest value needs no larger type.
    return Currency::fromRaw(negative ? std::int64_t(std::uint64_t(0) - magnitude) : std::int64_t(magnitude));
}

std::optional<Currency> CurrencyFromDigits(bool negative, QStringView whole, QStringView fraction)
{
    CurrencyDigits digits;
    for (QChar c : whole)
        digits.addWholeDigit(c.unicode() - '0');
    for (QChar c : fraction)
        digits.addFractionDigit(c.unicode() - '0');
    return digits.value(negative);
}

std::optional<Currency> CurrencyFromDecimal(const LeadingDecimal& decimal)
{
    return CurrencyFromDigits(decimal.negative, decimal.wholeDigits, decimal.fractionDigits);
}

LeadingDecimal DecimalOfCurrency(Currency value)
{
    const std::int64_t raw = value.raw();
    const std::uint64_t magnitude = raw < 0 ? std::uint64_t(0) - std::uint64_t(raw) : std::uint64_t(raw);
    LeadingDecimal decimal;
    decimal.negative = raw < 0;
    if (const std::uint64_t whole = magnitude / Currency::Scale; whole != 0)
        decimal.wholeDigits = QString::number(whole);
    if (const std::uint64_t fraction = magnitude % Currency::Scale; fraction != 0) {
        // The padding keeps inner zeros: for 1.05 the remainder 500 becomes "0500", then "05".
        decimal.fractionDigits = QString::number(fraction).rightJustified(4, QLatin1Char('0'));
        while (decimal.fractionDigits.endsWith(QLatin1Char('0')))
            decimal.fractionDigits.chop(1);
    }
    return decimal;
}
