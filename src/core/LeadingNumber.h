#pragma once
// Reading the number at the start of a text, with "." as the only decimal
// point and the system's separators playing no part ("2,5" reads 2).
//
// Plain: spaces are skipped wherever they stand; an optional sign, then
//        digits with at most one ".". Entry numbers and passwords use it.
// Wide:  spaces, tabs and line feeds are skipped wherever they stand; an
//        optional sign, digits with at most one "." and an optional exponent
//        (E or D), or a hexadecimal (&H) or octal (&O or &) number, whose
//        value is read as a 16-bit or 32-bit signed integer when it fits in
//        4 or 8 hexadecimal digits (&HFFFF is -1). The calculators use it.
// Nothing readable gives 0.

#include <QString>
#include <cstdint>
#include <optional>

enum class NumberReading { Plain, Wide };

double LeadingNumber(const QString& text, NumberReading mode = NumberReading::Plain);

// The plain leading number kept exactly as its decimal digits.
struct LeadingDecimal {
    bool negative = false;
    QString wholeDigits;    // no leading zeros; "" for zero
    QString fractionDigits; // no trailing zeros
    bool isZero() const { return wholeDigits.isEmpty() && fractionDigits.isEmpty(); }
};
LeadingDecimal ReadLeadingDecimal(const QString& text);
