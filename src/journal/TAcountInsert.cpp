// Insert Entries: the accounts and entries of another account file or CSV
// file appended to the open book. The file is read and checked completely
// before anything of the open book changes; then the merge is one step.

#include "journal/TAcount.h"
#include "shell/CommandGuard.h"

#include "chart/ConfigAccounts.h"
#include "controls/KelVerticalScroll.h"
#include "core/FileErrors.h"
#include "shell/FileErrorBox.h"
#include "shell/Passit.h"
#include "core/BookSession.h"
#include "shell/WaitScreen.h"
#include "files/AccountFileReader.h"
#include "files/InsertEntries.h"
#include "files/LoadSave.h"
#include "files/WholeFile.h"
#include "shell/FileFailureMessage.h"
#include "journal/EntryEditor.h"
#include "journal/HelpTopics.h"
#include "platform/Messages.h"
#include "platform/StringIds.h"
#include "platform/StringTable.h"

#include <QAction>
#include <QFileInfo>
#include <QScopedValueRollback>

#include <new>

namespace {

const QString AccountFilePattern = QStringLiteral("*.acc");

} // namespace

void TAcount::connectInsertEntries()
{
    QAction* insert = action(MainAction::InsertEntries);
    insert->setEnabled(true);
    ConnectCommand(insert, this, &TAcount::InsertEntries_Click);
}

void TAcount::InsertEntries_Click()
{
    if (helpModeTopic(HelpTopic::InsertEntries) || m_fileCommandRunning)
        return;
    const QScopedValueRollback<bool> running(m_fileCommandRunning, true);
    if (!Editor->shownEntryMayGo())
        return; // the journal's last entry is shown once they are in
    // The inserted accounts join the chart: the chart editor closes through
    // its checks first, and the command stops while they fail.
    if (!ConfigAccounts::CloseForBookChange())
        return;
    if (!AdministratorGate())
        return;
    // The type list names "*.csv" first but starts on "*.acc".
    LoadSaveRequest request{LoadResString(StringId::InsertFileEllipsis),
                            LoadResString(StringId::Insert),
                            {QStringLiteral("*.csv"), AccountFilePattern},
                            QString(),
                            QStringLiteral("acc"),
                            AccountFilePattern};
    request.ReadsFile = true;
    if (!LoadSave::Ask(m_session, this, request))
        return;
    const QString path = LoadSave::TargetPath(m_session);
    const QString pattern = LoadSave::Instance(m_session).Pattern();
    if (!QFileInfo(path).isFile()) {
        MsgBox(path + QLatin1Char(' ') + LoadResString(StringId::FileNotFound));
        return;
    }

    PreparedInsertion prepared;
    QString filePassword;
    int errorNumber = 0;
    {
        // The wait window steps with the inserted journal's lines as they are decoded.
        const ScopedWaitScreen wait(m_session, this, WaitActivity::Inserting);
        const WholeFileRead file = ReadWholeFile(path);
        errorNumber = file.errorNumber;
        try {
            if (file.ok() && pattern == AccountFilePattern) {
                AccountFileResult read = ReadAccountFile(file.bytes, TodayDate(), [this] { StepProgress(m_session); });
                filePassword = read.filePassword;
                prepared = PrepareAccountFileInsertion(m_session.book(), std::move(read));
            } else if (file.ok()) {
                prepared = PrepareCsvInsertion(m_session.book(), file.bytes, QFileInfo(path).fileName(),
                                               SystemLocale::current(), [this] { StepProgress(m_session); });
            }
        } catch (const std::bad_alloc&) {
            errorNumber = ErrOutOfMemory;
        }
    }
    if (errorNumber != 0 || !prepared.ok())
        return ReportFileFailure(errorNumber, prepared.error, path, prepared.standsAlone);
    // The password of a protected account file is asked for once the file
    // is known to be insertable; a wrong one inserts nothing.
    if (!filePassword.isEmpty() && !Passit::Ask(m_session, filePassword, this)) {
        m_session.state().TargetFileName.clear();
        return;
    }

    {
        auto change = m_session.changeEntries();
        try {
            ApplyInsertion(*change, std::move(prepared));
        } catch (const std::bad_alloc&) {
            change.keepUnmarked();
            return ShowFileError(ErrOutOfMemory); // the merge takes its memory before it changes the book
        }
    }
    Editor->FillAccountLists();
    const std::int32_t lastLine = m_session.book().LastLine;
    ScrollAcc->setValueMax(lastLine);
    m_session.state().CurrentLine = lastLine;
    ScrollAcc->setValue(lastLine);
}
