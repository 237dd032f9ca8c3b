// Books written as text and CSV account files read back equal in what the
// files hold, in every date style, on systems that write "." and "," as
// the decimal point, and writing them again gives the same bytes.

#include "TextAccountFileTestBooks.h"
#include "files/CsvAccountFile.h"
#include "files/TextAccountFile.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

// The name only labels failure messages. The same locale goes to both the writer and the reader,
// so each file is read under the rules it was written with.
struct System {
    const char* name;
    SystemLocale locale;
};

// Both characters change together: if only the decimal one were swapped, a locale that groups with
// a comma would use it for both purposes and "1,234" would have two readings. The parameter is a
// copy, so the caller's locale stays as it was.
SystemLocale withDecimalComma(SystemLocale locale)
{
    locale.decimalChar = QLatin1Char(',');
    locale.groupChar = QLatin1Char('.');
    return locale;
}

std::vector<System> systems()
{
    return {
        {"day first, decimal point", DayFirstLocale()},
        {"day first with dots, decimal comma", withDecimalComma(DayFirstLocale(QLatin1Char('.')))},
        {"month first, decimal point", MonthFirstLocale()},
        {"year first, decimal comma", withDecimalComma(YearFirstLocale())},
    };
}

const QString RoundTripCaption = QStringLiteral("Norvale V7.5 : book.acc");

} // namespace

// Four systems by nine styles make 36 books of 40 entries. The seed depends on the style alone (1,
// 11, up to 81), so every system gets the same book for a given style, and a failure on just one
// of them points to its locale.
TEST(TextAccountFileRoundTrip, BooksReadBackEqualInEveryDateStyleOnBothDecimalSystems)
{
    for (const System& system : systems()) {
        for (int style = 0; style < 9; ++style) {
            const std::uint64_t seed = std::uint64_t(style * 10 + 1);
            const Book book = HeldBook(seed, 40, FileKind::Text, style);
            const QByteArray file = WriteTextAccountFile(book, RoundTripCaption, system.locale);
            const FileBookResult read = ReadTextAccountFile(file, book, system.locale, TestToday);
            // This must stop the test, because the next lines dereference read.book. The first
            // failed read therefore leaves the remaining combinations unrun.
            ASSERT_TRUE(read.ok()) << system.name << ", style " << style << ": " << read.error.toStdString();
            EXPECT_EQ(HeldDifference(*read.book, book, true), QString()) << system.name << ", style " << style;
            // HeldDifference compares values and trims entry numbers; comparing bytes also shows a
            // change in how those values are laid out.
            EXPECT_EQ(WriteTextAccountFile(*read.book, RoundTripCaption, system.locale), file)
                << system.name << ", style " << style;
        }
    }
}

TEST(CsvAccountFileRoundTrip, BooksReadBackEqualInEveryDateStyleOnBothDecimalSystems)
{
    for (const System& system : systems()) {
        for (int style = 0; style < 9; ++style) {
            const std::uint64_t seed = std::uint64_t(style * 10 + 2);
            const Book book = HeldBook(seed, 40, FileKind::Csv, style);
            const QByteArray file = WriteCsvAccountFile(book, system.locale);
            const FileBookResult read =
                ReadCsvAccountFile(file, book, QStringLiteral("book.csv"), system.locale, TestToday);
            ASSERT_TRUE(read.ok()) << system.name << ", style " << style << ": " << read.error.toStdString();
            // With false the business name is left out, so a CSV trip does not fail over it.
            EXPECT_EQ(HeldDifference(*read.book, book, false), QString()) << system.name << ", style " << style;
            EXPECT_EQ(WriteCsvAccountFile(*read.book, system.locale), file) << system.name << ", style " << style;
        }
    }
}

TEST(TextAccountFileRoundTrip, ManySeededBooksReadBackEqual)
{
    const SystemLocale locale = DayFirstLocale();
    // The size follows the seed: 1 + seed % 25 gives 1 entry at seed 100, 25 at 124, 1 again at
    // 125 and 15 at 139. The date style stays fixed here.
    for (std::uint64_t seed = 100; seed < 140; ++seed) {
        const Book text = HeldBook(seed, int(1 + seed % 25), FileKind::Text, 2);
        const FileBookResult fromText =
            ReadTextAccountFile(WriteTextAccountFile(text, RoundTripCaption, locale), text, locale, TestToday);
        ASSERT_TRUE(fromText.ok()) << seed << ": " << fromText.error.toStdString();
        EXPECT_EQ(HeldDifference(*fromText.book, text, true), QString()) << seed;

        // The kind changes which values are drawn, so this is a different book from the one above,
        // not the same one in another format.
        const Book csv = HeldBook(seed, int(1 + seed % 25), FileKind::Csv, 2);
        const FileBookResult fromCsv =
            ReadCsvAccountFile(WriteCsvAccountFile(csv, locale), csv, QStringLiteral("b.csv"), locale, TestToday);
        ASSERT_TRUE(fromCsv.ok()) << seed << ": " << fromCsv.error.toStdString();
        EXPECT_EQ(HeldDifference(*fromCsv.book, csv, false), QString()) << seed;
    }
}

TEST(TextAccountFileRoundTrip, TextsTheWritersCleanReadBackAsWritten)
{
    // Commas, line breaks, NULs and outer blanks cannot pass through these
    // files; what is written in their place reads back the same again.
    const SystemLocale locale = DayFirstLocale();
    // A CSV chart is not sorted by type and may have empty slots, so the text half below checks no
    // account by its slot.
    Book book = HeldBook(7, 3, FileKind::Csv, 2);
    book.Settings.BusinessName = QStringLiteral("---");
    book.AccName[0] = QStringLiteral("a,b\r\nc");
    book.LineId[0] = QStringLiteral("-1,2") + QChar(0);
    book.Lines[book.LastLine].LineNote = QStringLiteral(" , ");
    book.Lines.front().LineNote.clear();

    const QByteArray text = WriteTextAccountFile(book, RoundTripCaption, locale);
    const FileBookResult fromText = ReadTextAccountFile(text, book, locale, TestToday);
    ASSERT_TRUE(fromText.ok()) << fromText.error.toStdString();
    EXPECT_EQ(fromText.book->Settings.BusinessName.text(), QStringLiteral("---"));
    EXPECT_EQ(fromText.book->LineId[0].trimmed(), QStringLiteral("-12"));
    EXPECT_EQ(fromText.book->Lines[std::size_t(fromText.book->LastLine)].LineNote, QStringLiteral("_"));
    EXPECT_EQ(WriteTextAccountFile(*fromText.book, RoundTripCaption, locale), text);

    const QByteArray csv = WriteCsvAccountFile(book, locale);
    const FileBookResult fromCsv = ReadCsvAccountFile(csv, book, QStringLiteral("b.csv"), locale, TestToday);
    ASSERT_TRUE(fromCsv.ok()) << fromCsv.error.toStdString();
    // The CSV file keeps accounts in slot order, so slot 0 can be checked directly: the comma goes
    // and CR LF becomes a single blank.
    EXPECT_EQ(fromCsv.book->AccName[0], QStringLiteral("ab c"));
    EXPECT_EQ(fromCsv.book->LineId[0].trimmed(), QStringLiteral("-12"));
    EXPECT_EQ(fromCsv.book->LastLine, book.LastLine);
    EXPECT_EQ(WriteCsvAccountFile(*fromCsv.book, locale), csv);
}
