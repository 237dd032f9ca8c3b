#include "core/Currency.h"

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
    std::uint64_t units = 0;
    for (; p < end && *p != '.'; ++p)
        units = units * 10 + std::uint64_t(*p - '0');
    if (p < end)
        ++p; // the decimal point
    std::uint64_t fraction = 0; // the first four decimals
    int roundingDigit = 0;      // the fifth
    bool beyondHalf = false;    // a non-zero digit after the fifth
    for (int place = 0; place < 4 || p < end; ++place) {
        const int digit = p < end ? *p++ - '0' : 0;
        if (place < 4)
            fraction = fraction * 10 + std::uint64_t(digit);
        else if (place == 4)
            roundingDigit = digit;
        else if (digit != 0)
            beyondHalf = true;
    }
    std::uint64_t magnitude = units * std::uint64_t(Scale) + fraction;
    if (roundingDigit > 5 || (roundingDigit == 5 && (beyondHalf || magnitude % 2 != 0)))
        ++magnitude;

    constexpr std::uint64_t highest = std::uint64_t(std::numeric_limits<std::int64_t>::max());
    if (magnitude > highest + (negative ? 1 : 0))
        return std::nullopt;
    return Currency(negative ? std::int64_t(std::uint64_t(0) - magnitude) : std::int64_t(magnitude));
}

Currency Currency::fromDouble(double value)
{
    if (auto c = tryFromDouble(value))
        return *c;
    throw CurrencyOverflow();
}

QString Currency::toPlainText(QChar decimalChar) const
{
    const bool negative = m_raw < 0;
    // Work on the unsigned magnitude so that the lowest value has no overflow.
    const std::uint64_t magnitude = negative ? std::uint64_t(0) - static_cast<std::uint64_t>(m_raw)
                                             : static_cast<std::uint64_t>(m_raw);
    QString text = QString::number(magnitude / Scale);
    std::uint64_t fraction = magnitude % Scale;
    if (fraction != 0) {
        QString digits = QString::number(fraction).rightJustified(4, QLatin1Char('0'));
        while (digits.endsWith(QLatin1Char('0')))
            digits.chop(1);
        text += decimalChar + digits;
    }
    if (negative)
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
