// Saving a book whose file does not fit in the memory there is: the text
// forms report out of memory (7) instead of ending the program, the file on
// disk and the book in memory stay, and with the memory back the same save
// works. The account file is written part by part as it is encoded, so it
// saves whole within that memory.
// The memory is cut short with an address-space limit for the process.

#include "AccountFileSampleBooks.h"
#include "core/FileErrors.h"
#include "files/AccountFileForms.h"
#include "files/AccountFileWriter.h"
#include "support/TestSupport.h"
#include "support/AddressSpaceTest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <malloc.h>

namespace {

constexpr rlim_t MiB = 1024 * 1024;
const QByteArray OldFile("the file saved before");

using SaveMemoryTest = AddressSpaceTest;

} // namespace

TEST_F(SaveMemoryTest, AFileBiggerThanTheMemoryIsOutOfMemoryAndTheOldFileStays)
{
    // Some 40 MB as text: far beyond the room the limit leaves.
    const Book book = SampleBook(5, 600000);
    for (const char* type : {"txt", "csv", "acc"}) {
        SCOPED_TRACE(type);
        const BookSaveForm* form = SaveFormOfType(QString::fromLatin1(type));
        ASSERT_TRUE(form);
        const QString path = m_dir.filePath(QStringLiteral("book.") + QString::fromLatin1(type));
        {
            QFile old(path);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write(OldFile);
        }
        const BookSaveRequest request{path, {QStringLiteral("Norvale V7.5 : book"), {}}};
        BookFileSaveResult saved;
        {
            const ScopedMemoryLimit limit(8 * MiB);
            ASSERT_TRUE(limit.active());
            saved = form->write(book, request, {});
        }
        if (form->accountFile) {
            ASSERT_TRUE(saved.ok()) << saved.errorNumber;
            QFile written(path);
            ASSERT_TRUE(written.open(QIODevice::ReadOnly));
            EXPECT_EQ(written.readAll(), WriteAccountFile(book, request.window.caption).bytes);
            EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1) << "no temporary file stays";
            QFile::remove(path);
            continue;
        }
        EXPECT_EQ(saved.errorNumber, ErrOutOfMemory);
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::ReadOnly));
        EXPECT_EQ(old.readAll(), OldFile);
        EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1) << "no temporary file stays";
        QFile::remove(path);

        // The book is whole: with the memory back it saves.
        EXPECT_TRUE(form->write(book, request, {}).ok());
        EXPECT_GT(QFileInfo(path).size(), 20 * qint64(MiB));
        QFile::remove(path);
    }
}
