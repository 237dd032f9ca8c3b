// Copy Entry and Paste Entry: the shown entry goes to the clipboard as the
// entry clipboard text; such a text comes back as a new entry at the end of
// the journal, dated today.

#include "journal/EntryEditor.h"

#include "controls/KelVerticalScroll.h"
#include "core/DateStyle.h"
#include "core/BookSession.h"
#include "core/EntryClipboardText.h"
#include "core/EntryEdits.h"
#include "core/EntryFieldNumbers.h"
#include "platform/Clipboard.h"

void EntryEditor::CopyTheEntry_Click()
{
    const QString text = WriteEntryClipboardText(m_session.book(), m_shownEntry);
    Clipboard::clear();
    Clipboard::setText(text);
}

void EntryEditor::PageTheEntry_Click()
{
    if (!shownEntryMayGo())
        return; // the pasted entry would be shown in its place
    const PastedEntry entry = ReadEntryClipboardText(Clipboard::text(), CurrentNumberChars(m_session.state()).decimal);
    if (entry.problem != PastedEntry::None) {
        if (const QString message = PasteProblemMessage(entry.problem); !message.isEmpty())
            setStatus(message, true);
        return;
    }
    auto change = m_session.changeEntries();
    Book& book = *change;
    const DateValue today = EntryDateOrToday(FormatEntryDate(TodayDate(), m_session), m_session);
    const EntryBounds added = AppendEntry(book, entry.lines, today, book.Settings.AutoIncrementId == 1);
    m_session.state().EntryFirst = added.first;
    m_session.state().EntryLast = added.last;
    ScrollAcc->setValueMax(book.LastLine);
    ScrollAcc->setValue(added.first);
}
