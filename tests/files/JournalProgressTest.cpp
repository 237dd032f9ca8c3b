// The wait window's steps while an account file's journal is decoded and
// encoded: one before line 0 and then every ProgressStep lines, as the
// lines go by, however many bytes the file has.

#include "core/WaitScreenProgress.h"
#include "files/AccountFileLoad.h"
#include "files/AccountFileReader.h"
#include "files/AccountFileWriter.h"
#include "files/CsvAccountFile.h"
#include "files/TextAccountFile.h"
#include "support/JournalBuilder.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

constexpr DateValue ProgressToday = 46000;

// A book of `entries` simple entries: 2 * entries journal lines.
Book bookOfEntries(int entries)
{
    Book book = ChartOnlyBook(2);
    for (int k = 1; k <= entries; ++k)
        AppendSimpleEntry(book, QString::number(k));
    return book;
}

QByteArray fileOf(const Book& book)
{
    return WriteAccountFile(book, QStringLiteral("caption")).bytes;
}

// The steps a journal of lines 0..lastLine takes: one for each multiple of ProgressStep.
int stepsFor(std::int32_t lastLine)
{
    return lastLine / ProgressStepFor(lastLine) + 1;
}

struct Sizes {
    int entries;
    std::int32_t linesPerStep;
};
const Sizes SizeCases[] = {{1, 1}, {25, 1}, {149, 3}, {500, 10}};

} // namespace

TEST(JournalProgress, DecodingAndEncodingStepEveryProgressStepLines)
{
    for (const Sizes& c : SizeCases) {
        const Book book = bookOfEntries(c.entries);
        ASSERT_EQ(ProgressStepFor(book.LastLine), c.linesPerStep) << c.entries;
        int written = 0;
        const AccountFileWriteResult file = WriteAccountFile(book, QStringLiteral("caption"), [&] { ++written; });
        ASSERT_TRUE(file.ok());
        EXPECT_EQ(written, stepsFor(book.LastLine)) << c.entries;
        int read = 0;
        ASSERT_TRUE(ReadAccountFile(file.bytes, ProgressToday, [&] { ++read; }).ok());
        EXPECT_EQ(read, stepsFor(book.LastLine)) << c.entries;
    }
}

// A file whose journal line k holds an impossible date has taken the steps
// of lines 0..k when it is refused: the steps come while the lines are
// read, not after.
TEST(JournalProgress, TheStepsArriveBetweenTheJournalLines)
{
    const Book book = bookOfEntries(149); // lines 0..297, a step every 3 lines
    const QByteArray whole = fileOf(book);
    // A line is 42 bytes and its note; the journal ends the file.
    std::vector<qsizetype> lineStart(book.Lines.size());
    qsizetype at = whole.size();
    for (std::size_t i = book.Lines.size(); i-- > 0;) {
        at -= 42 + book.Lines[i].LineNote.size();
        lineStart[i] = at;
    }
    for (const std::int32_t spoiledLine : {0, 1, 2, 3, 100, 296, 297}) {
        int steps = 0;
        QByteArray spoiled = whole;
        spoiled.replace(lineStart[std::size_t(spoiledLine)] + 14, 8, QByteArray(8, '\xff')); // the date: not a number
        const AccountFileResult result = ReadAccountFile(spoiled, ProgressToday, [&] { ++steps; });
        ASSERT_FALSE(result.ok()) << spoiledLine;
        EXPECT_EQ(steps, spoiledLine / 3 + 1) << spoiledLine;
    }
}

// Opening from disk steps with the journal, not with the file's bytes: a
// file of 1001 lines and some 45 KB takes 101 steps.
TEST(JournalProgress, OpeningAFileStepsWithItsJournal)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const Book book = bookOfEntries(501);
    QFile file(dir.filePath(QStringLiteral("book.acc")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(fileOf(book));
    file.close();
    int steps = 0;
    const AccountFileLoadResult loaded = LoadAccountFile(file.fileName(), ProgressToday, [&] { ++steps; });
    ASSERT_TRUE(loaded.ok());
    EXPECT_EQ(loaded.book->LastLine, 1001);
    EXPECT_EQ(steps, stepsFor(1001));
}

namespace {

// The text and CSV forms: written and read back with the steps counted.
struct TextForm {
    const char* name;
    QByteArray (*write)(const Book&, const FileProgress&);
    FileBookResult (*read)(const QByteArray&, const Book&, const FileProgress&);
    QByteArray journalHeading; // the line before the journal's first line
};

const TextForm TextForms[] = {
    {"text",
     [](const Book& book, const FileProgress& progress) {
         return WriteTextAccountFile(book, QStringLiteral("caption"), SystemLocale::current(), progress);
     },
     [](const QByteArray& bytes, const Book& open, const FileProgress& progress) {
         return ReadTextAccountFile(bytes, open, SystemLocale::current(), ProgressToday, progress);
     },
     "ID,Date,Account,Debit,Credit,Details"},
    {"csv",
     [](const Book& book, const FileProgress& progress) {
         return WriteCsvAccountFile(book, SystemLocale::current(), progress);
     },
     [](const QByteArray& bytes, const Book& open, const FileProgress& progress) {
         return ReadCsvAccountFile(bytes, open, QStringLiteral("book.csv"), SystemLocale::current(), ProgressToday, progress);
     },
     CsvEntryHeading()},
};

} // namespace

TEST(JournalProgress, TextAndCsvFilesStepWithTheirJournalBothWays)
{
    for (const TextForm& form : TextForms) {
        for (const Sizes& c : SizeCases) {
            SCOPED_TRACE(form.name);
            const Book book = bookOfEntries(c.entries);
            int written = 0;
            const QByteArray file = form.write(book, [&] { ++written; });
            EXPECT_EQ(written, stepsFor(book.LastLine)) << c.entries;
            int read = 0;
            const FileBookResult back = form.read(file, book, [&] { ++read; });
            ASSERT_TRUE(back.ok()) << back.error.toStdString();
            EXPECT_EQ(read, stepsFor(book.LastLine)) << c.entries;
        }
    }
}

// A malformed journal line k is refused after the steps of lines 0..k.
TEST(JournalProgress, TextAndCsvStepsArriveBetweenTheJournalLines)
{
    const Book book = bookOfEntries(149); // lines 0..297, a step every 3 lines
    for (const TextForm& form : TextForms) {
        SCOPED_TRACE(form.name);
        QList<QByteArray> lines = form.write(book, {}).split('\n');
        qsizetype first = 0;
        while (first < lines.size() && lines[first].trimmed() != form.journalHeading)
            ++first;
        ++first;
        if (form.journalHeading.startsWith("ID,"))
            ++first; // the rule line after the column names
        ASSERT_LT(first, lines.size());
        for (const std::int32_t spoiledLine : {0, 2, 3, 100, 297}) {
            QList<QByteArray> spoiled = lines;
            spoiled[first + spoiledLine] = "x,y";
            int steps = 0;
            const FileBookResult result = form.read(spoiled.join('\n'), book, [&] { ++steps; });
            ASSERT_FALSE(result.ok()) << spoiledLine;
            EXPECT_EQ(steps, spoiledLine / 3 + 1) << spoiledLine;
        }
    }
}
