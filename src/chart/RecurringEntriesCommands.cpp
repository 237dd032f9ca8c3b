// The entry-group editor's commands: inserting a line of a side, Add,
// Delete, Copy and Paste Entry, and the title box, which renames the group
// in the chooser as the user types. Every change marks the book changed.

#include "chart/RecurringEntries.h"

#include "chart/GroupRowColours.h"
#include "chart/Group_Entries.h"
#include "controls/FieldKeys.h"
#include "controls/ImageControl.h"
#include "controls/KelVerticalScroll.h"
#include "controls/New_Menu.h"
#include "core/EntryFieldNumbers.h"
#include "core/BookSession.h"
#include "ledger/GroupClipboard.h"
#include "platform/Clipboard.h"
#include "platform/Messages.h"

#include <QLineEdit>

// Runs for k = 1 (debit) or 2 (credit), the same values LineKind holds, so a button acts only
// while the current line is of its own side. When the kind differs or insertLine refuses, the book
// is neither marked nor redrawn.
void RecurringEntries::CompoundEntry_Click(int k)
{
    const std::int32_t line = m_model.GroupCurrentLine;
    if (m_model.line(line).LineKind != k || !m_model.insertLine())
        return;
    markChanged();
    showFrom(m_model.GroupTopLine);
    // Checked after the insertion, because the new line may have taken the side's last place;
    // otherwise the button stays up for another click.
    if (!m_model.sideHasRoom())
        CompoundEntry[std::size_t(k)]->hide();
}

void RecurringEntries::New_E_Click()
{
    // The buttons stand beside the row that had the focus, and that row may show another line once
    // the entry is added.
    hideButtons();
    m_model.addEntry();
    markChanged();
    showFrom(m_model.GroupTopLine);
}

void RecurringEntries::Del_E_Click()
{
    hideButtons();
    if (!m_model.deleteEntry())
        return;
    // Reached only when deleteEntry succeeded; a refused deletion leaves the changed mark as it
    // was.
    markChanged();
    showFrom(m_model.GroupTopLine);
}

void RecurringEntries::C_E_Click()
{
    const EntryBounds entry = m_model.currentEntry();
    const QString text = WriteGroupClipboardText(m_session.book(), m_model.lines(), entry);
    Clipboard::clear();
    Clipboard::setText(text);
    // The copied entry's rows stay marked until the next redraw.
    paintRows(entry.first, entry.last);
}

void RecurringEntries::P_E_Click()
{
    // The decimal character is the current setting, so numbers in the clipboard text are read by
    // it.
    const PastedEntry pasted = ReadGroupClipboardText(Clipboard::text(), CurrentNumberChars(m_session.state()).decimal);
    if (pasted.problem == PastedEntry::UnreadableNumber) {
        MsgBox(PasteProblemMessage(pasted.problem), MsgBoxStyle::OKOnly | MsgBoxStyle::Exclamation);
        return;
    }
    if (!m_model.appendLines(pasted.lines))
        return;
    markChanged();
    // Scrolls to GroupEntryStart as it stands after the append, where the other commands keep to
    // GroupTopLine.
    showFrom(m_model.GroupEntryStart);
}

void RecurringEntries::GroupLabels_KeyUp()
{
    if (!GroupLabels->isModified())
        return;
    // Cleared before the comparison, so a later key that edits nothing, such as Shift, ends at the
    // test above.
    GroupLabels->setModified(false);
    const auto group = std::size_t(m_model.groupIndex());
    const FixedText<GroupNameLength> typed(GroupLabels->text().trimmed());
    // The typed name is trimmed and cut to its fixed length first, so a trailing space alone
    // changes nothing.
    if (m_session.book().GroupNames[group] == typed)
        return;
    // The name goes straight into the book, not into the working copy, and before the chooser is
    // refreshed.
    m_session.changeEntries()->GroupNames[group] = typed;
    if (Group_Entries* chooser = Group_Entries::Find()) {
        chooser->Edit_Group->Name_Refresh();
        chooser->resize(chooser->Edit_Group->size());
    }
}

void RecurringEntries::GroupLabels_KeyDown(std::int16_t& KeyCode)
{
    switch (KeyCode) {
    case FieldKey::Up:
        ScrollAcc->setValue(m_model.GroupEntryStart - 1);
        KeyCode = 0;
        break;
    case FieldKey::Down:
        ScrollAcc->setValue(m_model.GroupEntryEnd + 1);
        KeyCode = 0;
        break;
    case FieldKey::Left:
    case FieldKey::Right:
        KeyCode = 0;
        break;
    default:
        break;
    }
}
