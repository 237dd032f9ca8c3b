/*
 * Proposes the next entry number by reading back from the end of the journal and adding one. The
 * number found is held as a scaled integer, so its decimals survive the addition exactly: 12.5 is
 * 125 with one place, becomes 135 and is written 13.5. An empty result means that no number can be
 * proposed.
 */
#include "core/EntryNumbers.h"

#include "core/Book.h"
#include "core/LeadingNumber.h"
#include "platform/SystemLocale.h"

#include <cstdint>
#include <optional>

namespace {

// An exact decimal: value / 10^places.
struct ScaledNumber {
    std::int64_t value = 0;
    int places = 0;
};

std::optional<ScaledNumber> toScaled(const LeadingDecimal& d)
{
    // Entry numbers hold at most 14 characters, so a valid one always fits;
    // anything longer (which no entry number can be) is refused.
    if (d.wholeDigits.size() + d.fractionDigits.size() > 18)
        return std::nullopt;
    const QString digits = d.wholeDigits + d.fractionDigits;
    ScaledNumber n;
    // Cannot overflow: at most 18 digits get here, and a 64-bit integer holds any number of that
    // length.
    n.value = digits.isEmpty() ? 0 : digits.toLongLong();
    n.places = int(d.fractionDigits.size());
    if (d.negative)
        n.value = -n.value;
    return n;
}

QString formatScaled(const ScaledNumber& n, QChar decimalChar)
{
    std::int64_t unit = 1;
    for (int i = 0; i < n.places; ++i)
        unit *= 10;
    const bool negative = n.value < 0;
    // Negated as unsigned, because the lowest 64-bit value has no positive counterpart.
    const std::uint64_t magnitude = negative ? std::uint64_t(0) - std::uint64_t(n.value) : std::uint64_t(n.value);
    QString text = QString::number(magnitude / unit);
    if (n.places > 0) {
        // Padding restores the zeros lost by the remainder: 1105 with two places leaves 5, which
        // must be written "05" to give 11.05.
        QString fraction = QString::number(magnitude % unit).rightJustified(n.places, QLatin1Char('0'));
        while (fraction.endsWith(QLatin1Char('0')))
            fraction.chop(1);
        if (!fraction.isEmpty())
            text += decimalChar + fraction;
    }
    if (negative && magnitude != 0)
        text.prepend(QLatin1Char('-'));
    return text;
}

} // namespace

QString NextEntryNumber(const Book& book, QChar decimalChar)
{
    if (book.LastLine < 1)
        return QStringLiteral("1");

    std::optional<ScaledNumber> v;
    for (int j = 1; j <= 10; ++j) {
        const int k = book.LastLine - j;
        if (k < 0 || k >= int(book.LineId.size()))
            break;
        v = toScaled(ReadLeadingDecimal(book.LineId[k].text()));
        if ((v && v->value > 0) || k == 0)
            break;
    }
    if (!v)
        return {};

    // One whole step at the number's own scale, for instance 100 for two places.
    std::int64_t unit = 1;
    for (int i = 0; i < v->places; ++i)
        unit *= 10;
    ScaledNumber next = *v;
    if (__builtin_add_overflow(v->value, unit, &next.value))
        return {};
    const QString text = formatScaled(next, decimalChar);
    // Fourteen nines plus one needs 15 digits, so nothing is proposed rather than a number cut
    // short.
    return text.size() > LineIdLength ? QString() : text;
}

QString NextEntryNumber(const Book& book)
{
    return NextEntryNumber(book, SystemLocale::current().decimalChar);
}
