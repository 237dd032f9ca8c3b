#pragma once
// The one exact reading of decimal digits into a Currency: whole digits and
// decimal digits are fed one at a time by whatever scans the text (a file
// field, a typed box, a double's shortest digits); decimals beyond the
// fourth are rounded half to even and a value beyond the currency range is
// reported, never wrapped. Also the way back: a Currency as its digits.

#include "core/Currency.h"
#include "core/LeadingNumber.h"

#include <QStringView>
#include <cstdint>
#include <limits>
#include <optional>

class CurrencyDigits {
public:
    // digit is 0..9. Inline: the file readers call these for every digit.
    void addWholeDigit(int digit)
    {
        if (m_tooLarge)
            return;
        m_whole = m_whole * 10 + std::uint64_t(digit);
        m_tooLarge = m_whole > WholeLimit;
    }
    void addFractionDigit(int digit)
    {
        if (m_places < 4) {
            m_fraction = m_fraction * 10 + std::uint64_t(digit);
            ++m_places;
        } else if (m_places == 4) {
            m_roundingDigit = digit;
            ++m_places;
        } else if (digit != 0) {
            m_beyondHalf = true;
        }
    }

    // The value read so far, negated when asked; nothing when it leaves the
    // currency range (the lowest value, -922337203685477.5808, fits).
    std::optional<Currency> value(bool negative) const;

private:
    // A whole part above this leaves the range whatever the decimals; keeping
    // the running value at or below it means ten times it never wraps.
    static constexpr std::uint64_t WholeLimit
        = std::uint64_t(std::numeric_limits<std::int64_t>::max()) / Currency::Scale + 1;

    std::uint64_t m_whole = 0;
    bool m_tooLarge = false;      // the whole part alone leaves the range
    std::uint64_t m_fraction = 0; // the first four decimals
    int m_places = 0;             // decimals given, counted up to five
    int m_roundingDigit = 0;      // the fifth decimal
    bool m_beyondHalf = false;    // a non-zero decimal after the fifth
};

// Digits given as text: every character of whole and fraction is 0..9.
std::optional<Currency> CurrencyFromDigits(bool negative, QStringView whole, QStringView fraction);

// The decimal's value at four decimals; nothing when it leaves the range.
std::optional<Currency> CurrencyFromDecimal(const LeadingDecimal& decimal);

// The exact digits of a value: no leading zeros, no trailing zeros.
LeadingDecimal DecimalOfCurrency(Currency value);
