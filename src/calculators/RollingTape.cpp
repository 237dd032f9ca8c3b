#include "calculators/RollingTape.h"

#include <algorithm>

void ClearTape(RollingTape& tape, int lastRow)
{
    tape.RollValues.assign(std::size_t(lastRow) + 1, RollValue::zero());
    tape.LineOps.assign(std::size_t(lastRow) + 1, QLatin1Char('+'));
    tape.V = 0;
    tape.M = 0;
}

bool GrowTape(RollingTape& tape, QChar op)
{
    if (tape.M >= MaxViewLine)
        return false;
    ++tape.M;
    // Lines beyond M + VisibleRows, if any, are cleared lines that no view
    // reaches (after a Clear or a paste); they give way to the new end.
    const std::size_t lines = std::size_t(tape.M) + std::size_t(tape.VisibleRows) + 1;
    tape.RollValues.resize(lines);
    tape.LineOps.resize(lines, QLatin1Char('+'));
    tape.RollValues.back() = RollValue{};
    tape.LineOps.back() = op;
    return true;
}

bool AdvanceTape(RollingTape& tape, QChar op)
{
    if (tape.V < tape.M) {
        ++tape.V;
        return true;
    }
    if (!GrowTape(tape, op))
        return false;
    tape.V = tape.M;
    return true;
}

bool IsNumberBeyondRange(const QString& text, QChar decimalSep)
{
    if (ParseExactDecimal(text, decimalSep))
        return false;
    // The same text with every digit 0 reads as 0 exactly when the text
    // itself is a well-formed number: its value is then what failed.
    QString zeroed = text;
    for (QChar& c : zeroed) {
        if (c >= QLatin1Char('1') && c <= QLatin1Char('9'))
            c = QLatin1Char('0');
    }
    return ParseExactDecimal(zeroed, decimalSep).has_value();
}

TypedValue StoreTyped(RollingTape& tape, int line, const QString& text, QChar thousandSep, QChar decimalSep)
{
    if (line < 0 || line > tape.U())
        return TypedValue::Unreadable;
    if (text.isEmpty()) {
        tape.RollValues[std::size_t(line)] = RollValue::zero();
        return TypedValue::Stored;
    }
    QString plain = text;
    plain.remove(thousandSep);
    if (const auto value = ParseExactDecimal(plain, decimalSep)) {
        tape.RollValues[std::size_t(line)] = RollValue::of(*value);
        return TypedValue::Stored;
    }
    return IsNumberBeyondRange(plain, decimalSep) ? TypedValue::TooLarge : TypedValue::Unreadable;
}

QChar NextOperator(QChar op)
{
    switch (op.unicode()) {
    case '+': return QLatin1Char('-');
    case '-': return QLatin1Char('x');
    case 'x': return QLatin1Char('/');
    case '/': return QLatin1Char('+');
    default: return op;
    }
}

void FitTapeToRows(RollingTape& tape)
{
    if (tape.U() < tape.VisibleRows) {
        tape.RollValues.resize(std::size_t(tape.VisibleRows) + 1);
        tape.LineOps.resize(std::size_t(tape.VisibleRows) + 1, QLatin1Char('+'));
        tape.M = 0;
    } else {
        tape.M = tape.U() - tape.VisibleRows;
    }
    tape.V = std::min(tape.V, tape.M);
}

void SortTape(RollingTape& tape)
{
    auto& values = tape.RollValues;
    const auto zeros = std::stable_partition(values.begin(), values.end(), [](const RollValue& v) { return !v.isZero(); });
    std::sort(values.begin(), zeros,
              [](const RollValue& a, const RollValue& b) { return Compare(a.decimal, b.decimal) < 0; });
}
