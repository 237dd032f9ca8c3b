#pragma once
// The rolling calculator's result line: the left-to-right total of the
// tape, or the average, median or mode of its values, and the value format
// of its rows.

#include "calculators/RollingTape.h"
#include "core/AmountFormat.h"

#include <QChar>
#include <QString>

#include <vector>

// The separators are the window's RollThousandSep and RollDecimalSep, taken
// from the system's locale settings.

// A value in the rows' format: with DecimalPlaces 25 its plain form,
// otherwise the system number format with that many decimals, no leading
// zero, negatives in parentheses, system grouping.
QString FormatRollValue(const ExactDecimal& value, int decimalPlaces, NumberChars separators);

// Sorts the list ascending and keeps only its positive values, at the
// front; the rest of the list becomes 0. Returns the index of the last
// positive value, -1 when there is none.
int Selectionsort(std::vector<ExactDecimal>& list);

// The text of the result line for the tape in its mode. The total shows
// "Overflow" or "Error" when the last failing step failed so; the average,
// median and mode show their caption alone when no line counts.
QString MailCalc(const RollingTape& tape, NumberChars separators);
