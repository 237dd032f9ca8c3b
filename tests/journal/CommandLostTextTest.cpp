// Every command names the characters its output could not hold, once: on a
// book whose account name, entry note and business name read "Café Ωmega
// 東京" (é is in the files' Windows-1252 code page, Ω and 東京 are not),
// each command of the main window's menus and of every window they open,
// found from the menus' actions, is run with its file dialogs answered with
// Save (once for each type the dialog lists). Whatever it wrote (a file,
// the book's own file, the clipboard, an e-mail draft) that has "?" in
// place of those characters is named to the user exactly once after the
// command; a command that wrote none of them as "?" names nothing, and
// neither does one whose write failed (the drive full).

#include "MainWindowFixture.h"

#include "chart/RecurringEntries.h"
#include "controls/KelVerticalScroll.h"
#include "core/FileErrors.h"
#include "files/CheckedSaveFile.h"
#include "files/LoadSave.h"
#include "files/Printformer.h"
#include "platform/CodePage.h"
#include "platform/FileWrites.h"
#include "platform/Messages.h"
#include "platform/Shell.h"
#include "platform/StringIds.h"
#include "platform/StringTable.h"
#include "shell/CommandGuard.h"
#include "shell/OpenWindows.h"
#include "support/ExportDialogAnswer.h"
#include "support/JournalBuilder.h"
#include "support/TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMap>
#include <QMenuBar>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QSaveFile>
#include <QTemporaryDir>

#include <cerrno>
#include <iostream>
#include <sys/stat.h>

namespace {

const QString MixedName = QStringLiteral(u"Café Ωmega 東京");
// The text as the code page writes it: "?" for each character it lacks.
const QString LostMark = QStringLiteral(u"Café ?mega");

Book MixedBook()
{
    Book book = LedgerChartBook();
    book.AccName[3] = MixedName; // Sales, 400
    book.AccountList[3] = MixedName;
    book.Settings.BusinessName = MixedName;
    for (int day = 1; day <= 3; ++day)
        AppendEntry(book, QString::number(day), {{DebitLine, 110, 10.5 * day}, {CreditLine, 400, 10.5 * day}},
                    day == 2 ? MixedName : QStringLiteral("_"), Jan(day));
    return book;
}

// A file as found: its bytes, and what tells a file written again with the
// same bytes (a save puts a new file in place, with a time of its own).
struct FoundFile {
    QByteArray bytes;
    ino_t inode = 0;
    std::int64_t changed = 0; // nanoseconds

    bool operator==(const FoundFile&) const = default;
};

// Every file under the folder.
QMap<QString, FoundFile> FilesUnder(const QString& folder)
{
    QMap<QString, FoundFile> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile in(path);
        struct stat status {};
        if (!in.open(QIODevice::ReadOnly) || ::stat(QFile::encodeName(path).constData(), &status) != 0)
            continue;
        files.insert(path, {in.readAll(), status.st_ino,
                            std::int64_t(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec});
    }
    return files;
}

// The messages shown that name lost characters.
QStringList LostTextNotices()
{
    const QString opening = LostTextNotice(QStringLiteral("x")).chopped(1);
    QStringList notices;
    for (const ShownMessage& m : MessageSeam::shown())
        if (m.prompt.startsWith(opening))
            notices << m.prompt;
    return notices;
}

} // namespace

class CommandLostText : public EveryWindowTest {
protected:
    void SetUp() override
    {
        EveryWindowTest::SetUp();
        ASSERT_TRUE(m_root.isValid());
        // E-mail drafts go into the folder (the test program hands them to
        // no mail program).
        m_savedTmp = qgetenv("TMP");
        qputenv("TMP", m_root.filePath(QStringLiteral("tmp")).toLocal8Bit());
        QDir(m_root.path()).mkpath(QStringLiteral("tmp"));
        // The file dialogs list the current folder and write there.
        m_workingFolder = QDir::currentPath();
        QDir::setCurrent(m_root.path());
        ShellSeam::clear();
    }
    void TearDown() override
    {
        ShellSeam::clear();
        if (m_savedTmp.isNull())
            qunsetenv("TMP");
        else
            qputenv("TMP", m_savedTmp);
        EveryWindowTest::TearDown();
        QDir::setCurrent(m_workingFolder);
    }

    QString bookPath() const { return m_root.filePath(QStringLiteral("book.acc")); }

    // The mixed book open and saved as the book's own file, unchanged.
    void putMixedBook(TAcount& w)
    {
        const Book& book = session().book();
        if (book.AccName.size() > 3 && book.AccName[3] == MixedName && book.Settings.BusinessName.text() == MixedName
            && session().state().AccountFilePath == QFileInfo(bookPath()).absoluteFilePath() && !session().isChanged())
            return;
        session().replaceBook(MixedBook());
        w.refillAccountLists();
        w.ScrollAcc->setValueMax(session().book().LastLine);
        w.ScrollAcc->setValue(0);
        QDir::setCurrent(m_root.path());
        AnswerExportDialog(QString(), QStringLiteral("book.acc"));
        w.action(MainAction::SaveAs)->trigger();
        MessageSeam::clear();
        EXPECT_EQ(session().state().AccountFilePath, QFileInfo(bookPath()).absoluteFilePath());
        EXPECT_FALSE(session().isChanged());
    }

    // Runs the command as the user chooses it: a save dialog answered with a
    // new name in the listed type `type` (the one proposed when it lists
    // fewer), an open dialog with Cancel, the print settings with Print,
    // every question with its first button. Checks what it wrote against
    // what it named; returns how many types the save dialog listed (0: none
    // was shown). On a full drive its writes fail: it says so and names no
    // loss, having written nothing.
    int runAndCheck(TAcount& w, const QPointer<QAction>& command, const QString& where, int type, bool fullDrive = false)
    {
        if (!command || !command->isEnabled())
            return 0;
        const QString name = command->objectName().isEmpty() ? command->text() : command->objectName();
        const QString run = where + QLatin1Char(' ') + name + (type > 0 ? QStringLiteral(" type %1").arg(type) : QString())
                            + (fullDrive ? QStringLiteral(" on a full drive") : QString());
        SCOPED_TRACE(run.toStdString());
        putMixedBook(w);
        const QMap<QString, FoundFile> before = FilesUnder(m_root.path());
        QGuiApplication::clipboard()->clear();
        QDir::setCurrent(m_root.path());
        MessageSeam::clear();
        int types = 0;
        const QString save = LoadResString(StringId::Save);
        const QString target = QStringLiteral("c%1_").arg(++m_runs);
        for (int k = 0; k < 6; ++k) {
            MessageSeam::answerNextModal([&, k](QWidget* modal) -> int {
                if (auto* settings = qobject_cast<Printformer*>(modal)) {
                    settings->Command1_Click();
                    return settings->result();
                }
                auto* dialog = qobject_cast<LoadSave*>(modal);
                if (!dialog)
                    return 0;
                if (dialog->Command1[1]->text() != save) {
                    dialog->Command1[2]->click();
                    return dialog->result();
                }
                types = std::max(types, dialog->Combo1->count());
                if (type > 0 && type < dialog->Combo1->count()) {
                    dialog->Combo1->setCurrentIndex(type);
                    emit dialog->Combo1->activated(type);
                }
                return SaveUnderName(*dialog, target + QString::number(k));
            });
        }
        if (fullDrive)
            FileWriteSeam::failWritesWith(ENOSPC);
        command->trigger();
        QCoreApplication::processEvents();
        FileWriteSeam::failWritesWith(0);
        const QStringList notices = LostTextNotices();
        bool failureShown = false;
        for (const ShownMessage& m : MessageSeam::shown())
            failureShown = failureShown || m.prompt == FileErrorMessage(ErrDiskFull);
        MessageSeam::clear();
        // Exit may have closed the window.
        w.show();
        if (fullDrive) {
            EXPECT_TRUE(failureShown) << "the full drive was not reported";
            EXPECT_TRUE(notices.isEmpty()) << "named a loss of a write that failed: " << notices.join(u' ').toStdString();
            if (!failureShown || !notices.isEmpty())
                m_failed << run;
            return types;
        }

        // What the command wrote with "?" in place of the book's characters.
        QStringList lostIn;
        const QMap<QString, FoundFile> after = FilesUnder(m_root.path());
        for (auto file = after.cbegin(); file != after.cend(); ++file) {
            if (!(before.value(file.key()) == file.value()) && CodePage::decode(file.value().bytes).contains(LostMark))
                lostIn << QDir(m_root.path()).relativeFilePath(file.key());
        }
        if (const QMimeData* data = QGuiApplication::clipboard()->mimeData()) {
            for (const QString& format : data->formats())
                if (CodePage::decode(data->data(format)).contains(LostMark))
                    lostIn << QStringLiteral("clipboard ") + format;
        }
        if (!lostIn.isEmpty()) {
            m_losing << run;
            if (notices.size() != 1)
                m_failed << run;
            EXPECT_EQ(notices.size(), 1) << "wrote " << lostIn.join(u' ').toStdString() << " with \"?\" and named it "
                                         << notices.size() << " times";
            for (const QString& notice : notices) {
                EXPECT_TRUE(notice.contains(QStringLiteral(u"Ω"))) << notice.toStdString();
                EXPECT_FALSE(notice.contains(QStringLiteral(u"é"))) << "é is in the code page: " << notice.toStdString();
            }
        } else if (!notices.isEmpty()) {
            m_failed << run;
            ADD_FAILURE() << "named a loss nothing it wrote has: " << notices.join(u' ').toStdString();
        }
        return types;
    }

    // Runs each command of the window's menus, each save dialog's every
    // type. A window a command of the main window opens is run later, opened
    // again by that command; one another window's command opens, at once.
    void runMenus(TAcount& w, QMainWindow* window)
    {
        const QString where = QString::fromLatin1(window->metaObject()->className());
        m_reached.insert(where, nullptr);
        QList<QPointer<QAction>> commands;
        for (QAction* command : MenuCommands(window->menuBar()))
            commands << command;
        for (const QPointer<QAction>& command : commands) {
            // A command that wrote "?" runs again on a full drive.
            const auto losing = m_losing.size();
            const int types = runAndCheck(w, command, where, 0);
            if (m_losing.size() > losing)
                runAndCheck(w, command, where, 0, true);
            for (int type = 1; type < types; ++type) {
                const auto losingBefore = m_losing.size();
                runAndCheck(w, command, where, type);
                if (m_losing.size() > losingBefore)
                    runAndCheck(w, command, where, type, true);
            }
            for (const QPointer<QMainWindow>& opened : openedWindows(w)) {
                const QString kind = QString::fromLatin1(opened->metaObject()->className());
                m_reached.insert(kind, command);
                if (window == &w) {
                    m_toRun << kind;
                } else if (opened) {
                    m_windows << kind;
                    runMenus(w, opened);
                }
            }
            if (window == &w)
                closeOtherWindows(w);
        }
    }

    // The windows with menus open now of a kind not reached before.
    QList<QPointer<QMainWindow>> openedWindows(TAcount& w)
    {
        QList<QPointer<QMainWindow>> opened;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* window = qobject_cast<QMainWindow*>(top);
            if (window && window != &w && window->isVisible() && !window->menuBar()->actions().isEmpty()
                && !m_reached.contains(QString::fromLatin1(window->metaObject()->className())))
                opened << window;
        }
        return opened;
    }

    void closeOtherWindows(TAcount& w)
    {
        RecurringEntries::CloseIfOpen();
        CloseBookWindows();
        QList<QPointer<QWidget>> tops;
        for (QWidget* top : QApplication::topLevelWidgets())
            tops.append(top);
        for (const QPointer<QWidget>& top : tops)
            if (top && top != &w && top->isVisible())
                top->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        MessageSeam::clear();
    }

    QTemporaryDir m_root;
    QString m_workingFolder;
    QByteArray m_savedTmp;
    int m_runs = 0;
    QStringList m_losing; // the commands that wrote "?" in place of the book's characters
    QStringList m_failed;
    QMap<QString, QPointer<QAction>> m_reached; // window class: the main window's command that opened it
    QStringList m_toRun;
    QStringList m_windows; // the windows whose menus were run
};

TEST_F(CommandLostText, EveryCommandNamesOnceTheCharactersItsOutputCouldNotHold)
{
    TAcount& w = openActive();
    putMixedBook(w);
    runMenus(w, &w);
    // Each window the menus opened, opened again by its command.
    while (!m_toRun.isEmpty()) {
        const QString kind = m_toRun.takeFirst();
        const QPointer<QAction> opener = m_reached.value(kind);
        closeOtherWindows(w);
        putMixedBook(w);
        ASSERT_TRUE(opener);
        opener->trigger();
        QCoreApplication::processEvents();
        MessageSeam::clear();
        QMainWindow* window = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible() && QString::fromLatin1(top->metaObject()->className()) == kind)
                window = qobject_cast<QMainWindow*>(top);
        if (!window) {
            ADD_FAILURE() << kind.toStdString() << " did not open again";
            continue;
        }
        m_windows << kind;
        runMenus(w, window);
    }
    // The group editor, which a button of the group chooser opens.
    closeOtherWindows(w);
    putMixedBook(w);
    if (!m_reached.contains(QStringLiteral("RecurringEntries"))) {
        RecurringEntries* editor = RecurringEntries::OpenGroup(session(), 0, &w);
        ASSERT_NE(editor, nullptr);
        MessageSeam::clear();
        m_windows << QStringLiteral("RecurringEntries");
        runMenus(w, editor);
    }
    closeOtherWindows(w);
    EXPECT_GE(m_windows.size(), 8) << m_windows.join(u' ').toStdString();
    EXPECT_FALSE(m_losing.isEmpty()) << "no command wrote the book's characters as \"?\"";
    std::cerr << m_runs << " commands run; wrote \"?\": " << m_losing.join(QStringLiteral(", ")).toStdString()
              << "\nwindows: " << m_windows.join(u' ').toStdString()
              << "\nfailed: " << m_failed.join(QStringLiteral(", ")).toStdString() << "\n";
}

// Save writes the mixed book in full, and only then finds that another copy
// saved the book before its rename: its file is given up and the user is
// asked. Cancel, and No with the Save As dialog cancelled, leave nothing
// written, so no loss is named; Yes writes the book, named once.
TEST_F(CommandLostText, ASaveGivenUpAtTheChangedElsewhereQuestionNamesNoLoss)
{
    const struct {
        const char* what;
        int answer;
        bool writes;
    } cases[] = {
        {"Cancel", vbCancel, false},
        {"No, then Cancel in the Save As dialog", vbNo, false},
        {"Yes", vbYes, true},
    };
    TAcount& w = openActive();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        putMixedBook(w);
        session().markChanged(BookSession::Part::Entries);
        const QByteArray otherCopys = QByteArrayLiteral("Another copy's book");
        SaveFileSeam::beforeRename([&] {
            QSaveFile save(bookPath());
            ASSERT_TRUE(save.open(QIODevice::WriteOnly));
            save.write(otherCopys);
            ASSERT_TRUE(save.commit());
        });
        MessageSeam::clear();
        MessageSeam::answerNext(c.answer);
        MessageSeam::answerNextModal([](QWidget* modal) {
            auto* dialog = qobject_cast<LoadSave*>(modal);
            if (!dialog)
                return 0;
            dialog->Command1[2]->click();
            return dialog->result();
        });
        w.action(MainAction::Save)->trigger();
        SaveFileSeam::beforeRename(nullptr);

        QFile saved(bookPath());
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
        const bool written = CodePage::decode(saved.readAll()).contains(LostMark);
        EXPECT_EQ(written, c.writes);
        EXPECT_EQ(LostTextNotices().size(), c.writes ? 1 : 0);
        MessageSeam::clear();
        // The next round starts from the mixed book saved again.
        session().markChanged(BookSession::Part::Entries);
        session().state().AccountFilePath.clear();
    }
}
