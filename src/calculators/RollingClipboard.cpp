#include "calculators/RollingClipboard.h"

#include "core/Currency.h"
#include "core/EntryFieldNumbers.h"
#include "core/LeadingNumber.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

ExactDecimal EntryAmount(const QString& field, QChar decimalSep)
{
    return ExactDecimal::fromInteger(ReadClipboardNumber(field, decimalSep).raw(), 4);
}

ExactDecimal PlainValue(const QString& line, NumberChars separators)
{
    QString text = line.section(QLatin1Char('\t'), 0, 0);
    text.remove(separators.group);
    if (const auto value = ParseExactDecimal(text, separators.decimal))
        return *value;
    return ExactDecimal::fromDouble(LeadingNumber(text, NumberReading::Wide)).value_or(ExactDecimal{});
}

} // namespace

QString TapeCopyText(const RollingTape& tape, QChar decimalSep)
{
    QString text;
    text.reserve(tape.RollValues.size() * 8);
    for (std::size_t k = 0; k < tape.RollValues.size(); ++k) {
        if (k > 0)
            text += QLatin1String("\r\n");
        const RollValue& value = tape.RollValues[k];
        switch (value.kind) {
        case RollValue::Kind::Empty: break;
        case RollValue::Kind::Zero: text += QLatin1Char('0'); break;
        case RollValue::Kind::Decimal: text += value.decimal.toPlainString(decimalSep); break;
        }
    }
    return text;
}

void PasteIntoTape(RollingTape& tape, const QString& clipboard, int lastRow, NumberChars separators)
{
    ClearTape(tape, lastRow);
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n|\r"));
    QStringList lines = clipboard.split(lineBreak);
    const bool entryCopy = lines.back() == QLatin1String("NV");
    if (entryCopy)
        lines.removeLast();

    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0 && tape.M > PasteViewLimit) {
            tape.pasteCut = true;
            break;
        }
        if (i > tape.VisibleRows && !GrowTape(tape, QLatin1Char('+'))) {
            tape.pasteCut = true;
            break;
        }
        const QString& line = lines[i];
        if (entryCopy) {
            const QStringList fields = line.split(QLatin1Char('\t'));
            tape.LineOps[std::size_t(i)] = fields.value(0).isEmpty() ? QLatin1Char('-') : QLatin1Char('+');
            tape.RollValues[std::size_t(i)] = RollValue::of(EntryAmount(fields.value(3), separators.decimal));
        } else {
            tape.LineOps[std::size_t(i)] = QLatin1Char('+');
            tape.RollValues[std::size_t(i)] = RollValue::of(PlainValue(line, separators));
        }
    }
}
