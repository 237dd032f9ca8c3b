// Two copies of the program saving one book: a save onto the book's own
// file holds the file's lock from its check to its rename and compares the
// file again just before the rename, so that a change another copy made at
// any moment of the save is asked about, never written over in silence.

#include "FileCommandFixture.h"

#include "files/AccountFileWriter.h"
#include "files/CheckedSaveFile.h"
#include "files/LoadSave.h"
#include "platform/Messages.h"
#include "shell/OpenWindows.h"
#include "shell/WaitScreen.h"
#include "support/HangWatch.h"
#include "support/JournalBuilder.h"
#include "support/ThreadStarts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QTest>
#include <QTimer>

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <optional>
#include <thread>
#include <unistd.h>

namespace {

const QString ChangedQuestion = QStringLiteral(
    "\"shop.acc\" has been changed by another program since this copy opened or last saved it.\r\n"
    "Do you want to replace it with this book?\r\n(No saves this book under another name.)");
const QString ExistsQuestion = QStringLiteral("\"shop.acc\" already exists.\r\nDo you want to replace it?");

// The other copy's book: the typed book under another business name.
QByteArray OtherCopysBytes(const char* businessName = "The other copy's shop")
{
    Book other = TypedBook();
    other.Settings.BusinessName = QString::fromLatin1(businessName);
    return WriteAccountFile(other, QStringLiteral("Norvale V7.5 : ")).bytes;
}

// As another copy saves: a new file renamed over the name.
void SaveAsAnotherCopy(const QString& file, const QByteArray& bytes)
{
    QSaveFile save(file);
    ASSERT_TRUE(save.open(QIODevice::WriteOnly));
    save.write(bytes);
    ASSERT_TRUE(save.commit());
}

// As a program that writes into the file itself: the same size, other bytes.
void RewriteInPlace(const QString& file, const QByteArray& bytes)
{
    QFile same(file);
    ASSERT_TRUE(same.open(QIODevice::ReadWrite));
    ASSERT_EQ(same.size(), bytes.size());
    same.write(bytes);
}

// As a program that writes into the file and then sets its time back: only
// the bytes tell the change.
void RewriteInPlaceUnderItsOldTime(const QString& file, const QByteArray& bytes)
{
    struct stat before {};
    ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &before), 0);
    RewriteInPlace(file, bytes);
    const timespec times[2] = {before.st_atim, before.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(file).constData(), times, 0), 0);
}

// Whether another copy would have to wait for the file's lock now.
bool FileIsLocked(const QString& file)
{
    const int fd = ::open(QFile::encodeName(file).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool locked = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return locked;
}

} // namespace

// Copy B's check finds the book as B left it; copy A saves before B's
// rename. B is asked: Cancel keeps A's bytes (B's book stays changed), Yes
// replaces them with B's book. Meanwhile B holds the file's lock, so that
// a copy of the program would have waited instead. Save and Save As onto
// the book's own name alike; A writing a new file or the same one.
TEST_F(TAcountFiles, ASaveThatFindsTheBookChangedJustBeforeItsRenameAsks)
{
    enum class AWrites { NewFile, SameFileSameSize };
    const struct {
        const char* what;
        int command; // Save (0) or Save As (1) onto the book's own name
        AWrites aWrites;
        int answer;
    } cases[] = {
        {"Save, A renames its file over the book, Cancel", 0, AWrites::NewFile, vbCancel},
        {"Save, A rewrites the book at the same size, Cancel", 0, AWrites::SameFileSameSize, vbCancel},
        {"Save, A renames its file over the book, Yes", 0, AWrites::NewFile, vbYes},
        {"Save As onto the book's own name, A renames its file over the book, Cancel", 1, AWrites::NewFile, vbCancel},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString shop = writeBook(QStringLiteral("shop.acc"), TypedBook());
        TAcount& w = open(shop);
        ArrangedBook(session()).Settings.BusinessName = QStringLiteral("This copy's shop");
        w.session().markChanged(BookSession::Part::Entries);
        QByteArray aBytes = OtherCopysBytes();
        if (c.aWrites == AWrites::SameFileSameSize) {
            aBytes = contents(shop);
            aBytes.replace("Corner Shop", "Korner Shop");
            ASSERT_NE(aBytes, contents(shop));
        }
        bool lockedAtRename = false;
        SaveFileSeam::beforeRename([&] {
            lockedAtRename = FileIsLocked(shop);
            if (c.aWrites == AWrites::NewFile)
                SaveAsAnotherCopy(shop, aBytes);
            else
                RewriteInPlace(shop, aBytes);
        });
        MessageSeam::clear();
        if (c.command == 1) {
            MessageSeam::answerNext(vbYes); // to "already exists"
            AnswerFileDialog(QStringLiteral("shop"));
        }
        MessageSeam::answerNext(c.answer);
        w.SaveFile_Click(std::int16_t(c.command));
        SaveFileSeam::beforeRename(nullptr);

        EXPECT_TRUE(lockedAtRename);
        QStringList expected{ChangedQuestion};
        if (c.command == 1)
            expected.prepend(ExistsQuestion);
        EXPECT_EQ(ShownPrompts(), expected);
        const QByteArray ours = WriteAccountFile(session().book(), w.windowTitle()).bytes;
        EXPECT_EQ(contents(shop), c.answer == vbYes ? ours : aBytes);
        EXPECT_EQ(w.session().isChanged(), c.answer != vbYes);
        EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                  QStringList{"shop.acc"});
        if (c.answer != vbYes)
            continue;
        // B's own save is the file B knows now.
        MessageSeam::clear();
        w.session().markChanged(BookSession::Part::Entries);
        w.SaveFile_Click(0);
        EXPECT_TRUE(MessageSeam::shown().isEmpty());
    }
}

// Copy A is saving the book (it holds the file's lock) when B saves: B
// waits for A's rename, then finds A's bytes and asks; Cancel keeps them.
TEST_F(TAcountFiles, ASaveWaitsForAnotherCopysSaveOfTheBookAndThenAsks)
{
    const QString shop = writeBook(QStringLiteral("shop.acc"), TypedBook());
    TAcount& w = open(shop);
    ArrangedBook(session()).Settings.BusinessName = QStringLiteral("This copy's shop");
    w.session().markChanged(BookSession::Part::Entries);

    const QByteArray aBytes = OtherCopysBytes();
    const int aLock = ::open(QFile::encodeName(shop).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(aLock, 0);
    ASSERT_EQ(::flock(aLock, LOCK_EX), 0);
    // A's save: its file is written while it holds the lock, renamed over
    // the book, and only then does A let go.
    std::thread copyA([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        SaveAsAnotherCopy(shop, aBytes);
        ::close(aLock);
    });
    MessageSeam::clear();
    MessageSeam::answerNext(vbCancel);
    w.SaveFile_Click(0);
    copyA.join();

    EXPECT_EQ(ShownPrompts(), QStringList{ChangedQuestion});
    EXPECT_EQ(contents(shop), aBytes);
    EXPECT_TRUE(w.session().isChanged());
}

// Save As onto the book's own name, after another copy saved the book:
// "already exists" and then the changed-elsewhere question; Cancel keeps the
// other copy's bytes, Yes replaces them.
TEST_F(TAcountFiles, SaveAsOntoTheBooksOwnNameAsksWhetherAnotherCopyChangedIt)
{
    for (const int answer : {vbCancel, vbYes}) {
        SCOPED_TRACE(answer);
        const QString shop = writeBook(QStringLiteral("shop.acc"), TypedBook());
        TAcount& w = open(shop);
        w.session().markChanged(BookSession::Part::Entries);
        const QByteArray aBytes = OtherCopysBytes();
        SaveAsAnotherCopy(shop, aBytes);

        MessageSeam::clear();
        MessageSeam::answerNext(vbYes); // to "already exists"
        AnswerFileDialog(QStringLiteral("shop"));
        MessageSeam::answerNext(answer);
        w.SaveFile_Click(1);

        EXPECT_EQ(ShownPrompts(), (QStringList{ExistsQuestion, ChangedQuestion}));
        const QByteArray ours = WriteAccountFile(session().book(), w.windowTitle()).bytes;
        EXPECT_EQ(contents(shop), answer == vbYes ? ours : aBytes);
        EXPECT_EQ(w.session().isChanged(), answer != vbYes);
    }
}

// No to the changed-elsewhere question opens Save As in the book's folder,
// whatever folder the program was in, with the book's name in the name box.
TEST_F(TAcountFiles, NoToTheChangedElsewhereQuestionOffersSaveAsBesideTheBook)
{
    ASSERT_TRUE(QDir(m_dir.path()).mkpath(QStringLiteral("books")));
    ASSERT_TRUE(QDir(m_dir.path()).mkpath(QStringLiteral("elsewhere")));
    const QString shop = path(QStringLiteral("books/shop.acc"));
    ASSERT_TRUE(QFile::rename(writeBook(QStringLiteral("shop.acc"), TypedBook()), shop));
    TAcount& w = open(shop);
    w.session().markChanged(BookSession::Part::Entries);
    SaveAsAnotherCopy(shop, OtherCopysBytes());
    ASSERT_TRUE(QDir::setCurrent(path(QStringLiteral("elsewhere"))));

    MessageSeam::clear();
    MessageSeam::answerNext(vbNo);
    QString shownFolder;
    QString shownName;
    MessageSeam::answerNextModal([&](QWidget* window) {
        auto* dialog = qobject_cast<LoadSave*>(window);
        EXPECT_NE(dialog, nullptr);
        if (!dialog)
            return 0;
        shownFolder = QDir::currentPath();
        shownName = dialog->txtSearchSpec->text();
        dialog->txtSearchSpec->setText(QStringLiteral("mine"));
        dialog->Command1[1]->click();
        return dialog->result();
    });
    w.SaveFile_Click(0);

    EXPECT_EQ(QFileInfo(shownFolder).canonicalFilePath(), QFileInfo(path(QStringLiteral("books"))).canonicalFilePath());
    EXPECT_EQ(shownName, QStringLiteral("shop.acc"));
    EXPECT_EQ(contents(path(QStringLiteral("books/mine.acc"))),
              WriteAccountFile(session().book(), w.windowTitle()).bytes);
    EXPECT_EQ(contents(shop), OtherCopysBytes());
}

// Another copy holds the book's lock and does not let go (stopped while
// saving it): Save waits in the wait window, which says what it waits for
// and offers Cancel, and draws meanwhile; Cancel keeps the book as it is,
// changed and unsaved, and says so; the file stays as the other copy has it.
TEST_F(TAcountFiles, ASaveWaitingOnAnotherCopysLockWaitsInTheWaitWindowWhereCancelKeepsTheBook)
{
    const QString shop = writeBook(QStringLiteral("shop.acc"), TypedBook());
    TAcount& w = open(shop);
    w.session().markChanged(BookSession::Part::Entries);
    const QByteArray before = contents(shop);
    const int aLock = ::open(QFile::encodeName(shop).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(aLock, 0);
    ASSERT_EQ(::flock(aLock, LOCK_EX), 0);

    const HangWatch watch(std::chrono::seconds(20), "Save while another copy holds the book's lock");
    QString waitText;
    bool waitDrawn = false;
    // Once the wait window shows its Cancel, the user presses it.
    QTimer user;
    user.setInterval(20);
    QObject::connect(&user, &QTimer::timeout, [&] {
        WaitScreen* wait = SingleWindows().loaded<WaitScreen>();
        if (!wait || !wait->isVisible() || !wait->CancelWait->isVisible())
            return;
        waitText = wait->WaitText->text();
        waitDrawn = !wait->grab().isNull();
        user.stop();
        QTest::mouseClick(wait->CancelWait, Qt::LeftButton);
    });
    user.start();
    MessageSeam::clear();
    w.SaveFile_Click(0);
    user.stop();
    ::close(aLock);

    EXPECT_EQ(waitText, QStringLiteral("Waiting for another copy of the program to finish saving \"shop.acc\""));
    EXPECT_TRUE(waitDrawn);
    EXPECT_EQ(ShownPrompts(), QStringList{QStringLiteral(
                                  "\"shop.acc\" was not saved: the wait for another copy of the program saving it "
                                  "was cancelled.\r\nThis book stays open as it is, with its changes.")});
    EXPECT_EQ(contents(shop), before);
    EXPECT_TRUE(w.session().isChanged());
    EXPECT_FALSE(WaitScreen::IsLoaded());
}

// The file is read back while the book is written beside it, on a thread of
// its own, or, when the system starts no thread, on the save's own thread
// before the rename: either way a book another program rewrote in place
// (the same size, its time set back) is asked about and Cancel keeps it,
// and a book nobody changed is saved at once. The record of the entries
// that fail the folio check, built beside the check, is the saved book's:
// its old entry on a folio outside the chart saves again unchanged.
TEST_F(TAcountFiles, ASaveReadsTheBookBackBeforeItsRenameWithOrWithoutAThreadForIt)
{
    Book book = TypedBook();
    AppendEntry(book, QStringLiteral("4"), {Dr(999, 5), Cr(102, 5)}, QStringLiteral("Old"));
    for (const bool threads : {true, false}) {
        for (const bool changedElsewhere : {true, false}) {
            SCOPED_TRACE(testing::Message() << "threads " << threads << ", changed elsewhere " << changedElsewhere);
            const QString shop = writeBook(QStringLiteral("shop.acc"), book);
            TAcount& w = open(shop);
            ArrangedBook(session()).Settings.BusinessName = QStringLiteral("This copy's shop");
            w.session().markChanged(BookSession::Part::Entries);
            QByteArray theirs = contents(shop);
            if (changedElsewhere) {
                theirs.replace("Corner Shop", "Korner Shop");
                RewriteInPlaceUnderItsOldTime(shop, theirs);
            }
            MessageSeam::clear();
            if (changedElsewhere)
                MessageSeam::answerNext(vbCancel);
            const int refusedBefore = ScopedThreadStartFailure::refused();
            {
                std::optional<ScopedThreadStartFailure> noThreads;
                if (!threads)
                    noThreads.emplace();
                w.SaveFile_Click(0);
            }
            EXPECT_EQ(ScopedThreadStartFailure::refused() > refusedBefore, !threads);
            const QByteArray ours = WriteAccountFile(session().book(), w.windowTitle()).bytes;
            if (changedElsewhere) {
                EXPECT_EQ(ShownPrompts(), QStringList{ChangedQuestion});
                EXPECT_EQ(contents(shop), theirs);
                EXPECT_TRUE(w.session().isChanged());
            } else {
                EXPECT_TRUE(MessageSeam::shown().isEmpty());
                EXPECT_EQ(contents(shop), ours);
                EXPECT_FALSE(w.session().isChanged());
                const std::optional<ScopedThreadStartFailure> noThreads =
                    threads ? std::nullopt : std::make_optional<ScopedThreadStartFailure>();
                w.session().markChanged(BookSession::Part::Entries);
                w.SaveFile_Click(0);
                EXPECT_TRUE(MessageSeam::shown().isEmpty());
                EXPECT_FALSE(w.session().isChanged());
            }
            EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                      QStringList{"shop.acc"});
        }
    }
}
