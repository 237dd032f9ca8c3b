#pragma once
// The reducing-balance schedule of the depreciation calculator, apart from
// its window: from the typed cost, rate and years, each year's opening book
// value and that year's depreciation, in exact currency. A value that
// leaves the currency range ends the schedule at its row.

#include "core/AmountFormat.h"
#include "core/Currency.h"

#include <QString>

#include <optional>
#include <vector>

struct DepreciationRow {
    std::optional<Currency> BookValue;        // empty: out of the currency range
    std::optional<Currency> YearDepreciation; // empty: out of range, or not reached
    bool overflowed() const { return !BookValue || !YearDepreciation; }
};

// Rows 0 .. N - 1, or fewer when a row overflowed (it is then the last).
// The cost and the rate are read as every amount is (ReadAmountDigits with
// the system's characters; an empty box is 0), the years by their leading
// number. Nothing when the years read below 1, or the cost or the rate is
// not an amount: the shown schedule stays.
std::optional<std::vector<DepreciationRow>> DepreciationSchedule(const QString& cost, const QString& percent,
                                                                 const QString& years, NumberChars chars);

// The message for a cost or rate that is not an amount ("1234.56" where
// "." groups digits); nothing when both are.
std::optional<QString> UnreadableDepreciationBox(const QString& cost, const QString& percent, NumberChars chars);

// N - 1 for the years read: years - 1 rounded half to even, capped at the
// 16-bit row count.
int ScheduleRowsAbove(double years);
