/*
 * Checks loading an account file from disk, from the raw read up to the finished book. Sample
 * books are written with the program's own writer into a temporary folder, loaded again, and
 * compared field by field. Failures must fall into one of two kinds: an error number when the file
 * cannot be read, or a refusal text when its contents are no account file. Further tests cover
 * progress steps, read-only files and the mapping of Qt and errno failures to error numbers. One
 * test switches to an ordinary user in a child process, because the superuser is not stopped by
 * file permissions.
 */
#include "AccountFileBookDiff.h"
#include "AccountFileSampleBooks.h"
#include "core/FileErrors.h"
#include "files/AccountFileLoad.h"
#include "files/AccountFileWriter.h"
#include "files/CheckedSaveFile.h"
#include "files/FileErrorNumbers.h"
#include "files/WholeFile.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <functional>
#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const QString Caption = QStringLiteral("Norvale V7.5 : book.acc");

class AccountFileLoadTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so no test writes to a folder that
    // was not created.
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    QString path(const QString& name) const { return m_dir.filePath(name); }

    // The file closes when the function returns, so the caller can read the path at once. It uses
    // EXPECT because a fatal ASSERT cannot be used in a function that returns a value.
    QString writeFile(const QString& name, const QByteArray& bytes) const
    {
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path(name);
    }

    QTemporaryDir m_dir;
};

TEST_F(AccountFileLoadTest, AFileLoadsWholeIntoANewBookWithItsPassword)
{
    Book book = SampleBook(7, 300);
    // Set in the book so that it passes through the file; the load hands it back separately as
    // filePassword.
    book.Settings.FilePassword = QStringLiteral("abc");
    const QString file = writeFile(QStringLiteral("book.acc"), WriteAccountFile(book, Caption).bytes);
    int steps = 0;
    const AccountFileLoadResult loaded = LoadAccountFile(file, 46000, [&steps] { ++steps; });
    ASSERT_TRUE(loaded.ok()) << loaded.refusal.toStdString();
    EXPECT_EQ(BookDifference(*loaded.book, book), QString());
    EXPECT_EQ(loaded.filePassword, "abc");
    EXPECT_EQ(loaded.errorNumber, 0);
    EXPECT_FALSE(loaded.readOnly);
    // The number of steps depends on how the file is split, so only a lower bound is checked.
    EXPECT_GE(steps, 1);
}

TEST_F(AccountFileLoadTest, AFileThatCannotBeReadGivesItsErrorNumberAndNoBook)
{
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("folder.acc")));
    struct Case {
        const char* name;
        int errorNumber;
    };
    // When reading, a missing folder counts as a missing file; only a write reports it as a path
    // not found. A directory exists under its name, so it gives an access error.
    const Case cases[] = {
        {"missing.acc", ErrFileNotFound},
        {"no-such-folder/book.acc", ErrFileNotFound},
        {"folder.acc", ErrPathFileAccess},
    };
    for (const Case& c : cases) {
        const AccountFileLoadResult loaded = LoadAccountFile(path(QString::fromLatin1(c.name)));
        EXPECT_FALSE(loaded.ok()) << c.name;
        EXPECT_EQ(loaded.errorNumber, c.errorNumber) << c.name;
        EXPECT_EQ(loaded.refusal, QString()) << c.name;
    }
}

TEST_F(AccountFileLoadTest, ContentsThatAreNoAccountFileAreRefusedWithTheReason)
{
    // Dropping the last five bytes leaves a valid beginning, so the refusal has to come from
    // noticing that the end is missing.
    QByteArray truncated = WriteAccountFile(SampleBook(3, 20), Caption).bytes;
    truncated.chop(5);
    const QByteArray cases[] = {QByteArray(), QByteArray("plain text, not a book"), truncated};
    for (const QByteArray& bytes : cases) {
        // Every turn reuses the name; opening for writing truncates, so nothing of the previous
        // case remains.
        const AccountFileLoadResult loaded = LoadAccountFile(writeFile(QStringLiteral("bad.acc"), bytes));
        EXPECT_FALSE(loaded.ok()) << bytes.size();
        EXPECT_EQ(loaded.errorNumber, 0) << bytes.size();
        EXPECT_NE(loaded.refusal, QString()) << bytes.size();
    }
}

TEST_F(AccountFileLoadTest, AFileWithoutWritePermissionLoadsAsReadOnly)
{
    const QString file = writeFile(QStringLiteral("shop.acc"), WriteAccountFile(SampleBook(2, 10), Caption).bytes);
    // Loaded first while still writable, which shows that the flag follows the permission and not
    // the contents.
    EXPECT_FALSE(LoadAccountFile(file).readOnly);
    ASSERT_TRUE(QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    const AccountFileLoadResult loaded = LoadAccountFile(file);
    EXPECT_TRUE(loaded.ok());
    EXPECT_TRUE(loaded.readOnly);
    EXPECT_TRUE(IsReadOnlyFile(file));
    // A missing file is not read-only, so a new name is not mistaken for a protected one.
    EXPECT_FALSE(IsReadOnlyFile(path(QStringLiteral("missing.acc"))));
}

TEST_F(AccountFileLoadTest, AWholeFileIsReadInAtMostAHundredParts)
{
    struct Case {
        qsizetype size;
        int leastSteps;
        int mostSteps;
    };
    // An empty file reports no step and a single byte reports one. 30 MiB in 99 or 100 steps means
    // parts of roughly 310 KiB, and 700 KiB at that size takes the 3 steps expected here.
    const Case cases[] = {{0, 0, 0}, {1, 1, 1}, {700 * 1024, 3, 3}, {30 * 1024 * 1024, 99, 100}};
    for (const Case& c : cases) {
        QByteArray bytes(c.size, Qt::Uninitialized);
        char* data = bytes.data();
        // The array starts uninitialized, so every byte is set. Adding i / 251 keeps the pattern
        // from repeating every 256 bytes: byte 0 is 0 but byte 256 is 1, which helps a repeated or
        // misplaced part to show.
        for (qsizetype i = 0; i < c.size; ++i)
            data[i] = char(i * 7 + i / 251);
        const QString file = writeFile(QStringLiteral("whole.bin"), bytes);
        int steps = 0;
        const WholeFileRead read = ReadWholeFile(file, [&steps] { ++steps; });
        ASSERT_TRUE(read.ok()) << c.size;
        EXPECT_TRUE(read.bytes == bytes) << c.size;
        EXPECT_GE(steps, c.leastSteps) << c.size;
        EXPECT_LE(steps, c.mostSteps) << c.size;
    }
}

// The same Qt error can mean different things, so the number also depends on the access and on
// what is found at the path. OpenError on a missing folder differs between reading and writing,
// and WriteError means a full drive for a plain file but an access error for a directory.
TEST_F(AccountFileLoadTest, FileFailuresMapToTheClassicErrorNumbers)
{
    const QString plain = writeFile(QStringLiteral("plain.acc"), QByteArray("x"));
    const QString readOnly = writeFile(QStringLiteral("readonly.acc"), QByteArray("x"));
    ASSERT_TRUE(QFile::setPermissions(readOnly, QFile::ReadOwner));
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("folder")));
    struct Case {
        QFileDevice::FileError error;
        FileAccess access;
        QString path;
        int number;
    };
    const Case cases[] = {
        {QFileDevice::OpenError, FileAccess::Read, path(QStringLiteral("gone/plain.acc")), ErrFileNotFound},
        {QFileDevice::OpenError, FileAccess::Read, path(QStringLiteral("missing.acc")), ErrFileNotFound},
        {QFileDevice::OpenError, FileAccess::Read, path(QStringLiteral("folder")), ErrPathFileAccess},
        {QFileDevice::ReadError, FileAccess::Read, plain, ErrDeviceIO},
        {QFileDevice::OpenError, FileAccess::Write, path(QStringLiteral("gone/new.acc")), ErrPathNotFound},
        {QFileDevice::WriteError, FileAccess::Write, path(QStringLiteral("folder")), ErrPathFileAccess},
        {QFileDevice::OpenError, FileAccess::Write, readOnly, ErrPathFileAccess},
        {QFileDevice::ResourceError, FileAccess::Write, plain, ErrDiskFull},
        // A write that stopped short, with or without a reason: the drive is full.
        {QFileDevice::WriteError, FileAccess::Write, plain, ErrDiskFull},
        {QFileDevice::NoError, FileAccess::Write, plain, ErrDiskFull},
        {QFileDevice::RenameError, FileAccess::Write, plain, ErrPathFileAccess},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FileErrorNumber(c.error, c.access, c.path), c.number) << c.path.toStdString() << " " << c.error;
}

TEST(WriteErrorNumber, NoRoomOfAnyKindIsDriveFull)
{
    // EFBIG is what a write beyond the file-size limit gives, and 0 stands for a short write
    // without a reason; both count as a full drive.
    const std::pair<int, int> cases[] = {{ENOSPC, ErrDiskFull}, {EDQUOT, ErrDiskFull}, {EFBIG, ErrDiskFull},
                                         {0, ErrDiskFull},      {EROFS, ErrPathFileAccess}, {EACCES, ErrPathFileAccess},
                                         {EIO, ErrDeviceIO}};
    for (const auto& [errnoValue, number] : cases)
        EXPECT_EQ(WriteErrorNumber(errnoValue), number) << errnoValue;
}

// Runs `load` as a user whom file permissions stop: this process when it is
// not the superuser, otherwise a child process that gives up the
// superuser's rights for those of "nobody" first (and only reads files and
// exits, which is safe after fork). The load's error number, or -1 when the
// child could not become that user.
int ErrorNumberAsOrdinaryUser(const std::function<int()>& load)
{
    if (::geteuid() != 0)
        return load();
    const passwd* nobody = ::getpwnam("nobody");
    if (!nobody)
        return -1;
    // Both ids are copied before the fork, as the entry lies in storage that belongs to the C
    // library.
    const uid_t uid = nobody->pw_uid;
    const gid_t gid = nobody->pw_gid;
    // Writes out pending output first, so the child does not inherit a copy of it that could be
    // printed twice.
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child < 0)
        return -1;
    // The child leaves through _exit, so no destructor or exit handler of the test program runs
    // twice. An exit status has eight bits and 255 marks failure, so `load` must return 0 to 254
    // to arrive unchanged.
    if (child == 0) {
        // The order matters: groups and group id go first, because after giving up the superuser's
        // user id the process may no longer change them.
        if (::setgroups(0, nullptr) != 0 || ::setresgid(gid, gid, gid) != 0 || ::setresuid(uid, uid, uid) != 0)
            ::_exit(255);
        ::_exit(load() & 0xff);
    }
    int status = 0;
    // A child ended by a signal has no exit status of its own and counts as a failure too.
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) == 255)
        return -1;
    return WEXITSTATUS(status);
}

TEST_F(AccountFileLoadTest, AFileTheUserMayNotReadIsDeniedAccess)
{
    // The folder is open to all, so that only each file's own permissions decide.
    ASSERT_TRUE(QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                        | QFile::ReadOther | QFile::ExeOther | QFile::ReadGroup
                                                        | QFile::ExeGroup));
    const QByteArray bytes = WriteAccountFile(SampleBook(1, 4), Caption).bytes;
    // The control case: the same user must be able to read this file, which rules out the folder
    // as the cause when the next one is denied.
    const QString open = writeFile(QStringLiteral("open.acc"), bytes);
    ASSERT_TRUE(QFile::setPermissions(open, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther));
    const QString file = writeFile(QStringLiteral("private.acc"), bytes);
    // Leaves no read permission for anyone, so even a test run as the file's owner is denied.
    ASSERT_TRUE(QFile::setPermissions(file, QFile::WriteOwner));

    EXPECT_EQ(ErrorNumberAsOrdinaryUser([&] { return LoadAccountFile(open).errorNumber; }), 0)
        << "the same user reads a file open to all";
    // A result of -1 matches neither expected number, so the test fails and does not pass
    // unnoticed when the user could not be switched.
    EXPECT_EQ(ErrorNumberAsOrdinaryUser([&] { return LoadAccountFile(file).errorNumber; }), ErrPermissionDenied);
}

} // namespace
