// The payroll sheet's text forms.

#include "calculators/PayTexts.h"

#include "core/EntryFieldNumbers.h"
#include "core/LeadingNumber.h"
#include "platform/SystemLocale.h"

#include <QRegularExpression>

#include <cmath>

namespace {

constexpr qint64 SecondsPerDay = 24 * 60 * 60;

qint64 RoundedSeconds(double days)
{
    // Rounding matters because most clock times are not exact as a fraction of a day: a product a
    // hair under 33,600 must still give 9:20, not 9:19.
    return qint64(std::llround(days * SecondsPerDay));
}

QString TwoDigits(qint64 value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

// Which half of the day a designator names: 0 am, 1 pm, -1 neither.
int Designator(const QString& text, const SystemLocale& locale)
{
    const QString word = text.trimmed();
    // A blank gives -1 and the time is read on the 24-hour clock; a word that matches no
    // designator gives -2 below, which makes ReadPayTime refuse the whole text.
    if (word.isEmpty())
        return -1;
    const auto is = [&](const QString& name) { return !name.isEmpty() && word.compare(name, Qt::CaseInsensitive) == 0; };
    if (is(QStringLiteral("am")) || is(QStringLiteral("a.m.")) || is(locale.names.amText()))
        return 0;
    if (is(QStringLiteral("pm")) || is(QStringLiteral("p.m.")) || is(locale.names.pmText()))
        return 1;
    return -2;
}

} // namespace

std::optional<double> ReadPayTime(const QString& text, const SystemLocale& locale)
{
    // The last group takes whatever is left, so odd text still matches here and is refused later
    // as a designator: "123" gives hour 12 and rest "3", "9:5" gives hour 9 and rest ":5".
    static const QRegularExpression form(QStringLiteral("^\\s*(\\d{1,2})(?::(\\d{2})(?::(\\d{2}))?)?\\s*(.*)$"));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    int hours = match.captured(1).toInt();
    const int minutes = match.captured(2).toInt();
    const int seconds = match.captured(3).isEmpty() ? 0 : match.captured(3).toInt();
    if (minutes > 59 || seconds > 59)
        return std::nullopt;
    const QString rest = match.captured(4);
    const int half = rest.trimmed().isEmpty() ? -1 : Designator(rest, locale);
    // An hour alone needs its half of the day ("9 pm").
    if (half == -2 || (match.captured(2).isEmpty() && half < 0))
        return std::nullopt;
    if (half >= 0) {
        if (hours < 1 || hours > 12)
            return std::nullopt;
        // 12 am becomes 0 and 12 pm stays 12, because 12 % 12 is 0; 9 pm gives 9 + 12 = 21, or
        // 0.875 of a day.
        hours = hours % 12 + 12 * half;
    } else if (hours > 23) {
        return std::nullopt;
    }
    return double(hours * 3600 + minutes * 60 + seconds) / SecondsPerDay;
}

QString StartEndText(double days)
{
    // Rounding comes before the remainder, so a value a fraction of a second short of midnight
    // becomes 86,400 and wraps to 0, "12:00 am". A negative value leaves a negative remainder,
    // lifted into the day below: -0.25 gives -21,600, then 64,800, "06:00 pm".
    qint64 seconds = RoundedSeconds(days) % SecondsPerDay;
    if (seconds < 0)
        seconds += SecondsPerDay;
    const qint64 hours = seconds / 3600;
    const qint64 minutes = seconds / 60 % 60;
    const qint64 clock = hours % 12 == 0 ? 12 : hours % 12;
    return TwoDigits(clock) + QLatin1Char(':') + TwoDigits(minutes) +
           (hours < 12 ? QStringLiteral(" am") : QStringLiteral(" pm"));
}

QString TimeWorkedText(double days)
{
    const qint64 seconds = std::abs(RoundedSeconds(days)) % SecondsPerDay;
    return TwoDigits(seconds / 3600) + QLatin1Char(':') + TwoDigits(seconds / 60 % 60);
}

QString PayAmountText(const std::optional<Currency>& value, NumberChars chars)
{
    if (!value)
        return QStringLiteral("Overflow");
    AmountStyle style;
    style.places = 2;
    style.leadingZero = true;
    style.parentheses = true;
    style.grouping = true;
    return FormatAmount(*value, style, chars);
}

QString PayPlainText(const std::optional<Currency>& value, NumberChars chars)
{
    return value ? value->toPlainText(chars.decimal) : QStringLiteral("Overflow");
}

std::optional<Currency> ReadPayCurrency(const QString& text, const SystemLocale& locale)
{
    const std::optional<LeadingDecimal> digits = ReadAmountDigits(text, LocaleNumberChars(locale));
    if (!digits)
        return std::nullopt;
    return CurrencyFromDecimal(*digits);
}

std::optional<Currency> ReadPayNumber(const QString& text, NumberChars chars)
{
    const std::optional<LeadingDecimal> digits = ReadAmountDigits(text, chars);
    if (!digits)
        return Currency();
    return CurrencyFromDecimal(*digits);
}

Currency RoundToCents(Currency value)
{
    constexpr std::int64_t Step = 100; // ten-thousandths in a cent
    const std::int64_t raw = value.raw();
    // Division cuts toward zero and the rest keeps the sign, so the step below moves away from
    // zero on either side. Raw 12,350 gives 123 cents and rest 50; 123 is odd, so it becomes 124.
    // Raw 12,450 gives 124 and rest 50, and stays 124.
    std::int64_t cents = raw / Step;
    const std::int64_t rest = raw % Step;
    if (2 * std::abs(rest) > Step || (2 * std::abs(rest) == Step && cents % 2 != 0))
        cents += raw < 0 ? -1 : 1;
    return Currency::fromRaw(cents * Step);
}
