#include "platform/Instance.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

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
    QLockFile second(InstanceSeam::lockFilePath());
    EXPECT_FALSE(second.tryLock(0));
    EXPECT_FALSE(AnotherInstanceRunning());

    InstanceSeam::reset(); // gives the lock up
    EXPECT_TRUE(second.tryLock(0));
}

TEST_F(InstanceTest, ALockHeldByAnotherCopyMeansAnotherIsRunning)
{
    QLockFile other(InstanceSeam::lockFilePath());
    ASSERT_TRUE(other.tryLock(0));
    EXPECT_TRUE(AnotherInstanceRunning());
    other.unlock();
    EXPECT_TRUE(AnotherInstanceRunning()); // the answer holds for the life of the process
}

TEST_F(InstanceTest, ALockLeftByACopyThatEndedIsTakenOver)
{
    QProcess ended;
    ended.start(QStringLiteral("true"), {});
    ASSERT_TRUE(ended.waitForStarted());
    const qint64 pid = ended.processId();
    ASSERT_TRUE(ended.waitForFinished());

    QFile lock(InstanceSeam::lockFilePath());
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    lock.write(QByteArray::number(pid) + "\nnorvale\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    lock.close();

    EXPECT_FALSE(AnotherInstanceRunning());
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
