/*
 * Reads folios and amounts from entry text as strings of decimal digits and turns those into
 * Currency. The two kinds follow separate paths, because a dash is a decimal point in a folio but
 * a sign in front of an amount. Amounts go through two stages: ReadAmountDigits judges the shape
 * of the text, then ReadAmountText applies the limits on decimals, range and sign.
 * HoldsFifthDecimal uses the same first stage, so both agree on what counts as a number.
 */
#include "core/EntryFieldNumbers.h"

#include "core/BookSession.h"

namespace {

// The decimals an amount of the book holds (Currency::Scale is 10^4).
constexpr qsizetype HeldDecimals = 4;
static_assert(Currency::Scale == 10000);

// Only 0 to 9 count; QChar::isDigit would also let in the digits of other scripts.
bool IsAsciiDigit(QChar c)
{
    return c.unicode() >= '0' && c.unicode() <= '9';
}

// The leading number of text once every character in `points` is a ".".
LeadingDecimal LeadingWithPoints(QString text, std::initializer_list<QChar> points)
{
    for (QChar point : points) {
        if (point != QLatin1Char('.'))
            text.replace(point, QLatin1Char('.'));
    }
    return ReadLeadingDecimal(text);
}

QString StripLeadingZeros(const QString& digits)
{
    qsizetype i = 0;
    while (i < digits.size() && digits.at(i) == QLatin1Char('0'))
        ++i;
    return digits.mid(i);
}

QString StripTrailingZeros(QString digits)
{
    while (digits.endsWith(QLatin1Char('0')))
        digits.chop(1);
    return digits;
}

QChar FirstOr(const QString& text, QChar fallback)
{
    return text.isEmpty() ? fallback : text.at(0);
}

Currency OrZero(const std::optional<Currency>& value)
{
    return value.value_or(Currency());
}

} // namespace

// "110-1" reaches the reader as "110.1". A number that cannot be converted comes back as 0, so a
// caller that must tell a bad text from an empty folio needs ReadFolioBox.
Currency ReadFolioText(const QString& text, QChar decimalChar)
{
    return OrZero(CurrencyFromDecimal(LeadingWithPoints(text, {QLatin1Char('-'), decimalChar})));
}

std::optional<Currency> ReadFolioBox(const QString& text, QChar decimalChar)
{
    const QString t = text.trimmed();
    LeadingDecimal number;
    bool point = false;
    for (QChar c : t) {
        if (IsAsciiDigit(c)) {
            (point ? number.fractionDigits : number.wholeDigits) += c;
        } else if (!point && (c == QLatin1Char('-') || c == QLatin1Char('.') || c == decimalChar)) {
            // From here on digits go to the fraction, and a second mark falls through to the
            // refusal: "1-2-3" is no folio. A leading dash is a point as well, so "-5" reads as
            // 0.5.
            point = true;
        } else {
            return std::nullopt;
        }
    }
    // This has to come before the zeros are stripped: "0." would have no digits left by then and
    // be refused, though it is folio 0.
    if (point && number.wholeDigits.isEmpty() && number.fractionDigits.isEmpty())
        return std::nullopt; // a point without a digit is no folio
    number.wholeDigits = StripLeadingZeros(number.wholeDigits);
    number.fractionDigits = StripTrailingZeros(number.fractionDigits);
    // Trailing zeros are gone by now, so "1.23450" passes with the four decimals 2345, while
    // "1.23456" is refused.
    if (number.fractionDigits.size() > 4)
        return std::nullopt; // a folio has at most four decimals: a fifth is never rounded away
    return CurrencyFromDecimal(number);
}

std::optional<LeadingDecimal> ReadAmountDigits(const QString& text, NumberChars chars)
{
    const QString t = text.trimmed();
    LeadingDecimal number;
    qsizetype pos = 0;
    if (!t.isEmpty() && (t.at(0) == QLatin1Char('-') || t.at(0) == QLatin1Char('+'))) {
        number.negative = t.at(0) == QLatin1Char('-');
        ++pos;
    }
    // The whole part as its groups of digits, split at grouping characters.
    QList<qsizetype> groups{0};
    QString whole;
    // Digits are gathered without their marks while the group sizes are counted: with "."
    // grouping, "1.234.567,89" gives whole 1234567 and groups 1, 3, 3. The loop stops at the
    // decimal character or at the end of the text.
    for (; pos < t.size() && t.at(pos) != chars.decimal; ++pos) {
        const QChar c = t.at(pos);
        if (IsAsciiDigit(c)) {
            whole += c;
            ++groups.back();
        } else if (!chars.group.isNull() && IsGroupingMark(c, chars.group)) {
            // A mark opens a new group even when the current one is empty, so "1..2" leaves sizes
            // 1, 0, 1 for WellGrouped to judge.
            groups.append(0);
        } else {
            return std::nullopt;
        }
    }
    QString fraction;
    if (pos < t.size()) {
        // Steps over the decimal character first. A grouping mark or a second decimal character is
        // not a digit and refuses the text; "5," with nothing after the mark stays 5.
        for (++pos; pos < t.size(); ++pos) {
            if (!IsAsciiDigit(t.at(pos)))
                return std::nullopt;
            fraction += t.at(pos);
        }
    }
    // Tested on the digits as typed: after stripping, "0" would look like a text without digits,
    // and WellGrouped could not be told of a leading zero.
    if ((whole.isEmpty() && fraction.isEmpty()) || !WellGrouped(groups, whole.startsWith(QLatin1Char('0'))))
        return std::nullopt;
    number.wholeDigits = StripLeadingZeros(whole);
    number.fractionDigits = StripTrailingZeros(fraction);
    return number;
}

AmountReading ReadAmountText(const QString& text, QChar decimalChar, QChar groupChar)
{
    // Blank text is settled here because ReadAmountDigits refuses it, and an empty box has to
    // count as 0.
    if (text.trimmed().isEmpty())
        return {AmountReading::Amount, Currency()};
    const std::optional<LeadingDecimal> number = ReadAmountDigits(text, {decimalChar, groupChar});
    // Rounding a fifth decimal away would store another amount than the box shows.
    if (!number || number->fractionDigits.size() > HeldDecimals)
        return {};
    const std::optional<Currency> value = CurrencyFromDecimal(*number);
    if (!value)
        return {};
    // Reached only by amounts the book can hold, so "-1.23456" is Unreadable, not Negative. "-0"
    // is not below zero and passes as the amount 0.
    if (*value < Currency())
        return {AmountReading::Negative, Currency()};
    return {AmountReading::Amount, *value};
}

NumberChars CurrentNumberChars(const SharedState& shared)
{
    // Only the first character of each separator is used; an empty setting falls back to "." for
    // decimals and "," for groups.
    return {FirstOr(shared.DecimalSep.text(), QLatin1Char('.')), FirstOr(shared.ThousandSep.text(), QLatin1Char(','))};
}

EntryTextRules CurrentEntryTextRules(const BookSession& session)
{
    EntryTextRules rules;
    rules.decimalChar = CurrentNumberChars(session.state()).decimal;
    rules.folioDash = session.book().Settings.FolioDash != 0;
    return rules;
}

// False covers both a figure that fits and a text that is no number at all, so it does not show
// that the text can be read.
bool HoldsFifthDecimal(const QString& text, NumberChars chars)
{
    const std::optional<LeadingDecimal> digits = ReadAmountDigits(text, chars);
    return digits && StripTrailingZeros(digits->fractionDigits).size() > 4;
}
