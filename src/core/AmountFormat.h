#pragma once
// The program's one number format for amounts: an exact value (a Currency or
// the digits of an exact decimal) written with a number of decimals, a
// leading zero or not, negatives in parentheses or with a sign, digit
// grouping, a blank for zero, rounded half to even or half away from zero.
// The separators come from the system's locale settings, never from a
// rendered number. Money never passes through floating point here.

#include "core/Currency.h"
#include "core/LeadingNumber.h"

#include <QChar>
#include <QString>

struct SystemLocale;

// The system's decimal and digit-grouping characters. A null group
// character means the system does not group digits.
struct NumberChars {
    QChar decimal = QLatin1Char('.');
    QChar group = QLatin1Char(',');
};
NumberChars LocaleNumberChars(const SystemLocale& locale);

enum class AmountRounding {
    HalfToEven,       // the book's rounding: 0.125 -> 0.12
    HalfAwayFromZero, // the system number format's: 0.125 -> 0.13, -0.125 -> -0.13
};

// How an amount is written. The defaults are the system's number format:
// two decimals, a leading zero, a leading "-", grouping, halves away from zero.
struct AmountStyle {
    int places = 2;           // decimals shown, 0..MaxAmountPlaces
    bool leadingZero = true;  // "0.50" rather than ".50" (and "0" rather than "" with no decimals)
    bool parentheses = false; // "(12.00)" rather than "-12.00"
    bool grouping = true;     // the whole part in groups of three
    bool blankAtZero = false; // "" for a value that shows as zero at these places
    AmountRounding rounding = AmountRounding::HalfAwayFromZero;
};

// The most decimals any exact value of the program carries.
constexpr int MaxAmountPlaces = 28;

// A value that shows as zero has neither sign nor parentheses.
QString FormatAmount(Currency value, const AmountStyle& style, NumberChars chars);
// The same for an exact decimal given by its digits.
QString FormatDecimal(const LeadingDecimal& value, const AmountStyle& style, NumberChars chars);

// A share as a percentage: part / whole x 100 with two decimals, a leading
// zero, negatives in parentheses and the system's grouping, followed by "%"
// ("60.00%", "(10.00%)"), computed exactly and rounded half away from zero.
// "" when the whole is zero, which has no share.
QString FormatPercent(Currency part, Currency whole, NumberChars chars);
