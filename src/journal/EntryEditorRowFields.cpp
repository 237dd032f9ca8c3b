// The folio, account-name and amount boxes of the entry rows: the keys
// each accepts, what it writes into the row's journal line (through the
// editor's table of rows to lines) and when, and the messages of the folio
// and name boxes in the status label.

#include "journal/EntryEditor.h"

#include "shell/AccountBoxFolios.h"
#include "shell/ComboAutoComplete.h"
#include "core/Lookups.h"
#include "core/BookSession.h"
#include "journal/BookEdit.h"
#include "core/EntryEdits.h"
#include "core/EntryFieldNumbers.h"
#include "controls/AmountBoxMark.h"
#include "controls/FieldKeys.h"
#include "core/FolioCheck.h"
#include "journal/HelpTopics.h"
#include "platform/ComboMessages.h"
#include "platform/Messages.h"
#include "platform/StringIds.h"
#include "platform/StringTable.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

// --- Folios ---------------------------------------------------------------------

void EntryEditor::DebitFolio_Click(int Index)
{
    CreditFolio_Click(Index);
}

void EntryEditor::CreditFolio_Click(int)
{
    helpModeTopic(HelpTopic::AccountFolio);
}

void EntryEditor::DebitFolio_KeyDown(int Index, std::int16_t& KeyCode, std::int16_t Shift)
{
    EntryNavigationKeys(Index, KeyCode, Shift);
}

void EntryEditor::CreditFolio_KeyDown(int Index, std::int16_t& KeyCode, std::int16_t Shift)
{
    EntryNavigationKeys(Index, KeyCode, Shift);
}

void EntryEditor::DebitFolio_KeyPress(int, std::int16_t& KeyAscii)
{
    if (!FolioKeyPasses(KeyAscii, CurrentNumberChars(m_session.state()).decimal))
        KeyAscii = 0;
}

void EntryEditor::CreditFolio_KeyPress(int Index, std::int16_t& KeyAscii)
{
    DebitFolio_KeyPress(Index, KeyAscii);
}

void EntryEditor::DebitFolio_KeyUp(int Index, std::int16_t& KeyCode)
{
    folioKeyUp(true, Index, KeyCode);
}

void EntryEditor::CreditFolio_KeyUp(int Index, std::int16_t& KeyCode)
{
    folioKeyUp(false, Index, KeyCode);
}

void EntryEditor::DebitFolio_LostFocus(int Index)
{
    folioLostFocus(true, Index);
}

void EntryEditor::CreditFolio_LostFocus(int Index)
{
    folioLostFocus(false, Index);
}

void EntryEditor::folioKeyUp(bool debit, int row, std::int16_t& KeyCode)
{
    if (IsEntryNavigationKey(KeyCode)) {
        KeyCode = 0;
        return;
    }
    QLineEdit* box = (debit ? DebitFolio : CreditFolio).at(std::size_t(row));
    if (!box->isModified())
        return;
    box->setModified(false);
    const Book& book = m_session.book();
    // Text that is no folio stores no account (0), its box marked: the line
    // is never booked to a folio the box does not show (such as the part
    // typed before the refused character), and Save refuses its entry while
    // it books an amount on no account.
    const Currency folio = ReadFolioBox(box->text(), CurrentNumberChars(m_session.state()).decimal).value_or(Currency());
    EditEntries(m_session, [&](Book& edited) { return SetLineFolio(edited, rowLine(debit, row), folio); });
    ShowAccountNameInBox(*(debit ? DebitAccName : CreditAccName).at(std::size_t(row)), AccountNameByFolio(book, folio),
                         folio);
}

void EntryEditor::folioLostFocus(bool debit, int row)
{
    std::int16_t noKey = 0;
    folioKeyUp(debit, row, noKey); // a change made without a key
    const QString text = (debit ? DebitFolio : CreditFolio).at(std::size_t(row))->text();
    // The folio stays in the line; the label keeps its colour.
    if (!folioInChart(text))
        GL[7]->setText(text + QStringLiteral(" : ") + LoadResString(StringId::AccountDoesNotExist));
}

bool EntryEditor::folioInChart(const QString& text) const
{
    const std::optional<Currency> folio = ReadFolioBox(text, CurrentNumberChars(m_session.state()).decimal);
    return folio && (folio->isZero() || !AccountNameByFolio(m_session.book(), *folio).isEmpty());
}

bool EntryEditor::entryFoliosInChart()
{
    if (!IsWhole(this))
        return true;
    // An entry of the book as it was read or saved, unchanged, still saves
    // on its folios; a box whose text is no folio never does.
    const Book& book = m_session.book();
    const bool unchanged = m_session.folioBaseline().holds(book, m_shownEntry);
    for (bool debit : {true, false}) {
        for (int row = 0; row < int(m_rowsMade); ++row) {
            QLineEdit* box = (debit ? DebitFolio : CreditFolio).at(std::size_t(row));
            if (rowLine(debit, row) < 0 || folioInChart(box->text()))
                continue;
            if (unchanged && ReadFolioBox(box->text(), CurrentNumberChars(m_session.state()).decimal))
                continue;
            MsgBox(box->text().trimmed() + QStringLiteral(" : ") + LoadResString(StringId::AccountDoesNotExist),
                   MsgBoxStyle::OKOnly | MsgBoxStyle::Exclamation);
            box->setFocus();
            return false;
        }
    }
    return true;
}

bool EntryEditor::markedBoxesPass()
{
    QLineEdit* box = FirstMarkedBox(this);
    if (!box)
        return true;
    bool folio = false;
    for (std::size_t k = 0; k < m_rowsMade; ++k)
        folio = folio || box == DebitFolio.made(k) || box == CreditFolio.made(k);
    MsgBox(EntryMarkedBoxMessage(m_session.book(), m_shownEntry, box->text(), folio),
           MsgBoxStyle::OKOnly | MsgBoxStyle::Exclamation);
    box->setFocus(Qt::OtherFocusReason);
    box->selectAll();
    return false;
}

void EntryEditor::focusLineFolio(std::int32_t line)
{
    for (bool debit : {true, false}) {
        for (int row = 0; row < int(m_rowsMade); ++row) {
            if (rowLine(debit, row) != line)
                continue;
            QLineEdit* box = (debit ? DebitFolio : CreditFolio).at(std::size_t(row));
            box->setFocus(Qt::OtherFocusReason);
            box->selectAll();
            return;
        }
    }
}

// --- Account names ----------------------------------------------------------------

void EntryEditor::DebitAccName_Click(int Index)
{
    accountNameChosen(true, Index);
    GL[7]->setText(LoadResString(StringId::Debit) + QLatin1Char(' ') + DebitAccName[std::size_t(Index)]->currentText());
}

void EntryEditor::CreditAccName_Click(int Index)
{
    accountNameChosen(false, Index);
}

void EntryEditor::DebitAccName_GotFocus(int)
{
    helpModeTopic(HelpTopic::AccountName);
}

void EntryEditor::CreditAccName_GotFocus(int Index)
{
    DebitAccName_GotFocus(Index);
}

void EntryEditor::DebitAccName_KeyDown(int, std::int16_t& KeyCode)
{
    if (KeyCode == FieldKey::Left || KeyCode == FieldKey::Right)
        KeyCode = 0;
}

void EntryEditor::CreditAccName_KeyDown(int Index, std::int16_t& KeyCode)
{
    DebitAccName_KeyDown(Index, KeyCode);
}

void EntryEditor::DebitAccName_KeyPress(int Index, std::int16_t& KeyAscii)
{
    ComboAutoComplete(DebitAccName[std::size_t(Index)], KeyAscii);
}

void EntryEditor::CreditAccName_KeyPress(int Index, std::int16_t& KeyAscii)
{
    ComboAutoComplete(CreditAccName[std::size_t(Index)], KeyAscii);
}

void EntryEditor::DebitAccName_KeyUp(int)
{
    setStatus(GL[7]->text(), false);
}

void EntryEditor::CreditAccName_KeyUp(int)
{
    setStatus(LoadResString(StringId::Credit) + QLatin1Char(' '), true);
}

void EntryEditor::DebitAccName_LostFocus(int Index)
{
    accountNameChosen(true, Index);
}

void EntryEditor::CreditAccName_LostFocus(int Index)
{
    accountNameChosen(false, Index);
}

void EntryEditor::accountNameChosen(bool debit, int row)
{
    const auto k = std::size_t(row);
    (debit ? DebitAmountText : CreditAmountText).at(k)->deselect();
    const Book& book = m_session.book();
    const std::int32_t line = rowLine(debit, row);
    if (line < 0 || line > book.LastLine)
        return;
    // The chosen item's account, not the first of its name (an old file may
    // hold two accounts of one name); the line's own account writes nothing,
    // and a name no account has is not stored: the box keeps what was typed.
    const Currency lineFolio = book.Lines[std::size_t(line)].LineFolio;
    const Currency folio = ChosenAccountForLine(*(debit ? DebitAccName : CreditAccName).at(k), book, lineFolio);
    if (folio.isZero() || folio == lineFolio)
        return;
    EditEntries(m_session, [&](Book& edited) { return SetLineFolio(edited, line, folio); });
    (debit ? DebitFolio : CreditFolio).at(k)->setText(FolioText(folio, CurrentEntryTextRules(m_session)));
}

// --- Amounts ---------------------------------------------------------------------

void EntryEditor::DebitAmountText_GotFocus(int Index)
{
    CreditAmountText_GotFocus(Index);
}

void EntryEditor::CreditAmountText_GotFocus(int)
{
    helpModeTopic(HelpTopic::Amount);
}

void EntryEditor::DebitAmountText_KeyDown(int Index, std::int16_t& KeyCode, std::int16_t Shift)
{
    EntryNavigationKeys(Index, KeyCode, Shift);
}

void EntryEditor::CreditAmountText_KeyDown(int Index, std::int16_t& KeyCode, std::int16_t Shift)
{
    EntryNavigationKeys(Index, KeyCode, Shift);
}

void EntryEditor::DebitAmountText_KeyPress(int, std::int16_t& KeyAscii)
{
    const NumberChars chars = CurrentNumberChars(m_session.state());
    if (!AmountKeyPasses(KeyAscii, chars.group, chars.decimal))
        KeyAscii = 0;
}

void EntryEditor::CreditAmountText_KeyPress(int Index, std::int16_t& KeyAscii)
{
    DebitAmountText_KeyPress(Index, KeyAscii);
}

void EntryEditor::DebitAmountText_KeyUp(int Index, std::int16_t& KeyCode)
{
    amountKeyUp(true, Index, KeyCode);
}

void EntryEditor::CreditAmountText_KeyUp(int Index, std::int16_t& KeyCode)
{
    amountKeyUp(false, Index, KeyCode);
}

void EntryEditor::amountKeyUp(bool debit, int row, std::int16_t& KeyCode)
{
    if (IsEntryNavigationKey(KeyCode)) {
        KeyCode = 0;
        return;
    }
    QLineEdit* box = (debit ? DebitAmountText : CreditAmountText).at(std::size_t(row));
    if (box->isModified())
        commitAmount(debit, row);
    else
        SumEntry();
}

void EntryEditor::amountLostFocus(bool debit, int row)
{
    // Leaving commits a change made without a key (a paste by the mouse).
    if ((debit ? DebitAmountText : CreditAmountText).at(std::size_t(row))->isModified())
        commitAmount(debit, row);
}

void EntryEditor::commitAmount(bool debit, int row)
{
    QLineEdit* box = (debit ? DebitAmountText : CreditAmountText).at(std::size_t(row));
    box->setModified(false);
    const NumberChars chars = CurrentNumberChars(m_session.state());
    const AmountReading amount = ReadAmountText(box->text(), chars.decimal, chars.group);
    const Book& book = m_session.book();
    const std::int32_t line = rowLine(debit, row);
    if (amount.kind != AmountReading::Negative) {
        // Text that is not an amount stores nothing (0), its box marked:
        // the book never keeps a figure the box no longer shows.
        EditEntries(m_session, [&](Book& edited) { return SetLineAmount(edited, line, amount.value); });
    } else if (line >= 0 && line <= book.LastLine) {
        // A negative amount (pasted: the minus key is refused) is not taken.
        box->setText(AmountText(book.Lines[std::size_t(line)].LineAmount, CurrentEntryTextRules(m_session)));
    }
    SumEntry();
}
