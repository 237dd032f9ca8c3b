#include "core/Currency.h"

#include <cfenv>
#include <cmath>
#include <limits>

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
    // nearbyint rounds in the current mode, which is to nearest, halves to even.
    const double scaled = std::nearbyint(value * static_cast<double>(Scale));
    // 2^63 is exactly representable; anything at or beyond it does not fit.
    constexpr double limit = 9223372036854775808.0;
    if (scaled >= limit || scaled < -limit)
        return std::nullopt;
    return Currency(static_cast<std::int64_t>(scaled));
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
    if (places < -14)
        places = -14;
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
