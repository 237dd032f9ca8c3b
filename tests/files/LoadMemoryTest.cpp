// Opening text and CSV files when memory runs short: room is reserved only
// for the journal lines a file can hold, and a book bigger than the memory
// there is refuses as out of memory (7), without ending the program. The
// memory is cut short with an address-space limit for the process.

#include "TextAccountFileTestBooks.h"

#include "core/FileErrors.h"
#include "files/AccountFileForms.h"
#include "files/CsvAccountFile.h"
#include "files/TextAccountFile.h"
#include "support/TestSupport.h"
#include "support/AddressSpaceTest.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <malloc.h>

namespace {

constexpr rlim_t MiB = 1024 * 1024;

class LoadMemoryTest : public AddressSpaceTest {
protected:
    QString write(const QString& name, const QByteArray& bytes) const
    {
        QFile file(m_dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        EXPECT_EQ(file.write(bytes), bytes.size());
        return file.fileName();
    }

    ScopedLocale m_locale{DayFirstLocale()};
};

} // namespace

// Eight million line breaks once had room for eight million lines reserved
// (some 700 MB) before the first line was read.
TEST_F(LoadMemoryTest, AFileOfLineBreaksIsRefusedForWhatItHoldsNotForItsSize)
{
    const QByteArray breaks(8 * 1000 * 1000, '\n');
    const QByteArray csv =
        FileLines({"Folio,Account,Type", "110,Cash,1", "Date,ID,AccNumber,Account,Debit,Credit,Details"}) + breaks
        + QByteArray("x\r\n");
    const Book open = OpenBook(2);
    FileBookResult text;
    FileBookResult comma;
    {
        const ScopedMemoryLimit limit(256 * MiB);
        ASSERT_TRUE(limit.active());
        text = ReadTextAccountFile(breaks, open);
        comma = ReadCsvAccountFile(csv, open, QStringLiteral("breaks.csv"));
    }
    EXPECT_FALSE(text.ok());
    EXPECT_TRUE(text.error.contains(QStringLiteral("no journal section"))) << text.error.toStdString();
    EXPECT_FALSE(comma.ok());
    EXPECT_TRUE(comma.error.contains(QStringLiteral("seven fields"))) << comma.error.toStdString();
}

// A book of long notes needs its file's size again for the notes.
TEST_F(LoadMemoryTest, ABookBiggerThanTheMemoryOpensAsOutOfMemory)
{
    const QByteArray note(500 * 1000, 'n');
    QByteArray textFile = FileLines({"m", "-", "Shop", "-", "-", "1-110,Cash", "-", "-"});
    QByteArray csvFile =
        FileLines({"Folio,Account,Type", "110,Cash,1", "Date,ID,AccNumber,Account,Debit,Credit,Details"});
    for (int i = 0; i < 40; ++i) {
        textFile += "1,2024-02-01,110, 5 ,," + note + "\r\n";
        csvFile += "2024-02-01,1,110,Cash, 5 ,," + note + "\r\n";
    }
    const struct {
        const char* pattern;
        QString file;
    } cases[] = {{"*.txt", write(QStringLiteral("long.txt"), textFile)},
                 {"*.csv", write(QStringLiteral("long.csv"), csvFile)}};
    textFile.clear();
    csvFile.clear();
    const Book open = OpenBook(2);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern);
        AccountFileLoadResult loaded;
        {
            // Room for the file's 20 MB, not for its 20 MB of notes beside it.
            const ScopedMemoryLimit limit(26 * MiB);
            ASSERT_TRUE(limit.active());
            loaded = OpenFormOfPattern(QString::fromLatin1(c.pattern)).read(c.file, open, TestToday, {});
        }
        EXPECT_FALSE(loaded.ok());
        EXPECT_EQ(loaded.errorNumber, ErrOutOfMemory);
        // With the memory there, the same file opens.
        const AccountFileLoadResult again =
            OpenFormOfPattern(QString::fromLatin1(c.pattern)).read(c.file, open, TestToday, {});
        ASSERT_TRUE(again.ok()) << again.refusal.toStdString();
        EXPECT_EQ(again.book->LastLine, 39);
    }
}
