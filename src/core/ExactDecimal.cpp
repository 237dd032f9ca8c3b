/*
 * Computes an arithmetic result exactly as an unsigned integer with a decimal scale and a separate
 * sign, then has one routine round it into 96 bits, so that nothing is rounded twice. Sums and
 * comparisons first bring both operands to the larger scale, products add the scales, and division
 * makes digits until more would not matter. Zero never carries a sign, which comparison and the
 * text forms rely on.
 */
#include "core/ExactDecimal.h"

#include "core/ExactDecimalSettle.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr ExactDecimal Zero{};

// fromParts is dereferenced unchecked, so callers must pass at most 96 bits of mantissa and a
// scale of 0 to 28.
ExactDecimal Make(bool negative, DecimalMantissa mantissa, int scale)
{
    return *ExactDecimal::fromParts(negative && mantissa != 0, mantissa, scale);
}

DecimalResult Failed(DecimalError error)
{
    return {Zero, error};
}

} // namespace

DecimalResult SettleDecimal(bool negative, Wide256 n, int scale, bool sticky)
{
    int roundDigit = 0;
    auto dropDigit = [&] {
        // The digit dropped before moves into sticky, so only the newest one decides the rounding:
        // cutting 12345 to 123 leaves round digit 4 with sticky set.
        sticky = sticky || roundDigit != 0;
        roundDigit = int(n.divideWord(10));
        --scale;
    };
    while (scale > ExactDecimal::MaxScale)
        dropDigit();
    while (!n.fitsBits(96)) {
        if (scale == 0)
            return Failed(DecimalError::Overflow);
        dropDigit();
    }
    for (;;) {
        // An exact half goes to the even neighbour: 12 with a dropped 5 stays 12 and 13 becomes
        // 14, but anything nonzero below the 5 lifts 12 to 13.
        const bool up = roundDigit > 5 || (roundDigit == 5 && (sticky || (n.w[0] & 1)));
        if (!up)
            break;
        // n stays unraised until the sum is known to fit, because the next digit must be dropped
        // from the exact value: 79228162514264337593543950335 with round digit 6 becomes
        // 7922816251426433759354395033 with round digit 5 and sticky set, and so ends in 4.
        Wide256 raised = n;
        raised.add(Wide256::of(1));
        if (raised.fitsBits(96)) {
            n = raised;
            break;
        }
        // Rounding up reached 2^96: round the exact value once more, one digit shorter.
        if (scale == 0)
            return Failed(DecimalError::Overflow);
        dropDigit();
    }
    return {Make(negative, n.low128(), scale), DecimalError::None};
}

namespace {

DecimalResult Settle(bool negative, Wide256 n, int scale, bool sticky = false)
{
    return SettleDecimal(negative, n, scale, sticky);
}

Wide256 Scaled(const ExactDecimal& value, int scale)
{
    Wide256 n = Wide256::of(value.mantissa());
    // The target scale must not be below the value's own; 28 added digits keep the number under
    // 2^190.
    MultiplyPowerOfTen(n, scale - value.scale());
    return n;
}

DecimalResult AddSigned(const ExactDecimal& a, bool bNegative, const ExactDecimal& b)
{
    const int scale = std::max(a.scale(), b.scale());
    Wide256 x = Scaled(a, scale);
    Wide256 y = Scaled(b, scale);
    if (a.negative() == bNegative) {
        x.add(y);
        return Settle(a.negative(), x, scale);
    }
    // The magnitudes are unsigned, so the smaller is taken from the larger, whose sign the result
    // gets: 1.5 - 2.25 becomes 150 against 225 at scale 2, giving -0.75.
    if (compare(x, y) >= 0) {
        x.subtract(y);
        return Settle(a.negative(), x, scale);
    }
    y.subtract(x);
    return Settle(bNegative, y, scale);
}

QString MantissaDigits(DecimalMantissa mantissa)
{
    QString digits;
    do {
        digits.prepend(QChar(u'0' + int(mantissa % 10)));
        mantissa /= 10;
    } while (mantissa != 0);
    return digits;
}

// The mantissa's digits with at least scale + 1 of them.
QString PaddedDigits(const ExactDecimal& value)
{
    return MantissaDigits(value.mantissa()).rightJustified(value.scale() + 1, QLatin1Char('0'));
}

} // namespace

std::optional<ExactDecimal> ExactDecimal::fromParts(bool negative, DecimalMantissa mantissa, int scale)
{
    if (mantissa > MaxMantissa || scale < 0 || scale > MaxScale)
        return std::nullopt;
    ExactDecimal value;
    value.negative_ = negative && mantissa != 0;
    value.mantissa_ = mantissa;
    value.scale_ = std::uint8_t(scale);
    return value;
}

ExactDecimal ExactDecimal::fromInteger(std::int64_t value, int scale)
{
    const bool negative = value < 0;
    // Adding 1 before negating keeps the lowest value, -2^63, from overflowing.
    const DecimalMantissa magnitude = negative ? DecimalMantissa(-(value + 1)) + 1 : DecimalMantissa(value);
    return Make(negative, magnitude, std::clamp(scale, 0, MaxScale));
}

std::optional<ExactDecimal> ExactDecimal::fromDouble(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    return ParseExactDecimal(QString::number(value, 'e', 14), QLatin1Char('.'));
}

ExactDecimal ExactDecimal::max()
{
    return Make(false, MaxMantissa, 0);
}

QString ExactDecimal::wholeDigits() const
{
    // The padding guarantees a digit before the point: mantissa 5 at scale 2 becomes "005", split
    // into "0" and "05".
    const QString digits = PaddedDigits(*this);
    const QString whole = digits.left(digits.size() - scale_);
    return whole == QLatin1String("0") ? QString() : whole;
}

QString ExactDecimal::fractionDigits() const
{
    QString fraction = PaddedDigits(*this).right(scale_);
    while (fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    return fraction;
}

QString ExactDecimal::toPlainString(QChar decimalChar) const
{
    QString text = wholeDigits();
    if (text.isEmpty())
        text = QStringLiteral("0");
    const QString fraction = fractionDigits();
    if (!fraction.isEmpty())
        text += decimalChar + fraction;
    return negative_ ? QLatin1Char('-') + text : text;
}

DecimalResult Add(const ExactDecimal& a, const ExactDecimal& b)
{
    return AddSigned(a, b.negative(), b);
}

DecimalResult Subtract(const ExactDecimal& a, const ExactDecimal& b)
{
    return AddSigned(a, !b.negative() && !b.isZero(), b);
}

DecimalResult Multiply(const ExactDecimal& a, const ExactDecimal& b)
{
    Wide256 low = Wide256::of(a.mantissa());
    low.multiplyWord(std::uint64_t(b.mantissa()));
    Wide256 high = Wide256::of(a.mantissa());
    high.multiplyWord(std::uint64_t(b.mantissa() >> 64));
    // The product with b's upper 32 bits counts 2^64 times as much, so it moves up one word; the
    // dropped high.w[3] is zero, as 96 + 32 bits fill only two words.
    low.add(Wide256{{0, high.w[0], high.w[1], high.w[2]}});
    return Settle(a.negative() != b.negative(), low, a.scale() + b.scale());
}

DecimalResult Divide(const ExactDecimal& a, const ExactDecimal& b)
{
    if (b.isZero())
        return Failed(DecimalError::DivideByZero);
    // Long division, one digit at a time, until the quotient is exact or
    // holds at least one digit more than can be kept; the remainder times
    // ten stays below 2^100.
    const DecimalMantissa divisor = b.mantissa();
    DecimalMantissa quotient = a.mantissa() / divisor;
    DecimalMantissa remainder = a.mantissa() % divisor;
    // Negative when b has more decimals; the loop then goes on past a zero remainder: 6 / 0.05
    // starts at quotient 1, scale -2, and passes 12 to reach 120 at scale 0.
    int scale = a.scale() - b.scale();
    const DecimalMantissa limit = ExactDecimal::MaxMantissa * 10;
    while ((remainder != 0 || scale < 0) && scale <= ExactDecimal::MaxScale && quotient <= limit) {
        remainder *= 10;
        quotient = quotient * 10 + remainder / divisor;
        remainder %= divisor;
        ++scale;
    }
    // The quotient outgrew the limit with whole digits still to come.
    if (scale < 0)
        return Failed(DecimalError::Overflow);
    return Settle(a.negative() != b.negative(), Wide256::of(quotient), scale, remainder != 0);
}

int Compare(const ExactDecimal& a, const ExactDecimal& b)
{
    if (a.negative() != b.negative())
        return a.negative() ? -1 : 1;
    const int scale = std::max(a.scale(), b.scale());
    const int magnitude = compare(Scaled(a, scale), Scaled(b, scale));
    return a.negative() ? -magnitude : magnitude;
}
