/*
 * These tests check how ReadAccountFile turns a version-5 file into a Book. Each fills the parts
 * from AccountFileParts::version5(), lets BuildAccountFile make the bytes, and compares the book
 * read from them. An old journal line can hold a debit and a credit side at once; the reader
 * splits it into lines of one side each and gathers the notes of an entry on its last line. Old
 * group lines follow a rule of their own, giving one line at most. The last test writes a
 * converted book in the current layout and reads it again.
 */
#include "AccountFileBookDiff.h"
#include "AccountFileBuilder.h"
#include "files/AccountFileReader.h"
#include "files/AccountFileWriter.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

// Differs from 45000, the date of the old lines, so a test can tell a date taken from the file
// from one the reader had to fill in.
constexpr DateValue Version5Today = 46000;
const Currency Bank = Currency::fromInt(100);
// Raw values count ten-thousandths. The fraction shows that a folio is not cut to a whole number
// on the way.
const Currency Sales = Currency::fromRaw(2001000); // 200.1

// Outer blanks and a NUL character in one note: the conversion has to leave just "Rent".
const QString NulNote = QStringLiteral("  Rent") + QChar(u'\0') + QStringLiteral(" ");

// Shared by several tests, so a change here moves the expected values in all of them. Groups 0, 1
// and 3 get lines, and the others stay empty to show what the reader puts there.
AccountFileParts fixture()
{
    AccountFileParts p = AccountFileParts::version5();
    p.businessName = TaggedTextBytes(QStringLiteral("Old Shop"));
    p.chart[1] = {Bank, QStringLiteral("Bank"), 0, {}, {}, {}};
    p.chart[2] = {Sales, QStringLiteral("Sales"), 5, {}, {}, {}};
    p.folioDash = -1;
    p.headerSpare = 3;

    // Three kinds of group line: one with both sides, one with a credit only, and one with
    // neither, since the folio -1 counts as no side.
    p.oldGroups[0] = {MakeOldLine(Bank, Sales, 5, QStringLiteral(" a") + QChar(u'\0') + QStringLiteral("b ")),
                      MakeOldLine(Currency(), Sales, 6, QString()),
                      MakeOldLine(Currency(), Currency::fromInt(-1), 7, QStringLiteral("x"))};
    p.oldGroups[1] = {MakeOldLine(Bank, Currency(), 1, QStringLiteral("alone"))};
    p.oldGroups[3] = {MakeOldLine(Bank, Currency(), 1, QString()), MakeOldLine(Currency(), Sales, 1, QString())};
    // The bound is the last index, so 1 stands for the two lines above. Here it is stored as a
    // double, which the reader has to accept as well.
    p.oldGroupBounds[3] = TaggedDoubleBytes(1.0);

    // Entry 1 has both sides on one line, entry 2 spreads them over two, entry 3 has no note, and
    // entry 4 is followed by a line that carries only a note.
    p.oldJournal = {
        {QStringLiteral("1"), MakeOldLine(Bank, Sales, 50, NulNote, 1)},
        {QStringLiteral("2"), MakeOldLine(Bank, Currency(), 10, QStringLiteral("Cash in"))},
        {QStringLiteral("2"), MakeOldLine(Currency(), Sales, 10, QString())},
        {QStringLiteral("3"), MakeOldLine(Bank, Sales, 20, QString())},
        {QStringLiteral("4"), MakeOldLine(Bank, Sales, 30, QString())},
        {QStringLiteral("4"), MakeOldLine(Currency(), Currency(), 0, QStringLiteral("continued"))},
    };
    return p;
}

// An expected journal line. The date is fixed at 45000, the one the converted old lines carry.
EntryLine line(std::uint8_t kind, Currency folio, std::int64_t amount, const QString& note, std::uint8_t reconciled = 0)
{
    return EntryLine{45000, kind, folio, Currency::fromInt(amount), note, reconciled};
}

} // namespace

TEST(AccountFileVersion5, ConvertsEachOldLineIntoADebitThenACreditKeepingEveryNote)
{
    const AccountFileResult result = ReadAccountFile(BuildAccountFile(fixture()), Version5Today);
    ASSERT_TRUE(result.ok()) << result.error.toStdString();
    EXPECT_TRUE(result.versionFive);
    const Book& book = *result.book;
    // The credit is one more than the number given to MakeOldLine, as with 50 and 51, so swapped
    // sides would show. The note goes to the last line of its entry, and an entry without a note
    // gets "_" there, as entry 3 does.
    const std::vector<EntryLine> expected = {
        line(DebitLine, Bank, 50, QString(), 1), line(CreditLine, Sales, 51, QStringLiteral("Rent"), 1),
        line(DebitLine, Bank, 10, QString()),    line(CreditLine, Sales, 11, QStringLiteral("Cash in")),
        line(DebitLine, Bank, 20, QString()),    line(CreditLine, Sales, 21, QStringLiteral("_")),
        line(DebitLine, Bank, 30, QString()),    line(CreditLine, Sales, 31, QStringLiteral("continued")),
    };
    // LastLine is an index, not a count: eight lines end at 7.
    ASSERT_EQ(book.LastLine, 7);
    ASSERT_EQ(book.LineId.size(), 8u);
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(book.Lines[i], expected[i]) << i;
    const char* ids[] = {"1", "1", "2", "2", "3", "3", "4", "4"};
    // Both lines of an entry carry its number, padded with blanks to 14 characters.
    for (std::size_t i = 0; i < 8; ++i)
        EXPECT_EQ(book.LineId[i].text(), QString::fromLatin1(ids[i]).leftJustified(14)) << i;
}

TEST(AccountFileVersion5, ReadsTheFieldsAroundTheOldGroupsAndJournal)
{
    const AccountFileResult result = ReadAccountFile(BuildAccountFile(fixture()), Version5Today);
    ASSERT_TRUE(result.ok()) << result.error.toStdString();
    const Book& book = *result.book;
    // The fields follow one another without names, so a wrong size for a group line or journal
    // line would garble what is read after it.
    EXPECT_EQ(book.Settings.BusinessName.text(), "Old Shop");
    EXPECT_EQ(book.AccName[2], "Sales");
    EXPECT_EQ(book.Settings.FolioDash, -1);
    EXPECT_EQ(book.Settings.HeaderSpare, 3);
    EXPECT_EQ(book.Settings.AppFontName.text(), "Arial");
    EXPECT_EQ(book.Settings.HeaderFlag, 1); // a version-5 file has none
}

TEST(AccountFileVersion5, ConvertsEachOldGroupLineIntoOneLineOfOneSide)
{
    const AccountFileResult result = ReadAccountFile(BuildAccountFile(fixture()), Version5Today);
    ASSERT_TRUE(result.ok()) << result.error.toStdString();
    const Book& book = *result.book;
    // The old line with neither side is dropped; its note ends the entry
    // on the line before.
    const std::vector<EntryLine> group1 = {
        {0, DebitLine, Bank, {}, QStringLiteral("ab"), 0},
        {0, CreditLine, Sales, {}, QStringLiteral("x"), 0},
    };
    EXPECT_EQ(book.GroupNLines[0], group1);
    // Unlike in the journal, a missing note stays empty here and no "_" is put in.
    const std::vector<EntryLine> group4 = {{0, DebitLine, Bank, {}, QString(), 0},
                                           {0, CreditLine, Sales, {}, QString(), 0}};
    EXPECT_EQ(book.GroupNLines[3], group4); // its bound stored as a double
    // A group of one line keeps it.
    const std::vector<EntryLine> group2 = {{0, DebitLine, Bank, {}, QStringLiteral("alone"), 0}};
    EXPECT_EQ(book.GroupNLines[1], group2);
    // No line: the two-line template, never what a book held before.
    for (int k : {2, 4, 9})
        EXPECT_EQ(book.GroupNLines[k], GroupTemplate()) << k;
    EXPECT_EQ(book.GroupLines, GroupTemplate());
}

TEST(AccountFileVersion5, ConvertsJournalsOfAnyLength)
{
    // A converted journal has at least two lines, so lastLine is 1 even where the file has no old
    // line. The same holds for a lone note, which lands on the last of the two lines with its
    // blanks trimmed. With no side to take a date from, the lines get the date passed to the
    // reader.
    struct Case {
        const char* name;
        std::vector<OldEntryLine> oldLines;
        std::int32_t lastLine;
        QString lastNote;
        DateValue firstDate;
    };
    const Case cases[] = {
        {"one old line", {MakeOldLine(Bank, Sales, 5, QString())}, 1, QStringLiteral("_"), 45000},
        {"two old lines", {MakeOldLine(Bank, Sales, 5, QString()), MakeOldLine(Bank, Sales, 5, QStringLiteral("n"))}, 3,
         QStringLiteral("n"), 45000},
        {"no old line", {}, 1, QStringLiteral("_"), Version5Today},
        {"only a note", {MakeOldLine(Currency(), Currency(), 0, QStringLiteral(" kept "))}, 1, QStringLiteral("kept"),
         Version5Today},
    };
    for (const Case& c : cases) {
        AccountFileParts parts = AccountFileParts::version5();
        for (const OldEntryLine& old : c.oldLines)
            parts.oldJournal.emplace_back(QStringLiteral("9"), old);
        const AccountFileResult result = ReadAccountFile(BuildAccountFile(parts), Version5Today);
        ASSERT_TRUE(result.ok()) << c.name << ": " << result.error.toStdString();
        const Book& book = *result.book;
        EXPECT_EQ(book.LastLine, c.lastLine) << c.name;
        EXPECT_EQ(book.Lines.back().LineNote, c.lastNote) << c.name;
        EXPECT_EQ(book.Lines.front().LineDate, c.firstDate) << c.name;
        EXPECT_EQ(book.Lines.size(), book.LineId.size()) << c.name;
        // Room after the journal, so the first entry added does not copy it.
        EXPECT_GE(book.Lines.capacity(), JournalCapacityAfterLoad(book.Lines.size())) << c.name;
        EXPECT_GE(book.LineId.capacity(), JournalCapacityAfterLoad(book.Lines.size())) << c.name;
    }
}

// Each old line with both sides was an entry of its own: two such lines
// under the same (or no) entry number stay two entries, each ending with
// its own note; a note of a line without sides stays with its own entry number.
TEST(AccountFileVersion5, EntriesEndAtEachLineWithBothSidesAndNotesKeepTheirEntryNumber)
{
    using OldJournal = std::vector<std::pair<QString, OldEntryLine>>;
    // Has a note but neither folio nor amount, so it can add no line of its own; only its text can
    // survive, in the entry that has its number.
    const OldEntryLine noSides = MakeOldLine(Currency(), Currency(), 0, QStringLiteral("aside"));
    struct Case {
        const char* what;
        OldJournal journal;
        // One text for each converted line, so the comparison checks the number of lines too.
        // Notes that meet in one entry are joined by a blank in the order of the old lines: "aside
        // x" if the lone note came first, "x aside" if it came after.
        std::vector<QString> notes; // of the converted lines, in order
    };
    const Case cases[] = {
        {"two sales numbered 1",
         {{"1", MakeOldLine(Bank, Sales, 5, QStringLiteral("first sale"))},
          {"1", MakeOldLine(Bank, Sales, 6, QStringLiteral("second sale"))}},
         {"", "first sale", "", "second sale"}},
        {"two sales without a number",
         {{"", MakeOldLine(Bank, Sales, 5, QStringLiteral("first sale"))},
          {"", MakeOldLine(Bank, Sales, 6, QStringLiteral("second sale"))}},
         {"", "first sale", "", "second sale"}},
        {"a sale without a note",
         {{"1", MakeOldLine(Bank, Sales, 5, QString())}, {"1", MakeOldLine(Bank, Sales, 6, QStringLiteral("b"))}},
         {"", "_", "", "b"}},
        {"one-sided lines of one number make one entry",
         {{"2", MakeOldLine(Bank, Currency(), 5, QStringLiteral("paid"))},
          {"2", MakeOldLine(Currency(), Sales, 5, QStringLiteral("in full"))}},
         {"", "paid in full"}},
        {"a note without sides before its entry",
         {{"5", MakeOldLine(Bank, Sales, 5, QString())},
          {"6", noSides},
          {"6", MakeOldLine(Bank, Sales, 6, QStringLiteral("x"))}},
         {"", "_", "", "aside x"}},
        {"a note without sides after its entry",
         {{"5", MakeOldLine(Bank, Sales, 5, QStringLiteral("x"))},
          {"5", noSides},
          {"6", MakeOldLine(Bank, Sales, 6, QString())}},
         {"", "x aside", "", "_"}},
        {"a note without sides and without a line of its number",
         {{"5", MakeOldLine(Bank, Sales, 5, QString())}, {"7", noSides}, {"6", MakeOldLine(Bank, Sales, 6, QString())}},
         {"", "_", "", "_"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AccountFileParts parts = AccountFileParts::version5();
        // The whole journal is replaced, entry numbers included, because the numbers decide where
        // a lone note goes.
        parts.oldJournal = c.journal;
        const AccountFileResult result = ReadAccountFile(BuildAccountFile(parts), Version5Today);
        ASSERT_TRUE(result.ok()) << result.error.toStdString();
        std::vector<QString> notes;
        for (const EntryLine& line : result.book->Lines)
            notes.push_back(line.LineNote);
        EXPECT_EQ(notes, c.notes);
    }
}

// A side with an amount and no folio books that amount to no account: the
// entry keeps it on folio 0, which the folio check at Save names, and its
// debits and credits still agree.
TEST(AccountFileVersion5, ASideWithAnAmountAndNoFolioIsKeptAsALineOfNoAccount)
{
    // MakeOldLine gives a side without a folio no amount, so the amount is set by hand afterwards.
    OldEntryLine noFolio = MakeOldLine(Currency(), Currency(), 0, QString());
    noFolio.OldDebitAmount = Currency::fromInt(70);
    OldEntryLine negativeFolio = MakeOldLine(Currency(), Sales, 0, QStringLiteral("paid"));
    // A negative folio counts as none too: its amount of 3 is expected on folio 0, not on -4.
    negativeFolio.OldDebitFolio = Currency::fromInt(-4);
    negativeFolio.OldDebitAmount = Currency::fromInt(3);
    AccountFileParts parts = AccountFileParts::version5();
    // Entry 1 balances only if the line without a folio is kept: 50 and 70 make 120, the credit
    // that MakeOldLine derives from 119.
    parts.oldJournal = {{QStringLiteral("1"), MakeOldLine(Bank, Currency(), 50, QString())},
                        {QStringLiteral("1"), noFolio},
                        {QStringLiteral("1"), MakeOldLine(Currency(), Sales, 119, QStringLiteral("Rent"))},
                        {QStringLiteral("2"), negativeFolio}};
    const AccountFileResult result = ReadAccountFile(BuildAccountFile(parts), Version5Today);
    ASSERT_TRUE(result.ok()) << result.error.toStdString();
    const std::vector<EntryLine> expected = {
        line(DebitLine, Bank, 50, QString()),
        line(DebitLine, Currency(), 70, QString()),
        line(CreditLine, Sales, 120, QStringLiteral("Rent")),
        line(DebitLine, Currency(), 3, QString()),
        line(CreditLine, Sales, 1, QStringLiteral("paid")),
    };
    EXPECT_EQ(result.book->Lines, expected);
    EXPECT_EQ(result.book->LineId.size(), expected.size());
}

TEST(AccountFileVersion5, SavesAsTheCurrentLayoutAndReadsBackEqual)
{
    const AccountFileResult first = ReadAccountFile(BuildAccountFile(fixture()), Version5Today);
    ASSERT_TRUE(first.ok()) << first.error.toStdString();
    // The converted book has to satisfy the writer's own checks as well, such as arrays long
    // enough for LastLine and AccountTop.
    const AccountFileWriteResult saved = WriteAccountFile(*first.book, QStringLiteral("Norvale V7.5 : old.acc"));
    ASSERT_TRUE(saved.ok()) << saved.error.toStdString();
    const AccountFileResult second = ReadAccountFile(saved.bytes, Version5Today);
    ASSERT_TRUE(second.ok()) << second.error.toStdString();
    // The flag tells of the file just read, not of where the book once came from.
    EXPECT_FALSE(second.versionFive);
    // Compared as text, so a failure prints what BookDifference returned.
    EXPECT_EQ(BookDifference(*first.book, *second.book), QString());
}
