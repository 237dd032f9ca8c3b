#pragma once
// The text forms of the payroll sheet, apart from its window: reading a
// time of day, the start-and-end and time-worked forms, the amount texts,
// and the readings of rates, percentages and typed deductions.

#include "core/AmountFormat.h"
#include "core/Currency.h"

#include <QString>

#include <optional>

struct SystemLocale;

// A time of day in days (0.5 is noon): h:mm, hh:mm or h:mm:ss, on the
// 24-hour clock or followed by am or pm (then also h alone) (any case, a blank or none; also
// the locale's own designators). Nothing for any other text ("abc", "25:00").
std::optional<double> ReadPayTime(const QString& text, const SystemLocale& locale);

// "hh:mm am/pm" of the value's time of day, rounded to the second: 0 gives
// "12:00 am", 0.875 gives "09:00 pm".
QString StartEndText(double days);

// "hh:mm" of the value rounded to the second, whole days dropped, a
// negative value shown as its absolute value.
QString TimeWorkedText(double days);

// Two decimals, a leading digit, negatives in parentheses, grouping;
// "Overflow" for a value beyond the currency range.
QString PayAmountText(const std::optional<Currency>& value, NumberChars chars);

// The shortest plain form with the system decimal character ("12.5", "0");
// "Overflow" for a value beyond the currency range.
QString PayPlainText(const std::optional<Currency>& value, NumberChars chars);

// A rate read as every amount is (ReadAmountDigits with the system's
// characters), rounded to four decimals; nothing for a text that is not an
// amount ("12.5" where "." groups digits) or out of range.
std::optional<Currency> ReadPayCurrency(const QString& text, const SystemLocale& locale);

// A percentage or typed deduction, read the same way, to four decimals; 0
// for an empty box or a text that is not an amount (the box shows 0 once
// left), nothing when it is beyond the currency range.
std::optional<Currency> ReadPayNumber(const QString& text, NumberChars chars);

// Rounds to two decimals, an exact half to the even digit.
Currency RoundToCents(Currency value);
