#pragma once
// An exact decimal number: a sign, a 96-bit integer mantissa and a decimal
// scale of 0 to 28 (value = mantissa / 10^scale, range about +-7.9e28).
// Arithmetic is exact when the result fits; otherwise the exact result is
// rounded once, half to even, to the largest scale that fits. Overflow and
// division by zero are reported, never wrapped.

#include <QChar>
#include <QString>

#include <cstdint>
#include <optional>
#include <type_traits>

__extension__ typedef unsigned __int128 DecimalMantissa;

enum class DecimalError { None, Overflow, DivideByZero };

class ExactDecimal {
public:
    static constexpr int MaxScale = 28;
    static constexpr DecimalMantissa MaxMantissa = (DecimalMantissa(1) << 96) - 1;

    constexpr ExactDecimal() = default;
    // Nothing when the mantissa needs more than 96 bits or the scale is
    // outside 0..28.
    static std::optional<ExactDecimal> fromParts(bool negative, DecimalMantissa mantissa, int scale);
    // value / 10^scale, exactly (scale 0..28).
    static ExactDecimal fromInteger(std::int64_t value, int scale = 0);
    // The double read by its 15 significant digits (0.1 gives 0.1);
    // nothing for NaN, infinities and values beyond the range.
    static std::optional<ExactDecimal> fromDouble(double value);
    // The largest value, 79228162514264337593543950335.
    static ExactDecimal max();

    bool negative() const { return negative_; }
    DecimalMantissa mantissa() const { return mantissa_; }
    int scale() const { return scale_; }
    bool isZero() const { return mantissa_ == 0; }

    // The digits before the decimal point without leading zeros ("" for
    // none) and after it without trailing zeros.
    QString wholeDigits() const;
    QString fractionDigits() const;

    // The plain form: no grouping, a leading "-" for negatives, a "0"
    // before the decimal character, no trailing zeros ("0.5", "-12", "0").
    QString toPlainString(QChar decimalChar = QLatin1Char('.')) const;

private:
    bool negative_ = false;
    DecimalMantissa mantissa_ = 0;
    std::uint8_t scale_ = 0;
};

static_assert(std::is_trivially_copyable_v<ExactDecimal>);

// The outcome of one operation: the value, or the error that stopped it.
struct DecimalResult {
    ExactDecimal value;
    DecimalError error = DecimalError::None;
    bool ok() const { return error == DecimalError::None; }
};

DecimalResult Add(const ExactDecimal& a, const ExactDecimal& b);
DecimalResult Subtract(const ExactDecimal& a, const ExactDecimal& b);
DecimalResult Multiply(const ExactDecimal& a, const ExactDecimal& b);
DecimalResult Divide(const ExactDecimal& a, const ExactDecimal& b);

// -1, 0 or 1 by value (1.50 equals 1.5).
int Compare(const ExactDecimal& a, const ExactDecimal& b);
inline bool operator==(const ExactDecimal& a, const ExactDecimal& b) { return Compare(a, b) == 0; }
inline bool operator<(const ExactDecimal& a, const ExactDecimal& b) { return Compare(a, b) < 0; }

// Reads a number by the system's rules: blanks around it, the given decimal
// character, a leading or trailing sign or parentheses for a negative, an
// optional exponent (E). Digits beyond what fits are rounded; a value beyond
// the range or a text that is not a number gives nothing. Grouping
// characters are not read: the caller removes them.
std::optional<ExactDecimal> ParseExactDecimal(const QString& text, QChar decimalChar);
