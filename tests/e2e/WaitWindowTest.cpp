// The wait window as the other scenarios wait on it: found by its name while
// it shows, and a wait for its going over only once it has gone. A save
// waiting on another copy's lock keeps it showing for as long as the
// scenario holds the lock.

#include "EndToEndTest.h"
#include "Waits.h"

#include <QFile>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The file's inode: a save writes a new file and renames it over the old one.
ino_t InodeOf(const QString& path)
{
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_ino : 0;
}

} // namespace

TEST_F(EndToEnd, TheWaitWindowIsFoundByItsNameWhileItShowsAndWaitedOutUntilItHasGone)
{
    ASSERT_FALSE(startOnStartingBook().isEmpty());
    const ino_t before = InodeOf(pathOf(BookName));
    ASSERT_NE(before, ino_t(0));
    const int otherCopy = ::open(QFile::encodeName(pathOf(BookName)).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(otherCopy, 0);
    ASSERT_EQ(::flock(otherCopy, LOCK_EX), 0);

    x.key(QStringLiteral("ctrl+s"));
    ASSERT_TRUE(WaitUntil([&] { return !x.windowsNamed(WaitWindowTitle).isEmpty(); }))
        << "no window named as the wait window showed while the save waited";
    // While the lock holds, the save waits and its window stays.
    EXPECT_FALSE(WaitUntil([&] { return x.windowsNamed(WaitWindowTitle).isEmpty(); }, 1500))
        << "the wait window went while the save still waited";
    EXPECT_EQ(InodeOf(pathOf(BookName)), before);

    ::close(otherCopy);
    ASSERT_TRUE(x.waitForNoWindow(WaitWindowTitle));
    EXPECT_NE(InodeOf(pathOf(BookName)), before) << "the wait window went before the saved file was in place";
    EXPECT_FALSE(x.waitForActiveWindow(MainWindowTitle).isEmpty());
    EXPECT_TRUE(x.windowsNamed(MessageBoxTitle).isEmpty());
}
