// Inserting the entries of a CSV or binary account file into an open book:
// how the charts merge, how the lines are appended and numbered, and the
// refusals that leave nothing inserted.

#include "files/InsertEntries.h"
#include "TextAccountFileTestBooks.h"
#include "files/AccountFileWriter.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

const QString Heading = QStringLiteral("Date,ID,AccNumber,Account,Debit,Credit,Details");

// An open book with the chart 1 "Balance b/f", 110 "Bank", 400 "Sales" and
// one two-line entry numbered 7.
Book openBook(std::int16_t autoIncrement = 1)
{
    Book book = OpenBook(2);
    // Decides the numbers of inserted entries: with 1 they run on from the 7 below, with 0 they
    // keep the numbers in the file.
    book.Settings.AutoIncrementId = autoIncrement;
    book.resizeChart(2);
    book.AccFolio[1] = Currency::fromInt(110);
    book.AccName[1] = QStringLiteral("Bank");
    book.AccFolio[2] = Currency::fromInt(400);
    book.AccName[2] = QStringLiteral("Sales");
    book.AccType[2] = 5;
    // Filled by hand to match AccName, since an insertion adds just the names of new accounts to
    // this list.
    book.AccountList = {"Balance b/f", "Bank", "Sales"};
    // The note on the second line is what ends the entry; LastLine is then 1, the index of that
    // line, not the count of two.
    book.Lines = {Line(45000, DebitLine, 110, 5), Line(45000, CreditLine, 400, 5, "open")};
    book.LineId = {EntryNumber(QStringLiteral("7")), EntryNumber(QStringLiteral("7"))};
    book.LastLine = 1;
    return book;
}

QByteArray csv(const QStringList& accounts, const QStringList& entries = {})
{
    return FileLines(QStringList {"Folio,Account,Type"} + accounts + QStringList {Heading} + entries);
}

FileBookResult insertCsv(const Book& open, const QByteArray& file)
{
    return InsertCsvEntries(open, file, QStringLiteral("more.csv"), DayFirstLocale());
}

// "folio name" of every slot 0 to AccountTop.
QStringList chartOf(const Book& book)
{
    QStringList chart;
    for (int i = 0; i <= book.AccountTop; ++i)
        chart << book.AccFolio[i].toPlainText() + QLatin1Char(' ') + book.AccName[i];
    return chart;
}

QStringList idsOf(const Book& book, int from)
{
    QStringList ids;
    for (std::size_t i = std::size_t(from); i < book.LineId.size(); ++i)
        ids << book.LineId[i].trimmed();
    return ids;
}

} // namespace

TEST(InsertEntries, MergesTheChartsByFolio)
{
    struct Case {
        const char* what;
        bool emptyLastSlot; // the open chart ends in an empty slot 3
        QStringList accounts;
        QStringList chart; // slots 0 to AccountTop after the insert
        QStringList added; // names added to the account-name list
    };
    const QStringList open = {"1 Balance b/f", "110 Bank", "400 Sales"};
    // The folio alone decides a match. Cheque under 110 leaves the name Bank, and of 600,A and
    // 600,B the first wins. A row with folio 0 counts as an empty slot and is skipped even when it
    // has a name.
    const Case cases[] = {
        {"new folio", false, {"500,Rent,7"}, open + QStringList {"500 Rent"}, {"Rent"}},
        {"existing folio with another name", false, {"110,Cheque,1"}, open, {}},
        {"duplicate new folios", false, {"600,A,1", "600,B,2"}, open + QStringList {"600 A"}, {"A"}},
        {"empty slot of the file", false, {"0,,1", "0,Named,1"}, open, {}},
        {"reuse of an empty last slot",
         true,
         {"500,Rent,7", "600,Wages,7"},
         open + QStringList {"500 Rent", "600 Wages"},
         {"Rent", "Wages"}},
    };
    for (const Case& c : cases) {
        Book book = openBook();
        // Where set, raises AccountTop to 3 without filling the slot. Rent must then land in slot
        // 3 and Wages in slot 4, leaving no gap in the chart.
        if (c.emptyLastSlot)
            book.resizeChart(3);
        const FileBookResult result = insertCsv(book, csv(c.accounts));
        ASSERT_TRUE(result.ok()) << c.what << ": " << result.error.toStdString();
        EXPECT_EQ(chartOf(*result.book), c.chart) << c.what;
        EXPECT_EQ(result.book->AccountList, book.AccountList + c.added) << c.what;
        EXPECT_EQ(result.book->chartSlots(), 14) << c.what;
        EXPECT_EQ(result.book->Lines, book.Lines) << c.what;
    }
    const FileBookResult typed = insertCsv(openBook(), csv({"500,Rent,7"}));
    ASSERT_TRUE(typed.ok());
    // A CSV type code is one higher than the stored type: 7 becomes 6. Slot 3 is the first after
    // the open chart's slots 0 to 2.
    EXPECT_EQ(typed.book->AccType[3], 6);
}

TEST(InsertEntries, AppendsCsvEntriesAfterTheJournalNumberedEntryByEntry)
{
    // A row's note ends an entry, not a change of number: A and B form one entry closed by
    // "first", and C and D form another that the end of the file closes.
    const QByteArray file =
        csv({"500,Rent,7"},
            {"15/03/2023,A,400,,,3,", "15/03/2023,B,500,,3,,first", "16/03/2023,C,110,,,1,", "16/03/2023,D,400,,1,,"});
    struct Case {
        std::int16_t autoIncrement;
        QStringList ids;
    };
    const Case cases[] = {
        {1, {"8", "8", "9", "9"}}, // the numbers after the open journal's 7, one per entry
        {0, {"A", "B", "C", "D"}}, // the file's own numbers, in file order
    };
    for (const Case& c : cases) {
        const FileBookResult result = insertCsv(openBook(c.autoIncrement), file);
        ASSERT_TRUE(result.ok()) << result.error.toStdString();
        const Book& book = *result.book;
        // Two open lines and four inserted ones make six, so the last index is 5. This is an
        // assertion because the checks below index up to that line.
        ASSERT_EQ(book.LastLine, 5);
        EXPECT_EQ(book.Lines.size(), 6u);
        EXPECT_EQ(book.LineId.size(), 6u);
        EXPECT_EQ(idsOf(book, 2), c.ids) << c.autoIncrement;
        EXPECT_EQ(book.Lines[0], openBook().Lines[0]);
        // The note line stays last in its entry; the credit before it stays first.
        EXPECT_EQ(book.Lines[2].LineKind, CreditLine);
        EXPECT_EQ(book.Lines[3].LineNote, QStringLiteral("first"));
        // Credit then debit without notes: debit first; the last entry is closed.
        EXPECT_EQ(book.Lines[4].LineKind, DebitLine);
        EXPECT_EQ(book.Lines[4].LineFolio, Currency::fromInt(400));
        EXPECT_EQ(book.Lines[5].LineKind, CreditLine);
        // The last row has no note, so it gets "_" as the mark that ends the entry.
        EXPECT_EQ(book.Lines[5].LineNote, QStringLiteral("_"));
    }
}

// A new book's blank entry, untouched, gives way to the inserted entries,
// which are numbered from 1; an entry typed in stays, and a file without
// entries leaves even the blank one.
TEST(InsertEntries, ANewBooksUntouchedBlankEntryGivesWayToTheInsertedEntries)
{
    const QByteArray entries = csv({"500,Rent,7"}, {"15/03/2023,A,500,,3,,", "15/03/2023,B,110,,,3,first"});
    const auto newBook = [](const QString& firstNote) {
        Book book = openBook();
        NewStartJournal(book, TestToday);
        // A note alone counts as typed in: the one character "x" in an otherwise blank entry is
        // enough to keep it.
        book.Lines[0].LineNote = firstNote;
        return book;
    };
    struct Case {
        const char* name;
        Book open;
        QByteArray file;
        QStringList ids;     // of the merged journal
        QString firstFolio;  // of its first line
    };
    // A first folio of 0 means the new book's own entry is still there, 500 that the inserted one
    // took its place. The typed-in entry keeps number 1 and the inserted one gets 2.
    const Case cases[] = {
        {"blank", newBook(QString()), entries, {"1", "1"}, QStringLiteral("500")},
        {"typed in", newBook(QStringLiteral("x")), entries, {"1", "1", "2", "2"}, QStringLiteral("0")},
        {"no entries in the file", newBook(QString()), csv({"500,Rent,7"}), {"1", "1"}, QStringLiteral("0")},
    };
    for (const Case& c : cases) {
        const FileBookResult result = insertCsv(c.open, c.file);
        ASSERT_TRUE(result.ok()) << c.name << ": " << result.error.toStdString();
        EXPECT_EQ(idsOf(*result.book, 0), c.ids) << c.name;
        EXPECT_EQ(result.book->LastLine + 1, c.ids.size()) << c.name;
        EXPECT_EQ(result.book->Lines[0].LineFolio.toPlainText(), c.firstFolio) << c.name;
    }
}

// A line with both amounts blank is read as an entry group's line of no
// side: left out with its note kept on its entry, so that the book saves.
TEST(InsertEntries, ALineWithNeitherAmountIsLeftOutAndTheBookSaves)
{
    // The third row has folio 0, no amount and the note that ends the entry. Dropping the row
    // moves "Rent paid" to the credit before it, without which the entry would lose its closing
    // note. The date 15/03/2023 is day 45000 in the lines expected below.
    const QByteArray file = csv({}, {"15/03/2023,1,110,,70,,", "15/03/2023,1,400,,,70,", "15/03/2023,1,0,,,,Rent paid"});
    const FileBookResult result = insertCsv(openBook(), file);
    ASSERT_TRUE(result.ok()) << result.error.toStdString();
    const Book& book = *result.book;
    ASSERT_EQ(book.LastLine, 3);
    EXPECT_EQ(book.Lines[2], Line(45000, DebitLine, 110, 70));
    EXPECT_EQ(book.Lines[3], Line(45000, CreditLine, 400, 70, "Rent paid"));
    // Saving is the real check here, as the writer refuses a journal line that is neither a debit
    // nor a credit.
    const AccountFileWriteResult saved = WriteAccountFile(book, QStringLiteral("Norvale"));
    EXPECT_TRUE(saved.ok()) << saved.error.toStdString();
}

TEST(InsertEntries, KeepsEverythingElseOfTheOpenBook)
{
    const Book open = openBook();
    const FileBookResult result = insertCsv(open, csv({"500,Rent,7"}, {"15/03/2023,1,500,,1,,n"}));
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(result.book->Settings, open.Settings);
    EXPECT_EQ(result.book->GroupNames, open.GroupNames);
    EXPECT_EQ(result.book->GroupNLines, open.GroupNLines);
    EXPECT_EQ(result.book->GroupLines, open.GroupLines);
}

TEST(InsertEntries, ACsvFileOfAccountsAloneAddsTheAccounts)
{
    const FileBookResult result = insertCsv(openBook(), FileLines({"Folio,Account,Type", "500,Rent,7"}));
    ASSERT_TRUE(result.ok()) << result.error.toStdString();
    EXPECT_EQ(result.book->AccountTop, 3);
    EXPECT_EQ(result.book->LastLine, 1);
}

TEST(InsertEntries, RefusesACsvFileWholeWithAMessage)
{
    QStringList tooBig;
    // None of the 31 rows has a note, so nothing ends the entry and it grows past the size
    // allowed.
    for (int i = 0; i < 31; ++i)
        tooBig << "15/03/2023,1,1,,1,,";
    const std::tuple<const char*, QByteArray, const char*> cases[] = {
        {"not a CSV account file", FileLines({"Date,ID", "1,2"}), "more.csv is not a standard Norvale CSV file"},
        {"too many commas in an entry line", csv({}, {"15/03/2023,1,1,,1,,n,x"}),
         "Stopping, Too many comers in imported csv entry line"},
        {"too many commas in an account line", csv({"1,a,b,1"}),
         "Stopping Too many comers in the imported csv ACCOUNT line"},
        {"an entry too big", csv({}, tooBig), "Stopping, a compound entry was too big to load..."},
        {"a date that is not one", csv({}, {"15/15/2023,1,1,,1,,n"}), "Line 3 of the file cannot be read. The date"},
        {"a type code outside 1 to 9", csv({"500,Rent,0"}), "Line 2 of the file cannot be read. The account type"},
    };
    for (const auto& [what, file, message] : cases) {
        const FileBookResult result = insertCsv(openBook(), file);
        EXPECT_FALSE(result.ok()) << what;
        EXPECT_TRUE(result.error.startsWith(QString::fromLatin1(message)))
            << what << ": " << result.error.toStdString();
        // Only the refusal that names the file is shown without its name before it.
        EXPECT_EQ(result.standsAlone, result.error.startsWith(QStringLiteral("more.csv"))) << what;
    }
}

TEST(InsertEntries, RefusesAnAccountNamedAsAnotherAccountOfTheChart)
{
    // The open chart's "Car\u2603" (typed in the chart editor, not saved
    // yet) is "Car?" in the account file.
    Book typed = openBook();
    typed.resizeChart(3);
    typed.AccFolio[3] = Currency::fromInt(300);
    typed.AccName[3] = QStringLiteral("Car\u2603");
    // A binary file whose two new accounts share a name.
    Book twice = openBook();
    twice.resizeChart(4);
    for (const int slot : {3, 4}) {
        // Gives folios 503 and 504, the two the message must name. The folios have to differ, or
        // the second would be taken for the same account and dropped rather than refused.
        twice.AccFolio[std::size_t(slot)] = Currency::fromInt(500 + slot);
        twice.AccName[std::size_t(slot)] = QStringLiteral("Rent");
    }
    // Written and read back to get the AccountFileResult that the insertion takes. Saving and
    // loading accept the repeated name; it is the insertion that refuses it.
    const AccountFileResult twiceFile =
        ReadAccountFile(WriteAccountFile(twice, QStringLiteral("Norvale")).bytes, TestToday);
    ASSERT_TRUE(twiceFile.ok());

    // Each result is worked out while the table is built. In the second case, 400,Sales is already
    // in the chart under the same folio and raises no objection; the clash is between the new 310
    // and the unsaved 300.
    const struct {
        const char* what;
        FileBookResult result;
        QString message;
    } cases[] = {
        {"a new folio under a name of the chart", insertCsv(openBook(), csv({"700,Bank,1"})),
         QStringLiteral("The accounts 110 and 700 have the same name \"Bank\"")},
        {"a name the file stores alike", insertCsv(typed, csv({"400,Sales,6", "310,Car?,1"})),
         QStringLiteral("The accounts 300 and 310 have the same name \"Car?\"")},
        {"two new accounts of one name", InsertAccountFileEntries(openBook(), twiceFile, DayFirstLocale()),
         QStringLiteral("The accounts 503 and 504 have the same name \"Rent\"")},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(c.result.ok()) << c.what;
        EXPECT_TRUE(c.result.error.startsWith(c.message)) << c.what << ": " << c.result.error.toStdString();
    }
    // The same name under the same folio is the same account.
    EXPECT_TRUE(insertCsv(openBook(), csv({"110,Bank,1"})).ok());
}

TEST(InsertEntries, InsertsABinaryAccountFileWithItsAccountsDetailsAndHeaderSpare)
{
    Book other = openBook(0);
    other.resizeChart(3);
    other.AccFolio[2] = Currency::fromInt(400); // the open chart's folio: not added
    other.AccName[2] = QStringLiteral("Revenue");
    other.AccFolio[3] = Currency::fromInt(500);
    other.AccName[3] = QStringLiteral("Rent");
    other.AccType[3] = 6;
    other.AccDetails[3] = QStringLiteral("monthly");
    other.AccAddress[3] = QStringLiteral("1 Road\r\nTown");
    other.AccReserved[3] = QStringLiteral("r");
    // The one setting taken over from the file; the password and group name set next are there to
    // show that they are not.
    other.Settings.HeaderSpare = 99;
    other.Settings.AdminPassword = QStringLiteral("theirs");
    other.GroupNames[1] = QStringLiteral("Theirs");
    other.Lines = {Line(45001, DebitLine, 500, 9), Line(45001, CreditLine, 400, 9, "rent")};
    other.Lines[0].LineReconciled = 1;
    other.LineId = {EntryNumber(QStringLiteral("70")), EntryNumber(QStringLiteral("70"))};
    other.resizeJournal(3); // a last entry of two cleared lines without a note
    // Cleared lines still need a side each, since the writer refuses a journal line without one.
    other.Lines[2].LineKind = DebitLine;
    other.Lines[3].LineKind = CreditLine;
    const AccountFileResult file = ReadAccountFile(WriteAccountFile(other, QStringLiteral("Norvale")).bytes, TestToday);
    ASSERT_TRUE(file.ok()) << file.error.toStdString();

    const Book open = openBook();
    const FileBookResult result = InsertAccountFileEntries(open, file, DayFirstLocale());
    ASSERT_TRUE(result.ok()) << result.error.toStdString();
    const Book& book = *result.book;
    EXPECT_EQ(chartOf(book), QStringList({"1 Balance b/f", "110 Bank", "400 Sales", "500 Rent"}));
    EXPECT_EQ(book.AccType[3], 6);
    EXPECT_EQ(book.AccDetails[3], QStringLiteral("monthly"));
    EXPECT_EQ(book.AccAddress[3], QStringLiteral("1 Road\r\nTown"));
    EXPECT_EQ(book.AccReserved[3], QStringLiteral("r"));
    EXPECT_EQ(book.AccountList, open.AccountList + QStringList {"Rent"});

    ASSERT_EQ(book.LastLine, 5);
    EXPECT_EQ(book.Lines[2], other.Lines[0]); // reconciled mark and all
    EXPECT_EQ(book.Lines[3], other.Lines[1]);
    EXPECT_EQ(book.Lines[5].LineNote, QStringLiteral("_"));
    EXPECT_EQ(idsOf(book, 2), QStringList({"8", "8", "9", "9"}));

    // Starts from the open book's settings and changes the one value, so comparing the whole
    // struct also shows that the file's password and its numbering switched off did not come
    // across.
    Book expectedSettings = open;
    expectedSettings.Settings.HeaderSpare = 99;
    EXPECT_EQ(book.Settings, expectedSettings.Settings);
    EXPECT_EQ(book.GroupNames, open.GroupNames);
    EXPECT_EQ(book.GroupLines, open.GroupLines);
}

TEST(InsertEntries, ABinaryFileWithTheEmptyStartingEntryAppendsIt)
{
    Book other = OpenBook(2);
    const AccountFileResult file = ReadAccountFile(WriteAccountFile(other, QStringLiteral("Norvale")).bytes, TestToday);
    ASSERT_TRUE(file.ok());
    const FileBookResult result = InsertAccountFileEntries(openBook(0), file, DayFirstLocale());
    ASSERT_TRUE(result.ok());
    // Two lines follow the open two, so the last index is 3. A blank entry in the file is appended
    // like another; it is the open book's own blank entry that gives way.
    EXPECT_EQ(result.book->LastLine, 3);
    EXPECT_EQ(result.book->Lines[3].LineNote, QStringLiteral("_"));
    EXPECT_EQ(result.book->AccountTop, 2); // "Balance b/f" has folio 1, which the open chart has
}

TEST(InsertEntries, RefusesABinaryFileNotReadOrOfTheOldLayout)
{
    AccountFileResult unread;
    unread.error = QStringLiteral("The file is damaged.");
    const FileBookResult damaged = InsertAccountFileEntries(openBook(), unread);
    EXPECT_EQ(damaged.error, QStringLiteral("The file is damaged."));
    EXPECT_FALSE(damaged.standsAlone); // shown under the file's name

    AccountFileResult old = ReadAccountFile(WriteAccountFile(openBook(), QString()).bytes, TestToday);
    ASSERT_TRUE(old.ok());
    // Set by hand on a book that was read without error, so the flag alone must cause the refusal.
    old.versionFive = true;
    const FileBookResult result = InsertAccountFileEntries(openBook(), old);
    EXPECT_FALSE(result.ok());
    EXPECT_EQ(result.error, QStringLiteral("Only Version 6 Account files can be inserted..."));
    EXPECT_TRUE(result.standsAlone);
}

TEST(InsertEntries, TheChartNeverPassesItsLargestSize)
{
    Book open = openBook();
    // The message below gives the limit as 32768 accounts, so the top index is 32767, which just
    // fits the 16-bit argument.
    open.resizeChart(std::int16_t(MaxChartAccounts - 1));
    // The slots need folios, or an empty last one would be reused. From 1003 up, none equals the 5
    // and 6 inserted later.
    for (int i = 3; i < MaxChartAccounts; ++i)
        open.AccFolio[std::size_t(i)] = Currency::fromInt(1000 + i);
    EXPECT_TRUE(insertCsv(open, csv({"1,Balance b/f,9"})).ok()) << "no new account";
    const FileBookResult over = insertCsv(open, csv({"5,New,1"}));
    EXPECT_FALSE(over.ok());
    EXPECT_EQ(over.error, QStringLiteral("The chart of accounts would hold more than 32768 accounts."));

    // An empty last slot takes one more account.
    open.AccFolio[std::size_t(MaxChartAccounts - 1)] = Currency();
    const FileBookResult reused = insertCsv(open, csv({"5,New,1"}));
    ASSERT_TRUE(reused.ok()) << reused.error.toStdString();
    EXPECT_EQ(reused.book->AccName[std::size_t(MaxChartAccounts - 1)], QStringLiteral("New"));
    // One slot is free for two new accounts, so the file is refused rather than half inserted.
    EXPECT_FALSE(insertCsv(open, csv({"5,New,1", "6,Newer,1"})).ok());
}

TEST(InsertEntries, PreparedFilesApplyInPlaceAsOnACopy)
{
    const QByteArray file = csv({"500,Rent,7"}, {"15/03/2023,A,500,,3,,n"});
    const Book open = openBook();
    const FileBookResult copied = insertCsv(open, file);
    ASSERT_TRUE(copied.ok());

    Book inPlace = open;
    // Preparing reads the file and checks it against the book; applying then makes the change. The
    // prepared value is moved into ApplyInsertion and is not used again after that.
    PreparedInsertion prepared = PrepareCsvInsertion(inPlace, file, QStringLiteral("more.csv"), DayFirstLocale());
    ASSERT_TRUE(prepared.ok());
    ApplyInsertion(inPlace, std::move(prepared), DayFirstLocale());
    EXPECT_EQ(HeldDifference(inPlace, *copied.book, true), QString());
    EXPECT_EQ(inPlace.Settings, copied.book->Settings);

    // A refused file changes nothing.
    Book untouched = open;
    PreparedInsertion refusedFile = PrepareCsvInsertion(untouched, "x", QStringLiteral("more.csv"), DayFirstLocale());
    EXPECT_FALSE(refusedFile.ok());
    EXPECT_EQ(refusedFile.line, 1);
    // Applying a refused preparation must do nothing, so a caller that skips the ok() check still
    // keeps its book.
    ApplyInsertion(untouched, std::move(refusedFile), DayFirstLocale());
    EXPECT_EQ(HeldDifference(untouched, open, true), QString());
}
