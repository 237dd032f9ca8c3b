/*
 * Converts between file text and numbers with integer arithmetic on the digits. ParseFileNumber
 * hands the digits one by one to CurrencyDigits, while AppendPlainDecimal goes the other way from
 * the raw scaled integer, and AppendPrintedAmount frames its text.
 */
#include "files/TextAccountFileNumbers.h"

#include "core/CurrencyDigits.h"
#include "files/TextAccountFileFormat.h"

#include <algorithm>
#include <charconv>

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

void appendUnsigned(QByteArray& out, std::uint64_t value)
{
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr - buffer);
}

} // namespace

std::optional<Currency> ParseFileNumber(QByteArrayView text)
{
    const QByteArrayView t = TrimBlanks(text);
    qsizetype i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == '-' || t[i] == '+'))
        negative = t[i++] == '-';

    CurrencyDigits number;
    int digits = 0;
    for (; i < t.size() && isDigit(t[i]); ++i, ++digits)
        number.addWholeDigit(t[i] - '0');
    if (i < t.size() && t[i] == '.') {
        for (++i; i < t.size() && isDigit(t[i]); ++i, ++digits)
            number.addFractionDigit(t[i] - '0');
    }
    // "-" and "." hold no digit, and "1,5" or "1 2" leave text unread; each gives nothing rather
    // than a partial number.
    if (digits == 0 || i != t.size())
        return std::nullopt;
    return number.value(negative);
}

std::optional<int> ParseFileWholeNumber(QByteArrayView text)
{
    const QByteArrayView t = TrimBlanks(text);
    // Nine digits make at most 999,999,999, which fits a 32-bit int, so the loop below cannot
    // overflow.
    if (t.isEmpty() || t.size() > 9 || !std::all_of(t.begin(), t.end(), isDigit))
        return std::nullopt;
    int value = 0;
    for (char c : t)
        value = value * 10 + (c - '0');
    return value;
}

void AppendPlainDecimal(QByteArray& out, Currency value)
{
    const std::int64_t raw = value.raw();
    const bool negative = raw < 0;
    // The unsigned magnitude, so that the lowest value has no overflow.
    const std::uint64_t magnitude = negative ? std::uint64_t(0) - std::uint64_t(raw) : std::uint64_t(raw);
    if (negative)
        out.append('-');
    appendUnsigned(out, magnitude / Currency::Scale);
    std::uint64_t fraction = magnitude % Currency::Scale;
    if (fraction == 0)
        return;
    char digits[4];
    // Filled from the right to keep leading zeros: a fraction of 500 becomes "0500", is trimmed to
    // "05", and 1 with that fraction is written "1.05".
    for (int i = 3; i >= 0; --i, fraction /= 10)
        digits[i] = char('0' + fraction % 10);
    int length = 4;
    // Needs no lower bound, since the fraction is not 0 here and so one digit differs from '0'.
    while (digits[length - 1] == '0')
        --length;
    out.append('.');
    out.append(digits, length);
}

void AppendPrintedAmount(QByteArray& out, Currency value)
{
    // The blank stands where a minus would, giving " 5 " and "-5 ".
    if (value.raw() >= 0)
        out.append(' ');
    AppendPlainDecimal(out, value);
    out.append(' ');
}
