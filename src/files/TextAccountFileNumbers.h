#pragma once
// Numbers as the text and CSV account files hold them: folios and amounts
// in a plain decimal form with "." as the point, read and written exactly,
// never through a double.

#include "core/Currency.h"

#include <QByteArray>
#include <QByteArrayView>
#include <optional>

// A number in the files' form: optional blanks, an optional sign, digits
// with at most one "." (".5" and "5." included), optional blanks. Kept to
// four decimals, halves to even; nothing for any other text or a value
// beyond the currency range.
std::optional<Currency> ParseFileNumber(QByteArrayView text);

// A whole number of up to nine digits between optional blanks; nothing otherwise.
std::optional<int> ParseFileWholeNumber(QByteArrayView text);

// The plain decimal text of the exact value: "." as the decimal point, no
// grouping, no trailing zeros, no point for a whole number ("110.1", "-3").
void AppendPlainDecimal(QByteArray& out, Currency value);
// The printed form of an amount: a blank (a "-" for a negative value), the
// plain decimal text, a blank.
void AppendPrintedAmount(QByteArray& out, Currency value);
