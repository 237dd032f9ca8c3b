/*
 * Drives the account window's file commands against real files in a temporary directory, and
 * answers their dialogs and message boxes from a script. A test queues its answers before it
 * triggers a command, because the dialogs run inside that call; afterwards it compares the prompts
 * shown, the files on disk and the session's state. The message seam counts on until it is
 * cleared, so tests that go through several cases clear it between them. Expected file contents
 * come from the same account file writer the program uses, given the book and the window's
 * caption.
 */
#include "FileCommandFixture.h"

#include "support/JournalBuilder.h"
#include "controls/KelVerticalScroll.h"
#include "core/FileErrors.h"
#include "shell/HC.h"
#include "shell/HelpMode.h"
#include "core/NewBook.h"
#include "shell/Passit.h"
#include "core/Tmain.h"
#include "shell/WaitScreen.h"
#include "files/AccountFileReader.h"
#include "files/AccountFileWriter.h"
#include "files/LoadSave.h"
#include "controls/ImageControl.h"
#include "controls/ToolbarBand.h"
#include "platform/Messages.h"
#include "platform/StringIds.h"
#include "platform/StringTable.h"
#include "platform/SystemLocale.h"
#include "support/TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

// What Open Project asks before a changed book gives way to a file.
const QString ReplaceQuestion = QStringLiteral("Do you want to open another file without saving ?");

// Saves the window's book as "typed.txt" and "typed.csv", going on past
// what each type cannot keep.
void SaveAsTextAndCsv(TAcount& w)
{
    // The two questions stay recorded in the message seam, text first and CSV second. Callers
    // check that there are two of them and clear the seam before they go on.
    for (const char* pattern : {"*.txt", "*.csv"}) {
        AnswerFileDialog(QStringLiteral("typed"), QString::fromLatin1(pattern));
        MessageSeam::answerNext(vbYes); // to what the type cannot keep
        w.SaveFile_Click(1);
    }
}

// The fields the account file keeps, compared one by one.
void ExpectSameBook(const Book& opened, const Book& saved)
{
    // These checks do not stop at the first difference, so one run shows which of the fields
    // differ.
    EXPECT_EQ(opened.LastLine, saved.LastLine);
    EXPECT_TRUE(opened.Lines == saved.Lines);
    EXPECT_TRUE(opened.LineId == saved.LineId);
    EXPECT_EQ(opened.AccountTop, saved.AccountTop);
    EXPECT_TRUE(opened.AccFolio == saved.AccFolio);
    EXPECT_TRUE(opened.AccName == saved.AccName);
    EXPECT_TRUE(opened.AccType == saved.AccType);
    EXPECT_TRUE(opened.AccDetails == saved.AccDetails);
    EXPECT_TRUE(opened.AccAddress == saved.AccAddress);
    EXPECT_TRUE(opened.AccReserved == saved.AccReserved);
    EXPECT_EQ(opened.AccountList, saved.AccountList);
    EXPECT_TRUE(opened.GroupNames == saved.GroupNames);
    EXPECT_TRUE(opened.GroupNLines == saved.GroupNLines);
    EXPECT_TRUE(opened.Settings == saved.Settings);
}

// What a load that did not go through must leave as it was.
struct WindowState {
    // Comparing the written bytes covers what the account file holds in one step. The caption goes
    // into those bytes too, so a changed caption shows here as well as in its own field.
    QByteArray book; // the open book as its file would hold it
    QString accountFilePath;
    QString caption;
    bool bookChanged;
    QStringList accountNames;

    // Take the first snapshot after the book has been marked changed; otherwise bookChanged
    // differs between the two snapshots even when the load touched nothing.
    explicit WindowState(const TAcount& w)
        : book(WriteAccountFile(w.session().book(), w.windowTitle()).bytes), accountFilePath(w.session().state().AccountFilePath),
          caption(w.windowTitle()), bookChanged(w.session().isChanged())
    {
        // One box is enough to read the names from, because the account boxes share one list.
        for (int i = 0; i < Probe(w).DebitAccName[0]->count(); ++i)
            accountNames << Probe(w).DebitAccName[0]->itemText(i);
    }
    // The defaulted comparison goes through the fields one by one, so a field added to the struct
    // is compared without further work.
    bool operator==(const WindowState&) const = default;
};

// Opening the book named on the command line leaves no wait window behind
// among the main window's children, waiting to be deleted: the window's
// first show walks its children, and one deleted during the walk crashed
// the start now and then.
TEST_F(TAcountFiles, TheCommandLineBookLeavesNoWaitWindowAmongTheChildren)
{
    const QString file = writeBook(QStringLiteral("start.acc"), ChartOnlyBook());
    TAcount& shown = open(QStringLiteral("\"") + file + QStringLiteral("\""));
    // Without this the next check could pass for the wrong reason: a load that never began leaves
    // no wait window either.
    ASSERT_EQ(session().state().AccountFilePath, file);
    // A widget handed to deleteLater stays a child until the event loop deletes it, so this search
    // finds one that is merely waiting to go.
    EXPECT_TRUE(shown.findChildren<WaitScreen*>().isEmpty());
}

// Saves a book once through the Save action, then opens that file in three ways and expects the
// same book, account path and shown entry from them. Only the prompts and the captions may differ.
TEST_F(TAcountFiles, ATypedBookSavedOpensAgainEqualByMenuToolbarAndCommandLine)
{
    TAcount& w = open();
    showBook(TypedBook(), 0);
    w.session().markChanged(BookSession::Part::Entries);
    AnswerFileDialog(QStringLiteral("typed"));
    w.action(MainAction::Save)->trigger();
    const QString file = path(QStringLiteral("typed.acc"));
    ASSERT_TRUE(QFile::exists(file));
    EXPECT_FALSE(w.session().isChanged());
    EXPECT_EQ(session().state().AccountFilePath, file);
    // A copy, not a reference: the loop puts other books into the session before it compares.
    const Book saved = session().book();

    enum class Way { Menu, Toolbar, CommandLine };
    // The command line comes last because it opens a window of its own, while the two ways before
    // it work through w.
    for (const Way way : {Way::Menu, Way::Toolbar, Way::CommandLine}) {
        SCOPED_TRACE(int(way));
        MessageSeam::clear();
        TAcount* shown = nullptr;
        if (way == Way::CommandLine) {
            // With the current directory moved to the root, the load has to find the file by the
            // full path in the argument.
            QDir::setCurrent(QDir::rootPath());
            shown = &open(QStringLiteral("\"") + file + QStringLiteral("\""));
            // A file from the command line is named in the caption by its full path with four
            // spaces after it; one chosen in the dialog is named as it was typed, with no spaces.
            EXPECT_EQ(shown->windowTitle(), "Norvale V7.5 : " + file + "    ");
        } else {
            // A different book, marked changed, goes in first. The load then has something to ask
            // about, and a load that did nothing would fail the comparison with the saved book.
            showBook(ChartOnlyBook(), 0);
            w.session().markChanged(BookSession::Part::Entries);
            AnswerFileDialog(QStringLiteral("typed.acc"));
            if (way == Way::Menu)
                w.action(MainAction::Open)->trigger();
            else
                w.CalcButton_MouseUp(0, 5, 5);
            shown = window.get();
            EXPECT_EQ(shown->windowTitle(), "Norvale V7.5 : typed.acc");
        }
        // The changed book was replaced after the question, answered Yes.
        EXPECT_EQ(ShownPrompts(), way == Way::CommandLine ? QStringList() : QStringList{ReplaceQuestion});
        ExpectSameBook(session().book(), saved);
        EXPECT_EQ(session().state().AccountFilePath, file);
        EXPECT_FALSE(shown->session().isChanged());
        // The last entry shows, and all account boxes show the one list of the book.
        EXPECT_EQ(shown->editor().shownEntry(), (EntryBounds{5, 6}));
        EXPECT_EQ(shown->ScrollAcc->ValueMax(), 6);
        // This compares the model pointers, not their contents: when both boxes use one model, the
        // count and the names checked in one hold for the other.
        EXPECT_EQ(Probe(*shown).DebitAccName[0]->model(), Probe(*shown).CreditAccName[30]->model());
        EXPECT_EQ(Probe(*shown).DebitAccName[0]->count(), 4);
        // The list has four names, so index 3 is the last one; this shows that the list was filled
        // to its end.
        EXPECT_EQ(Probe(*shown).CreditAccName[30]->itemText(3), "Owner's Capital");
        EXPECT_FALSE(WaitScreen::IsLoaded());
    }
}

// The first Save has no account file and so opens the dialog; the second one knows its file and
// must not.
TEST_F(TAcountFiles, SaveAsksForANameOnlyWhenNoAccountFileIsOpen)
{
    TAcount& w = open();
    showBook(TypedBook(), 0);
    w.session().markChanged(BookSession::Part::Entries);
    AnswerFileDialog(QStringLiteral("first.txt")); // completed with the type chosen: acc
    w.SaveFile_Click(0);
    EXPECT_EQ(MessageSeam::modalsShown(), 1);
    // The typed ".txt" is replaced, not kept in front of the new ending: "first.txt" becomes
    // "first.acc", not "first.txt.acc".
    EXPECT_EQ(session().state().TargetFileName, "first.acc");
    EXPECT_EQ(session().state().AccountFilePath, path(QStringLiteral("first.acc")));
    EXPECT_FALSE(w.session().isChanged());

    // The next Save writes there without asking; the toolbar icon does the same.
    ArrangedBook(session()).Settings.BusinessName = QStringLiteral("Renamed");
    w.session().markChanged(BookSession::Part::Entries);
    // Button 1 of the toolbar is Save, as button 0 is Open.
    w.CalcButton_MouseUp(1, 5, 5);
    // The seam has not been cleared since the first Save, so a count that is still 1 means that no
    // second dialog came up.
    EXPECT_EQ(MessageSeam::modalsShown(), 1);
    EXPECT_FALSE(w.session().isChanged());
    // The business name was changed after the first save, so the file can only match if the second
    // save really wrote it.
    EXPECT_EQ(contents(path(QStringLiteral("first.acc"))), WriteAccountFile(session().book(), w.windowTitle()).bytes);
    EXPECT_EQ(w.StatusLabel->text(), "");
    EXPECT_FALSE(WaitScreen::IsLoaded());
    EXPECT_TRUE(MessageSeam::shown().isEmpty());
}

TEST_F(TAcountFiles, SaveAsWritesTheNamedFileAndMakesItTheOpenOne)
{
    const QString loadedFile = writeBook(QStringLiteral("shop.acc"), TypedBook());
    TAcount& w = open(loadedFile);
    // Read before Save As runs, so that the check below can tell whether the file first loaded was
    // written to.
    const QByteArray loadedBytes = contents(loadedFile);
    AnswerFileDialog(QStringLiteral("copy"));
    w.action(MainAction::SaveAs)->trigger();
    const QString copy = path(QStringLiteral("copy.acc"));
    // The file keeps the caption the window shows, which still names the file loaded.
    EXPECT_EQ(contents(copy), WriteAccountFile(session().book(), "Norvale V7.5 : " + loadedFile + "    ").bytes);
    EXPECT_EQ(w.windowTitle(), "Norvale V7.5 : " + loadedFile + "    ");
    EXPECT_EQ(session().state().AccountFilePath, copy);
    EXPECT_EQ(contents(loadedFile), loadedBytes);

    // Cancelling Save As writes nothing and changes nothing.
    w.session().markChanged(BookSession::Part::Entries);
    // An empty name stands for a cancelled dialog.
    AnswerFileDialog(QString());
    w.SaveFile_Click(1);
    EXPECT_TRUE(w.session().isChanged());
    EXPECT_EQ(session().state().AccountFilePath, copy);
    // The listing also shows that the cancelled dialog left no third file behind.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), (QStringList{"copy.acc", "shop.acc"}));
}

// Save As onto a file that exists asks first, No being the default; after
// No the dialog stays for another name, and nothing is written.
TEST_F(TAcountFiles, SaveAsOntoAnExistingFileAsksFirstAndNoWritesNothing)
{
    // The old contents are plain words and no account file, so any write to the file would show.
    const QString existing = writeBytes(QStringLiteral("shop.acc"), QByteArray("the book saved before"));
    TAcount& w = open();
    showBook(TypedBook(), 0);
    w.session().markChanged(BookSession::Part::Entries);
    const QString question = QStringLiteral("\"shop.acc\" already exists.\r\nDo you want to replace it?");
    bool stayedOpen = false;
    // The real dialog is worked here by its own controls, because the test needs to look at it
    // between two clicks: after the question has been answered No and before the dialog is closed.
    MessageSeam::answerNextModal([&stayedOpen](QWidget* window) {
        auto* dialog = qobject_cast<LoadSave*>(window);
        EXPECT_NE(dialog, nullptr);
        if (!dialog)
            return 0;
        dialog->txtSearchSpec->setText(QStringLiteral("shop"));
        dialog->Command1[1]->click(); // the question is answered No
        // A dialog that had taken the name would have the result Accepted by now. It is read
        // before the next click, which closes the dialog and sets a result of its own.
        stayedOpen = dialog->result() != QDialog::Accepted;
        dialog->Command1[2]->click();
        return dialog->result();
    });
    // The answer is queued before the command runs, since the question comes up inside the
    // dialog's click, deep within SaveFile_Click.
    MessageSeam::answerNext(vbNo);
    w.SaveFile_Click(1);
    EXPECT_TRUE(stayedOpen);
    ASSERT_EQ(MessageSeam::shown().size(), 1);
    EXPECT_EQ(MessageSeam::shown()[0].prompt, question);
    EXPECT_EQ(MessageSeam::shown()[0].style,
              MsgBoxStyle::YesNo | MsgBoxStyle::Exclamation | MsgBoxStyle::DefaultButton2);
    EXPECT_EQ(contents(existing), "the book saved before");
    EXPECT_TRUE(w.session().isChanged());
    // Hidden files are listed too, so a temporary file left over from a save would be noticed.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{"shop.acc"});

    // Yes replaces it.
    MessageSeam::clear();
    MessageSeam::answerNext(vbYes);
    AnswerFileDialog(QStringLiteral("shop"));
    w.SaveFile_Click(1);
    EXPECT_EQ(ShownPrompts(), QStringList{question});
    EXPECT_EQ(contents(existing), WriteAccountFile(session().book(), w.windowTitle()).bytes);
    EXPECT_FALSE(w.session().isChanged());
}

// Two saves that cannot succeed, one onto a read-only file and one onto a name taken by a folder.
// After both the book must still count as unsaved and keep its former account path.
TEST_F(TAcountFiles, AFailedSaveKeepsTheOldFileAndReportsTheError)
{
    TAcount& w = open();
    showBook(TypedBook(), 0);
    const QString readOnly = writeBytes(QStringLiteral("locked.acc"), QByteArray("old book"));
    ASSERT_TRUE(QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    // The name "folder" is completed to "folder.acc", which is this directory. It is no file to be
    // replaced, so no question comes and the write itself has to fail.
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("folder.acc")));

    struct Case {
        const char* name;
        int errorNumber;
        bool replaces; // an existing file: the user agrees to replace it first
    };
    for (const Case c : {Case{"locked", ErrPathFileAccess, true}, Case{"folder", ErrPathFileAccess, false}}) {
        MessageSeam::clear();
        // Set anew for each case, so that a path changed by one failed save cannot be carried into
        // the next. No such file exists; only the text of the path matters.
        session().state().AccountFilePath = path(QStringLiteral("before.acc"));
        w.session().markChanged(BookSession::Part::Entries);
        if (c.replaces)
            MessageSeam::answerNext(vbYes);
        AnswerFileDialog(QString::fromLatin1(c.name));
        w.SaveFile_Click(1);
        // For "locked" there are two messages, the question whether to replace and then the error;
        // for "folder" there is the error alone. The error is the last one either way, which is
        // why back() is checked below.
        ASSERT_EQ(MessageSeam::shown().size(), c.replaces ? 2 : 1) << c.name;
        EXPECT_EQ(MessageSeam::shown().back().prompt, FileErrorMessage(c.errorNumber)) << c.name;
        EXPECT_TRUE(w.session().isChanged()) << c.name;
        EXPECT_EQ(session().state().AccountFilePath, path(QStringLiteral("before.acc"))) << c.name;
        EXPECT_EQ(w.StatusLabel->text(), "") << c.name;
    }
    EXPECT_EQ(contents(readOnly), "old book");
    // Nothing but the two prepared entries may remain, so a failed save also has to clear away
    // whatever it wrote on the side.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              (QStringList{"folder.acc", "locked.acc"}));
}

// Goes through the ways a load can end early and compares the window's state with a snapshot taken
// before the first of them. The snapshot serves for all cases, because none of them may change
// anything.
TEST_F(TAcountFiles, ALoadThatDoesNotGoThroughLeavesTheOpenBookAsItWas)
{
    writeProtectedBook();
    QByteArray newer = WriteAccountFile(TypedBook(), QStringLiteral("x")).bytes;
    // A single missing byte at the end is enough for the file to be refused; it must not open as a
    // slightly shorter book.
    newer.chop(1);
    writeBytes(QStringLiteral("cut.acc"), newer);
    writeBytes(QStringLiteral("empty.acc"), QByteArray());
    TAcount& w = open(writeBook(QStringLiteral("open.acc"), ChartOnlyBook()));
    // Marked before the snapshot, so that the question comes up and so that a load which wrongly
    // clears the mark is noticed.
    w.session().markChanged(BookSession::Part::Entries);
    const WindowState before(w);
    const QString missing = path(QStringLiteral("missing.acc"));

    struct Case {
        const char* what;
        std::function<void()> answer;
        bool asked;      // whether the changed book's question came first (answered Yes)
        QString message; // "" for none; otherwise the start of the message
        int modals;      // the dialog, and the password prompt
    };
    // The flags show the order of the steps. A name that is not there is turned down before the
    // question about the changed book, while a damaged or protected file is found out only after
    // it has been answered.
    const Case cases[] = {
        {"the dialog cancelled", [] { AnswerFileDialog(QString()); }, false, QString(), 1},
        {"a name that is not there", [] { AnswerFileDialog(QStringLiteral("missing.acc")); }, false,
         missing + " " + LoadResString(StringId::FileNotFound), 1},
        {"a file cut short", [] { AnswerFileDialog(QStringLiteral("cut.acc")); }, true, path(QStringLiteral("cut.acc")),
         1},
        {"an empty file", [] { AnswerFileDialog(QStringLiteral("empty.acc")); }, true,
         path(QStringLiteral("empty.acc")), 1},
        {"a wrong password",
         [] {
             // Answers are used in the order they are queued, so the file dialog's comes before
             // the password prompt's.
             AnswerFileDialog(QStringLiteral("protected.acc"));
             // Only the last letter differs from the right password, so a comparison that stops
             // early would be caught.
             AnswerPasswordPrompt(QStringLiteral("abd"));
         },
         true, QString(), 2},
    };
    for (const Case& c : cases) {
        MessageSeam::clear();
        c.answer();
        w.LoadFile_Click();
        EXPECT_EQ(MessageSeam::modalsShown(), c.modals) << c.what;
        QStringList prompts = ShownPrompts();
        EXPECT_EQ(!prompts.isEmpty() && prompts.front() == ReplaceQuestion, c.asked) << c.what;
        // With the question taken off, what is left is only what the load itself reported. The
        // test for an empty list keeps a missing question from turning into an access past the
        // end.
        if (c.asked && !prompts.isEmpty())
            prompts.removeFirst();
        if (c.message.isEmpty()) {
            EXPECT_TRUE(prompts.isEmpty()) << c.what;
        } else {
            // This has to stop the test when it fails, because the next line reads the first
            // prompt.
            ASSERT_EQ(prompts.size(), 1) << c.what;
            EXPECT_TRUE(prompts[0].startsWith(c.message)) << c.what;
        }
        EXPECT_TRUE(WindowState(w) == before) << c.what;
        // The password typed must not stay in the session, even after a load that failed.
        EXPECT_EQ(session().state().EnteredPassword, "") << c.what;
        EXPECT_EQ(w.editor().shownEntry(), (EntryBounds{0, 1})) << c.what;
    }
}

// As closing does, Open Project and the file named on a second start ask
// before a changed book gives way; No keeps it and opens nothing.
TEST_F(TAcountFiles, AChangedBookGivesWayToAFileOnlyAfterTheQuestion)
{
    const QString file = writeBook(QStringLiteral("other.acc"), TypedBook());
    TAcount& w = open(writeBook(QStringLiteral("open.acc"), ChartOnlyBook()));
    struct Case {
        // The cases mix whether the book is changed, the answer given and the way the file was
        // named. The unchanged case follows one whose load went through, which leaves the book
        // without its mark.
        const char* what;
        bool changed;
        int answer; // to the question, when it is asked
        bool opens;
        bool namedOnSecondStart;
    };
    const Case cases[] = {
        {"changed, No", true, vbNo, false, false},
        {"changed, No, second start", true, vbNo, false, true},
        {"changed, Yes", true, vbYes, true, false},
        {"changed, Yes, second start", true, vbYes, true, true},
        {"unchanged", false, vbNo, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Book and path are put back for each case, because a case that opens the file leaves both
        // pointing at other.acc.
        showBook(ChartOnlyBook(), 0);
        session().state().AccountFilePath = path(QStringLiteral("open.acc"));
        if (c.changed)
            w.session().markChanged(BookSession::Part::Entries);
        const WindowState before(w);
        MessageSeam::clear();
        // Queued for the unchanged case as well, where it is No: should the question come up there
        // by mistake, the file would not open and the case would fail.
        MessageSeam::answerNext(c.answer);
        if (c.namedOnSecondStart) {
            // A second start leaves the file's name in the shared state and then calls
            // LoadAccFile, so there is no dialog to answer on this way.
            session().state().TargetFileName = file;
            w.LoadAccFile(2);
        } else {
            AnswerFileDialog(QStringLiteral("other.acc"));
            w.LoadFile_Click();
        }
        EXPECT_EQ(ShownPrompts(), c.changed ? QStringList{ReplaceQuestion} : QStringList());
        if (c.changed) { // Enter answers No: the work is not given up by default
            EXPECT_EQ(MessageSeam::shown().front().style, MsgBoxStyle::YesNo | MsgBoxStyle::DefaultButton2);
        }
        if (c.opens) {
            EXPECT_EQ(session().state().AccountFilePath, file);
            EXPECT_FALSE(w.session().isChanged());
            EXPECT_TRUE(session().book().Lines == TypedBook().Lines);
        } else {
            EXPECT_TRUE(WindowState(w) == before);
            EXPECT_TRUE(w.session().isChanged());
        }
    }
}

// The counterpart of the wrong password above: the same prompt and the same two modal windows, but
// now the book has to arrive whole.
TEST_F(TAcountFiles, TheRightPasswordOpensTheFileAndIsNotKept)
{
    const Book book = writeProtectedBook();
    TAcount& w = open();
    AnswerFileDialog(QStringLiteral("protected.acc"));
    AnswerPasswordPrompt(QStringLiteral("abc"));
    w.LoadFile_Click();
    EXPECT_EQ(MessageSeam::modalsShown(), 2);
    ExpectSameBook(session().book(), book);
    // Once the file is open the password is dropped from the session again.
    EXPECT_EQ(session().state().EnteredPassword, "");
    EXPECT_EQ(w.windowTitle(), "Norvale V7.5 : protected.acc");
}

// Save would write to the read-only file itself and is therefore withdrawn, from the menu and from
// the toolbar. Save As writes elsewhere and stays.
TEST_F(TAcountFiles, AReadOnlyFileLoadsWithoutSaveButWithSaveAs)
{
    const QString readOnly = writeBook(QStringLiteral("archive.acc"), TypedBook());
    ASSERT_TRUE(QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    writeBook(QStringLiteral("current.acc"), TypedBook());
    TAcount& w = open();
    QAction* save = w.action(MainAction::Save);
    QAction* saveAs = w.action(MainAction::SaveAs);

    struct Case {
        const char* file;
        bool saveOffered;
    };
    // The read-only file is opened first, so the second case also shows that Save comes back with
    // a file that can be written.
    for (const Case c : {Case{"archive.acc", false}, Case{"current.acc", true}}) {
        AnswerFileDialog(QString::fromLatin1(c.file));
        w.LoadFile_Click();
        EXPECT_EQ(session().state().AccountFilePath, path(QString::fromLatin1(c.file)));
        EXPECT_EQ(save->isEnabled(), c.saveOffered) << c.file;
        // Asks whether the button would show once the button bar does, which makes the answer
        // independent of whether the window itself is on the screen.
        EXPECT_EQ(w.CalcButton[1]->isVisibleTo(w.ButtonBar), c.saveOffered) << c.file;
        EXPECT_TRUE(saveAs->isEnabled()) << c.file;
    }
}

TEST_F(TAcountFiles, AFontThatIsNotInstalledGivesWayToTheOneShown)
{
    Book book = TypedBook();
    book.Settings.AppFontName = QStringLiteral("No Such Font Family");
    TAcount& w = open(writeBook(QStringLiteral("font.acc"), book));
    // Which family stands in for a missing one depends on the machine, so the expected name is
    // asked of Qt and not written down here.
    const QString shown = QFontInfo(QFont(QStringLiteral("No Such Font Family"))).family();
    // The book's own setting takes the family really shown, not just the controls, so the next
    // save keeps that name.
    EXPECT_EQ(session().book().Settings.AppFontName.text(), shown);
    EXPECT_EQ(Probe(w).AccNote->font().family(), shown);
    EXPECT_EQ(Probe(w).CreditAccName[30]->font().family(), shown);
}

// The path is made full when the file is opened, so a later change of the current directory cannot
// send a Save to another place.
TEST_F(TAcountFiles, ARelativeCommandLinePathBecomesTheFullPath)
{
    writeBook(QStringLiteral("relative.acc"), TypedBook());
    TAcount& w = open(QStringLiteral("relative.acc"));
    EXPECT_EQ(session().state().AccountFilePath, path(QStringLiteral("relative.acc")));
    EXPECT_EQ(w.windowTitle(), "Norvale V7.5 : " + path(QStringLiteral("relative.acc")) + "    ");
}

TEST_F(TAcountFiles, NoOtherFileCommandRunsWhileOneIsUnderWay)
{
    // A protected file makes the load stop at its password prompt, which gives the test a moment
    // when a command is half done.
    writeProtectedBook();
    TAcount& w = open();
    AnswerFileDialog(QStringLiteral("protected.acc"));
    // The second modal window of the load, the password prompt. The other commands are called
    // while it is up, and its own result of 0 then gives up the load.
    MessageSeam::answerNextModal([&w](QWidget*) {
        // A second open or a save asked for meanwhile shows no dialog.
        w.LoadFile_Click();
        w.SaveFile_Click(1);
        // Two are already counted here, the file dialog and this prompt; a third would mean that
        // one of the calls above had opened its own.
        EXPECT_EQ(MessageSeam::modalsShown(), 2);
        return 0;
    });
    w.LoadFile_Click();
    EXPECT_EQ(MessageSeam::modalsShown(), 2);
}

// In help mode a command puts its title into the help window and returns before any dialog, so
// nothing can be opened or written.
TEST_F(TAcountFiles, InHelpModeTheFileCommandsOnlyExplainThemselves)
{
    TAcount& w = open();
    SetHelpMode(true);
    struct Case {
        std::function<void()> command;
        const char* title;
    };
    const Case cases[] = {
        {[&w] { w.LoadFile_Click(); }, "Opening a file"},
        {[&w] { w.SaveFile_Click(0); }, "Save Project"},
        {[&w] { w.SaveFile_Click(1); }, "Save Project As"},
    };
    for (const Case& c : cases) {
        c.command();
        EXPECT_EQ(HC::Instance()->HelpLabel1->text(), c.title);
    }
    EXPECT_EQ(MessageSeam::modalsShown(), 0);
    EXPECT_TRUE(QDir(m_dir.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(TAcountFiles, SaveAsWritesEveryFormButOnlyTheAccountFileSavesTheBook)
{
    const QString loaded = writeBook(QStringLiteral("shop.acc"), TypedBook());
    TAcount& w = open(loaded);
    // The third form writes a pair of files from one name; the others write one file. Two of the
    // types ask about what is lost, the other two save without a word.
    const struct {
        const char* pattern;
        QStringList files; // besides shop.acc
        bool tellsWhatIsLost; // the one question, answered Yes
    } cases[] = {
        {"*.csv", {QStringLiteral("out.csv")}, true},
        {"*.xls", {QStringLiteral("out.xls")}, false},
        {"*.NVX", {QStringLiteral("out.ENT"), QStringLiteral("out.NVX")}, false},
        {"*.txt", {QStringLiteral("out.txt")}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern);
        // Files from the case before would spoil the exact listing, and an existing target would
        // bring up a question that this test does not expect.
        removeFilesBut(QStringLiteral("shop.acc"));
        MessageSeam::clear();
        w.session().markChanged(BookSession::Part::Entries);
        // The name is typed with the account file's ending on purpose: the type chosen decides, so
        // "out.acc" with "*.csv" gives "out.csv".
        AnswerFileDialog(QStringLiteral("out.acc"), QString::fromLatin1(c.pattern));
        if (c.tellsWhatIsLost)
            MessageSeam::answerNext(vbYes);
        w.SaveFile_Click(1);
        EXPECT_EQ(MessageSeam::shown().size(), c.tellsWhatIsLost ? 1 : 0);
        QStringList expected = c.files;
        expected << QStringLiteral("shop.acc");
        expected.sort();
        EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files, QDir::Name), expected);
        // The book is still unsaved and still belongs to its account file.
        EXPECT_TRUE(w.session().isChanged());
        EXPECT_EQ(session().state().AccountFilePath, loaded);
    }
    // The text file keeps the window's caption after its version marker.
    const QByteArray marker = ("m" + w.windowTitle().trimmed()).toLatin1();
    EXPECT_EQ(contents(path(QStringLiteral("out.txt"))).left(marker.size()), marker);
}

// The administrator password of the book that is open guards the reading of text and CSV files.
// Such a load brings in entries and accounts, keeps that password and leaves the book without an
// account file.
TEST_F(TAcountFiles, TextAndCsvFilesLoadBehindTheAdministratorGateAndLeaveNoAccountFile)
{
    TAcount& w = open();
    showBook(TypedBook(), 0);
    SaveAsTextAndCsv(w);
    ASSERT_EQ(MessageSeam::shown().size(), 2);
    EXPECT_TRUE(MessageSeam::shown()[0].prompt.startsWith(QStringLiteral("A text file (.txt) cannot keep")));
    EXPECT_TRUE(MessageSeam::shown()[1].prompt.startsWith(QStringLiteral("A CSV file (.csv) cannot keep")));
    MessageSeam::clear();
    // Copied before the loop, which replaces the session's book with the guarded one.
    const Book typed = session().book();

    for (const char* file : {"typed.txt", "typed.csv"}) {
        SCOPED_TRACE(file);
        // Opened again for each type, because a text or CSV load takes the book away from
        // guarded.acc.
        Book guarded = ChartOnlyBook();
        guarded.Settings.AdminPassword = QStringLiteral("boss");
        const QString accountFile = writeBook(QStringLiteral("guarded.acc"), guarded);
        AnswerFileDialog(QStringLiteral("guarded.acc"));
        w.LoadFile_Click();
        ASSERT_EQ(session().state().AccountFilePath, accountFile);
        // The part after the first dot gives the filter: "typed.txt" becomes "*.txt".
        const QString pattern = QStringLiteral("*.") + QString::fromLatin1(file).section(QLatin1Char('.'), 1);

        // A wrong administrator password reads nothing.
        w.session().markChanged(BookSession::Part::Entries);
        const WindowState before(w);
        MessageSeam::clear();
        AnswerFileDialog(QString::fromLatin1(file), pattern);
        AnswerPasswordPrompt(QStringLiteral("guess"));
        w.LoadFile_Click();
        // The file dialog and the password prompt. Both come up, yet nothing of the file may reach
        // the book.
        EXPECT_EQ(MessageSeam::modalsShown(), 2);
        EXPECT_TRUE(WindowState(w) == before);

        MessageSeam::clear();
        AnswerFileDialog(QString::fromLatin1(file), pattern);
        AnswerPasswordPrompt(QStringLiteral("boss"));
        w.LoadFile_Click();
        EXPECT_EQ(ShownPrompts(), QStringList{ReplaceQuestion}); // the book is still marked changed
        // The files hold no reconciled marks.
        std::vector<EntryLine> lines = typed.Lines;
        // Only this one field is levelled out; the rest of the lines must come back from the file
        // unchanged.
        for (EntryLine& line : lines)
            line.LineReconciled = 0;
        EXPECT_TRUE(session().book().Lines == lines);
        EXPECT_TRUE(session().book().AccountList.contains(QStringLiteral("Owner's Capital")));
        // The password comes from the book that was open, so loading a text file is no way round
        // it.
        EXPECT_EQ(session().book().Settings.AdminPassword.text(), "boss");
        EXPECT_EQ(w.windowTitle(), "Norvale V7.5 : ");
        EXPECT_EQ(session().state().AccountFilePath, "");
        EXPECT_FALSE(w.session().isChanged());
        EXPECT_EQ(w.editor().shownEntry(), (EntryBounds{5, 6}));
        EXPECT_EQ(Probe(w).DebitAccName[0]->count(), session().book().AccountList.size());

        // Save now asks for a name instead of writing over guarded.acc.
        const QByteArray guardedBytes = contents(accountFile);
        AnswerFileDialog(QString());
        w.SaveFile_Click(0);
        // Counted since the last clearing: the file dialog, the password prompt and now the dialog
        // of Save. Without the third, Save would have taken a file name from somewhere.
        EXPECT_EQ(MessageSeam::modalsShown(), 3);
        EXPECT_EQ(contents(accountFile), guardedBytes);
    }
}

// A text or CSV file named on the command line opens as File > Open opens
// it; any other file that is no account file is refused in the program's
// own words, not the file reader's.
TEST_F(TAcountFiles, TheCommandLineOpensTextAndCsvFilesAndRefusesOtherFilesPlainly)
{
    {
        // This window is used only to write the two files. The inner block ends its reference
        // before further windows are opened below.
        TAcount& w = open();
        showBook(TypedBook(), 0);
        SaveAsTextAndCsv(w);
    }
    ASSERT_EQ(MessageSeam::shown().size(), 2);
    MessageSeam::clear();
    // The files hold no reconciled marks.
    std::vector<EntryLine> typedLines = session().book().Lines;
    for (EntryLine& line : typedLines)
        line.LineReconciled = 0;
    // An ending in capitals must be recognised just like one in small letters.
    QFile::rename(path(QStringLiteral("typed.csv")), path(QStringLiteral("TYPED.CSV")));
    // The contents look like a CSV file, but the ending is not one of the known ones, so the file
    // is tried as an account file and refused.
    writeBytes(QStringLiteral("notes.dat"), "Folio,Name\r\n110,Cash\r\n");

    for (const char* file : {"typed.txt", "TYPED.CSV"}) {
        SCOPED_TRACE(file);
        MessageSeam::clear();
        TAcount& shown = open(QStringLiteral("\"") + path(QString::fromLatin1(file)) + QStringLiteral("\""));
        EXPECT_EQ(ShownPrompts(), QStringList());
        EXPECT_TRUE(session().book().Lines == typedLines);
        EXPECT_EQ(session().state().AccountFilePath, "");
        EXPECT_FALSE(shown.session().isChanged());
    }

    MessageSeam::clear();
    open(path(QStringLiteral("notes.dat")));
    ASSERT_EQ(MessageSeam::shown().size(), 1);
    EXPECT_TRUE(MessageSeam::shown()[0].prompt.contains(QStringLiteral("This is not an account file")))
        << MessageSeam::shown()[0].prompt.toStdString();
    // These words belong to the file reader's own message, which says nothing to a user.
    EXPECT_FALSE(MessageSeam::shown()[0].prompt.contains(QStringLiteral("tagged value")));
    EXPECT_EQ(session().state().AccountFilePath, "");
}

// Three refusals at different depths: a heading that does not fit, a bad value below a good
// heading, and a text file with nothing after its marker. All must leave the window as it was.
TEST_F(TAcountFiles, ARefusedTextOrCsvFileSaysWhyAndChangesNothing)
{
    writeBytes(QStringLiteral("other.csv"), "Name,Amount\r\n");
    writeBytes(QStringLiteral("bad.csv"), "Folio,Account,Type\r\nabc,Cash,2\r\n");
    writeBytes(QStringLiteral("bad.txt"), "m\r\n");
    TAcount& w = open(writeBook(QStringLiteral("open.acc"), TypedBook()));
    w.session().markChanged(BookSession::Part::Entries);
    const WindowState before(w);
    const struct {
        const char* file;
        const char* pattern;
        QString messageStart;
    } cases[] = {
        // This refusal names the file itself.
        {"other.csv", "*.csv", QStringLiteral("other.csv is not a Norvale 6 CSV file")},
        {"bad.csv", "*.csv", path(QStringLiteral("bad.csv")) + QStringLiteral("\r\n\r\nLine 2 of the file")},
        {"bad.txt", "*.txt", path(QStringLiteral("bad.txt")) + QStringLiteral("\r\n\r\n")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        MessageSeam::clear();
        AnswerFileDialog(QString::fromLatin1(c.file), QString::fromLatin1(c.pattern));
        w.LoadFile_Click();
        // The question comes first and the refusal second, since the contents are examined only
        // after the user has agreed to give up the changed book.
        ASSERT_EQ(MessageSeam::shown().size(), 2);
        EXPECT_EQ(MessageSeam::shown()[0].prompt, ReplaceQuestion);
        EXPECT_TRUE(MessageSeam::shown()[1].prompt.startsWith(c.messageStart))
            << MessageSeam::shown()[1].prompt.toStdString();
        EXPECT_TRUE(WindowState(w) == before);
    }
}

} // namespace

// Save over an account file that another copy of the program wrote after
// this one opened or saved it says so and asks: Yes replaces the file, No
// (the default) goes to Save As, Cancel writes nothing. A file as this copy
// left it (after its own save too, or only touched) is saved over without a
// word.
TEST_F(TAcountFiles, SaveOverAFileAnotherCopyChangedAsksFirst)
{
    const QString question = QStringLiteral(
        "\"shop.acc\" has been changed by another program since this copy opened or last saved it.\r\n"
        "Do you want to replace it with this book?\r\n(No saves this book under another name.)");
    // What happens to the file between opening it here and saving it. The last value changes the
    // bytes but neither size nor time, so only a look at the contents can tell.
    enum class Outside { None, Touched, Rewritten, SameSizeAndTime };
    const struct {
        const char* what;
        Outside outside;
        int answer; // to the question, when asked
        bool replaced;
        bool savedAs;
    } cases[] = {
        {"nothing changed", Outside::None, vbYes, true, false},
        {"the same bytes at a new time", Outside::Touched, vbYes, true, false},
        {"changed, Yes", Outside::Rewritten, vbYes, true, false},
        {"changed, Cancel", Outside::Rewritten, vbCancel, false, false},
        {"the same size and time, other bytes", Outside::SameSizeAndTime, vbCancel, false, false},
        {"changed, No", Outside::Rewritten, vbNo, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this the file saved by one case could be taken for the work of another; where no
        // Save As is expected, its contents must read as empty.
        QFile::remove(path(QStringLiteral("other.acc")));
        const QString shop = writeBook(QStringLiteral("shop.acc"), TypedBook());
        // Opened anew for each case, so that what the window knows of the file is what was written
        // a line above.
        TAcount& w = open(shop);
        // The other copy saves its own book over the file.
        QByteArray outside = contents(shop);
        if (c.outside == Outside::Rewritten) {
            Book other = TypedBook();
            other.Settings.BusinessName = QStringLiteral("The other copy's shop");
            outside = WriteAccountFile(other, QStringLiteral("Norvale V7.5 : ")).bytes;
            writeBytes(QStringLiteral("shop.acc"), outside);
        } else if (c.outside == Outside::Touched) {
            QFile file(shop);
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            // Only the time moves, by a minute, while the bytes stay. A newer time alone must not
            // count as a change.
            ASSERT_TRUE(file.setFileTime(QFileInfo(shop).lastModified().addSecs(60), QFileDevice::FileModificationTime));
        } else if (c.outside == Outside::SameSizeAndTime) {
            // The time is read before the write and set again after it, because writing gives the
            // file a new one.
            const QDateTime time = QFileInfo(shop).lastModified();
            const qsizetype at = outside.indexOf("Corner Shop");
            // The search gives -1 when the name is not in the file, and the next line would then
            // write outside the array.
            ASSERT_GT(at, 0);
            // One letter for another keeps the size the same: "Corner Shop" becomes "Korner Shop".
            outside[at] = 'K';
            writeBytes(QStringLiteral("shop.acc"), outside);
            QFile file(shop);
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            ASSERT_TRUE(file.setFileTime(time, QFileDevice::FileModificationTime));
        }
        MessageSeam::clear();
        // Queued for the silent cases too; there it goes unused, and the count of messages below
        // shows whether a question came up.
        MessageSeam::answerNext(c.answer);
        if (c.savedAs)
            AnswerFileDialog(QStringLiteral("other"));
        // Changed after the other copy's write, so this copy's bytes differ both from the file as
        // opened and from the file as the other copy left it.
        ArrangedBook(session()).Settings.BusinessName = QStringLiteral("This copy's shop");
        w.session().markChanged(BookSession::Part::Entries);
        w.SaveFile_Click(0);
        // Worked out after the save from the book and caption as they stand, since a save changes
        // neither of them.
        const QByteArray ours = WriteAccountFile(session().book(), w.windowTitle()).bytes;
        const bool asks = c.outside != Outside::None && c.outside != Outside::Touched;
        ASSERT_EQ(MessageSeam::shown().size(), asks ? 1 : 0);
        if (asks) {
            EXPECT_EQ(MessageSeam::shown()[0].prompt, question);
            EXPECT_EQ(MessageSeam::shown()[0].style,
                      MsgBoxStyle::YesNoCancel | MsgBoxStyle::Exclamation | MsgBoxStyle::DefaultButton2);
        }
        // When the file is not replaced, the other copy's bytes must still be there exactly, after
        // No as well as after Cancel.
        EXPECT_EQ(contents(shop), c.replaced ? ours : outside);
        EXPECT_EQ(contents(path(QStringLiteral("other.acc"))), c.savedAs ? ours : QByteArray());
        // Saving under either name clears the mark; only Cancel leaves the book unsaved.
        EXPECT_EQ(w.session().isChanged(), !c.replaced && !c.savedAs);
        if (!c.replaced)
            continue;
        // Its own save is the file this copy knows now.
        MessageSeam::clear();
        w.session().markChanged(BookSession::Part::Entries);
        // After a save the window has to remember the bytes it wrote. If it still compared with
        // those it had opened, it would take its own save for another program's change and ask.
        w.SaveFile_Click(0);
        EXPECT_TRUE(MessageSeam::shown().isEmpty());
    }
}

// Save As a text or CSV file says once what that type cannot keep of this
// book: Yes saves it so, No (the default) offers the dialog again on the
// account file's type with the name typed.
TEST_F(TAcountFiles, SaveAsTextOrCsvSaysWhatTheTypeCannotKeep)
{
    const QString loaded = writeBook(QStringLiteral("shop.acc"), TypedBook());
    TAcount& w = open(loaded);
    // The case answered No comes last, because it saves the book as out.acc and makes that the
    // open account file.
    const struct {
        const char* pattern;
        int answer;
        const char* written;
        const char* firstLoss;
    } cases[] = {
        {"*.csv", vbYes, "out.csv", "the reconcile marks of 2 lines"},
        {"*.txt", vbYes, "out.txt", "the reconcile marks of 2 lines"},
        {"*.csv", vbNo, "out.acc", "the reconcile marks of 2 lines"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern);
        removeFilesBut(QStringLiteral("shop.acc"));
        MessageSeam::clear();
        MessageSeam::answerNext(c.answer);
        AnswerFileDialog(QStringLiteral("out"), QString::fromLatin1(c.pattern));
        QString proposed;
        QString shownType;
        // Only No leads to a second dialog. An answer queued for it in the other cases would wait
        // there unused.
        if (c.answer == vbNo) {
            MessageSeam::answerNextModal([&](QWidget* window) {
                auto* dialog = qobject_cast<LoadSave*>(window);
                // Name and type are read before the click, while the dialog still shows what it
                // proposes; they are checked once the command has returned.
                proposed = dialog->txtSearchSpec->text();
                shownType = dialog->Combo1->currentText();
                dialog->Command1[1]->click();
                return dialog->result();
            });
        }
        w.SaveFile_Click(1);
        ASSERT_EQ(MessageSeam::shown().size(), 1);
        const QString question = MessageSeam::shown()[0].prompt;
        // The line breaks on both sides make sure that the loss stands as a whole line of its own
        // in the list, not as part of a longer one.
        EXPECT_TRUE(question.contains(QStringLiteral("\r\n- ") + QString::fromLatin1(c.firstLoss) + "\r\n"))
            << question.toStdString();
        EXPECT_TRUE(question.contains(QStringLiteral("- the business address"))) << question.toStdString();
        EXPECT_EQ(MessageSeam::shown()[0].style,
                  MsgBoxStyle::YesNo | MsgBoxStyle::Exclamation | MsgBoxStyle::DefaultButton2);
        QStringList expected{QString::fromLatin1(c.written), QStringLiteral("shop.acc")};
        expected.sort();
        // After No the listing holds out.acc and no out.csv, so the refused type was not written
        // even for a moment that lasted.
        EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files, QDir::Name), expected);
        if (c.answer == vbNo) {
            EXPECT_EQ(proposed, QStringLiteral("out.acc"));
            EXPECT_EQ(shownType, QStringLiteral("*.acc"));
            // Unlike a text or CSV file, the account file keeps the whole book, so this save moves
            // the session to the new path.
            EXPECT_EQ(session().state().AccountFilePath, path(QStringLiteral("out.acc")));
        }
    }
}
