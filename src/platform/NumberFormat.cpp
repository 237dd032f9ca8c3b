/*
 * Works on digit strings throughout, so no binary floating point can disturb a digit. The shown
 * digits are kept as one run, rounded by the first dropped digit, then split again into whole part
 * and fraction. Group separators, decimal separator and sign are added last, each switch first
 * resolved against the system's setting. The input must hold plain digits 0 to 9 only.
 */
#include "platform/NumberFormat.h"

#include <algorithm>

namespace {

bool Applies(FormatSwitch setting, bool systemSetting)
{
    return setting == FormatSwitch::System ? systemSetting : setting == FormatSwitch::On;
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
    digits.prepend(QLatin1Char('1'));
}

QString WithoutLeadingZeros(const QString& digits)
{
    qsizetype first = 0;
    while (first < digits.size() && digits[first] == QLatin1Char('0'))
        ++first;
    return digits.mid(first);
}

} // namespace

QString FormatNumber(const DecimalDigits& value, const NumberFormatStyle& style, const SystemNumberFormat& system)
{
    const int places = std::clamp(style.places, 0, MaxFormatPlaces);
    // Every shown digit in one run, so that a carry may run into the whole part.
    QString kept = WithoutLeadingZeros(value.whole)
                   + value.fraction.left(places).leftJustified(places, QLatin1Char('0'));
    // At two places 9.995 keeps 999, and the dropped 5 carries it to 1000, shown as 10.00.
    if (value.fraction.size() > places && value.fraction[places] >= QLatin1Char('5'))
        AddOneUnit(kept);
    const bool zero = std::all_of(kept.cbegin(), kept.cend(), [](QChar c) { return c == QLatin1Char('0'); });

    QString text = WithoutLeadingZeros(kept.left(kept.size() - places));
    if (text.isEmpty() && (places == 0 || Applies(style.leadingDigit, system.leadingDigit)))
        text = QStringLiteral("0");
    if (Applies(style.grouping, !system.group.isNull()) && !system.group.isNull()) {
        // Going from the right leaves the positions still to come unshifted: 1234567 is split at
        // 4, then at 1, giving 1,234,567.
        for (qsizetype at = text.size() - 3; at > 0; at -= 3)
            text.insert(at, system.group);
    }
    if (places > 0)
        text += system.decimal + kept.right(places);

    if (!value.negative || zero)
        return text;
    return Applies(style.parentheses, system.parentheses) ? QLatin1Char('(') + text + QLatin1Char(')')
                                                          : QLatin1Char('-') + text;
}
