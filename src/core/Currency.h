#pragma once
// Money and folios: an exact signed 64-bit count of ten-thousandths. Values
// converted from floating point round to four decimals, halves to even.

#include <QChar>
#include <QString>
#include <compare>
#include <cstdint>
#include <optional>
#include <stdexcept>

// Raised when a sum or conversion leaves the currency range.
class CurrencyOverflow : public std::overflow_error {
public:
    CurrencyOverflow() : std::overflow_error("currency value out of range") {}
};

class Currency {
public:
    static constexpr std::int64_t Scale = 10000;

    constexpr Currency() = default;
    static constexpr Currency fromRaw(std::int64_t tenThousandths) { return Currency(tenThousandths); }
    static Currency fromInt(std::int64_t whole);
    // Rounds to four decimals, halves to even, taking the double as its
    // shortest decimal form (0.00015 -> 0.0002, 0.00025 -> 0.0002); throws
    // CurrencyOverflow when out of range or not finite.
    static Currency fromDouble(double value);
    static std::optional<Currency> tryFromDouble(double value);

    constexpr std::int64_t raw() const { return m_raw; }
    double toDouble() const { return static_cast<double>(m_raw) / Scale; }
    constexpr bool isZero() const { return m_raw == 0; }

    // The plain form: the given decimal character, no grouping, no trailing zeros ("110.1", "-3", "0").
    QString toPlainText(QChar decimalChar = QLatin1Char('.')) const;

    // Cut to the given number of decimals, flooring toward minus infinity.
    Currency floorToPlaces(int places) const;

    Currency operator-() const;
    Currency operator+(Currency other) const;
    Currency operator-(Currency other) const;
    Currency& operator+=(Currency other) { return *this = *this + other; }
    Currency& operator-=(Currency other) { return *this = *this - other; }

    friend constexpr bool operator==(Currency, Currency) = default;
    friend constexpr auto operator<=>(Currency, Currency) = default;

private:
    constexpr explicit Currency(std::int64_t raw) : m_raw(raw) {}
    std::int64_t m_raw = 0;
};

// base x numerator / denominator, computed exactly and rounded once, an
// exact half to the even digit, to `places` decimals (0 to 4); nothing when
// the result leaves the currency range or the denominator is not above 0.
// A rate of 0.0003 for 30 of 60 minutes is 0.00015: the even 0.0002.
std::optional<Currency> ScaledBy(Currency base, std::int64_t numerator, std::int64_t denominator, int places);

// percent per cent of base, computed exactly and rounded once, an exact half
// to the even digit, to `places` decimals (0 to 4); nothing when the result
// leaves the currency range. 10 per cent of 1.25 to two places is 0.12.
std::optional<Currency> PercentOf(Currency base, Currency percent, int places);
