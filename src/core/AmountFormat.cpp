/*
 * Writes exact decimals as text by working on their digits. FormatAmount and FormatPercent each
 * turn their input into a sign, whole digits and fraction digits, and FormatDecimal does the rest:
 * it cuts or pads the fraction, rounds, then adds grouping, the decimal character and the sign.
 * Rounding comes before the other steps because a carry can lengthen the whole part or turn a
 * seeming zero into a value.
 */
#include "core/AmountFormat.h"

#include "core/CurrencyDigits.h"
#include "platform/SystemLocale.h"

#include <algorithm>

namespace {

bool IsOdd(QChar digit)
{
    return (digit.unicode() - '0') % 2 != 0;
}

// Whether the dropped digits carry the kept ones up by one unit.
bool RoundsUp(QStringView dropped, QChar lastKept, AmountRounding rounding)
{
    if (dropped.isEmpty() || dropped.front() < QLatin1Char('5'))
        return false;
    if (dropped.front() > QLatin1Char('5'))
        return true;
    // Only a leading 5 gets this far: "50" is exactly half, "501" is beyond it.
    const bool beyondHalf
        = std::any_of(dropped.begin() + 1, dropped.end(), [](QChar c) { return c != QLatin1Char('0'); });
    if (beyondHalf || rounding == AmountRounding::HalfAwayFromZero)
        return true;
    // On an exact half the kept digit ends up even: 0.125 stays 0.12, while 0.135 becomes 0.14.
    return IsOdd(lastKept);
}

// Adds one unit to the last digit, carrying as far as needed.
void AddOneUnit(QString& digits)
{
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        if (digits[i] != QLatin1Char('9')) {
            digits[i] = QChar(digits[i].unicode() + 1);
            return;
        }
        digits[i] = QLatin1Char('0');
    }
    // Reached when every digit was a nine, or there were none: "999" has become "000" and now
    // "1000".
    digits.prepend(QLatin1Char('1'));
}

// Goes from right to left, so an insertion never shifts a place still to come: "1234567" is split
// at 4, then at 1.
void InsertGroups(QString& whole, QChar group)
{
    for (qsizetype at = whole.size() - 3; at > 0; at -= 3)
        whole.insert(at, group);
}

// A run of zeros comes back empty, which FormatDecimal relies on when it decides about the leading
// zero.
QString WithoutLeadingZeros(const QString& digits)
{
    qsizetype first = 0;
    while (first < digits.size() && digits[first] == QLatin1Char('0'))
        ++first;
    return digits.mid(first);
}

} // namespace

NumberChars LocaleNumberChars(const SystemLocale& locale)
{
    return {locale.decimalChar, locale.groupChar};
}

QString FormatDecimal(const LeadingDecimal& value, const AmountStyle& style, NumberChars chars)
{
    const int places = std::clamp(style.places, 0, MaxAmountPlaces);
    const QString whole = WithoutLeadingZeros(value.wholeDigits);
    const QString fraction = value.fractionDigits;

    // Every shown digit in one run, so that a carry may run into the whole part.
    QString kept = whole + fraction.left(places).leftJustified(places, QLatin1Char('0'));
    // Nothing is kept for 0.5 at no decimals; the zero standing in is even, so half to even leaves
    // it at zero.
    const QChar lastKept = kept.isEmpty() ? QLatin1Char('0') : kept.back();
    if (RoundsUp(QStringView(fraction).mid(std::min<qsizetype>(places, fraction.size())), lastKept, style.rounding))
        AddOneUnit(kept);

    // Judged after rounding, so -0.004 at two places counts as zero and loses its sign.
    const bool zero = std::all_of(kept.cbegin(), kept.cend(), [](QChar c) { return c == QLatin1Char('0'); });
    if (zero && style.blankAtZero)
        return {};

    // The split is counted from the right because a carry may have added a digit: 9.996 at two
    // places gives "1000", read as "10" and "00".
    QString text = WithoutLeadingZeros(kept.left(kept.size() - places));
    if (text.isEmpty() && style.leadingZero)
        text = QStringLiteral("0");
    if (style.grouping && !chars.group.isNull())
        InsertGroups(text, chars.group);
    if (places > 0)
        text += chars.decimal + kept.right(places);

    if (!value.negative || zero)
        return text;
    return style.parentheses ? QLatin1Char('(') + text + QLatin1Char(')') : QLatin1Char('-') + text;
}

QString FormatAmount(Currency value, const AmountStyle& style, NumberChars chars)
{
    return FormatDecimal(DecimalOfCurrency(value), style, chars);
}

QString FormatPercent(Currency part, Currency whole, NumberChars chars)
{
    if (whole.isZero())
        return {};
    // |part| / |whole| x 100 to three decimals, exactly, with a fourth digit
    // standing for any remainder so that the rounding to two sees past a half.
    using Wide = __int128;
    // Widened before the sign is flipped, so the most negative raw value has a magnitude too.
    const auto magnitude = [](Currency c) { return c.raw() < 0 ? -Wide(c.raw()) : Wide(c.raw()); };
    // The factor is 100 for the percentage times 1000 for three decimals: 2 of 3 gives 66666,
    // shown as 66.67%.
    const Wide numerator = magnitude(part) * 100000;
    const Wide denominator = magnitude(whole);
    const Wide thousandths = numerator / denominator;
    const bool remainder = numerator % denominator != 0;

    QString digits;
    for (Wide rest = thousandths; rest > 0; rest /= 10)
        digits.prepend(QChar(char16_t('0' + int(rest % 10))));
    // Four digits leave at least one for the whole part: "5" becomes "0005", that is 0.005.
    digits = digits.rightJustified(4, QLatin1Char('0'));
    LeadingDecimal value;
    value.negative = (part.raw() < 0) != (whole.raw() < 0) && !part.isZero();
    value.wholeDigits = digits.left(digits.size() - 3);
    value.fractionDigits = digits.right(3) + (remainder ? QStringLiteral("1") : QString());
    const AmountStyle percent{.places = 2, .leadingZero = true, .parentheses = true, .grouping = true};
    QString text = FormatDecimal(value, percent, chars);
    if (text.endsWith(QLatin1Char(')')))
        return text.insert(text.size() - 1, QLatin1Char('%'));
    return text + QLatin1Char('%');
}
