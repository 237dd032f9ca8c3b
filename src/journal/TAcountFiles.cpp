// Opening and saving account files from the main window: Open Project (and
// the file named on the command line), Save Project and Save Project As.
// The file layer reads and writes the files; this window asks for the
// file, shows the wait window, asks for the file's password, puts the
// loaded book in place and reports what failed. A load that fails or is
// refused leaves the open book, its path, the caption, the changed mark and
// the account lists as they were.

#include "journal/TAcount.h"
#include "shell/CommandGuard.h"

#include "chart/ConfigAccounts.h"
#include "chart/RecurringEntries.h"
#include "journal/EntryEditor.h"
#include "controls/KelVerticalScroll.h"
#include "core/EntryFieldNumbers.h"
#include "core/FileErrors.h"
#include "core/FolioCheck.h"
#include "shell/OpenWindows.h"
#include "shell/Passit.h"
#include "core/BookSession.h"
#include "shell/WaitScreen.h"
#include "files/BookFileLock.h"
#include "files/AccountFileForms.h"
#include "files/AccountFormLosses.h"
#include "files/LoadSave.h"
#include "files/LoadSaveRules.h"
#include "shell/FileFailureMessage.h"
#include "journal/HelpTopics.h"
#include "journal/StartupValues.h"
#include "platform/CodePage.h"
#include "platform/Twips.h"
#include "platform/Messages.h"
#include "platform/StringIds.h"
#include "platform/StringTable.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>

#include <future>
#include <optional>

namespace {

const QString AccountFileType = QStringLiteral("acc");

// Asked before a save replaces the book's own account file that another
// program wrote after this copy read or saved it; No goes to Save As.
QString ChangedElsewhereQuestion(const QString& fileName)
{
    return QStringLiteral("\"%1\" has been changed by another program since this copy opened or last saved it.\r\n"
                          "Do you want to replace it with this book?\r\n"
                          "(No saves this book under another name.)")
        .arg(fileName);
}

// What the wait window says while another copy holds the book's lock.
QString OtherCopySavingText(const QString& fileName)
{
    return QStringLiteral("Waiting for another copy of the program to finish saving \"%1\"").arg(fileName);
}

// Said when the save gave up waiting for another copy's lock.
QString NotSavedWhileOtherCopySavesText(const QString& fileName, bool cancelled)
{
    return QStringLiteral("\"%1\" was not saved: %2.\r\nThis book stays open as it is, with its changes.")
        .arg(fileName, cancelled ? QStringLiteral("the wait for another copy of the program saving it was cancelled")
                                 : QStringLiteral("another copy of the program kept it locked for a minute"));
}

// Asked before a changed book gives way to a file, as closing asks.
QString ReplaceChangedBookQuestion()
{
    return QStringLiteral("Do you want to open another file without saving ?");
}

} // namespace

void TAcount::connectFileCommands()
{
    QAction* open = action(MainAction::Open);
    open->setEnabled(true);
    ConnectCommand(open, this, &TAcount::LoadFile_Click);
    for (const std::int16_t index : {std::int16_t(0), std::int16_t(1)}) {
        QAction* save = action(index == 0 ? MainAction::Save : MainAction::SaveAs);
        save->setEnabled(true);
        ConnectCommand(save, this, [this, index] { SaveFile_Click(index); });
    }
}

void TAcount::LoadFile_Click()
{
    LoadAccFile(0);
}

void TAcount::LoadAccFile(std::int32_t Ld)
{
    if (helpModeTopic(HelpTopic::OpeningFile) || m_fileCommandRunning)
        return;
    const QScopedValueRollback<bool> running(m_fileCommandRunning, true);
    // The other book would be shown in place of the shown entry.
    if (!Editor->shownEntryMayGo())
        return;
    SharedState& shared = m_session.state();
    const QString targetBefore = shared.TargetFileName;
    const auto keepOpenBook = [&] { shared.TargetFileName = targetBefore; };

    if (!closeWindowsShowingBook())
        return keepOpenBook();
    QString path = shared.TargetFileName;
    // The command-line file is read as the form its extension names, as the
    // dialog's type list would choose it; any other name as an account file.
    QString pattern = OpenPatternOfFileName(path);
    if (Ld == 0) {
        LoadSaveRequest request{LoadResString(StringId::OpenProjectEllipsis), LoadResString(StringId::Open),
                                OpenFormPatterns(), QString(), AccountFileType, QString()};
        request.ReadsFile = true;
        if (!LoadSave::Ask(m_session, this, request))
            return keepOpenBook();
        path = LoadSave::TargetPath(m_session);
        pattern = LoadSave::Instance(m_session).Pattern();
        if (!QFileInfo(path).isFile()) {
            MsgBox(path + QLatin1Char(' ') + LoadResString(StringId::FileNotFound));
            return keepOpenBook();
        }
    }

    // No changed book is replaced without the question; No keeps it.
    if (m_session.isChanged() && MsgBox(ReplaceChangedBookQuestion(), MsgBoxStyle::YesNo | MsgBoxStyle::DefaultButton2) == vbNo)
        return keepOpenBook();

    const BookOpenForm& form = OpenFormOfPattern(pattern);
    // A text or CSV file replaces the chart and the journal whatever the
    // book's protection: only the administrator may load one.
    if (!form.accountFile && !AdministratorGate())
        return keepOpenBook();

    AccountFileLoadResult loaded;
    FolioBaseline baseline;
    {
        const ScopedWaitScreen wait(m_session, this, WaitActivity::Loading);
        loaded = form.read(path, m_session.book(), TodayDate(), [this] { StepProgress(m_session); });
        // The entries that fail the folio check as read are found while the wait window shows.
        if (loaded.ok())
            baseline = FolioBaseline(*loaded.book);
    }
    if (!loaded.ok()) {
        if (loaded.errorNumber == ErrPermissionDenied)
            MsgBox(shared.TargetFileName
                   + QStringLiteral(" account file is currently been edit by another user and cannot be saved."));
        else
            ReportFileFailure(loaded.errorNumber, loaded.refusal, path, loaded.refusalStandsAlone);
        return keepOpenBook();
    }
    if (!loaded.filePassword.isEmpty() && !Passit::Ask(m_session, loaded.filePassword, this))
        return keepOpenBook();
    if (!form.accountFile) {
        // The book now has no account file: Save asks for a name instead of
        // writing the chart and journal over the account file loaded before.
        shared.TargetFileName.clear();
        return takeLoadedBook(std::move(*loaded.book), QString(), false, std::move(baseline));
    }
    takeLoadedBook(std::move(*loaded.book), path, loaded.readOnly, std::move(baseline));
    m_session.setFileFingerprint(loaded.fingerprint);
}

bool TAcount::closeWindowsShowingBook()
{
    // The entry-group editor closes before anything else, writing its
    // working copy into the old book's group; while a line of it fails the
    // folio check it stays open and nothing is replaced.
    if (!RecurringEntries::CloseIfOpen())
        return false;
    // The chart editor closes through its checks first: while they fail it
    // stays open and nothing is replaced. Then the journals, ledgers,
    // balance sheets and statements go before another book can replace the
    // one they show, also when the user then cancels.
    if (!ConfigAccounts::CloseForBookChange())
        return false;
    CloseBookWindows();
    return true;
}

// `path` is the account file the book now belongs to; "" for none.
void TAcount::takeLoadedBook(Book&& book, const QString& path, bool readOnly, FolioBaseline baseline)
{
    SharedState& shared = m_session.state();
    // Nothing is written through the rows while they still show the old journal.
    Editor->forgetShownEntry();

    m_session.replaceBook(std::move(book), path, std::move(baseline));
    const std::int32_t lastLine = m_session.book().LastLine;
    shared.AccountFilePath = path.isEmpty() ? QString() : QFileInfo(path).absoluteFilePath();
    shared.CurrentLine = 0;
    shared.EntryFirst = 0;
    shared.EntryLast = 0;
    shared.FirstEditableLine = lastLine;
    shared.ProgressStep = ProgressStepFor(lastLine);
    // A file that may not be written is not saved over; Save As stays.
    action(MainAction::Save)->setEnabled(!readOnly);

    // The font first: a name box given a new font lays out every item it
    // holds again, and a large chart makes that most of an opening.
    settleBookFontName();
    applyBookFont();
    Editor->FillAccountLists();
    ScrollAcc->setValueMax(lastLine);
    shared.CurrentLine = lastLine;
    ScrollAcc->setValue(lastLine);
    setWindowTitle(BaseCaption() + shared.TargetFileName);
}

void TAcount::settleBookFontName()
{
    // A font that is not installed gives way to the one the window really
    // shows, and the book takes that font's name.
    QFont font = Form->font();
    if (!m_session.book().Settings.AppFontName.text().isEmpty())
        font.setFamily(m_session.book().Settings.AppFontName);
    // Part of taking the book in, not a change to save.
    auto change = m_session.changeSettings();
    change->Settings.AppFontName = QFontInfo(font).family();
    change.keepUnmarked();
}

void TAcount::applyBookFont()
{
    const QString fontName = m_session.book().Settings.AppFontName;
    if (fontName.isEmpty())
        return;
    Editor->applyBookFont(fontName);
}

BookSaveRequest TAcount::saveRequest(const QString& path) const
{
    // The journal sheet's columns are as wide as the fields they follow.
    const std::array<int, 6> twips = Editor->journalSheetFieldTwips();
    BookSaveRequest request{path, {windowTitle(), {}}};
    for (int column = 0; column < JournalSheetColumns; ++column)
        request.window.fieldTwips[std::size_t(column)] = twips[std::size_t(column)];
    return request;
}

void TAcount::SaveFile_Click(std::int16_t Index)
{
    if (helpModeTopic(Index == 1 ? HelpTopic::SaveProjectAs : HelpTopic::SaveProject) || m_fileCommandRunning)
        return;
    const QScopedValueRollback<bool> running(m_fileCommandRunning, true);
    if (!Editor->markedBoxesPass() || !Editor->entryFoliosInChart() || !RecurringEntries::FolioCheckPasses()
        || !changedEntriesPassFolioCheck())
        return;
    SharedState& shared = m_session.state();
    shared.SaveType = AccountFileType;
    QString path = shared.AccountFilePath;
    if (Index == 1 || path.isEmpty()) {
        path = askSaveTarget();
        if (path.isEmpty())
            return;
    } else {
        shared.TargetFileName = path;
    }
    // The file holds what the open entry-group editor shows.
    RecurringEntries::StoreIntoBook();
    // Another copy of the program (or any other program) may have written
    // the book's own file since this copy read or wrote it: its work is not
    // replaced without the question, whether found before the save or just
    // before its rename. Yes replaces what the file holds; No (the default)
    // goes to Save As, in the book's folder with the book's name.
    bool replaceAnyway = false;
    BookFileSaveResult saved;
    FolioBaseline savedBaseline;
    const BookSaveForm* form = nullptr;
    for (;;) {
        form = SaveFormOfType(shared.SaveType.trimmed());
        if (!form)
            return; // the dialog offers only the forms that have a writer
        saved = writeBookFile(*form, path, replaceAnyway, savedBaseline);
        if (!saved.changedWhileSaving())
            break;
        const int answer = MsgBox(ChangedElsewhereQuestion(QFileInfo(path).fileName()),
                                  MsgBoxStyle::YesNoCancel | MsgBoxStyle::Exclamation | MsgBoxStyle::DefaultButton2);
        if (answer == vbYes) {
            replaceAnyway = true;
            continue;
        }
        if (answer != vbNo)
            return;
        path = askSaveTarget(path);
        if (path.isEmpty())
            return;
        replaceAnyway = false;
    }
    // The wait for another copy's lock was given up or came to its limit.
    if (saved.errorNumber == ErrLockWaitCancelled || saved.errorNumber == ErrLockWaitEnded) {
        MsgBox(NotSavedWhileOtherCopySavesText(QFileInfo(path).fileName(), saved.errorNumber == ErrLockWaitCancelled),
               MsgBoxStyle::OKOnly | MsgBoxStyle::Exclamation);
        return;
    }
    if (!saved.ok())
        return ReportFileFailure(saved.errorNumber, saved.refusal, path);
    if (!saved.notice.isEmpty())
        MsgBox(saved.notice, MsgBoxStyle::OKOnly | MsgBoxStyle::Exclamation);
    // Only the whole book, written completely, becomes the open account file.
    if (form->accountFile) {
        shared.AccountFilePath = QFileInfo(path).absoluteFilePath();
        m_session.setFileName(path);
        m_session.setFileFingerprint(saved.fingerprint);
        m_session.markSaved(std::move(savedBaseline));
    }
}

bool TAcount::shownEntryBoxesPass()
{
    return Editor->markedBoxesPass();
}

bool TAcount::changedEntriesPassFolioCheck()
{
    const Book& book = m_session.book();
    std::optional<EntryBounds> fault;
    {
        // A journal of millions of lines is checked while the wait window shows.
        const ScopedWaitScreen wait(m_session, this, WaitActivity::Saving);
        fault = FirstChangedFolioFault(book, m_session.folioBaseline());
    }
    if (!fault)
        return true;
    MsgBox(EntryFolioFaultMessage(book, *fault, CurrentEntryTextRules(m_session)),
           MsgBoxStyle::OKOnly | MsgBoxStyle::Exclamation);
    showJournalLine(fault->first);
    Editor->focusLineFolio(FirstFailingLine(book, *fault));
    return false;
}

BookFileSaveResult TAcount::writeBookFile(const BookSaveForm& form, const QString& path, bool replaceAnyway,
                                          FolioBaseline& savedBaseline)
{
    BookFileSaveResult saved;
    {
        // What the write notes as "?" is the command's only when it placed
        // its file: one given up (another copy saved the book just before
        // the rename) or failed wrote nothing out.
        CodePage::LostCharacters lost;
        const ScopedWaitScreen wait(m_session, this, WaitActivity::Saving);
        StatusLabel->setText(LoadResString(StringId::SavingEntriesEllipsis));
        // The entries the saved book holds that fail the folio check still
        // save while unchanged: found on the check's thread once it has
        // answered, while the book is still written, or here after the write.
        std::packaged_task<FolioBaseline()> baseline(
            [&book = std::as_const(m_session.book())] { return FolioBaseline(book); });
        bool baselineOnCheck = false;
        std::optional<BookFileLock> lock;
        if (SameSaveTarget(path, m_session.state().AccountFilePath)) {
            // Another copy saving the book (or stopped while saving it)
            // holds the lock: the wait is in the wait window, which says so
            // and offers Cancel.
            const QString waitingFor = OtherCopySavingText(QFileInfo(path).fileName());
            lock.emplace(path, [this, &waitingFor] {
                WaitScreen* window = SingleWindows().loaded<WaitScreen>();
                return !window || window->keepWaitingFor(waitingFor);
            });
            saved.errorNumber = lock->error();
            // The file is read back while the book is encoded and written
            // beside it: the account file's writer waits for the answer
            // just before its rename. The other forms wait for it first.
            if (saved.errorNumber == 0 && !replaceAnyway) {
                baselineOnCheck = form.accountFile;
                lock->startChangeCheck(m_session.fileFingerprint(), [&baseline, baselineOnCheck] {
                    if (baselineOnCheck)
                        baseline();
                });
                if (!form.accountFile && lock->changeFound())
                    saved.errorNumber = ErrChangedWhileSaving;
            }
        }
        if (saved.errorNumber == 0)
            saved = form.write(m_session.book(), saveRequest(path), [this] { StepProgress(m_session); });
        // A write that failed otherwise on a file changed meanwhile asks the
        // changed-elsewhere question first, as when the check ran before it.
        if (lock && !saved.ok() && !saved.changedWhileSaving() && lock->changeFound()) {
            saved = BookFileSaveResult();
            saved.errorNumber = ErrChangedWhileSaving;
        }
        if (saved.ok() && form.accountFile) {
            // The check has answered (the rename asked it): its thread, or
            // this one when none started, has the baseline in hand.
            if (baselineOnCheck)
                lock->changeFound();
            else
                baseline();
            savedBaseline = baseline.get_future().get();
        }
        if (!saved.ok())
            CodePage::LostCharacters::forgetNoted();
    }
    StatusLabel->clear();
    return saved;
}

QString TAcount::askSaveTarget(const QString& proposed)
{
    LoadSaveRequest request{LoadResString(StringId::SaveAsEllipsis), LoadResString(StringId::Save), SaveFormTypes(),
                            QString(), AccountFileType, QString(), true};
    if (!proposed.isEmpty()) {
        // The dialog lists the folder the program is in.
        const QFileInfo file(proposed);
        if (QFileInfo(file.absolutePath()).isDir())
            QDir::setCurrent(file.absolutePath());
        request.ProposedName = file.fileName();
    }
    for (;;) {
        if (!LoadSave::Ask(m_session, this, request))
            return QString();
        // A type that cannot keep all the book holds says what it loses,
        // once; No offers the dialog again on the account file's type.
        const QString type = m_session.state().SaveType.trimmed();
        const QStringList losses = WhatFormCannotKeep(m_session.book(), type);
        if (losses.isEmpty()
            || MsgBox(FormLossQuestion(type, losses),
                      MsgBoxStyle::YesNo | MsgBoxStyle::Exclamation | MsgBoxStyle::DefaultButton2)
                   == vbYes)
            break;
        request.ProposedName = CompleteFileName(m_session.state().TargetFileName, AccountFileType);
    }
    SharedState& shared = m_session.state();
    const QString path = LoadSave::CompletedTargetPath(m_session);
    shared.TargetFileName = CompleteFileName(shared.TargetFileName, shared.SaveType.text());
    return path;
}
