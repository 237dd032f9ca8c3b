// Reading CSV account files: the two headings, account and entry lines,
// what the open book keeps, and every refusal, each as a small file.

#include "TextAccountFileTestBooks.h"
#include "files/CsvAccountFile.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

QByteArray csvFile(const QStringList& accounts, const QStringList& entries)
{
    return FileLines(QStringList {"Folio,Account,Type"} + accounts
                     + QStringList {"Date,ID,AccNumber,Account,Debit,Credit,Details"} + entries);
}

// Fixes all but the file and the date style. The name "book.csv" matters, as the refusal of a
// wrong first heading starts with it. Tests that need the open book afterwards, or another locale,
// call ReadCsvAccountFile themselves.
FileBookResult read(const QByteArray& file, int dateStyle = 2)
{
    return ReadCsvAccountFile(file, OpenBook(dateStyle), QStringLiteral("book.csv"), DayFirstLocale(), TestToday);
}

} // namespace

TEST(CsvAccountFileReader, ReadsTheChartSlotBySlotAndTheJournalAndKeepsTheRestOfTheOpenBook)
{
    // The lines fill slots 0 to 3 in file order, and the account with folio 0 and no name still
    // takes slot 1. Type codes count from 1 in the file and from 0 in the book, so "-3,Odd,4"
    // gives type 3. Blanks around an account name or a note are kept, those around an amount are
    // not. The account name in an entry line has no effect; the folio alone links the line to its
    // account.
    const QByteArray file = csvFile({"1,Balance b/f,9", "0,,1", "110.5, Bank ,1", "-3,Odd,4"},
                                    {"15/03/2023,12,110.5,ignored, 100 ,,", "15/03/2023,12,1,,, 100 , Paid "});
    const Book open = OpenBook(2);
    const FileBookResult result =
        ReadCsvAccountFile(file, open, QStringLiteral("book.csv"), DayFirstLocale(), TestToday);
    ASSERT_TRUE(result.ok()) << result.error.toStdString();
    const Book& book = *result.book;
    EXPECT_EQ(book.AccountTop, 3);
    // AccountTop is the index of the last account read, while the chart here still has 14 slots
    // for four account lines.
    EXPECT_EQ(book.chartSlots(), 14);
    EXPECT_EQ(book.AccFolio[1], Currency());
    EXPECT_EQ(book.AccName[2], QStringLiteral(" Bank "));
    // Raw currency counts ten-thousandths: 110.5 * 10000 = 1105000.
    EXPECT_EQ(book.AccFolio[2], Currency::fromRaw(1105000));
    EXPECT_EQ(book.AccFolio[3], Currency::fromInt(-3));
    EXPECT_EQ(book.AccType[3], 3);
    EXPECT_EQ(book.AccountList, QStringList({"Balance b/f", "", " Bank ", "Odd"}));
    ASSERT_EQ(book.LastLine, 1);
    // The helper is given a whole folio, so 110.5 is set afterwards from its raw value. Day 45000
    // is 15/03/2023.
    EntryLine first = Line(45000, DebitLine, 0, 100);
    first.LineFolio = Currency::fromRaw(1105000);
    EXPECT_EQ(book.Lines[0], first);
    EXPECT_EQ(book.Lines[1], Line(45000, CreditLine, 1, 100, " Paid "));
    // Trimmed, so that the check does not depend on how the entry number is padded.
    EXPECT_EQ(book.LineId[1].trimmed(), QStringLiteral("12"));

    // The business name, settings, passwords and groups stay those of the open book.
    EXPECT_EQ(book.Settings, open.Settings);
    EXPECT_EQ(book.GroupNames, open.GroupNames);
    EXPECT_EQ(book.GroupLines, open.GroupLines);
}

TEST(CsvAccountFileReader, AssemblesEntriesAsTheTextFileDoes)
{
    struct Case {
        const char* what;
        QStringList entries;
        Sides expected; // the lines of the entry in the order read
    };
    // Amounts are raw, so 7 is 70000. A text in the last field ends an entry, and only then is its
    // order settled: debits go before credits, so credit 3 and debit 4 come out as 40000 and
    // 30000. The line that carries the note must remain the last of its entry, even when it is a
    // debit.
    const Case cases[] = {
        {"both columns filled: credit", {"15/03/2023,1,1,, 5 , 7 ,n"}, {{CreditLine, 70000}}},
        {"zero credit keeps its side", {"15/03/2023,1,1,,, 0 ,n"}, {{CreditLine, 0}}},
        {"credit before debit",
         {"15/03/2023,1,1,,,3,", "15/03/2023,1,1,,4,,", "15/03/2023,1,1,,,,n"},
         {{DebitLine, 40000}, {CreditLine, 30000}}},
        {"a debit note line stays last",
         {"15/03/2023,1,1,,,3,", "15/03/2023,1,1,,4,,n"},
         {{CreditLine, 30000}, {DebitLine, 40000}}},
    };
    for (const Case& c : cases) {
        const FileBookResult result = read(csvFile({"1,Cash,1"}, c.entries));
        ASSERT_TRUE(result.ok()) << c.what << ": " << result.error.toStdString();
        EXPECT_EQ(SidesOf(*result.book), c.expected) << c.what;
    }
}

// An entry stays open until a line has a note. Thirty-one lines are accepted when the thirty-first
// has one, and refused when the entry would have to go on.
TEST(CsvAccountFileReader, EntriesWithoutNotesStopAtTheirThirtyFirstLine)
{
    QStringList entries;
    for (int i = 0; i < 31; ++i)
        entries << "15/03/2023,1,1,,1,,";
    const FileBookResult stopped = read(csvFile({}, entries));
    EXPECT_FALSE(stopped.ok());
    EXPECT_EQ(stopped.error, QStringLiteral("Stopping, a compound entry was too big to load..."));
    EXPECT_EQ(stopped.line, 33);

    // Only the note on the last line differs from the refused file, which shows that the missing
    // note is what stops the load.
    entries.last() = "15/03/2023,1,1,,1,,n";
    const FileBookResult full = read(csvFile({}, entries));
    ASSERT_TRUE(full.ok()) << full.error.toStdString();
    EXPECT_EQ(full.book->LastLine, 30);
}

TEST(CsvAccountFileReader, SkipsBlankLinesAndCutsLongEntryNumbers)
{
    QByteArray file = csvFile({"1,Cash,1"}, {"15/03/2023,12345678901234567890,1,,1,,n"});
    // Puts an empty line and a line of three blanks after every line of the file, headings
    // included. None of them may count as an account or entry line, so one of each is still
    // expected below.
    file.replace("\r\n", "\r\n\r\n   \r\n");
    const FileBookResult result = read(file);
    ASSERT_TRUE(result.ok()) << result.error.toStdString();
    EXPECT_EQ(result.book->AccountTop, 0);
    EXPECT_EQ(result.book->LastLine, 0);
    // The 20 digits are cut to the 14 characters an entry number holds.
    EXPECT_EQ(result.book->LineId[0].text(), QStringLiteral("12345678901234"));
}

// The first two rows contradict both the book's style and the system: 04/13/2023 can only have the
// month first, so 03/04/2023 becomes 4 March under day-first settings. In the third row the
// year-first date says nothing about the order of the others, and 13-04-2023 settles it.
TEST(CsvAccountFileReader, ReadsOlderDayMonthYearDatesInTheOrderTheFileShows)
{
    // The first dates can be read either way; a later one settles the order
    // for all, whatever the book's date style and the system.
    const std::tuple<int, SystemLocale, QStringList, QDate> cases[] = {
        {2, DayFirstLocale(), {"03/04/2023", "03/04/2023", "04/13/2023"}, QDate(2023, 3, 4)},
        {6, MonthFirstLocale(), {"03/04/2023", "03/04/2023", "13/04/2023"}, QDate(2023, 4, 3)},
        {0, YearFirstLocale(), {"2023-03-04", "03-04-2023", "13-04-2023"}, QDate(2023, 4, 3)},
    };
    for (const auto& [style, locale, dates, expected] : cases) {
        QStringList entries;
        for (const QString& date : dates)
            entries << date + QStringLiteral(",1,1,,1,,n");
        const FileBookResult result =
            ReadCsvAccountFile(csvFile({}, entries), OpenBook(style), QStringLiteral("b.csv"), locale, TestToday);
        ASSERT_TRUE(result.ok()) << style << ": " << result.error.toStdString();
        EXPECT_EQ(DateToQDate(result.book->Lines[1].LineDate), expected) << style;
    }
}

TEST(CsvAccountFileReader, AFileWithoutEntryLinesGetsTheEmptyStartingEntry)
{
    const FileBookResult result = read(csvFile({"1,Cash,1", "2,Bank,1", "3,Sales,6", "4,Rent,7", "5,Capital,8"}, {}));
    ASSERT_TRUE(result.ok()) << result.error.toStdString();
    EXPECT_EQ(result.book->AccountTop, 4);
    EXPECT_EQ(result.book->chartSlots(), 14);
    ASSERT_EQ(result.book->LastLine, 1);
    // The journal is not left without lines: it gets two, and the "_" on the second is the note
    // that ends the entry.
    EXPECT_EQ(result.book->Lines[1].LineNote, QStringLiteral("_"));
}

TEST(CsvAccountFileReader, RefusesTheWholeFileWithAMessage)
{
    struct Case {
        const char* what;
        QByteArray file;
        const char* message; // the start of the message
        int line;
    };
    QByteArray longLine = csvFile({"1,Cash,1"}, {});
    longLine.insert(longLine.indexOf("Cash"), QByteArray(MaxTextLineBytes, 'x'));
    // Lines count from 1, and 0 means that no single line is at fault, as with an empty file or a
    // missing entry heading. A name clash is reported at the later account; the two nameless slots
    // between 110 and 120 do not clash. Dates that never settle the day and month order are
    // reported at the first of them.
    const Case cases[] = {
        {"first line not the account heading", FileLines({"Folio,Account,Type ", "1,Cash,1"}),
         "book.csv is not a Norvale 6 CSV file", 1},
        {"an empty file", QByteArray(), "book.csv is not a Norvale 6 CSV file", 0},
        {"a text account file", FileLines({"mNorvale", "----"}), "book.csv is not a Norvale 6 CSV file", 1},
        {"no entry heading", FileLines({"Folio,Account,Type", "1,Cash,1"}),
         "The file has no line \"Date,ID,AccNumber,Account,Debit,Credit,Details\"", 0},
        {"too many commas in an account line", csvFile({"1,Cash,Box,1"}, {}),
         "Stopping Too many comers in the imported csv ACCOUNT line", 2},
        {"too few fields in an account line", csvFile({"1,Cash"}, {}),
         "Line 2 of the file cannot be read. An account line has three fields", 2},
        {"account folio not a number", csvFile({"1a,Cash,1"}, {}),
         "Line 2 of the file cannot be read. The folio \"1a\"", 2},
        {"type 0", csvFile({"1,Cash,0"}, {}),
         "Line 2 of the file cannot be read. The account type \"0\" is not a type code", 2},
        {"type 10", csvFile({"1,Cash,10"}, {}), "Line 2 of the file cannot be read. The account type \"10\"", 2},
        {"two accounts of one name", csvFile({"110,Cash,1", "0,,1", "0,,1", "120,Cash,1"}, {}),
         "Line 5 of the file cannot be read. The accounts 110 and 120 have the same name \"Cash\"", 5},
        {"type not a number", csvFile({"1,Cash,x"}, {}), "Line 2 of the file cannot be read. The account type \"x\"",
         2},
        {"type with decimals", csvFile({"1,Cash,1.5"}, {}), "Line 2 of the file cannot be read. The account type", 2},
        {"too many commas in an entry line", csvFile({}, {"15/03/2023,1,2,1,Cash,1,,n"}),
         "Stopping, Too many comers in imported csv ENTRY line", 3},
        {"too few fields in an entry line", csvFile({}, {"15/03/2023,1,1,,1,"}),
         "Line 3 of the file cannot be read. An entry line has seven fields", 3},
        {"entry date not a date", csvFile({}, {"2023/15/03,1,1,,1,,n"}),
         "Line 3 of the file cannot be read. The date \"2023/15/03\" is not a date", 3},
        {"entry date of a two-digit year", csvFile({}, {"15/03/23,1,1,,1,,n"}),
         "Line 3 of the file cannot be read. The date \"15/03/23\" has a two-digit year", 3},
        {"entry dates read either way", csvFile({}, {"01/02/2023,1,1,,1,,n", "01/02/2023,1,1,,1,,n"}),
         "Line 3 of the file cannot be read. The date \"01/02/2023\" can be read with the day first", 3},
        {"entry folio not a number", csvFile({}, {"15/03/2023,1,x,,1,,n"}),
         "Line 3 of the file cannot be read. The folio \"x\"", 3},
        {"credit not a number", csvFile({}, {"15/03/2023,1,1,,,$5,n"}),
         "Line 3 of the file cannot be read. The credit amount \"$5\"", 3},
        {"a line over 1 MiB", longLine, "Line 2 of the file is longer than 1 MiB", 2},
    };
    for (const Case& c : cases) {
        const FileBookResult result = read(c.file);
        EXPECT_FALSE(result.ok()) << c.what;
        // Only the start of the message is compared, so the table leaves out any advice that
        // follows it.
        EXPECT_TRUE(result.error.startsWith(QString::fromLatin1(c.message)))
            << c.what << ": " << result.error.toStdString();
        EXPECT_EQ(result.line, c.line) << c.what;
    }
}
