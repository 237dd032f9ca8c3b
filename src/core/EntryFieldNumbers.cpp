#include "core/EntryFieldNumbers.h"

#include "core/Tmain.h"

namespace {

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

QChar FirstOr(const QString& text, QChar fallback)
{
    return text.isEmpty() ? fallback : text.at(0);
}

Currency OrZero(const std::optional<Currency>& value)
{
    return value.value_or(Currency());
}

} // namespace

Currency ReadFolioText(const QString& text, QChar decimalChar)
{
    return OrZero(CurrencyFromDecimal(LeadingWithPoints(text, {QLatin1Char('-'), decimalChar})));
}

AmountReading ReadAmountText(const QString& text, QChar decimalChar, QChar groupChar)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return {AmountReading::Amount, Currency()};

    LeadingDecimal number;
    int pos = 0;
    if (t.at(0) == QLatin1Char('-') || t.at(0) == QLatin1Char('+')) {
        number.negative = t.at(0) == QLatin1Char('-');
        ++pos;
    }
    bool decimalSeen = false;
    bool anyDigit = false;
    for (; pos < t.size(); ++pos) {
        const QChar c = t.at(pos);
        if (IsAsciiDigit(c)) {
            (decimalSeen ? number.fractionDigits : number.wholeDigits) += c;
            anyDigit = true;
        } else if (c == decimalChar && !decimalSeen) {
            decimalSeen = true;
        } else if (!decimalSeen && (c == groupChar || (groupChar.isSpace() && c.isSpace()))) {
            continue;
        } else {
            return {};
        }
    }
    if (!anyDigit)
        return {};
    const std::optional<Currency> value = CurrencyFromDecimal(number);
    if (!value)
        return {};
    if (*value < Currency())
        return {AmountReading::Negative, Currency()};
    return {AmountReading::Amount, *value};
}

Currency ReadClipboardNumber(const QString& text, QChar decimalChar)
{
    return OrZero(CurrencyFromDecimal(LeadingWithPoints(text, {decimalChar})));
}

NumberChars CurrentNumberChars(const SharedState& shared)
{
    return {FirstOr(shared.DecimalSep.text(), QLatin1Char('.')), FirstOr(shared.ThousandSep.text(), QLatin1Char(','))};
}

EntryTextRules CurrentEntryTextRules(const BookSession& session)
{
    EntryTextRules rules;
    rules.decimalChar = CurrentNumberChars(session.state()).decimal;
    rules.folioDash = session.book().Settings.FolioDash != 0;
    return rules;
}

NumberChars CurrentNumberChars()
{
    return CurrentNumberChars(ProgramSession().state());
}

EntryTextRules CurrentEntryTextRules()
{
    return CurrentEntryTextRules(ProgramSession());
}
