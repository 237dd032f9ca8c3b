#pragma once
// The system number format over exact digits: an explicit number of
// decimals and three switches (leading digit, parentheses for negatives,
// digit grouping), each on, off or as the system sets it. Halves round away
// from zero; a value that shows as zero has no sign and no parentheses.
// Any exact value (an exact decimal, a Currency) feeds it by its digits.

#include <QChar>
#include <QString>

// A value by its decimal digits.
struct DecimalDigits {
    bool negative = false;
    QString whole;    // digits before the decimal point ("" or "0" for none)
    QString fraction; // digits after it
};

enum class FormatSwitch { Off, On, System };

struct NumberFormatStyle {
    int places = 2; // 0 .. MaxFormatPlaces
    FormatSwitch leadingDigit = FormatSwitch::System;
    FormatSwitch parentheses = FormatSwitch::System;
    FormatSwitch grouping = FormatSwitch::System;
};

inline constexpr int MaxFormatPlaces = 28;

// The separators and the switches as the system sets them.
struct SystemNumberFormat {
    QChar decimal = QLatin1Char('.');
    QChar group = QLatin1Char(','); // null: the system does not group
    bool leadingDigit = true;
    bool parentheses = false;
};

QString FormatNumber(const DecimalDigits& value, const NumberFormatStyle& style, const SystemNumberFormat& system);
