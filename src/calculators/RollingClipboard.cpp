#include "calculators/RollingClipboard.h"

#include "core/EntryClipboardText.h"
#include "core/LeadingNumber.h"

#include <QStringView>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// A value read from a pasted line: the value, a number beyond the range, or
// digits that are no amount.
struct PastedValue {
    ExactDecimal value;
    bool tooLarge = false;
    bool notAmount = false;
};

// An entry copy's amount field read as the main window reads the entry
// clipboard (ReadEntryClipboardDigits: locale-free, or an older version's
// lone decimal mark), held exactly; a field that cannot be read without
// doubt is no amount.
PastedValue EntryAmount(const QString& field, QChar decimalSep)
{
    const std::optional<LeadingDecimal> number = ReadEntryClipboardDigits(field, decimalSep);
    if (!number)
        return {{}, false, true};
    if (number->isZero())
        return {};
    QString digits = number->wholeDigits.isEmpty() ? QStringLiteral("0") : number->wholeDigits;
    if (!number->fractionDigits.isEmpty())
        digits += QLatin1Char('.') + number->fractionDigits;
    if (number->negative)
        digits.prepend(QLatin1Char('-'));
    if (const auto value = ParseExactDecimal(digits, QLatin1Char('.')))
        return {*value};
    return {{}, true};
}

// An entry copy's row: the amount of its fourth field. The folio (the
// first field of a debit row, the second of a credit row) is read too, so
// that a row the main window would refuse is refused here as well.
PastedValue EntryRowValue(QStringView line, QChar decimalSep)
{
    const QList<QStringView> fields = line.split(QLatin1Char('\t'));
    const auto field = [&fields](qsizetype i) { return i < fields.size() ? fields[i].toString() : QString(); };
    const QString folio = field(0).isEmpty() ? field(1) : field(0);
    if (!ReadEntryClipboardNumber(folio, decimalSep))
        return {{}, false, true};
    return EntryAmount(field(3), decimalSep);
}

// A plain line's value: its text up to the first tab, read as every
// amount is. A line without a digit (blank, a heading) counts as 0; a line
// with digits that is no amount ("1,234.56" where "," is the decimal
// character) is refused, never read as another figure.
PastedValue PlainValue(QStringView line, NumberChars separators)
{
    const QString text = line.left(line.indexOf(QLatin1Char('\t'))).toString();
    if (std::none_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); }))
        return {};
    const RollReading read = ReadRollAmount(text, separators);
    switch (read.kind) {
    case RollReading::Kind::Value: return {read.value};
    case RollReading::Kind::TooLarge: return {{}, true};
    case RollReading::Kind::NotAmount: break;
    }
    return {{}, false, true};
}

// Walks the lines of a text split at CR LF, LF or CR, one at a time, so a
// paste reads only as far as it keeps lines.
class LineWalk {
public:
    explicit LineWalk(QStringView text) : m_text(text) {}
    // The next line; nothing after the last one (a text ending in a line
    // break has an empty last line, as splitting it would give).
    std::optional<QStringView> next()
    {
        if (m_done)
            return std::nullopt;
        for (qsizetype i = m_pos; i < m_text.size(); ++i) {
            const QChar c = m_text[i];
            if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
                continue;
            const QStringView line = m_text.mid(m_pos, i - m_pos);
            m_pos = i + 1;
            if (c == QLatin1Char('\r') && m_pos < m_text.size() && m_text[m_pos] == QLatin1Char('\n'))
                ++m_pos;
            return line;
        }
        m_done = true;
        return m_text.mid(m_pos);
    }

private:
    QStringView m_text;
    qsizetype m_pos = 0;
    bool m_done = false;
};

// A value in the copy's locale-free form: three decimals take a fourth, so
// that no grouping by "." reads them as a group of digits.
QString LocaleFreeValue(const ExactDecimal& value)
{
    QString text = value.toPlainString(QLatin1Char('.'));
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    if (point >= 0 && text.size() - point - 1 == 3)
        text += QLatin1Char('0');
    return text;
}

// The text after the last line break: "NV" marks an entry copy.
QStringView LastLine(QStringView text)
{
    qsizetype start = text.size();
    while (start > 0 && text[start - 1] != QLatin1Char('\r') && text[start - 1] != QLatin1Char('\n'))
        --start;
    return text.mid(start);
}

} // namespace

NumberChars TapeCopyChars()
{
    return {QLatin1Char('.'), QChar()};
}

QString TapeCopyText(const RollingTape& tape)
{
    QString text;
    text.reserve(qsizetype(tape.RollValues.size()) * 8);
    for (std::size_t k = 0; k < tape.RollValues.size(); ++k) {
        if (k > 0)
            text += QLatin1String("\r\n");
        const RollValue& value = tape.RollValues[k];
        switch (value.kind) {
        case RollValue::Kind::Empty: break;
        case RollValue::Kind::Zero: text += QLatin1Char('0'); break;
        case RollValue::Kind::Decimal: text += LocaleFreeValue(value.decimal); break;
        }
    }
    return text;
}

PasteOutcome PasteIntoTape(RollingTape& tape, const QString& clipboard, int lastRow, NumberChars separators)
{
    RollingTape pasted = tape;
    ClearTape(pasted, lastRow);
    const QStringView all(clipboard);
    const QStringView last = LastLine(all);
    const bool entryCopy = last == QLatin1String("NV");
    // An entry copy's "NV" line and the line break before it are no value.
    const qsizetype lastStart = last.data() - all.data();
    qsizetype end = lastStart;
    if (end > 0 && all[end - 1] == QLatin1Char('\n'))
        --end;
    if (end > 0 && all[end - 1] == QLatin1Char('\r'))
        --end;
    const QStringView text = entryCopy ? all.first(end) : all;
    const bool emptyEntry = entryCopy && lastStart == 0;

    PasteOutcome outcome;
    LineWalk lines(text);
    qsizetype i = 0;
    for (std::optional<QStringView> line = emptyEntry ? std::nullopt : lines.next(); line; line = lines.next(), ++i) {
        if ((i > 0 && pasted.M > PasteViewLimit) || (i > pasted.VisibleRows && !GrowTape(pasted, QLatin1Char('+')))) {
            outcome = {PasteOutcome::Kind::Cut, i};
            break;
        }
        PastedValue value;
        QChar op = QLatin1Char('+');
        if (entryCopy) {
            // A credit row's first field is empty.
            if (line->isEmpty() || line->front() == QLatin1Char('\t'))
                op = QLatin1Char('-');
            value = EntryRowValue(*line, separators.decimal);
        } else {
            value = PlainValue(*line, separators);
        }
        if (value.tooLarge)
            return {PasteOutcome::Kind::TooLarge, i + 1};
        if (value.notAmount)
            return {entryCopy ? PasteOutcome::Kind::UnreadableEntry : PasteOutcome::Kind::NotAmount, i + 1};
        pasted.LineOps[std::size_t(i)] = op;
        pasted.RollValues[std::size_t(i)] = RollValue::of(value.value);
    }
    tape = std::move(pasted);
    return outcome;
}
