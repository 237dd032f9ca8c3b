// What a save leaves in its folder when the program is killed in the middle
// of it, and how the next save clears what a killed save left.

#include "files/CheckedSaveFile.h"
#include "files/SaveFileNames.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/file.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

const QByteArray BookBeforeTheKill("the book saved before");

// The id of a process that has ended.
pid_t EndedProcess()
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    int status = 0;
    ::waitpid(child, &status, 0);
    return child;
}

class CheckedSaveFileTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }
    void TearDown() override { SaveFileSeam::useUnnamedFiles(true); }

    QString path(const QString& name) const { return m_dir.filePath(name); }

    void put(const QString& name, const QByteArray& bytes) const
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QByteArray contents(const QString& name) const
    {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    QStringList entries() const
    {
        return QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    }

    // Saves `bytes` in a child process that is killed before it commits.
    void saveKilledHalfWay(const QString& name, const QByteArray& bytes) const
    {
        const pid_t child = ::fork();
        if (child == 0) {
            CheckedSaveFile file(path(name));
            if (file.open() == 0 && file.write(bytes.constData(), bytes.size()) == 0)
                ::raise(SIGKILL);
            ::_exit(1);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));
    }

    static int save(const QString& file, const QByteArray& bytes)
    {
        CheckedSaveFile save(file);
        if (const int error = save.open())
            return error;
        if (const int error = save.write(bytes.constData(), bytes.size()))
            return error;
        return save.commit();
    }

    QTemporaryDir m_dir;
};

} // namespace

// Killed between its writes and its rename, a save leaves the book as it
// was and, with unnamed files, nothing else; a named temporary file left
// by a file system without them goes at the next save into the folder.
TEST_F(CheckedSaveFileTest, AKilledSaveLeavesNothingOnceTheNextSaveHasRun)
{
    for (const bool unnamed : {true, false}) {
        SCOPED_TRACE(unnamed ? "unnamed" : "named");
        SaveFileSeam::useUnnamedFiles(unnamed);
        put(QStringLiteral("book.acc"), BookBeforeTheKill);
        saveKilledHalfWay(QStringLiteral("book.acc"), QByteArray(1 << 20, 'n'));
        EXPECT_EQ(contents(QStringLiteral("book.acc")), BookBeforeTheKill);
        EXPECT_EQ(entries().size(), unnamed ? 1 : 2);

        ASSERT_EQ(save(path(QStringLiteral("other.acc")), "another book"), 0);
        EXPECT_EQ(entries(), (QStringList{"book.acc", "other.acc"}));
        QFile::remove(path(QStringLiteral("other.acc")));
    }
}

// Only the program's own temporary files of ended processes that no one
// holds are removed; others' files, and files of any other name, stay.
TEST_F(CheckedSaveFileTest, ASaveRemovesOnlyTheStaleTemporaryFilesOfEndedSaves)
{
    const QByteArray ended = QByteArray::number(qint64(EndedProcess()));
    const QByteArray running = QByteArray::number(qint64(::getppid()));
    const struct {
        QByteArray name;
        bool removed;
    } cases[] = {
        {"book.acc.nvsave-" + ended + "-Ab12Cd", true},
        {"other.txt.nvsave-" + ended + "-xyzXYZ", true},
        {"book.acc.nvsave-" + running + "-Ab12Cd", false}, // a save still running
        {"held.acc.nvsave-" + ended + "-Ab12Cd", false},   // held by a save on another machine
        {"book.acc.Ab12Cd", false},
        {"book.acc.nvsave-" + ended + "-Ab12", false},
        {"book.acc.nvsave-" + ended + "-Ab12Cd.txt", false},
        {"book.acc.nvsave--Ab12Cd", false},
    };
    for (const auto& c : cases)
        put(QString::fromLatin1(c.name), "a file");
    const int held = ::open(QFile::encodeName(path(QString::fromLatin1(cases[3].name))).constData(), O_RDONLY);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);

    ASSERT_EQ(save(path(QStringLiteral("book.acc")), "the book"), 0);
    ::close(held);
    for (const auto& c : cases)
        EXPECT_EQ(QFile::exists(path(QString::fromLatin1(c.name))), !c.removed) << c.name.constData();
    EXPECT_EQ(contents(QStringLiteral("book.acc")), "the book");
}
