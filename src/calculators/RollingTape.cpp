/*
 * Changes a tape in place as the user clears, extends, types into, sorts or resizes it. One index
 * names a line in both RollValues and LineOps, so each change of length is made to the two
 * together. Drawing relies on V <= M and M + VisibleRows <= U, which gives every row on the screen
 * a line behind it. After changing VisibleRows, a caller must therefore run FitTapeToRows before
 * it draws.
 */
#include "calculators/RollingTape.h"

#include "core/EntryFieldNumbers.h"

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
    // While lines remain below the view, only the view moves: op is not used and the operators
    // already on the tape stay.
    if (tape.V < tape.M) {
        ++tape.V;
        return true;
    }
    if (!GrowTape(tape, op))
        return false;
    tape.V = tape.M;
    return true;
}

RollReading ReadRollAmount(const QString& text, NumberChars chars)
{
    QString t = text.trimmed();
    const bool parentheses = t.startsWith(QLatin1Char('(')) && t.endsWith(QLatin1Char(')'));
    if (parentheses)
        t = t.mid(1, t.size() - 2);
    std::optional<LeadingDecimal> digits = ReadAmountDigits(t, chars);
    // A sign inside parentheses is refused, so "(5)" reads as -5 but "(-5)" and "(+5)" are no
    // amount. The plus is looked for in the text because the digits record only a minus.
    if (!digits || (parentheses && (digits->negative || t.trimmed().startsWith(QLatin1Char('+')))))
        return {};
    digits->negative = digits->negative || parentheses;
    QString plain = digits->wholeDigits.isEmpty() ? QStringLiteral("0") : digits->wholeDigits;
    if (!digits->fractionDigits.isEmpty())
        plain += QLatin1Char('.') + digits->fractionDigits;
    if (digits->negative)
        plain.prepend(QLatin1Char('-'));
    if (const std::optional<ExactDecimal> value = ParseExactDecimal(plain, QLatin1Char('.')))
        return {RollReading::Kind::Value, *value};
    return {RollReading::Kind::TooLarge, {}};
}

TypedValue StoreTyped(RollingTape& tape, int line, const QString& text, QChar thousandSep, QChar decimalSep)
{
    if (line < 0 || line > tape.U())
        return TypedValue::Unreadable;
    RollValue& stored = tape.RollValues[std::size_t(line)];
    if (text.isEmpty()) {
        stored = RollValue::zero();
        return TypedValue::Stored;
    }
    const RollReading read = ReadRollAmount(text, {decimalSep, thousandSep});
    switch (read.kind) {
    case RollReading::Kind::Value: stored = RollValue::of(read.value); return TypedValue::Stored;
    case RollReading::Kind::TooLarge: return TypedValue::TooLarge;
    case RollReading::Kind::NotAmount: break;
    }
    stored = RollValue::zero();
    return TypedValue::Unreadable;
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
        // A taller window needs less scrolling: with U 30, going from VisibleRows 22 to 25 takes M
        // from 8 to 5, and a V of 7 is then pulled back to 5.
        tape.M = tape.U() - tape.VisibleRows;
    }
    tape.V = std::min(tape.V, tape.M);
}

void SortTape(RollingTape& tape)
{
    auto& values = tape.RollValues;
    // Zeros are set aside first, as a plain sort would put them between the negatives and the
    // positives: 5, 0, -2, 3 becomes -2, 3, 5, 0. Since operators do not move, the total can
    // change: + 5, - 3 gives 2, but sorted it is + 3, - 5, which gives -2.
    const auto zeros = std::stable_partition(values.begin(), values.end(), [](const RollValue& v) { return !v.isZero(); });
    std::sort(values.begin(), zeros,
              [](const RollValue& a, const RollValue& b) { return Compare(a.decimal, b.decimal) < 0; });
}
