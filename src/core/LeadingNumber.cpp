/*
 * Turns the number at the start of a text into a double, or into its exact decimal digits. Both
 * readings first drop the skipped characters, then walk on until a character does not fit, so
 * "12abc" reads 12. The plain reading converts the digits ReadLeadingDecimal collects; the wide
 * one hands a text starting with "&" to readRadix and otherwise builds a number text with its
 * exponent. No failure is reported: a text without digits simply gives 0.
 */
#include "core/LeadingNumber.h"

#include <cmath>

namespace {

// The text without the characters that the reading skips wherever they stand.
QString withoutSkipped(const QString& text, NumberReading mode)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        if (c == QLatin1Char(' '))
            continue;
        // Carriage returns are not skipped: "1\r\n2" reads 1.
        if (mode == NumberReading::Wide && (c == QLatin1Char('\t') || c == QLatin1Char('\n')))
            continue;
        out += c;
    }
    return out;
}

// Letters count only in base 16; in base 8 the digits 8 and 9 end the number, so "&O18" reads 1.
bool isDigitIn(QChar c, int base)
{
    const int u = c.toLower().unicode();
    if (u >= '0' && u <= '9')
        return u - '0' < base;
    return base == 16 && u >= 'a' && u <= 'f';
}

double readRadix(const QString& s, int pos, int base)
{
    std::uint64_t value = 0;
    int digits = 0;
    for (; pos < s.size() && isDigitIn(s.at(pos), base); ++pos, ++digits) {
        const int u = s.at(pos).toLower().unicode();
        const int d = u <= '9' ? u - '0' : u - 'a' + 10;
        // Tested before the multiplication, since an unsigned overflow would wrap round unnoticed.
        if (value > (UINT64_MAX - d) / base)
            return 0; // too long to be a number of the classic integer types
        value = value * base + d;
    }
    if (digits == 0)
        return 0;
    // The value decides the width, not the count of digits typed: &H8000 gives -32768, &H0000FFFF
    // gives -1 and &H10000 gives 65536.
    if (value <= 0xFFFF)
        return static_cast<std::int16_t>(static_cast<std::uint16_t>(value));
    if (value <= 0xFFFFFFFFu)
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
    return static_cast<double>(value);
}

} // namespace

LeadingDecimal ReadLeadingDecimal(const QString& text)
{
    const QString s = withoutSkipped(text, NumberReading::Plain);
    LeadingDecimal result;
    int pos = 0;
    if (pos < s.size() && (s.at(pos) == QLatin1Char('-') || s.at(pos) == QLatin1Char('+'))) {
        result.negative = s.at(pos) == QLatin1Char('-');
        ++pos;
    }
    // QChar::isDigit also accepts digits of other scripts; the bound of 128 keeps ASCII ones only.
    while (pos < s.size() && s.at(pos).isDigit() && s.at(pos).unicode() < 128)
        result.wholeDigits += s.at(pos++);
    if (pos < s.size() && s.at(pos) == QLatin1Char('.')) {
        ++pos;
        while (pos < s.size() && s.at(pos).isDigit() && s.at(pos).unicode() < 128)
            result.fractionDigits += s.at(pos++);
    }
    // Zeros that carry no value go, so "007.50" is kept as "7" and "5", and isZero can simply test
    // for empty strings.
    while (result.wholeDigits.startsWith(QLatin1Char('0')))
        result.wholeDigits.remove(0, 1);
    while (result.fractionDigits.endsWith(QLatin1Char('0')))
        result.fractionDigits.chop(1);
    // "-0.00" loses its sign here, so zero has a single form.
    if (result.isZero())
        result.negative = false;
    return result;
}

double LeadingNumber(const QString& text, NumberReading mode)
{
    if (mode == NumberReading::Plain) {
        const LeadingDecimal d = ReadLeadingDecimal(text);
        if (d.isZero())
            return 0;
        const QString digits = (d.wholeDigits.isEmpty() ? QStringLiteral("0") : d.wholeDigits)
            + (d.fractionDigits.isEmpty() ? QString() : QLatin1Char('.') + d.fractionDigits);
        const double v = digits.toDouble();
        return d.negative ? -v : v;
    }

    const QString s = withoutSkipped(text, NumberReading::Wide);
    if (s.startsWith(QLatin1Char('&'))) {
        if (s.size() > 1 && s.at(1).toUpper() == QLatin1Char('H'))
            return readRadix(s, 2, 16);
        if (s.size() > 1 && s.at(1).toUpper() == QLatin1Char('O'))
            return readRadix(s, 2, 8);
        // A bare "&" means octal, its digits starting right after it: "&17" reads 15.
        return readRadix(s, 1, 8);
    }
    int pos = 0;
    QString number;
    if (pos < s.size() && (s.at(pos) == QLatin1Char('-') || s.at(pos) == QLatin1Char('+')))
        number += s.at(pos++);
    int mantissaDigits = 0;
    auto digitAt = [&](int p) { return p < s.size() && s.at(p).unicode() >= '0' && s.at(p).unicode() <= '9'; };
    while (digitAt(pos)) {
        number += s.at(pos++);
        ++mantissaDigits;
    }
    if (pos < s.size() && s.at(pos) == QLatin1Char('.')) {
        number += s.at(pos++);
        while (digitAt(pos)) {
            number += s.at(pos++);
            ++mantissaDigits;
        }
    }
    if (mantissaDigits == 0)
        return 0;
    if (pos < s.size() && (s.at(pos).toUpper() == QLatin1Char('E') || s.at(pos).toUpper() == QLatin1Char('D'))) {
        int p = pos + 1;
        QString exponent = QStringLiteral("e");
        if (p < s.size() && (s.at(p) == QLatin1Char('-') || s.at(p) == QLatin1Char('+')))
            exponent += s.at(p++);
        if (digitAt(p)) {
            while (digitAt(p))
                exponent += s.at(p++);
            number += exponent;
        }
    }
    bool ok = false;
    const double v = number.toDouble(&ok);
    if (ok)
        return v;
    // Beyond the double range: the sign tells which infinity.
    return number.startsWith(QLatin1Char('-')) ? -HUGE_VAL : HUGE_VAL;
}
