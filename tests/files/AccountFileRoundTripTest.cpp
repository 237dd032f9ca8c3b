#include "AccountFileBookDiff.h"
#include "AccountFileSampleBooks.h"
#include "files/AccountFileReader.h"
#include "files/AccountFileWriter.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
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

// A book read from a source as it goes, across many windows, in pieces of
// every size a file may give, reads back equal; a source that ends early
// or fails refuses the file.
TEST(AccountFileRoundTrip, ABookReadFromASourceAsItGoesIsTheSame)
{
    const Book book = SampleBook(3, 130000);
    const AccountFileWriteResult saved = WriteAccountFile(book, QStringLiteral("Norvale V7.5 : book.acc"));
    ASSERT_TRUE(saved.ok());
    ASSERT_GT(saved.bytes.size(), 3 << 20);
    struct Case {
        const char* name;
        qsizetype piece;       // the most a read gives
        qsizetype availableTo; // the source gives nothing past this
        bool fails;            // past it the source fails instead of ending
        bool reads;
    };
    const qsizetype size = saved.bytes.size();
    const Case cases[] = {
        {"whole reads", size, size, false, true},
        {"small pieces", 4093, size, false, true},
        {"ends early", 65536, size - 10, false, false},
        {"fails", 65536, size / 2, true, false},
    };
    for (const Case& c : cases) {
        qsizetype at = 0;
        const ByteSource source = [&](char* into, qint64 count) -> qint64 {
            if (at >= c.availableTo)
                return c.fails ? -1 : 0;
            const qsizetype n = std::min<qsizetype>({qsizetype(count), c.piece, c.availableTo - at});
            std::memcpy(into, saved.bytes.constData() + at, std::size_t(n));
            at += n;
            return n;
        };
        const AccountFileResult loaded = ReadAccountFile(source, size, 46000, {});
        ASSERT_EQ(loaded.ok(), c.reads) << c.name << ": " << loaded.error.toStdString();
        if (c.reads)
            EXPECT_EQ(BookDifference(*loaded.book, book), QString()) << c.name;
        else
            EXPECT_TRUE(loaded.error.contains(QLatin1String("ends early"))) << c.name;
    }
}
