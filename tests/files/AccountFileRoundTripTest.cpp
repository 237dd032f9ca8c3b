#include "AccountFileBookDiff.h"
#include "AccountFileSampleBooks.h"
#include "files/AccountFileReader.h"
#include "files/AccountFileWriter.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(AccountFileRoundTrip, GeneratedBooksReadBackEqualFieldByField)
{
    for (std::uint64_t seed = 1; seed <= 25; ++seed) {
        const Book book = SampleBook(seed, int(2 + seed * 13));
        const AccountFileWriteResult saved = WriteAccountFile(book, QStringLiteral("Norvale V7.5 : book.acc"));
        ASSERT_TRUE(saved.ok()) << seed << ": " << saved.error.toStdString();
        const AccountFileResult loaded = ReadAccountFile(saved.bytes, 46000);
        ASSERT_TRUE(loaded.ok()) << seed << ": " << loaded.error.toStdString();
        EXPECT_EQ(BookDifference(*loaded.book, book), QString()) << seed;
        EXPECT_EQ(loaded.filePassword, book.Settings.FilePassword.text()) << seed;
        EXPECT_FALSE(loaded.versionFive);
        EXPECT_EQ(WriteAccountFile(*loaded.book, QStringLiteral("Norvale V7.5 : book.acc")).bytes, saved.bytes)
            << seed;
    }
}

TEST(AccountFileRoundTrip, ABookReadFromPagesGivenBackAsItGoesIsTheSame)
{
    // Large enough that the decoder gives back several steps of pages
    // behind it; a read of a page given back would fault.
    const Book book = SampleBook(3, 130000);
    const AccountFileWriteResult saved = WriteAccountFile(book, QStringLiteral("Norvale V7.5 : book.acc"));
    ASSERT_TRUE(saved.ok());
    ASSERT_GT(saved.bytes.size(), 6 << 20);
    PageBuffer pages(std::size_t(saved.bytes.size()));
    std::memcpy(pages.data(), saved.bytes.constData(), std::size_t(saved.bytes.size()));
    const AccountFileResult loaded = ReadAccountFile(std::move(pages), 46000, {});
    ASSERT_TRUE(loaded.ok()) << loaded.error.toStdString();
    EXPECT_EQ(BookDifference(*loaded.book, book), QString());
}
