/*
 * Checks which file a lock taken by name ends up on when the name is missing, held, a link or a
 * folder, or changes between the open and the lock. A table of cases runs through one loop: each
 * case gets a folder of its own, arrange() fills it, moveMeanwhile() installs a hook that runs
 * between the open and the lock, and then the lock is built and its results compared. The hook is
 * static state, so it has to be set before the lock is constructed and cleared afterwards. Two
 * further tests follow a lock through move and release, and lock a file the caller opened itself.
 */
#include "platform/NamedFileLock.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Form = NamedFileLock::Form;

// What stands under the name before the lock is taken.
enum class Before { Missing, FreeFile, HeldFile, LinkToFile, Folder };
// What happens to the name between the open and the lock.
enum class Meanwhile { Nothing, RemovedOnce, ReplacedOnce, RemovedEveryTime };

struct LockCase {
    const char* what;
    Form form;
    Before before;
    Meanwhile meanwhile;
    FileLockOutcome outcome;
    int opened;             // how many files were opened and tried for the lock
    bool linkStays = false; // the link is still under the name afterwards
};

// Handed to the lock as its test of the file's kind for Form::Existing. The row with a folder
// under the name expects to end before the hook runs, so with 0 files opened.
bool regularFile(const struct stat& file)
{
    return S_ISREG(file.st_mode);
}

// Whether another open file of `path` can take the lock (and lets it go at once).
bool lockableElsewhere(const QByteArray& path)
{
    // A flock lock belongs to the open file, not to the process, so a fresh open here competes
    // with a lock held by this same test.
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    // A file that can't be opened gives the same answer as a held one, so false alone doesn't show
    // that the file exists.
    if (fd < 0)
        return false;
    const bool locked = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd);
    return locked;
}

bool isLink(const QByteArray& path)
{
    // lstat looks at the name itself; stat would follow the link and report the file behind it.
    struct stat status {};
    return ::lstat(path.constData(), &status) == 0 && S_ISLNK(status.st_mode);
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    // WriteOnly creates the file or empties the one there, and the bytes are flushed when `file`
    // goes out of scope. A failed ASSERT leaves only this helper, not the test that called it.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
}

class NamedFileLockTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // Tests that never call startCase() work directly in the temporary folder.
        folder = dir.path();
    }
    void TearDown() override
    {
        // The hook captures the fixture, so it must be gone before the fixture is, also when an
        // ASSERT left the test early.
        NamedFileLockSeam::betweenOpenAndLock({});
        letGo();
    }
    void letGo()
    {
        // Closing the only descriptor of the open file drops its lock. The -1 afterwards makes a
        // second call harmless.
        if (holder >= 0)
            ::close(holder);
        holder = -1;
    }
    // Starts a case in a folder of its own.
    void startCase(int index)
    {
        letGo();
        opened = 0;
        folder = QDir(dir.path()).filePath(QStringLiteral("case-%1").arg(index));
        ASSERT_TRUE(QDir().mkpath(folder));
    }
    QString path(const char* name) const { return QDir(folder).filePath(QString::fromLatin1(name)); }
    QByteArray encoded(const char* name) const { return QFile::encodeName(path(name)); }

    void arrange(Before before)
    {
        // Written in every case, not just the one with a link, because the loop checks this file's
        // content and lock after each row.
        writeFile(path("elsewhere"), "the link's own file");
        switch (before) {
        case Before::Missing: break;
        case Before::FreeFile: writeFile(path("lock"), ""); break;
        case Before::HeldFile:
            writeFile(path("lock"), "");
            // The lock sits on an open file of its own, so it stands in the way of the lock under
            // test although both are in one process.
            holder = ::open(encoded("lock").constData(), O_RDONLY | O_CLOEXEC);
            ASSERT_EQ(::flock(holder, LOCK_EX | LOCK_NB), 0);
            break;
        case Before::LinkToFile:
            ASSERT_EQ(::symlink(encoded("elsewhere").constData(), encoded("lock").constData()), 0);
            break;
        case Before::Folder: ASSERT_TRUE(QDir(folder).mkdir(QStringLiteral("lock"))); break;
        }
    }

    void moveMeanwhile(Meanwhile meanwhile)
    {
        NamedFileLockSeam::betweenOpenAndLock([this, meanwhile] {
            // Counted before the early return, so that each pass through the hook counts,
            // including those that change nothing.
            ++opened;
            // With RemovedOnce the first pass has opened == 1 and goes on to the unlink; the
            // second has opened == 2 and returns, so the retry finds a stable name.
            // RemovedEveryTime never returns here.
            if (meanwhile == Meanwhile::Nothing || (meanwhile != Meanwhile::RemovedEveryTime && opened > 1))
                return;
            ::unlink(encoded("lock").constData());
            if (meanwhile == Meanwhile::ReplacedOnce) {
                // The file opened by the lock still exists without a name, so the one renamed into
                // place is sure to be a different file.
                writeFile(path("replacement"), "another copy's file");
                ::rename(encoded("replacement").constData(), encoded("lock").constData());
            }
        });
    }

    QTemporaryDir dir;
    QString folder;  // the folder of the case at hand
    int holder = -1; // another open file of the name, holding its lock
    int opened = 0;  // files opened and tried for the lock
};

// The last number tells how often the lock tried. Form::Existing gives up after one file that lost
// its name, while Form::Create opens a second. When that one is removed too, the row expects
// NotTaken with a count of 2, so a third try would fail it.
const LockCase LockCases[] = {
    {"a free file is taken", Form::Existing, Before::FreeFile, Meanwhile::Nothing, FileLockOutcome::Taken, 1},
    {"a free file is taken for writing", Form::Create, Before::FreeFile, Meanwhile::Nothing, FileLockOutcome::Taken, 1},
    {"a missing file is made", Form::Create, Before::Missing, Meanwhile::Nothing, FileLockOutcome::Taken, 1},
    {"a missing file is not made", Form::Existing, Before::Missing, Meanwhile::Nothing, FileLockOutcome::NotTaken, 0},
    {"a held file is held by another", Form::Existing, Before::HeldFile, Meanwhile::Nothing,
     FileLockOutcome::HeldByAnother, 1},
    {"a held file to write is held by another", Form::Create, Before::HeldFile, Meanwhile::Nothing,
     FileLockOutcome::HeldByAnother, 1},
    {"a link is not followed", Form::Existing, Before::LinkToFile, Meanwhile::Nothing, FileLockOutcome::NotTaken, 0,
     true},
    {"a link is removed and the file made in its place", Form::Create, Before::LinkToFile, Meanwhile::Nothing,
     FileLockOutcome::Taken, 1},
    {"a file not of the kind asked is not taken", Form::Existing, Before::Folder, Meanwhile::Nothing,
     FileLockOutcome::NotTaken, 0},
    {"a file removed before its lock is not taken", Form::Existing, Before::FreeFile, Meanwhile::RemovedOnce,
     FileLockOutcome::NotTaken, 1},
    {"a file replaced before its lock is not taken", Form::Existing, Before::FreeFile, Meanwhile::ReplacedOnce,
     FileLockOutcome::NotTaken, 1},
    {"a file to write removed before its lock is made again", Form::Create, Before::FreeFile, Meanwhile::RemovedOnce,
     FileLockOutcome::Taken, 2},
    {"a file to write replaced before its lock is opened again", Form::Create, Before::FreeFile,
     Meanwhile::ReplacedOnce, FileLockOutcome::Taken, 2},
    {"a file to write removed before every lock is not taken", Form::Create, Before::FreeFile,
     Meanwhile::RemovedEveryTime, FileLockOutcome::NotTaken, 2},
};

} // namespace

// Every form of the lock, by a name relative to an open folder and by a
// whole path: what it takes, what it reports, and what it leaves under the
// name and at the far end of a link.
TEST_F(NamedFileLockTest, TakesOnlyTheFileTheNameStillNames)
{
    // Runs on through both passes: with 14 rows, the pass by path starts at case-14. A reused
    // folder would already hold a "lock", and the mkdir and symlink in arrange() would fail.
    int index = 0;
    for (const bool inFolder : {true, false}) {
        for (const LockCase& c : LockCases) {
            SCOPED_TRACE(std::string(c.what) + (inFolder ? " (in an open folder)" : " (by its path)"));
            startCase(index++);
            arrange(c.before);
            moveMeanwhile(c.meanwhile);

            const int open = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            ASSERT_GE(open, 0);
            // AT_FDCWD goes with the whole path, which is absolute and so doesn't depend on the
            // current folder.
            NamedFileLock lock(inFolder ? open : AT_FDCWD, inFolder ? QByteArray("lock") : encoded("lock"), c.form,
                               c.form == Form::Existing ? regularFile : nullptr);
            NamedFileLockSeam::betweenOpenAndLock({});

            EXPECT_EQ(lock.outcome(), c.outcome);
            EXPECT_EQ(opened, c.opened);
            EXPECT_EQ(lock.taken(), c.outcome == FileLockOutcome::Taken);
            if (lock.taken()) {
                // Asked through the folder's descriptor in both passes, so a lock taken by path is
                // held to the same name. The final false means a link under the name doesn't count
                // as the file.
                EXPECT_TRUE(NameStillNamesOpenFile(open, "lock", lock.fd(), false));
                EXPECT_FALSE(lockableElsewhere(encoded("lock")));
                struct stat status {};
                ASSERT_EQ(::fstat(lock.fd(), &status), 0);
                EXPECT_TRUE(S_ISREG(status.st_mode));
                // Leaves out the files written by arrange(), whose mode comes from the test's own
                // umask. What remains is the missing name and the replaced link, where the lock
                // made the file: 0600 & 077 is 0, while 0644 would leave 044.
                if (c.before != Before::FreeFile && c.meanwhile == Meanwhile::Nothing) {
                    EXPECT_EQ(status.st_mode & 077, 0u); // made for the user alone
                }
            }
            EXPECT_EQ(isLink(encoded("lock")), c.linkStays);
            // A lock that had followed the link would be holding this file.
            EXPECT_TRUE(lockableElsewhere(encoded("elsewhere")));
            EXPECT_EQ(readFile(path("elsewhere")), QByteArray("the link's own file"));
            ::close(open);
        }
    }
}

// The lock lasts as long as its holder, or its caller once handed over.
TEST_F(NamedFileLockTest, TheLockGoesWithItsHolder)
{
    writeFile(path("lock"), "");
    int handed = -1;
    {
        NamedFileLock lock(AT_FDCWD, encoded("lock"), Form::Existing);
        ASSERT_TRUE(lock.taken());
        NamedFileLock moved = std::move(lock);
        // Reads the moved-from lock on purpose: it must no longer count itself as the holder, or
        // its end would close the descriptor `moved` now owns.
        EXPECT_FALSE(lock.taken());
        EXPECT_FALSE(lockableElsewhere(encoded("lock")));
        // After release() the end of `moved` must leave the descriptor open, and closing it is up
        // to the test.
        handed = moved.release();
    }
    EXPECT_FALSE(lockableElsewhere(encoded("lock")));
    ::close(handed);
    EXPECT_TRUE(lockableElsewhere(encoded("lock")));
    {
        NamedFileLock lock(AT_FDCWD, encoded("lock"), Form::Create);
        EXPECT_FALSE(lockableElsewhere(encoded("lock")));
    }
    // True also shows that the lock's end left the file in place, since lockableElsewhere() gives
    // false for a missing one.
    EXPECT_TRUE(lockableElsewhere(encoded("lock")));
}

// A caller that opened the file itself: its lock, and whether its name,
// through a link or not, still names it.
TEST_F(NamedFileLockTest, AnOpenFileIsLockedAndNamed)
{
    writeFile(path("book"), "");
    ASSERT_EQ(::symlink(encoded("book").constData(), encoded("link").constData()), 0);
    const int fd = ::open(encoded("book").constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(LockOpenFile(fd), FileLockOutcome::Taken);
    const int other = ::open(encoded("book").constData(), O_RDONLY | O_CLOEXEC);
    EXPECT_EQ(LockOpenFile(other), FileLockOutcome::HeldByAnother);

    struct stat named {};
    EXPECT_TRUE(NameStillNamesOpenFile(AT_FDCWD, encoded("book").constData(), fd, false, &named));
    EXPECT_TRUE(S_ISREG(named.st_mode));
    EXPECT_TRUE(NameStillNamesOpenFile(AT_FDCWD, encoded("link").constData(), fd, true));
    // Without following, the name stands for the link itself, which is a different file from the
    // book it points to.
    EXPECT_FALSE(NameStillNamesOpenFile(AT_FDCWD, encoded("link").constData(), fd, false));
    EXPECT_FALSE(NameStillNamesOpenFile(AT_FDCWD, encoded("missing").constData(), fd, true));
    ::close(other);
    ::close(fd);
}
