#include "core/Currency.h"

#include "core/CurrencyDigits.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

Currency Currency::fromInt(std::int64_t whole)
{
    std::int64_t raw = 0;
    if (__builtin_mul_overflow(whole, Scale, &raw))
        throw CurrencyOverflow();
    return Currency(raw);
}

std::optional<Currency> Currency::tryFromDouble(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    // Nothing at or beyond 10^15 fits in 2^63 ten-thousandths; checking first
    // keeps the digits below short. At most half a ten-thousandth rounds to 0.
    if (std::fabs(value) >= 1.0e15)
        return std::nullopt;
    if (std::fabs(value) <= 0.00005)
        return Currency(0);

    // The double stands for its shortest decimal form, the digits that read
    // back as the same double: 0.00015 is the decimal 0.00015, an exact half
    // that goes to the even 0.0002, although its binary value (and its
    // product with 10000 in double precision) lies just below the half.
    std::array<char, 64> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed);
    if (error != std::errc())
        return std::nullopt;
    const char* p = buffer.data();
    const bool negative = *p == '-';
    if (negative)
        ++p;
    CurrencyDigits digits;
    for (; p < end && *p != '.'; ++p)
        digits.addWholeDigit(*p - '0');
    if (p < end)
        ++p; // the decimal point
    for (; p < end; ++p)
        digits.addFractionDigit(*p - '0');
    return digits.value(negative);
}

Currency Currency::fromDouble(double value)
{
    if (auto c = tryFromDouble(value))
        return *c;
    throw CurrencyOverflow();
}

QString Currency::toPlainText(QChar decimalChar) const
{
    const LeadingDecimal digits = DecimalOfCurrency(*this);
    QString text = digits.wholeDigits.isEmpty() ? QStringLiteral("0") : digits.wholeDigits;
    if (!digits.fractionDigits.isEmpty())
        text += decimalChar + digits.fractionDigits;
    if (digits.negative)
        text.prepend(QLatin1Char('-'));
    return text;
}

Currency Currency::floorToPlaces(int places) const
{
    if (places >= 4)
        return *this;
    // Below -14 places the step is 10^19 ten-thousandths or more, beyond the
    // range: a value not below 0 floors to 0, a negative one to a step below it.
    if (places < -14) {
        if (m_raw < 0)
            throw CurrencyOverflow();
        return Currency(0);
    }
    std::int64_t step = 1;
    for (int i = places; i < 4; ++i)
        step *= 10;
    std::int64_t q = m_raw / step;
    if (m_raw % step != 0 && m_raw < 0)
        --q;
    std::int64_t raw = 0;
    if (__builtin_mul_overflow(q, step, &raw))
        throw CurrencyOverflow();
    return Currency(raw);
}

Currency Currency::operator-() const
{
    if (m_raw == std::numeric_limits<std::int64_t>::min())
        throw CurrencyOverflow();
    return Currency(-m_raw);
}

Currency Currency::operator+(Currency other) const
{
    std::int64_t raw = 0;
    if (__builtin_add_overflow(m_raw, other.m_raw, &raw))
        throw CurrencyOverflow();
    return Currency(raw);
}

Currency Currency::operator-(Currency other) const
{
    std::int64_t raw = 0;
    if (__builtin_sub_overflow(m_raw, other.m_raw, &raw))
        throw CurrencyOverflow();
    return Currency(raw);
}

std::optional<Currency> ScaledBy(Currency base, std::int64_t numerator, std::int64_t denominator, int places)
{
    // Both factors lie below 2^63, so their product fits 127 bits; the
    // divisor (the denominator times the ten-thousandths in one step of the
    // result) stays below 2^77.
    __extension__ typedef __int128 Wide;
    if (denominator <= 0)
        return std::nullopt;
    places = std::clamp(places, 0, 4);
    std::int64_t toRaw = 1; // ten-thousandths in one step of the result
    for (int i = places; i < 4; ++i)
        toRaw *= 10;
    const Wide step = Wide(denominator) * toRaw;
    const Wide product = Wide(base.raw()) * Wide(numerator);
    const bool negative = product < 0;
    const Wide magnitude = negative ? -product : product;
    Wide steps = magnitude / step;
    const Wide rest = magnitude % step;
    if (2 * rest > step || (2 * rest == step && steps % 2 != 0))
        ++steps;
    const Wide raw = steps * toRaw;
    // The lowest value has one step more below 0 than the highest above it.
    const Wide limit = Wide(std::numeric_limits<std::int64_t>::max()) + (negative ? 1 : 0);
    if (raw > limit)
        return std::nullopt;
    return Currency::fromRaw(std::int64_t(negative ? -raw : raw));
}

std::optional<Currency> PercentOf(Currency base, Currency percent, int places)
{
    // percent.raw counts ten-thousandths of a per cent: a millionth of base each.
    return ScaledBy(base, percent.raw(), 100 * Currency::Scale, places);
}
