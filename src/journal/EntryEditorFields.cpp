// The entry fields of the entry editor: their events, the date, note and
// entry-number fields (the rows' folio, name and amount boxes are in
// EntryEditorRowFields.cpp), and the keys that move from entry to entry. A field
// writes only when the user changed its text, never on a navigation key, a
// focus change or a key release alone.

#include "journal/EntryEditor.h"

#include "controls/CalanderForm.h"
#include "controls/KelVerticalScroll.h"
#include "core/DateStyle.h"
#include "core/BookSession.h"
#include "journal/BookEdit.h"
#include "core/EntryEdits.h"
#include "controls/FieldEvents.h"
#include "controls/FieldKeys.h"
#include "controls/EventHook.h"
#include "journal/HelpTopics.h"
#include "views/Find_Entry.h"
#include "platform/Messages.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

namespace {

// The search modes the find window reads (SharedState::SearchMode).
constexpr std::int16_t SearchByNotes = 0;
constexpr std::int16_t SearchByNumbers = 1;

} // namespace

bool EntryEditor::IsWhole(EntryEditor* editor)
{
    // The fields go on reporting while the editor or the window around it is
    // closed and destroyed (a box that loses the focus, a name box that
    // completes its choice); by then the editor or the window is no longer of
    // its own class, the window's parts are gone, and nothing may run.
    return qobject_cast<EntryEditor*>(static_cast<QObject*>(editor)) != nullptr
           && editor->window()->metaObject() == editor->m_windowClass;
}

void EntryEditor::connectFields()
{
    m_windowClass = window()->metaObject();
    // A double click on the number or the note searches the journal.
    EventHook::Install(JournalID, QEvent::MouseButtonDblClick, [this] { JournalID_DblClick(); });
    EventHook::Install(AccNote, QEvent::MouseButtonDblClick, [this] { AccNote_DblClick(); });
    EventHook::Install(EScroll, QEvent::FocusIn, [this] { EScroll_GotFocus(); });
    JournalID->setMaxLength(LineIdLength);
    connect(Datetext, &CalanderForm::Click, this, &EntryEditor::Datetext_Click);
    connect(Datetext, &CalanderForm::KeyDown, this,
            [this](std::int16_t& KeyCode, std::int16_t& Shift) { Datetext_KeyDown(KeyCode, Shift); });
    connect(Datetext, &CalanderForm::KeyPress, this, &EntryEditor::Datetext_KeyPress);
    connect(Datetext, &CalanderForm::LostFocus, this, [this] {
        if (IsWhole(this))
            DateText_LostFocus();
    });

    HookFieldEvents(JournalID, {.keyDown = [this](std::int16_t& code, std::int16_t) { JournalID_KeyDown(code); },
                                .keyUp = [this](std::int16_t& code, std::int16_t) { JournalID_KeyUp(code); },
                                .click = [this] { JournalID_Click(); }});
    HookFieldEvents(AccNote, {.keyDown = [this](std::int16_t& code, std::int16_t) { AccNote_KeyDown(code); },
                              .gotFocus = [this] { AccNote_GotFocus(); }});
    connect(AccNote, &QLineEdit::textEdited, this, &EntryEditor::AccNote_Change);
    // The note sits below the last row: in an entry taller than the entry
    // box it scrolls into view as the rows do, so that no note is typed unseen.
    EventHook::Install(AccNote, QEvent::FocusIn, [this] {
        if (IsWhole(this))
            showRowOf(AccNote);
    });

    for (std::size_t k = 0; k < m_rowsMade; ++k)
        hookRowFields(k);
    m_rowFieldsHooked = true;
}

void EntryEditor::hookRowFields(std::size_t k)
{
    const int i = int(k);
    // An amount or folio box takes the whole of what is typed or pasted: a text the
    // book cannot keep is marked, never cut to a figure nobody typed.
    HookFieldEvents(DebitFolio[k], {
        .keyDown = [this, i](std::int16_t& code, std::int16_t shift) { DebitFolio_KeyDown(i, code, shift); },
        .keyPress = [this, i](std::int16_t& ascii) { DebitFolio_KeyPress(i, ascii); },
        .keyUp = [this, i](std::int16_t& code, std::int16_t) { DebitFolio_KeyUp(i, code); },
        .lostFocus = [this, i] { DebitFolio_LostFocus(i); },
        .click = [this, i] { DebitFolio_Click(i); }});
    HookFieldEvents(CreditFolio[k], {
        .keyDown = [this, i](std::int16_t& code, std::int16_t shift) { CreditFolio_KeyDown(i, code, shift); },
        .keyPress = [this, i](std::int16_t& ascii) { CreditFolio_KeyPress(i, ascii); },
        .keyUp = [this, i](std::int16_t& code, std::int16_t) { CreditFolio_KeyUp(i, code); },
        .lostFocus = [this, i] { CreditFolio_LostFocus(i); },
        .click = [this, i] { CreditFolio_Click(i); }});
    HookFieldEvents(DebitAccName[k], {
        .keyDown = [this, i](std::int16_t& code, std::int16_t) { DebitAccName_KeyDown(i, code); },
        .keyPress = [this, i](std::int16_t& ascii) { DebitAccName_KeyPress(i, ascii); },
        .keyUp = [this, i](std::int16_t&, std::int16_t) { DebitAccName_KeyUp(i); },
        .gotFocus = [this, i] { DebitAccName_GotFocus(i); },
        .lostFocus = [this, i] { DebitAccName_LostFocus(i); }});
    HookFieldEvents(CreditAccName[k], {
        .keyDown = [this, i](std::int16_t& code, std::int16_t) { CreditAccName_KeyDown(i, code); },
        .keyPress = [this, i](std::int16_t& ascii) { CreditAccName_KeyPress(i, ascii); },
        .keyUp = [this, i](std::int16_t&, std::int16_t) { CreditAccName_KeyUp(i); },
        .gotFocus = [this, i] { CreditAccName_GotFocus(i); },
        .lostFocus = [this, i] { CreditAccName_LostFocus(i); }});
    connect(DebitAccName[k], &QComboBox::activated, this, [this, i] {
        if (IsWhole(this))
            DebitAccName_Click(i);
    });
    connect(CreditAccName[k], &QComboBox::activated, this, [this, i] {
        if (IsWhole(this))
            CreditAccName_Click(i);
    });
    HookFieldEvents(DebitAmountText[k], {
        .keyDown = [this, i](std::int16_t& code, std::int16_t shift) { DebitAmountText_KeyDown(i, code, shift); },
        .keyPress = [this, i](std::int16_t& ascii) { DebitAmountText_KeyPress(i, ascii); },
        .keyUp = [this, i](std::int16_t& code, std::int16_t) { DebitAmountText_KeyUp(i, code); },
        .gotFocus = [this, i] { DebitAmountText_GotFocus(i); },
        .lostFocus = [this, i] { amountLostFocus(true, i); }});
    HookFieldEvents(CreditAmountText[k], {
        .keyDown = [this, i](std::int16_t& code, std::int16_t shift) { CreditAmountText_KeyDown(i, code, shift); },
        .keyPress = [this, i](std::int16_t& ascii) { CreditAmountText_KeyPress(i, ascii); },
        .keyUp = [this, i](std::int16_t& code, std::int16_t) { CreditAmountText_KeyUp(i, code); },
        .gotFocus = [this, i] { CreditAmountText_GotFocus(i); },
        .lostFocus = [this, i] { amountLostFocus(false, i); }});
    // Whatever moves the focus into a row (Tab, Shift+Tab, Enter, the
    // arrows, a command), the row scrolls into view before the box takes
    // the focus, so that nothing is typed into a row out of sight.
    for (QWidget* box : rowBoxes(k))
        EventHook::Install(box, QEvent::FocusIn, [this, box] {
            if (IsWhole(this))
                showRowOf(box);
        });
}

// --- Moving between entries -----------------------------------------------------

void EntryEditor::EntryNavigationKeys(int, std::int16_t& KeyCode, std::int16_t)
{
    // What the field holds goes into the entry before another is shown (a
    // paste by the mouse writes nothing until the field is left).
    if (KeyCode == FieldKey::Up || KeyCode == FieldKey::Down)
        commitFieldBeingEdited();
    switch (KeyCode) {
    case FieldKey::Up:
        ScrollAcc->setValue(std::max(m_shownEntry.first - 1, 0));
        break;
    case FieldKey::Down:
        // At the last entry the shown entry is shown again.
        ScrollAcc->setValue(m_shownEntry.last + 1 < m_session.book().LastLine ? m_shownEntry.last + 1 : m_shownEntry.first);
        break;
    case FieldKey::PageUp:
    case FieldKey::PageDown:
        JournalID->setFocus();
        break;
    default:
        return;
    }
    KeyCode = 0;
}

// --- Date ------------------------------------------------------------------------

void EntryEditor::Datetext_Click()
{
    helpModeTopic(HelpTopic::EntryDate);
    m_session.state().CalendarPick = 0;
}

void EntryEditor::Datetext_KeyDown(std::int16_t& KeyCode, std::int16_t)
{
    if (KeyCode != FieldKey::Up && KeyCode != FieldKey::Down)
        return;
    const std::int32_t target = KeyCode == FieldKey::Up ? m_shownEntry.first - 1 : m_shownEntry.last + 1;
    DateText_LostFocus();
    KeyCode = 0;
    ScrollAcc->setValue(target);
}

void EntryEditor::Datetext_KeyPress(std::int16_t& KeyAscii)
{
    if (!DateKeyPasses(KeyAscii, m_session))
        KeyAscii = 0;
}

void EntryEditor::DateText_LostFocus()
{
    Datetext->setForeColor(QColor(0, 0, 0));
    const Book& book = m_session.book();
    const std::int32_t first = m_shownEntry.first;
    if (Datetext->Enabled() && first >= 0 && first <= book.LastLine) {
        const DateValue stored = book.Lines[std::size_t(first)].LineDate;
        if (Datetext->TextDiffersFrom(stored)) {
            DateValue date = Datetext->EnteredDate();
            if (date == 0) {
                MsgBox(QStringLiteral("Invalid Date"), MsgBoxStyle::OKOnly);
                date = TodayDate();
            }
            EditEntries(m_session, [&](Book& edited) { return SetEntryDate(edited, m_shownEntry, date); });
            Datetext->setText(FormatEntryDate(date, m_session));
        }
    }
    Datetext->WLoss();
}

// --- Note and entry number -------------------------------------------------------

void EntryEditor::AccNote_Change()
{
    EditEntries(m_session, [&](Book& book) { return SetEntryNote(book, m_shownEntry, AccNote->text()); });
}

void EntryEditor::AccNote_GotFocus()
{
    helpModeTopic(HelpTopic::Notes);
}

void EntryEditor::AccNote_KeyDown(std::int16_t& KeyCode)
{
    EntryNavigationKeys(0, KeyCode, 0);
}

void EntryEditor::JournalID_Click()
{
    helpModeTopic(HelpTopic::EntryNumber);
}

void EntryEditor::JournalID_KeyDown(std::int16_t& KeyCode)
{
    EntryNavigationKeys(0, KeyCode, 0);
}

void EntryEditor::JournalID_KeyUp(std::int16_t& KeyCode)
{
    if (IsEntryNavigationKey(KeyCode)) {
        KeyCode = 0;
        return;
    }
    if (!JournalID->isModified())
        return;
    const int caret = JournalID->cursorPosition();
    JournalID->setText(JournalID->text().toUpper());
    JournalID->setCursorPosition(caret);
    EditEntries(m_session, [&](Book& book) { return SetEntryNumber(book, m_shownEntry, JournalID->text()); });
}

// --- Before a command ---------------------------------------------------------------

void EntryEditor::commitFieldBeingEdited()
{
    QWidget* focus = QApplication::focusWidget();
    if (!focus || focus->window() != window() || !IsWhole(this))
        return;
    if (focus == Datetext || Datetext->isAncestorOf(focus))
        return DateText_LostFocus();
    if (focus == JournalID) {
        std::int16_t noKey = 0;
        return JournalID_KeyUp(noKey); // a change made without a key
    }
    for (int i = 0; i < int(m_rowsMade); ++i) {
        const auto k = std::size_t(i);
        if (focus == DebitFolio[k])
            return DebitFolio_LostFocus(i);
        if (focus == CreditFolio[k])
            return CreditFolio_LostFocus(i);
        if (focus == DebitAccName[k] || DebitAccName[k]->isAncestorOf(focus))
            return DebitAccName_LostFocus(i);
        if (focus == CreditAccName[k] || CreditAccName[k]->isAncestorOf(focus))
            return CreditAccName_LostFocus(i);
        if (focus == DebitAmountText[k])
            return amountLostFocus(true, i);
        if (focus == CreditAmountText[k])
            return amountLostFocus(false, i);
    }
    // The note is written on every change of its text.
}

// --- Shared -----------------------------------------------------------------------

std::int32_t EntryEditor::rowLine(bool debit, int row) const
{
    if (row < 0 || row >= RowsPerSide)
        return -1;
    return debit ? debitRowLine(row) : creditRowLine(row);
}

// --- Searches ---------------------------------------------------------------------

void EntryEditor::JournalID_DblClick()
{
    if (helpModeTopic(HelpTopic::EntryNumber))
        return;
    m_session.state().SearchMode = SearchByNumbers;
    Find_Entry::ShowFind(m_session);
}

void EntryEditor::AccNote_DblClick()
{
    if (helpModeTopic(HelpTopic::Notes))
        return;
    m_session.state().SearchMode = SearchByNotes;
    Find_Entry::ShowFind(m_session);
}
