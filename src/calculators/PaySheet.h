#pragma once
// The payroll sheet's figures, apart from its window: the texts of every
// box and the per-period arrays, and PayTime, which recomputes one period
// and every total from the texts as they stand.

#include "core/AmountFormat.h"
#include "core/Currency.h"

#include <QString>

#include <array>
#include <optional>

struct SystemLocale;

constexpr int PayPeriods = 7;
constexpr int PayDeductions = 6;

template <class T>
using PerPeriod = std::array<T, PayPeriods>;

// An amount that may have left the currency range (shown as "Overflow").
using PayAmount = std::optional<Currency>;

struct PaySheet {
    // The boxes' texts, index = period - 1; PayDe[k] is deduction k + 1.
    PerPeriod<QString> PaySt, PayEnd, PayBreak, PayTotal, PayRate, PayGross, PayNet;
    std::array<PerPeriod<QString>, PayDeductions> PayDe;
    std::array<QString, 3> PayP;
    QString PayTotalT, PayGrossT, PayNetT;
    std::array<QString, PayDeductions> PayDT;

    // The figures of each period's last computation.
    PerPeriod<double> ShiftHours{};
    PerPeriod<PayAmount> ShiftGross;
    std::array<PerPeriod<PayAmount>, PayDeductions> ShiftDeduction;

    PaySheet();
};

// The time worked from the texts of start, end and break, in days: past
// midnight when a pm start meets an am end, or when the end comes before
// the start; never below 0 once the break is taken off.
double ShiftSpan(const QString& start, const QString& end, double s, double e, double b);

// Recomputes period i (0..6) and every total, writing the texts of the
// sheet; a step whose input cannot be read is skipped.
void PayTime(PaySheet& sheet, int i, const SystemLocale& locale);
