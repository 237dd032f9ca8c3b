/*
 * These tests run SaveAccountFile on real files in a temporary folder. Most first put a known old
 * file in place, save a sample book over it, and then compare the returned result, the bytes on
 * disk and the folder's listing. The expected bytes come from WriteAccountFile with the same book
 * and caption, so the layout itself is not judged here. Faults come from a file-size limit or from
 * SaveFileSeam, whose settings outlast a single save and so have to be put back before the next
 * test.
 */
#include "AccountFileSampleBooks.h"
#include "core/FileErrors.h"
#include "files/AccountFileSave.h"
#include "files/AccountFileWriter.h"
#include "files/CheckedSaveFile.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>

namespace {

const QString SaveCaption = QStringLiteral("Norvale V7.5 : shop.acc");
// This is no account file, so a single byte of a new book in its place makes the comparison fail.
const QByteArray OldContent("the file saved before");

class AccountFileSaveTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so no test works on a folder that was
    // never made.
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    QString path(const QString& name) const { return m_dir.filePath(name); }

    // The returned path is ready to use: the QFile goes out of scope on return, which flushes and
    // closes it. The check is an EXPECT because an ASSERT needs a function that returns void.
    QString writeOld(const QString& name) const
    {
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(OldContent);
        return path(name);
    }

    // A file that cannot be opened reads as empty, which differs from OldContent, so a lost file
    // fails the comparison too.
    static QByteArray contents(const QString& file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // What the folder holds: no temporary file may stay behind.
    QStringList entries() const { return QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden); }

    // Deleted with everything in it when the fixture goes. Each test gets its own fixture, so
    // entries() never sees files of another test.
    QTemporaryDir m_dir;
};

TEST_F(AccountFileSaveTest, TheBookIsWrittenWholeOverAnyFileOfThatName)
{
    const Book book = SampleBook(11, 500);
    const QByteArray expected = WriteAccountFile(book, SaveCaption).bytes;
    // The first pass makes a new file and the second replaces one. Both stay in the folder, which
    // is why the listing below names two files.
    for (const bool existed : {false, true}) {
        const QString file = existed ? writeOld(QStringLiteral("over.acc")) : path(QStringLiteral("new.acc"));
        // Counts the calls of the progress callback. Only one call is asked for, so the size of
        // the pieces written may change without breaking the test.
        int steps = 0;
        const BookFileSaveResult saved = SaveAccountFile(book, SaveCaption, file, [&steps] { ++steps; });
        EXPECT_TRUE(saved.ok()) << existed;
        EXPECT_EQ(contents(file), expected) << existed;
        // Taken of the bytes as they were written: the file's own fingerprint.
        EXPECT_EQ(saved.fingerprint, FingerprintOfBytes(expected)) << existed;
        EXPECT_GE(steps, 1);
    }
    EXPECT_EQ(entries(), (QStringList{"new.acc", "over.acc"}));
}

TEST_F(AccountFileSaveTest, AFailedSaveKeepsTheOldFileAndSaysWhy)
{
    const QString readOnly = writeOld(QStringLiteral("readonly.acc"));
    // The owner has no write permission either. On Unix a rename over this file would need only
    // the folder's permission, so the error expected below has to come from a look at the file
    // itself.
    ASSERT_TRUE(QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ReadGroup));
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("folder.acc")));
    const QString kept = writeOld(QStringLiteral("kept.acc"));
    Book unwritable = SampleBook(4, 10);
    unwritable.Settings.BusinessName = QString(70000, QLatin1Char('x')); // longer than a counted text holds

    // A failed save reports in one of two ways: an error number for trouble with the path, or a
    // refusal text with the number 0 for a book that cannot be laid out.
    struct Case {
        const char* what;
        const Book& book;
        QString file;
        int errorNumber;
        bool refused;
    };
    const Book book = SampleBook(5, 10);
    const Case cases[] = {
        {"a read-only file", book, readOnly, ErrPathFileAccess, false},
        {"a folder of that name", book, path(QStringLiteral("folder.acc")), ErrPathFileAccess, false},
        {"a folder that does not exist", book, path(QStringLiteral("gone/book.acc")), ErrPathNotFound, false},
        {"a book the file cannot hold", unwritable, kept, 0, true},
    };
    for (const Case& c : cases) {
        const BookFileSaveResult saved = SaveAccountFile(c.book, SaveCaption, c.file);
        EXPECT_FALSE(saved.ok()) << c.what;
        EXPECT_EQ(saved.errorNumber, c.errorNumber) << c.what;
        EXPECT_EQ(!saved.refusal.isEmpty(), c.refused) << c.what;
    }
    EXPECT_EQ(contents(readOnly), OldContent);
    EXPECT_EQ(contents(kept), OldContent);
    EXPECT_EQ(entries(), (QStringList{"folder.acc", "kept.acc", "readonly.acc"}));
}

// A write cut short by the file-size limit fails half way through.
TEST_F(AccountFileSaveTest, AWriteThatFailsHalfWayLeavesTheOldFileInPlace)
{
    const QString file = writeOld(QStringLiteral("book.acc"));
    // At 42 bytes or more a line, 20000 lines take at least 840000 bytes, far beyond the limit of
    // 65536, so the write has to break off after it began.
    const Book book = SampleBook(9, 20000);
    BookFileSaveResult saved;
    {
        // The block ends the limit before the old file is read back and compared.
        const ScopedFileSizeLimit limit(64 * 1024);
        ASSERT_TRUE(limit.active());
        saved = SaveAccountFile(book, SaveCaption, file);
    }

    EXPECT_FALSE(saved.ok());
    EXPECT_NE(saved.errorNumber, 0);
    EXPECT_EQ(contents(file), OldContent);
    EXPECT_EQ(entries(), QStringList{"book.acc"});
}

// A disk that refuses a write, the closing of the file, the making of the
// temporary file or its rename: the save fails with the disk's own reason,
// and the file saved before stays whole, through an unnamed temporary file
// and through a named one alike.
TEST_F(AccountFileSaveTest, ADiskThatFailsAWriteOrTheCloseKeepsTheOldFile)
{
    const struct {
        const char* what;
        // Called with an errno value to set the fault and with 0 to clear it.
        void (*fault)(int);
        int errnoValue;
        int errorNumber;
    } cases[] = {
        {"a write the disk reports an input/output error for", SaveFileSeam::failWritesWith, EIO, ErrDeviceIO},
        {"a close the disk reports an input/output error for", SaveFileSeam::failCloseWith, EIO, ErrDeviceIO},
        {"a close that finds no room", SaveFileSeam::failCloseWith, ENOSPC, ErrDiskFull},
        {"a temporary file the disk reports an input/output error for", SaveFileSeam::failCreateWith, EIO,
         ErrDeviceIO},
        {"a temporary file on a full drive", SaveFileSeam::failCreateWith, ENOSPC, ErrDiskFull},
        {"a rename the disk reports an input/output error for", SaveFileSeam::failRenameWith, EIO, ErrDeviceIO},
        {"a rename the folder refuses", SaveFileSeam::failRenameWith, EACCES, ErrPathFileAccess},
    };
    const QString file = writeOld(QStringLiteral("book.acc"));
    for (const bool unnamed : {true, false}) {
        SaveFileSeam::useUnnamedFiles(unnamed);
        for (const auto& c : cases) {
            c.fault(c.errnoValue);
            const BookFileSaveResult saved = SaveAccountFile(SampleBook(3, 10), SaveCaption, file);
            // Cleared before the checks, so the next case starts with its own fault alone.
            c.fault(0);
            EXPECT_EQ(saved.errorNumber, c.errorNumber) << c.what << unnamed;
            EXPECT_EQ(contents(file), OldContent) << c.what << unnamed;
            EXPECT_EQ(entries(), QStringList{"book.acc"}) << c.what << unnamed;
        }
    }
    SaveFileSeam::useUnnamedFiles(true);
    EXPECT_EQ(FileErrorMessage(ErrDeviceIO),
              QStringLiteral("The disk reported an error: the file could not be read or written completely."));
}

// Saving onto a link writes the file it stands for; the link stays, and the
// file keeps its permissions.
TEST_F(AccountFileSaveTest, ALinkStaysAndItsFileTakesTheBookWithItsPermissions)
{
    const QString real = writeOld(QStringLiteral("real.acc"));
    ASSERT_TRUE(QFile::setPermissions(real, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    ASSERT_TRUE(QFile::link(real, path(QStringLiteral("link.acc"))));
    for (const bool unnamed : {true, false}) {
        SaveFileSeam::useUnnamedFiles(unnamed);
        // Another seed for each pass: if the second save left the file alone, the bytes of the
        // first would not match.
        const Book book = SampleBook(unnamed ? 5 : 6, 10);
        ASSERT_TRUE(SaveAccountFile(book, SaveCaption, path(QStringLiteral("link.acc"))).ok());
        EXPECT_TRUE(QFileInfo(path(QStringLiteral("link.acc"))).isSymLink());
        EXPECT_EQ(contents(real), WriteAccountFile(book, SaveCaption).bytes);
        // Qt reports the rights of the current user beside those of the owner. The test owns the
        // file, so ReadUser and WriteUser appear although only the owner's were set.
        EXPECT_EQ(QFile::permissions(real), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser
                                                         | QFile::ReadGroup);
        EXPECT_EQ(entries(), (QStringList{"link.acc", "real.acc"}));
    }
    SaveFileSeam::useUnnamedFiles(true);
}

} // namespace
