// Copy Entry and Paste Entry: the shown entry goes to the clipboard as the
// entry clipboard text; such a text comes back as a new entry at the end of
// the journal, dated today.

#include "journal/TAcount.h"

#include "controls/KelVerticalScroll.h"
#include "core/DateStyle.h"
#include "core/Tmain.h"
#include "core/EntryClipboardText.h"
#include "core/EntryEdits.h"
#include "core/EntryFieldNumbers.h"
#include "platform/Clipboard.h"

void TAcount::CopyTheEntry_Click()
{
    const QString text = WriteEntryClipboardText(TheBook(), m_shownEntry);
    Clipboard::clear();
    Clipboard::setText(text);
}

void TAcount::PageTheEntry_Click()
{
    const PastedEntry entry = ReadEntryClipboardText(Clipboard::text(), CurrentNumberChars().decimal);
    if (entry.problem != PastedEntry::None) {
        if (const QString message = PasteProblemMessage(entry.problem); !message.isEmpty())
            setStatus(message, true);
        return;
    }
    Book& book = TheBook();
    const DateValue today = EntryDateOrToday(FormatEntryDate(TodayDate()));
    const EntryBounds added = AppendEntry(book, entry.lines, today, book.Settings.AutoIncrementId == 1);
    markBookChanged();
    Shared().EntryFirst = added.first;
    Shared().EntryLast = added.last;
    ScrollAcc->setValueMax(book.LastLine);
    ScrollAcc->setValue(added.first);
}
