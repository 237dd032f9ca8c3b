/*
 * Works out the calculator's result line from a tape and writes tape values as text. MailCalc
 * picks the calculation by the tape's CalcMode, and a number outside the enum falls to the total.
 * The total alone applies the operators in LineOps; the average, median and mode look at the
 * values only. Median and mode hand a copy of the values to Selectionsort, which reorders and
 * overwrites the list it is given, so the tape itself stays as it was.
 */
#include "calculators/RollingResult.h"

#include "core/AmountFormat.h"

#include <algorithm>

namespace {

const QString OverflowText = QStringLiteral("Overflow");
const QString ErrorText = QStringLiteral("Error");
const QString AverageCaption = QStringLiteral("Average : ");
const QString MeanCaption = QStringLiteral("Mean : ");
const QString ModeCaption = QStringLiteral("Mode : ");

constexpr int VariablePlaces = 25;

QString Total(const RollingTape& tape, NumberChars separators)
{
    ExactDecimal total;
    DecimalError lastError = DecimalError::None;
    for (std::size_t k = 0; k < tape.RollValues.size(); ++k) {
        const ExactDecimal x = tape.RollValues[k].exact();
        DecimalResult step;
        switch (tape.LineOps[k].unicode()) {
        case '+': step = Add(total, x); break;
        case '-': step = Subtract(total, x); break;
        case 'x': step = Multiply(total, x); break;
        case '/': step = Divide(total, x); break;
        default: continue;
        }
        // A failed step is left out and the running total goes on from its former value, but the
        // error is kept even when later steps succeed. With 5, then / 0, then + 3, the total
        // reaches 8 and the line still shows the error.
        if (step.ok())
            total = step.value;
        else
            lastError = step.error;
    }
    switch (lastError) {
    case DecimalError::Overflow: return OverflowText;
    case DecimalError::DivideByZero: return ErrorText;
    case DecimalError::None: break;
    }
    return FormatRollValue(total, tape.DecimalPlaces, separators);
}

QString Average(const RollingTape& tape, NumberChars separators)
{
    ExactDecimal sum;
    std::int64_t count = 0;
    for (const RollValue& value : tape.RollValues) {
        // Lines holding 0 are not counted, so 10, 0 and 20 average 15. Negative values do count
        // here, unlike in the median and mode. A value that passes this test is of kind Decimal,
        // so its decimal can be read directly.
        if (value.isZero())
            continue;
        const DecimalResult step = Add(sum, value.decimal);
        if (!step.ok())
            return OverflowText;
        sum = step.value;
        ++count;
    }
    if (count == 0)
        return AverageCaption;
    return AverageCaption + Divide(sum, ExactDecimal::fromInteger(count)).value.toPlainString(separators.decimal);
}

std::vector<ExactDecimal> SortedValues(const RollingTape& tape)
{
    std::vector<ExactDecimal> values;
    values.reserve(tape.RollValues.size());
    for (const RollValue& value : tape.RollValues)
        values.push_back(value.exact());
    return values;
}

QString Median(const RollingTape& tape, NumberChars separators)
{
    std::vector<ExactDecimal> sorted = SortedValues(tape);
    const int n = Selectionsort(sorted);
    if (n < 0)
        return MeanCaption;
    const std::size_t k = std::size_t(n / 2);
    ExactDecimal median = sorted[k];
    if (n % 2 == 1) { // an even count: halfway between the two middle values
        // Adding half the difference keeps every step within the larger value, where the sum of
        // two large values could leave the range; so the results need no check. For 2, 4, 8, 10, n
        // is 3 and k is 1: 4 + (8 - 4) / 2 = 6.
        const DecimalResult half = Divide(Subtract(sorted[k + 1], sorted[k]).value, ExactDecimal::fromInteger(2));
        median = Add(sorted[k], half.value).value;
    }
    return MeanCaption + median.toPlainString(separators.decimal);
}

QString Mode(const RollingTape& tape, NumberChars separators)
{
    std::vector<ExactDecimal> sorted = SortedValues(tape);
    const int n = Selectionsort(sorted);
    if (n < 0)
        return ModeCaption;
    std::size_t best = 0;
    ExactDecimal mode;
    std::size_t runStart = 0;
    // The loop runs one step past the last positive value to close the final run, and the test on
    // i keeps that step from reading the list. For 3, 3, 5, 5, 5 the run of 3 closes at i = 2 and
    // the run of 5 at i = 5.
    for (std::size_t i = 1; i <= std::size_t(n) + 1; ++i) {
        if (i <= std::size_t(n) && sorted[i] == sorted[runStart])
            continue;
        if (i - runStart > best) { // ties keep the earlier, smaller value
            best = i - runStart;
            mode = sorted[runStart];
        }
        runStart = i;
    }
    return ModeCaption + mode.toPlainString(separators.decimal);
}

} // namespace

QString FormatRollValue(const ExactDecimal& value, int decimalPlaces, NumberChars separators)
{
    if (decimalPlaces == VariablePlaces)
        return value.toPlainString(separators.decimal);
    AmountStyle style;
    style.places = decimalPlaces;
    style.leadingZero = false;
    style.parentheses = true;
    return FormatDecimal({value.negative(), value.wholeDigits(), value.fractionDigits()}, style,
                         separators);
}

int Selectionsort(std::vector<ExactDecimal>& list)
{
    // Equal values look alike, so any ascending sort meets the contract.
    const auto positive = std::partition(list.begin(), list.end(),
                                         [](const ExactDecimal& v) { return !v.negative() && !v.isZero(); });
    std::sort(list.begin(), positive);
    // For 5, 0, -2, 3 the positive part is 3, 5; the list becomes 3, 5, 0, 0 and the result is 1,
    // the last index and not the count.
    const int count = int(positive - list.begin());
    std::fill(positive, list.end(), ExactDecimal{});
    return count - 1;
}

QString MailCalc(const RollingTape& tape, NumberChars separators)
{
    switch (CalcModes(tape.CalcMode)) {
    case CalcModes::Average: return Average(tape, separators);
    case CalcModes::Median: return Median(tape, separators);
    case CalcModes::Mode: return Mode(tape, separators);
    case CalcModes::Total: break;
    }
    return Total(tape, separators);
}
