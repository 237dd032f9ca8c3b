// Reading an exact decimal by the system's number rules.

#include "core/ExactDecimal.h"
#include "core/ExactDecimalSettle.h"

#include <algorithm>

namespace {

// More significant digits than any value can keep; those beyond are only
// remembered as "something nonzero below".
constexpr int KeptDigits = 40;
// A scale beyond which every 40-digit value rounds to 0.
constexpr int NegligibleScale = 200;

bool IsDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Takes off one sign at either end (a leading or trailing "+" or "-") or a
// pair of parentheses. Nothing when both are used or signs repeat.
std::optional<bool> TakeSign(QStringView& text)
{
    text = text.trimmed();
    if (text.size() >= 2 && text.front() == QLatin1Char('(') && text.back() == QLatin1Char(')')) {
        text = text.mid(1, text.size() - 2).trimmed();
        return true;
    }
    auto isSign = [](QChar c) { return c == QLatin1Char('+') || c == QLatin1Char('-'); };
    if (!text.isEmpty() && isSign(text.front())) {
        const bool negative = text.front() == QLatin1Char('-');
        text = text.mid(1).trimmed();
        return negative;
    }
    if (!text.isEmpty() && isSign(text.back())) {
        const bool negative = text.back() == QLatin1Char('-');
        text = text.chopped(1).trimmed();
        return negative;
    }
    return false;
}

// An exponent's digits with an optional sign; large values are capped.
std::optional<int> ReadExponent(QStringView text)
{
    bool negative = false;
    if (!text.isEmpty() && (text.front() == QLatin1Char('+') || text.front() == QLatin1Char('-'))) {
        negative = text.front() == QLatin1Char('-');
        text = text.mid(1);
    }
    if (text.isEmpty())
        return std::nullopt;
    int exponent = 0;
    for (QChar c : text) {
        if (!IsDigit(c))
            return std::nullopt;
        exponent = std::min(exponent * 10 + (c.unicode() - '0'), 100000);
    }
    return negative ? -exponent : exponent;
}

} // namespace

std::optional<ExactDecimal> ParseExactDecimal(const QString& text, QChar decimalChar)
{
    QStringView rest(text);
    const std::optional<bool> negative = TakeSign(rest);
    if (!negative)
        return std::nullopt;

    Wide256 n;
    int significant = 0;  // digits kept in n, leading zeros not counted
    int scale = 0;        // kept digits after the decimal character
    int cutWhole = 0;     // whole digits beyond the kept ones
    bool sticky = false;  // a nonzero digit beyond the kept ones
    bool anyDigit = false;
    bool inFraction = false;
    qsizetype at = 0;
    for (; at < rest.size(); ++at) {
        const QChar c = rest[at];
        if (c == decimalChar && !inFraction) {
            inFraction = true;
            continue;
        }
        if (!IsDigit(c))
            break;
        anyDigit = true;
        const int digit = c.unicode() - '0';
        if (significant < KeptDigits) {
            if (significant > 0 || digit != 0) {
                n.multiplyWord(10);
                n.add(Wide256::of(Wide128(digit)));
                ++significant;
            }
            if (inFraction)
                ++scale;
        } else {
            sticky = sticky || digit != 0;
            if (!inFraction)
                ++cutWhole;
        }
    }
    if (!anyDigit)
        return std::nullopt;
    int exponent = 0;
    if (at < rest.size()) {
        if (rest[at] != QLatin1Char('e') && rest[at] != QLatin1Char('E'))
            return std::nullopt;
        const std::optional<int> read = ReadExponent(rest.mid(at + 1));
        if (!read)
            return std::nullopt;
        exponent = *read;
    }
    if (n.isZero())
        return ExactDecimal{};

    scale -= exponent + cutWhole;
    if (scale < 0) {
        if (significant - scale > 29) // at least 10^29, beyond the range
            return std::nullopt;
        MultiplyPowerOfTen(n, -scale);
        scale = 0;
    }
    if (scale > NegligibleScale)
        return ExactDecimal{};
    const DecimalResult settled = SettleDecimal(*negative, n, scale, sticky);
    if (!settled.ok())
        return std::nullopt;
    return settled.value;
}
