// Damaged text and CSV files: every mutation of a small valid file either
// is refused with a reason, or reads into a sound book that writes a file
// which reads back into the same file again. Under the sanitizers this also
// shows that no mutation reads out of bounds.

#include "TextAccountFileTestBooks.h"
#include "files/CsvAccountFile.h"
#include "files/EntryAssembler.h"
#include "files/InsertEntries.h"
#include "files/TextAccountFile.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

struct Format {
    const char* name;
    std::function<FileBookResult(const QByteArray&)> read;
    std::function<QByteArray(const Book&)> write;
    std::function<FileBookResult(const QByteArray&)> readBack; // reads what `write` wrote
    bool loaded = true;                                        // `read` loads a book rather than merging into one
};

struct Tally {
    int read = 0;
    int refused = 0;
};

// The shape every book read must have: journal arrays as long as the
// journal, at least one line, entries of at most 31 lines ended by a note,
// and a chart of at least 14 slots (whose names, for a book loaded, are
// the account-name list).
QString unsoundness(const Book& book, bool loaded = true)
{
    if (book.LastLine < 0 || book.Lines.size() != std::size_t(book.LastLine + 1)
        || book.LineId.size() != book.Lines.size())
        return QStringLiteral("journal arrays");
    if (book.chartSlots() < 14 || book.AccountTop >= book.chartSlots()
        || (loaded && book.AccountList.size() != book.AccountTop + 1))
        return QStringLiteral("chart");
    int open = 0;
    for (const EntryLine& line : book.Lines) {
        open = line.LineNote.isEmpty() ? open + 1 : 0;
        if (open > MaxLinesBeforeNote)
            return QStringLiteral("entry too big");
    }
    if (open != 0)
        return QStringLiteral("last entry without a note");
    return {};
}

bool checkOutcome(const Format& format, const QByteArray& file, const char* mutation, qsizetype at, Tally& tally)
{
    const FileBookResult first = format.read(file);
    if (!first.ok()) {
        ++tally.refused;
        EXPECT_FALSE(first.error.isEmpty()) << format.name << ", " << mutation << " at " << at;
        return !first.error.isEmpty();
    }
    ++tally.read;
    const QString unsound = unsoundness(*first.book, format.loaded);
    EXPECT_EQ(unsound, QString()) << format.name << ", " << mutation << " at " << at;
    const QByteArray written = format.write(*first.book);
    const FileBookResult second = format.readBack(written);
    EXPECT_TRUE(second.ok()) << format.name << ", " << mutation << " at " << at << ": " << second.error.toStdString();
    if (!unsound.isEmpty() || !second.ok())
        return false;
    const QByteArray again = format.write(*second.book);
    EXPECT_EQ(again, written) << format.name << ", " << mutation << " at " << at;
    return again == written;
}

void mutateEverywhere(const Format& format, const QByteArray& valid)
{
    ASSERT_TRUE(format.read(valid).ok()) << format.name;
    Tally tally;
    const char replacements[] = {',', '-', '\n', '\r', ' ', '\0', 'x', '9', '.', '/', '\xE9'};
    for (qsizetype at = 0; at < valid.size(); ++at) {
        for (char c : replacements) {
            QByteArray changed = valid;
            changed[at] = c;
            if (!checkOutcome(format, changed, "replace", at, tally))
                return; // the first unsound outcome is enough to read
        }
        if (!checkOutcome(format, QByteArray(valid).remove(at, 1), "delete", at, tally)
            || !checkOutcome(format, valid.left(at), "cut", at, tally))
            return;
    }
    EXPECT_GT(tally.read, 0) << format.name;
    EXPECT_GT(tally.refused, 0) << format.name;
}

Book mutationBook()
{
    Book book = HeldBook(3, 4, FileKind::Csv, 2);
    book.resizeChart(4); // a short chart keeps the test quick
    book.AccountList = book.AccountList.mid(0, 5);
    book.Lines.resize(7);
    book.LineId.resize(7);
    book.LastLine = 6;
    book.Lines[6].LineNote = QStringLiteral("end");
    return book;
}

} // namespace

TEST(TextAccountFileMutation, DamagedTextFilesReadSoundlyOrAreRefused)
{
    const SystemLocale locale = DayFirstLocale();
    const Book open = OpenBook(2);
    const auto read = [&](const QByteArray& file) { return ReadTextAccountFile(file, open, locale, TestToday); };
    const auto write = [&](const Book& book) { return WriteTextAccountFile(book, QStringLiteral("Norvale"), locale); };
    const Format text = {"text", read, write, read};
    mutateEverywhere(text, WriteTextAccountFile(mutationBook(), QStringLiteral("Norvale"), locale));
}

TEST(TextAccountFileMutation, DamagedCsvFilesReadSoundlyOrAreRefused)
{
    const SystemLocale locale = DayFirstLocale();
    const Book open = OpenBook(2);
    const auto read = [&](const QByteArray& file) {
        return ReadCsvAccountFile(file, open, QStringLiteral("b.csv"), locale, TestToday);
    };
    const auto write = [&](const Book& book) { return WriteCsvAccountFile(book, locale); };
    const Format csv = {"CSV", read, write, read};
    mutateEverywhere(csv, WriteCsvAccountFile(mutationBook(), locale));
}

TEST(TextAccountFileMutation, DamagedCsvFilesInsertSoundlyOrAreRefused)
{
    // Inserting into a one-entry book: the merged book is sound, and as a
    // CSV file reads back as the same file.
    const SystemLocale locale = DayFirstLocale();
    const Book open = OpenBook(2);
    const Format insert = {
        "CSV insert",
        [&](const QByteArray& file) { return InsertCsvEntries(open, file, QStringLiteral("b.csv"), locale); },
        [&](const Book& book) { return WriteCsvAccountFile(book, locale); },
        [&](const QByteArray& file) {
            return ReadCsvAccountFile(file, open, QStringLiteral("b.csv"), locale, TestToday);
        },
        false,
    };
    mutateEverywhere(insert, WriteCsvAccountFile(mutationBook(), locale));
}
