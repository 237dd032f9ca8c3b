// The rolling calculator's keys in an input row: the typed-character
// filter with its common steps, the arrows, the key release that reads the
// box into its tape line, and leaving a row.

#include "calculators/Rolling_Caculator.h"

#include "controls/FieldKeys.h"
#include "platform/Clipboard.h"
#include "platform/Messages.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr std::int16_t CtrlC = 3;
constexpr std::int16_t KeyBackspace = 8;
constexpr std::int16_t KeyEnter = 13;
constexpr std::int16_t CtrlV = 22;
// Typing stops at this many characters; the window's own texts may be longer.
constexpr int TypedLimit = 40;

// The tape operator of an operator key, or a null character.
QChar KeyOperator(std::int16_t keyAscii)
{
    switch (keyAscii) {
    case '*': return QLatin1Char('x');
    case '+': return QLatin1Char('+');
    case '-': return QLatin1Char('-');
    case '/': return QLatin1Char('/');
    default: return {};
    }
}

// The room left for typing in a box, counting a selection as replaced.
int TypingRoom(const QLineEdit& box)
{
    return TypedLimit - int(box.text().size() - box.selectedText().size());
}

} // namespace

void Rolling_Caculator::CalAmount_KeyPress(int Index, std::int16_t& KeyAscii)
{
    QLineEdit* box = CalAmount[std::size_t(Index)];
    if (KeyAscii == KeyBackspace)
        return;
    const QChar op = KeyOperator(KeyAscii);
    if (KeyAscii == KeyEnter || !op.isNull()) {
        KeyAscii = 0;
        moveOn(Index, op, !op.isNull());
        return;
    }
    const bool digit = KeyAscii >= '0' && KeyAscii <= '9';
    if (KeyAscii == CtrlV) {
        const QString pasted = Clipboard::text();
        if (pasted.size() > TypingRoom(*box)) {
            box->insert(pasted.left(std::max(TypingRoom(*box), 0)));
            KeyAscii = 0;
        }
    } else if (KeyAscii != CtrlC) {
        // Both marks pass, so that an amount with the other one is shown
        // unread rather than changed in silence by a dropped key.
        const bool accepted = digit || AmountKeyPasses(KeyAscii, m_separators.group, m_separators.decimal);
        if (!accepted || TypingRoom(*box) <= 0)
            KeyAscii = 0;
    }
    commonSteps(Index, false, {});
}

void Rolling_Caculator::moveOn(int row, QChar op, bool operatorKey)
{
    if (!isLastRow(row)) {
        if (operatorKey)
            Op[std::size_t(row) + 1]->setText(QString(op));
        focusRow(row + 1);
        commonSteps(row, operatorKey, op);
        return;
    }
    if (operatorKey)
        Op[std::size_t(row)]->setText(QString(op));
    commonSteps(row, operatorKey, op);
    // The advance: the new line takes the key's operator, or for Enter the
    // operator of the line the key was pressed in.
    const QChar newOp = operatorKey ? op : m_tape.LineOps[std::size_t(m_tape.V + row)];
    if (AdvanceTape(m_tape, newOp))
        ScrollNum_Change();
    focusRow(row);
}

void Rolling_Caculator::commonSteps(int row, bool operatorKey, QChar op)
{
    const std::size_t line = std::size_t(m_tape.V + row);
    if (!isLastRow(row) || !operatorKey)
        m_tape.LineOps[line] = Op[std::size_t(row)]->text().front();
    else if (m_tape.V < m_tape.M)
        m_tape.LineOps[line + 1] = op;
    colourBox(row);
}

void Rolling_Caculator::CalAmount_KeyDown(int Index, std::int16_t& KeyCode, std::int16_t)
{
    if (KeyCode == FieldKey::Up) {
        KeyCode = 0;
        if (Index > 0) {
            focusRow(Index - 1);
        } else if (m_tape.V > 0) {
            --m_tape.V;
            ScrollNum_Change();
        }
    } else if (KeyCode == FieldKey::Down) {
        KeyCode = 0;
        if (!isLastRow(Index)) {
            focusRow(Index + 1);
        } else if (m_tape.V < m_tape.M) {
            ++m_tape.V;
            ScrollNum_Change();
        }
    }
}

void Rolling_Caculator::CalAmount_KeyUp(int Index, std::int16_t&, std::int16_t)
{
    // Only text the user changed is read: a value shown rounded keeps its
    // exact value while keys merely pass over it.
    const QString text = CalAmount[std::size_t(Index)]->text();
    if (text != m_written[std::size_t(Index)]) {
        if (StoreTyped(m_tape, m_tape.V + Index, text, m_separators.group, m_separators.decimal)
            == TypedValue::TooLarge) {
            // The box goes back to the text last read, so that it never
            // shows a figure other than the one its line holds.
            showInBox(Index, m_written[std::size_t(Index)]);
            MsgBox(QStringLiteral("The value is too large for the calculator."), MsgBoxStyle::Exclamation);
        } else {
            m_written[std::size_t(Index)] = text;
        }
    }
    MailCalc();
}

void Rolling_Caculator::CalAmount_LostFocus(int Index)
{
    if (Index > m_tape.VisibleRows || CalAmount[std::size_t(Index)]->text().isEmpty())
        return;
    const RollValue& value = m_tape.RollValues[std::size_t(m_tape.V + Index)];
    showInBox(Index, FormatRollValue(value.exact(), m_tape.DecimalPlaces, m_separators));
}
