// The period close from the main window's Tools menu: Balance Brought /
// Forward and Carried Over Accounts (their rows in the window-command table,
// TAcountWindowCommands.cpp), each behind "Are you sure ?" and the
// administrator gate. The new journal is built whole by the ledger's pure
// rebuilds; only a complete one is swapped into the book, and a refusal
// leaves the journal, the file names and the net profit as they were. An
// unbalanced journal is named, with its difference, before anything
// changes, and the command goes on only when the user says so.

#include "journal/TAcount.h"

#include "controls/KelVerticalScroll.h"
#include "shell/BusyDisplay.h"
#include "core/EntryFieldNumbers.h"
#include "core/EntryRules.h"
#include "core/FileErrors.h"
#include "shell/HelpMode.h"
#include "core/BookSession.h"
#include "files/LoadSave.h"
#include "journal/EntryEditor.h"
#include "journal/HelpTopics.h"
#include "journal/StartupValues.h"
#include "ledger/PeriodClose.h"
#include "platform/Messages.h"
#include "platform/StringTable.h"
#include "statements/StatementGuard.h"

#include <QAction>
#include <QLineEdit>
#include <QScopedValueRollback>

#include <new>

bool TAcount::closePeriod(HelpTopic topic, EmptyClose whenEmpty, const std::function<PeriodCloseResult()>& rebuild)
{
    // Never inside a file command or a statement's computation, and neither
    // can start inside this one.
    if (m_fileCommandRunning || StatementComputation::Running())
        return false;
    const QScopedValueRollback<bool> running(m_fileCommandRunning, true);
    Editor->commitFieldBeingEdited();
    if (!Editor->shownEntryMayGo())
        return false;
    // Folio 1 would take the difference of an unbalanced journal in
    // silence: the user decides first, and No leaves everything as it was.
    if (!HelpModeOn()) {
        const std::optional<QString> question =
            UnbalancedJournalQuestion(m_session.book(), CurrentNumberChars(m_session.state()).decimal);
        if (question && MsgBox(*question, MsgBoxStyle::YesNo | MsgBoxStyle::Exclamation) != vbYes)
            return false;
    }
    if (!periodCloseMayGoOn(topic))
        return false;
    PeriodCloseResult result;
    {
        const BusyDisplay busy(this);
        const StatementComputation computing(this);
        try {
            result = rebuild();
        } catch (const std::bad_alloc&) {
            result = PeriodCloseResult();
            result.refusal = PeriodCloseRefusal::OutOfMemory;
        }
    }
    if (result.refused()) {
        MsgBox(PeriodCloseRefusalMessage(result));
        return false;
    }
    takeClosedJournal(std::move(result.journal), whenEmpty);
    return true;
}

bool TAcount::periodCloseMayGoOn(HelpTopic topic)
{
    // The chart editor closes through its own checks; while they fail it
    // stays open and nothing changes.
    if (!closeWindowsShowingBook())
        return false;
    m_session.markChanged(BookSession::Part::Entries);
    if (helpModeTopic(topic))
        return false;
    const bool asks = !m_session.book().Settings.AdminPassword.text().isEmpty();
    if (!AdministratorGate())
        return false;
    if (asks)
        m_session.state().EnteredPassword.clear();
    return true;
}

void TAcount::takeClosedJournal(std::optional<NewJournal> journal, EmptyClose whenEmpty)
{
    SharedState& shared = m_session.state();
    // The book now has no file: Save asks for a new name.
    shared.AccountFilePath.clear();
    shared.TargetFileName.clear();
    if (LoadSave::IsLoaded())
        LoadSave::Instance(m_session).txtSearchSpec->clear();
    setWindowTitle(BaseCaption());

    // Nothing is written through the rows while they still show the old journal.
    Editor->forgetShownEntry();
    auto change = m_session.changeEntries();
    Book& book = *change;
    if (journal) {
        book.Lines = std::move(journal->Lines);
        book.LineId = std::move(journal->LineId);
        book.LastLine = std::int32_t(book.Lines.size()) - 1;
    } else if (whenEmpty == EmptyClose::NewStart) {
        Editor->NewStart();
    }
    const std::int32_t lastLine = book.LastLine;
    shared.EntryFirst = lastLine;
    shared.EntryLast = lastLine;
    shared.CurrentLine = lastLine;
    shared.FirstEditableLine = ComputeFirstEditableLine(book);
    ScrollAcc->setValueMax(lastLine);
    ScrollAcc->setValue(0);
}
