// Reading text account files: sections found by their rule lines, the
// accounts and journal lines they hold, what the open book keeps, and every
// refusal, each as a small file.

#include "TextAccountFileTestBooks.h"
#include "files/TextAccountFile.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

// The same text separates all sections, so a test can find and replace every rule line of a file
// at once.
const char* const Rule = "--------------------------------------------------------------------------------";

// These nine lines count in the line numbers the tests expect. They look much like account lines
// but have no comma, so they are refused if they are ever read as accounts.
QStringList legend()
{
    return {"1-Current Asset",
            "2-Current Liabilitie",
            "3-Non Current Asset",
            "4-Non Current Liabilitie",
            "5-COGS",
            "6-Revenue",
            "7-Expense",
            "8-Capital",
            "9-Other"};
}

// A file with the given business name lines, account lines and journal lines.
QByteArray textFile(const QStringList& business, const QStringList& accounts, const QStringList& journal)
{
    QStringList lines = {"mNorvale V7.5 : shop.acc", Rule};
    lines << business << Rule << legend() << Rule << accounts << Rule << "ID,Date,Account,Debit,Credit,Details" << Rule
          << journal << Rule;
    return FileLines(lines);
}

QByteArray journalFile(const QStringList& journal)
{
    return textFile({"Shop"}, {"1-110,Bank"}, journal);
}

// Reads over an open book with the day-first locale. Tests that look at the open book or at the
// locale call the reader themselves.
FileBookResult read(const QByteArray& file, int dateStyle = 2)
{
    return ReadTextAccountFile(file, OpenBook(dateStyle), DayFirstLocale(), TestToday);
}

} // namespace

TEST(TextAccountFileReader, ReadsTheChartJournalAndBusinessNameAndKeepsTheRestOfTheOpenBook)
{
    // The account name is what follows the first comma, so "Bank, main" keeps its own. In "9--2.5"
    // the first dash ends the type code and the second is the minus of the folio.
    const QByteArray file =
        textFile({QStringLiteral("Café & Co")}, {"1-110,Bank, main", "1-110.1,Cash", "6-400,Sales", "9--2.5,Odd"},
                 {"12,15/03/2023,110, 100 ,,", "12,15/03/2023,400,, 100 , Paid "});
    const Book open = OpenBook(2);
    const FileBookResult result = ReadTextAccountFile(file, open, DayFirstLocale(), TestToday);
    ASSERT_TRUE(result.ok()) << result.error.toStdString();
    const Book& book = *result.book;

    EXPECT_EQ(book.Settings.BusinessName.text(), QStringLiteral("Café & Co"));
    EXPECT_EQ(book.AccountTop, 3);
    // Four accounts still get a chart of 14 slots, the least a book has.
    EXPECT_EQ(book.chartSlots(), 14);
    EXPECT_EQ(book.AccFolio[0], Currency::fromInt(110));
    EXPECT_EQ(book.AccName[0], QStringLiteral("Bank, main"));
    EXPECT_EQ(book.AccFolio[1], Currency::fromRaw(1101000));
    // Types are held from 0 on, one below the code in the file: 6 becomes 5, and 9 becomes 8.
    EXPECT_EQ(book.AccType[2], 5);
    EXPECT_EQ(book.AccFolio[3], Currency::fromRaw(-25000));
    EXPECT_EQ(book.AccType[3], 8);
    EXPECT_EQ(book.AccountList, QStringList({"Bank, main", "Cash", "Sales", "Odd"}));

    ASSERT_EQ(book.LastLine, 1);
    // Entry numbers are filled up with blanks to a fixed width, which is why other tests trim them
    // before comparing.
    EXPECT_EQ(book.LineId[0].text(), QStringLiteral("12            "));
    // 45000 is 15/03/2023, counted in days from 30/12/1899. The amount comes from the debit or the
    // credit field, and the note of the second line keeps its outer blanks.
    EXPECT_EQ(book.Lines[0], Line(45000, DebitLine, 110, 100));
    EXPECT_EQ(book.Lines[1], Line(45000, CreditLine, 400, 100, " Paid "));

    // What a text file does not hold stays as the open book has it.
    Book kept = book;
    // With the business name put back, the settings can be compared as a whole, so a setting
    // changed by accident shows up without being named here.
    kept.Settings.BusinessName = open.Settings.BusinessName;
    EXPECT_EQ(kept.Settings, open.Settings);
    EXPECT_EQ(book.GroupNames, open.GroupNames);
    EXPECT_EQ(book.GroupNLines, open.GroupNLines);
    EXPECT_EQ(book.GroupLines, open.GroupLines);
}

// Within an entry the debit lines go before the credit lines, except that the line with the note
// ends the entry and keeps its place.
TEST(TextAccountFileReader, TakesTheSideFromTheAmountColumnThatIsFilled)
{
    struct Case {
        const char* what;
        QStringList journal;
        Sides expected; // the lines of the entry in the order read
    };
    // A filled credit column decides the side even beside a filled debit. A line with both amounts
    // blank is dropped; if it carried the note, the note moves to the last line left. So credit 3,
    // debit 4 and a blank line with "n" become debit 4 and then credit 3, which now ends the
    // entry.
    const Case cases[] = {
        {"both columns filled: credit", {"1,15/03/2023,110, 5 , 7 ,n"}, {{CreditLine, 70000}}},
        {"zero debit keeps its side", {"1,15/03/2023,110, 0 ,,n"}, {{DebitLine, 0}}},
        {"negative credit keeps value and side", {"1,15/03/2023,110,,-5 ,n"}, {{CreditLine, -50000}}},
        {"both blank: no side, left out and its note kept",
         {"1,15/03/2023,110,5,,", "1,15/03/2023,120,,5,", "1,15/03/2023,110,,  ,n"},
         {{DebitLine, 50000}, {CreditLine, 50000}}},
        {"amounts below 1 with or without 0",
         {"1,15/03/2023,110,.5,,", "1,15/03/2023,110,0.25,,", "1,15/03/2023,110,5.,,n"},
         {{DebitLine, 5000}, {DebitLine, 2500}, {DebitLine, 50000}}},
        {"five decimals round halves to even",
         {"1,15/03/2023,110,0.00005,,", "1,15/03/2023,110,0.00015,,n"},
         {{DebitLine, 0}, {DebitLine, 2}}},
        {"credit before debit: debit first",
         {"1,15/03/2023,110,,3 ,", "1,15/03/2023,110,4,,", "1,15/03/2023,110,,,n"},
         {{DebitLine, 40000}, {CreditLine, 30000}}},
        {"lines of no side are left out",
         {"1,15/03/2023,110,,,", "1,15/03/2023,110,,1,", "1,15/03/2023,110,,,", "1,15/03/2023,110,2,,",
          "1,15/03/2023,110,,9,n"},
         {{DebitLine, 20000}, {CreditLine, 10000}, {CreditLine, 90000}}},
        {"the note line stays last whatever its side",
         {"1,15/03/2023,110,,1,", "1,15/03/2023,110,1,,n"},
         {{CreditLine, 10000}, {DebitLine, 10000}}},
    };
    for (const Case& c : cases) {
        const FileBookResult result = read(journalFile(c.journal));
        ASSERT_TRUE(result.ok()) << c.what << ": " << result.error.toStdString();
        EXPECT_EQ(SidesOf(*result.book), c.expected) << c.what;
        // Dropping and ordering lines must never leave the entry without its closing note, or it
        // would run on into the next one.
        EXPECT_FALSE(result.book->Lines.back().LineNote.isEmpty()) << c.what;
    }
}

TEST(TextAccountFileReader, EntryNumbersStayInFileOrderWhileLinesAreOrdered)
{
    // A is a credit and B a debit, so the two lines change places, but the numbers do not move
    // with them: A now stands at the debit that came from B's line. C has no amount and only gives
    // its note.
    const FileBookResult result =
        read(journalFile({"A,15/03/2023,110,,1,", "B,15/03/2023,110,2,,", "C,15/03/2023,110,,,n"}));
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(result.book->LineId[0].trimmed(), QStringLiteral("A"));
    EXPECT_EQ(result.book->Lines[0].LineKind, DebitLine);
    EXPECT_EQ(result.book->LineId[1].trimmed(), QStringLiteral("B"));
    EXPECT_EQ(result.book->Lines[1].LineKind, CreditLine);
}

TEST(TextAccountFileReader, OnlyALineMadeOfDashesIsARuleLine)
{
    // Every section has a line that begins with a dash, and "--" also serves as a whole account
    // name and a whole entry number. Taking one of them for a rule line would end its section
    // early and shift all that follow.
    const FileBookResult result =
        read(textFile({"-Shop-"}, {"1--110,-Bank", "2-5,--"}, {"-3,15/03/2023,-110,1,,", "--,15/03/2023,5,,1,-n-"}));
    ASSERT_TRUE(result.ok()) << result.error.toStdString();
    const Book& book = *result.book;
    EXPECT_EQ(book.Settings.BusinessName.text(), QStringLiteral("-Shop-"));
    EXPECT_EQ(book.AccountTop, 1);
    EXPECT_EQ(book.AccFolio[0], Currency::fromInt(-110));
    EXPECT_EQ(book.AccName[0], QStringLiteral("-Bank"));
    EXPECT_EQ(book.AccName[1], QStringLiteral("--"));
    ASSERT_EQ(book.LastLine, 1);
    EXPECT_EQ(book.LineId[0].trimmed(), QStringLiteral("-3"));
    EXPECT_EQ(book.LineId[1].trimmed(), QStringLiteral("--"));
    EXPECT_EQ(book.Lines[1].LineNote, QStringLiteral("-n-"));

    // Rule lines of any length count; a dash and a blank is none.
    QByteArray shortRules = journalFile({"1,15/03/2023,110,1,,n"});
    // Replaces all the rule lines by a single dash; the sections must still be found in the same
    // places.
    shortRules.replace(Rule, "-");
    const FileBookResult shortRead = read(shortRules);
    ASSERT_TRUE(shortRead.ok()) << shortRead.error.toStdString();
    EXPECT_EQ(shortRead.book->LastLine, 0);
}

TEST(TextAccountFileReader, BusinessNameOfDashesReadsWithoutTheBlankTheWriterAdds)
{
    // A name made of dashes alone would look like a rule line, so it is written with a blank after
    // it, and exactly one blank is taken off again: "---  " keeps one of its two. "-x " is no such
    // name and keeps its blank.
    const std::pair<const char*, const char*> cases[] = {{"- ", "-"}, {"---  ", "--- "}, {"-x ", "-x "}};
    for (const auto& [line, name] : cases) {
        const FileBookResult result = read(textFile({line}, {}, {"1,15/03/2023,110,1,,n"}));
        ASSERT_TRUE(result.ok()) << line;
        EXPECT_EQ(result.book->Settings.BusinessName.text(), QString::fromLatin1(name)) << line;
    }
}

TEST(TextAccountFileReader, SkipsBlankLinesAndReadsAnyLineEnd)
{
    const QByteArray crlf = textFile({"Shop"}, {"1-110,Bank"}, {"1,15/03/2023,110,1,,", "1,15/03/2023,110,,1,n"});
    QByteArray blanks = crlf;
    // Puts an empty line, one of blanks and one with a tab after every line, rule lines included,
    // so each section has them inside and at both ends.
    blanks.replace("\r\n", "\r\n\r\n  \r\n\t\r\n");
    QByteArray lf = crlf;
    lf.replace("\r\n", "\n");
    QByteArray cr = crlf;
    cr.replace("\r\n", "\r");
    const std::pair<const char*, QByteArray> cases[] = {
        {"CR LF", crlf}, {"blank lines everywhere", blanks},          {"LF", lf},
        {"CR", cr},      {"no line end at the end", crlf.chopped(2)},
    };
    // The plain file is read first and serves as the measure: the other forms must give the same
    // book, not merely one that loads.
    const FileBookResult expected = read(crlf);
    ASSERT_TRUE(expected.ok());
    for (const auto& [what, file] : cases) {
        const FileBookResult result = read(file);
        ASSERT_TRUE(result.ok()) << what << ": " << result.error.toStdString();
        EXPECT_EQ(HeldDifference(*result.book, *expected.book, true), QString()) << what;
    }
}

TEST(TextAccountFileReader, ReadsDatesAsTheFileWritesThemWhateverTheBooksStyleAndTheSystem)
{
    // Year-month-day is read alike everywhere; a day-month-year date of an
    // older file in the order the file's own dates show.
    struct Case {
        int style;
        SystemLocale locale;
        QStringList dates;
        QDate expected; // of the first line
    };
    // The locale is often set against the file on purpose. 03/04/2023 is 3 April under the
    // month-first locale because 13/04/2023 stands in the same file, and 4 March under the
    // day-first one because of 04/13/2023. The deciding date may come after the doubtful one, so
    // the order cannot be settled line by line.
    const Case cases[] = {
        {2, MonthFirstLocale(), {"2023-04-03"}, QDate(2023, 4, 3)},
        {6, DayFirstLocale(QLatin1Char('.')), {"2023-04-03"}, QDate(2023, 4, 3)},
        {0, YearFirstLocale(), {"2023/04/03"}, QDate(2023, 4, 3)},
        {6, MonthFirstLocale(), {"03/04/2023", "13/04/2023"}, QDate(2023, 4, 3)}, // a day above 12 tells
        {2, DayFirstLocale(), {"03/04/2023", "04/13/2023"}, QDate(2023, 3, 4)},   // so does a month first
        {0, DayFirstLocale(QLatin1Char('.')), {"03.04.2023", "04.13.2023"}, QDate(2023, 3, 4)},
        {1, YearFirstLocale(), {"05-05-2023"}, QDate(2023, 5, 5)}, // day and month alike: no doubt
        {2, DayFirstLocale(), {"30/12/1899"}, QDate(1899, 12, 30)},  // day 0 is a date too
    };
    for (const Case& c : cases) {
        QStringList journal;
        // Each date gets an entry of its own, closed by its note, so the lines stay in file order
        // and the first one holds the first date.
        for (const QString& date : c.dates)
            journal << QStringLiteral("1,%1,110,1,,n").arg(date);
        const FileBookResult result = ReadTextAccountFile(journalFile(journal), OpenBook(c.style), c.locale, TestToday);
        ASSERT_TRUE(result.ok()) << c.dates.join(' ').toStdString() << ": " << result.error.toStdString();
        EXPECT_EQ(DateToQDate(result.book->Lines[0].LineDate), c.expected) << c.dates.join(' ').toStdString();
    }
}

TEST(TextAccountFileReader, EntriesHoldAtMostThirtyLinesBeforeTheirNote)
{
    QStringList thirty;
    for (int i = 0; i < 30; ++i)
        thirty << "1,15/03/2023,110,1,,";
    // Thirty lines without a note and one that has it make 31 lines, the largest entry allowed, so
    // the last index is 30.
    const FileBookResult full = read(journalFile(thirty + QStringList {"1,15/03/2023,110,,30,n"}));
    ASSERT_TRUE(full.ok()) << full.error.toStdString();
    EXPECT_EQ(full.book->LastLine, 30);

    // One more line without a note. Reading stops at that line, 19 + 30 = 49, and does not wait
    // for the note that follows.
    const QStringList tooMany = thirty + QStringList {"1,15/03/2023,110,1,,", "1,15/03/2023,110,,31,n"};
    const FileBookResult stopped = read(journalFile(tooMany));
    EXPECT_FALSE(stopped.ok());
    EXPECT_EQ(stopped.error, QStringLiteral("Stopping, a compound entry was too big to load..."));
    EXPECT_EQ(stopped.line, 49); // the journal begins at line 19; its 31st line
}

// The closing note "_" is put in by the reader, as the journal ended while the second entry was
// still open.
TEST(TextAccountFileReader, ALastEntryWithoutANoteIsClosed)
{
    const FileBookResult result = read(journalFile({"1,15/03/2023,110,1,,a", "2,15/03/2023,110,1,,"}));
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(result.book->Lines[1].LineNote, QStringLiteral("_"));
}

TEST(TextAccountFileReader, EmptySectionsGiveAnEmptyChartAndTheEmptyStartingEntry)
{
    const FileBookResult result = read(textFile({}, {}, {}));
    ASSERT_TRUE(result.ok()) << result.error.toStdString();
    const Book& book = *result.book;
    EXPECT_EQ(book.Settings.BusinessName.text(), QString());
    // -1 stands for no accounts, though the chart still has its 14 slots.
    EXPECT_EQ(book.AccountTop, -1);
    EXPECT_EQ(book.chartSlots(), 14);
    EXPECT_TRUE(book.AccountList.isEmpty());
    // A journal without lines does not give a book without lines: the starting entry has two, is
    // numbered 1, is dated with the day handed to the reader and is closed by "_".
    ASSERT_EQ(book.LastLine, 1);
    EXPECT_EQ(book.Lines[0].LineDate, TestToday);
    EXPECT_EQ(book.Lines[1].LineNote, QStringLiteral("_"));
    EXPECT_EQ(book.LineId[0].trimmed(), QStringLiteral("1"));
}

TEST(TextAccountFileReader, RefusesTheWholeFileWithAMessageNamingTheLine)
{
    struct Case {
        const char* what;
        QByteArray file;
        const char* message; // the start of the message
        // 0 when the fault belongs to the file as a whole and no single line can be named.
        int line;
    };
    QByteArray longLine = journalFile({"1,15/03/2023,110,1,,n"});
    // The journal line has 21 bytes, so with MaxTextLineBytes - 20 more it is one byte over the
    // limit. The search text occurs only in the journal line, so the filling lands at its start.
    longLine.insert(longLine.indexOf("1,15/03"), QByteArray(MaxTextLineBytes - 20, 'x'));
    const Case cases[] = {
        {"no journal section", FileLines({"m", Rule, "Shop", Rule, "9-Other", Rule, "1-110,Bank"}),
         "The file has no journal section", 0},
        {"not a text file at all", QByteArray("Folio,Account,Type\r\n1,Cash,1\r\n"), "The file has no journal section",
         0},
        {"type code 0", textFile({}, {"0-110,Bank"}, {}),
         "Line 14 of the file cannot be read. An account line begins with its type code 1 to 9", 14},
        {"type code not a digit", textFile({}, {"x-110,Bank"}, {}),
         "Line 14 of the file cannot be read. An account line", 14},
        {"type code of two digits", textFile({}, {"10-110,Bank"}, {}),
         "Line 14 of the file cannot be read. An account line", 14},
        {"account line without \",\"", textFile({}, {"1-110 Bank"}, {}),
         "Line 14 of the file cannot be read. An account line has \",\"", 14},
        {"folio not a number", textFile({}, {"1-11x,Bank"}, {}),
         "Line 14 of the file cannot be read. The folio \"11x\" is not a number.", 14},
        {"two accounts of one name", textFile({}, {"1-110,Bank", "1-120,Cash", "7-500,Bank"}, {}),
         "Line 16 of the file cannot be read. The accounts 110 and 500 have the same name \"Bank\"", 16},
        {"the name line of the legend read as an account", textFile({"-"}, {}, {}),
         "Line 5 of the file cannot be read. An account line", 5},
        {"five fields", journalFile({"1,15/03/2023,110,1,"}),
         "Line 19 of the file cannot be read. A journal line has six fields", 19},
        {"not a date", journalFile({"1,32/01/2023,110,1,,n"}),
         "Line 19 of the file cannot be read. The date \"32/01/2023\" is not a date", 19},
        {"no date", journalFile({"1,,110,1,,n"}), "Line 19 of the file cannot be read. The date \"\" is not a date",
         19},
        {"a two-digit year", journalFile({"1,15/03/23,110,1,,n"}),
         "Line 19 of the file cannot be read. The date \"15/03/23\" has a two-digit year", 19},
        {"day and month either way, nothing tells",
         journalFile({"1,2023-03-15,110,1,,n", "2,03/04/2023,110,1,,n", "3,03/04/2023,110,1,,n"}),
         "Line 20 of the file cannot be read. The date \"03/04/2023\" can be read with the day first or with the "
         "month first",
         20},
        {"day first, then month first", journalFile({"1,03/04/2023,110,1,,n", "2,13/04/2023,110,1,,n",
                                                     "3,04/13/2023,110,1,,n"}),
         "Line 21 of the file cannot be read. The date \"04/13/2023\" can only be read with the month first", 21},
        {"a decimal comma shifts the fields", journalFile({"1,15.01.27,110, 1234,56 ,,"}),
         "Line 19 of the file cannot be read. A journal line has six fields", 19},
        {"a comma in the note", journalFile({"1,2027-01-15,110, 1234.56 ,,rent, March"}),
         "Line 19 of the file cannot be read. A journal line has six fields", 19},
        {"journal folio not a number", journalFile({"1,15/03/2023,,1,,n"}),
         "Line 19 of the file cannot be read. The folio \"\" is not a number.", 19},
        {"debit not a number", journalFile({"1,15/03/2023,110,12abc,,n"}),
         "Line 19 of the file cannot be read. The debit amount \"12abc\" is not a number.", 19},
        {"credit beyond the range", journalFile({"1,15/03/2023,110,,922337203685478,n"}),
         "Line 19 of the file cannot be read. The credit amount", 19},
        {"a line over 1 MiB", longLine, "Line 19 of the file is longer than 1 MiB", 19},
    };
    for (const Case& c : cases) {
        const FileBookResult result = read(c.file);
        EXPECT_FALSE(result.ok()) << c.what;
        // Only the start of each message is fixed here, so the advice after it can be reworded
        // without touching the table.
        EXPECT_TRUE(result.error.startsWith(QString::fromLatin1(c.message)))
            << c.what << ": " << result.error.toStdString();
        EXPECT_EQ(result.line, c.line) << c.what;
    }
}

TEST(TextAccountFileReader, ALineOfExactly1MiBIsRead)
{
    // "1-110," takes 6 bytes, so the whole line has exactly MaxTextLineBytes. Together with the
    // refused line one byte longer, this fixes the limit from both sides.
    const QString name(MaxTextLineBytes - 6, QLatin1Char('n'));
    const FileBookResult result = read(textFile({}, {"1-110," + name}, {}));
    ASSERT_TRUE(result.ok()) << result.error.toStdString();
    // The full length must arrive; a name cut short would also read without an error.
    EXPECT_EQ(result.book->AccName[0].size(), name.size());
}
