#include "platform/Instance.h"
#include "platform/NamedFileLock.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <utility>

namespace {

// Another copy of the program as it takes the lock: the system's lock on
// the lock file, opened on its own.
class OtherCopy {
public:
    ~OtherCopy()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    bool tryLock()
    {
        if (m_fd < 0)
            m_fd = ::open(QFile::encodeName(InstanceSeam::lockFilePath()).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        return m_fd >= 0 && ::flock(m_fd, LOCK_EX | LOCK_NB) == 0;
    }
    void end()
    {
        ::close(m_fd);
        m_fd = -1;
    }

private:
    int m_fd = -1;
};

// Writes the lock file as a lock file naming `pid` as its holder would hold.
void WriteLockNaming(qint64 pid, const QString& program)
{
    QFile lock(InstanceSeam::lockFilePath());
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    lock.write(QByteArray::number(pid) + "\n" + program.toUtf8() + "\n" + QSysInfo::machineHostName().toUtf8() + "\n");
}

// Keeps the lock in a fresh folder and asks afresh in every test.
class InstanceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        InstanceSeam::useLockFolder(folder.path());
        InstanceSeam::reset();
        InstanceSeam::forceAnswer(std::nullopt); // the test main forces "not running"
    }
    void TearDown() override
    {
        InstanceSeam::reset();
        InstanceSeam::useLockFolder(QString());
        InstanceSeam::forceAnswer(false);
    }

    QTemporaryDir folder;
};

} // namespace

TEST_F(InstanceTest, TheFirstCopyTakesTheLockAndKeepsIt)
{
    EXPECT_FALSE(AnotherInstanceRunning());
    OtherCopy second;
    EXPECT_FALSE(second.tryLock());
    EXPECT_FALSE(AnotherInstanceRunning());

    InstanceSeam::reset(); // gives the lock up
    EXPECT_TRUE(second.tryLock());
}

TEST_F(InstanceTest, ALockHeldByAnotherCopyMeansAnotherIsRunning)
{
    OtherCopy other;
    ASSERT_TRUE(other.tryLock());
    EXPECT_TRUE(AnotherInstanceRunning());
    other.end();
    EXPECT_TRUE(AnotherInstanceRunning()); // the answer holds for the life of the process
}

TEST_F(InstanceTest, ACopyOfAnEarlierBuildHoldingItsLockFileMeansAnotherIsRunning)
{
    QLockFile earlier(InstanceSeam::lockFilePath());
    ASSERT_TRUE(earlier.tryLock(0));
    EXPECT_TRUE(AnotherInstanceRunning());
}

TEST_F(InstanceTest, ALockLeftByACopyThatEndedIsTakenOver)
{
    QProcess ended;
    ended.start(QStringLiteral("true"), {});
    ASSERT_TRUE(ended.waitForStarted());
    const qint64 pid = ended.processId();
    ASSERT_TRUE(ended.waitForFinished());

    WriteLockNaming(pid, QStringLiteral("norvale"));
    EXPECT_FALSE(AnotherInstanceRunning());
    EXPECT_FALSE(OtherCopy().tryLock()); // and kept
}

// A lock file left by a copy that ended names a process number that a
// running program may have taken since: only a lock held counts.
TEST_F(InstanceTest, ALockFileNamingALiveProgramThatHoldsNoLockIsTakenOver)
{
    WriteLockNaming(QCoreApplication::applicationPid(), QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    EXPECT_FALSE(AnotherInstanceRunning());
    EXPECT_FALSE(OtherCopy().tryLock());
}

// Another copy may remove the lock file between this copy's open and its
// lock: a lock on the removed file would hold nothing, so the file now under
// the name is the one taken.
TEST_F(InstanceTest, ALockFileRemovedBeforeItIsLockedIsMadeAgainAndTaken)
{
    bool removed = false;
    NamedFileLockSeam::betweenOpenAndLock([&removed] {
        if (!std::exchange(removed, true))
            QFile::remove(InstanceSeam::lockFilePath());
    });
    EXPECT_FALSE(AnotherInstanceRunning());
    NamedFileLockSeam::betweenOpenAndLock({});
    EXPECT_TRUE(removed);
    EXPECT_FALSE(OtherCopy().tryLock());
}

TEST_F(InstanceTest, AFolderWhereNoLockCanBeMadeCountsAsAlone)
{
    InstanceSeam::useLockFolder(folder.filePath(QStringLiteral("missing/deeper")));
    EXPECT_FALSE(AnotherInstanceRunning());
}

TEST_F(InstanceTest, AForcedAnswerWins)
{
    InstanceSeam::forceAnswer(true);
    EXPECT_TRUE(AnotherInstanceRunning());
    InstanceSeam::forceAnswer(false);
    EXPECT_FALSE(AnotherInstanceRunning());
}
