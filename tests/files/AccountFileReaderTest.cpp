/*
 * Turns hand-set field values into file bytes with BuildAccountFile, reads them back with
 * ReadAccountFile, and checks either the book that comes out or the words of the refusal. A test
 * starts from a file known to be valid and spoils a field or two, so a failure points at that
 * field. AccountFileWriter takes no part, so a mistake made alike in writing and reading cannot
 * cancel itself out here. Results are asserted ok before their book is dereferenced, because a
 * refused file carries no book.
 */
#include "AccountFileBookDiff.h"
#include "AccountFileBuilder.h"
#include "AccountFileSampleBooks.h"
#include "files/AccountFileReader.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace {

// The day handed to the reader as today. It is fixed so that results don't depend on the clock,
// and it reaches a book as the date of the empty entry made for a file without journal lines.
constexpr DateValue ReaderToday = 46000;

AccountFileResult read(const AccountFileParts& parts)
{
    // Cases state field values only; the byte layout is left to BuildAccountFile, so a change of
    // layout is made there and not in the cases.
    return ReadAccountFile(BuildAccountFile(parts), ReaderToday);
}

// A valid current-layout file with one entry, whose lines the cases spoil.
AccountFileParts oneEntry()
{
    // The other parts keep their defaults, which already make a readable file. A case may
    // therefore replace any one of them and know that the refusal or the normalised value comes
    // from that change alone.
    AccountFileParts parts;
    // One call gives two journal lines, a debit and a credit, so cases may index journal[0] and
    // journal[1]. It also fixes the true line count at 2, on which the case with lastLine 2 (a
    // claim of 3 lines) depends.
    AddEntry(parts, QStringLiteral("1"), 45000, Currency::fromInt(1), Currency::fromInt(2), Currency::fromInt(5),
             QStringLiteral("_"));
    // Group 1 needs lines of its own because cases spoil the date in groups[0][0]; with an empty
    // group that index would be out of range.
    parts.groups[0] = GroupTemplate();
    return parts;
}

// A valid version-5 file with one old line.
AccountFileParts oneOldLine()
{
    // Must start from version5(), since marker and format version have to agree: the reader
    // refuses a "5" marker with format version 70000, and an "m" marker with 50000.
    AccountFileParts parts = AccountFileParts::version5();
    const OldEntryLine old = MakeOldLine(Currency::fromInt(1), Currency::fromInt(2), 3, QString());
    // The old layout keeps its journal and groups in separate members, oldJournal and oldGroups.
    // Cases spoil oldJournal[0], so this line has to exist.
    parts.oldJournal.emplace_back(QStringLiteral("1"), old);
    parts.oldGroups[0] = {old, old};
    return parts;
}

} // namespace

TEST(AccountFileReader, ReadsEveryFieldOfTheLayout)
{
    // Book and parts are filled in side by side by hand, so the expected book does not come from
    // the reader under test.
    const BookAndLayout full = FullBookAndLayout();
    const AccountFileResult result = read(full.parts);
    ASSERT_TRUE(result.ok()) << result.error.toStdString();
    EXPECT_EQ(BookDifference(*result.book, full.book), QString());
    // The parts hold the scrambled form "48.5:49:49.5:". Each piece is doubled to a character
    // code, giving 97, 98 and 99, which is "abc".
    EXPECT_EQ(result.filePassword, "abc");
    EXPECT_FALSE(result.versionFive);
    EXPECT_TRUE(result.error.isEmpty());
    // GroupLines is compared on its own with the template, the same lines that the first group of
    // this file holds.
    EXPECT_EQ(result.book->GroupLines, GroupTemplate());
}

TEST(AccountFileReader, ReadsFormatVersion6LikeVersion7)
{
    BookAndLayout full = FullBookAndLayout();
    // Only the version number changes; the remaining parts and the expected book are those of the
    // version 7 test. The two versions must therefore keep sharing one layout, and a field read
    // for just one of them would fail here.
    full.parts.formatVersion = 60000;
    const AccountFileResult result = read(full.parts);
    ASSERT_TRUE(result.ok()) << result.error.toStdString();
    EXPECT_EQ(BookDifference(*result.book, full.book), QString());
}

TEST(AccountFileReader, ReadsOnlyTheFirstCharacterOfTheMarker)
{
    AccountFileParts parts = oneEntry();
    // The text after the "m" is free, so a file saved under any caption stays readable. The first
    // character still matters: the refusal cases include a marker "x" and an empty one.
    parts.marker = TaggedTextBytes(QStringLiteral("m any caption at all"));
    EXPECT_TRUE(read(parts).ok());
}

TEST(AccountFileReader, ReadsAnEmptyListItemAsAnEmptyName)
{
    AccountFileParts parts = oneEntry();
    // Two different encodings of nothing, an empty tagged value and a tagged text of length 0,
    // must both give an empty name. Neither may be dropped, because the list has to keep three
    // items in their places.
    parts.listItems = {TaggedTextBytes(QStringLiteral("Bank")), TaggedEmptyBytes(), TaggedTextBytes(QString())};
    const AccountFileResult result = read(parts);
    ASSERT_TRUE(result.ok()) << result.error.toStdString();
    EXPECT_EQ(result.book->AccountList, QStringList({QStringLiteral("Bank"), QString(), QString()}));
}

TEST(AccountFileReader, GivesAFileWithoutJournalLinesTheEmptyEntryOfANewBook)
{
    // Default parts have no journal lines, and the reader fills in a debit and a credit line so
    // that the book has an entry to show.
    const AccountFileResult result = read(AccountFileParts{});
    ASSERT_TRUE(result.ok()) << result.error.toStdString();
    const Book& book = *result.book;
    ASSERT_EQ(book.LastLine, 1);
    // Entry numbers are compared trimmed, so the test doesn't depend on any padding around the
    // number.
    EXPECT_EQ(book.LineId[0].trimmed(), "1");
    EXPECT_EQ(book.LineId[1].trimmed(), "1");
    EXPECT_EQ(book.Lines[0].LineKind, DebitLine);
    EXPECT_EQ(book.Lines[1].LineKind, CreditLine);
    EXPECT_EQ(book.Lines[1].LineNote, "_");
    EXPECT_EQ(book.Lines[0].LineDate, ReaderToday);
}

TEST(AccountFileReader, NormalisesValuesOutsideTheirDomain)
{
    // Each case changes the raw value in the file with spoil and then judges the book that was
    // read with holds. These values are put right and the file is still accepted, unlike those in
    // the refusal test.
    struct Case {
        const char* name;
        std::function<void(AccountFileParts&)> spoil;
        std::function<bool(const Book&)> holds;
    };
    // Decimals are clamped to 0..3, so -1, 4, 3, 0, 32767 read as 0, 3, 3, 0, 3. Account types are
    // capped, 200 becoming 8. A date style outside 0..8 falls back to 0 and not to the nearest
    // bound, so 9 gives 0 while 8 is kept. The last case is a boundary: in a negative date the
    // fraction still counts forward within the day, so -657434.5 is noon of 1 January 100 and
    // valid although it is less than -657434.
    const Case cases[] = {
        {"decimals below 0 and above 3", [](AccountFileParts& p) { p.decimals = {-1, 4, 3, 0, 32767}; },
         [](const Book& b) {
             const auto& s = b.Settings;
             return s.JournalDecimals == 0 && s.TAccountDecimals == 3 && s.TrialDecimals == 3 && s.IncomeDecimals == 0
                 && s.BalanceDecimals == 3;
         }},
        {"date style 9", [](AccountFileParts& p) { p.dateStyle = 9; },
         [](const Book& b) { return b.Settings.DateStyleIndex == 0; }},
        {"date style -1", [](AccountFileParts& p) { p.dateStyle = -1; },
         [](const Book& b) { return b.Settings.DateStyleIndex == 0; }},
        {"date style 8 kept", [](AccountFileParts& p) { p.dateStyle = 8; },
         [](const Book& b) { return b.Settings.DateStyleIndex == 8; }},
        {"account type above 8", [](AccountFileParts& p) { p.chart[3].type = 200; },
         [](const Book& b) { return b.AccType[3] == 8; }},
        {"folio dash 5", [](AccountFileParts& p) { p.folioDash = 5; },
         [](const Book& b) { return b.Settings.FolioDash == -1; }},
        {"automatic numbers 5", [](AccountFileParts& p) { p.autoIncrement = 5; },
         [](const Book& b) { return b.Settings.AutoIncrementId == 0; }},
        {"automatic numbers -1", [](AccountFileParts& p) { p.autoIncrement = -1; },
         [](const Book& b) { return b.Settings.AutoIncrementId == 0; }},
        {"a journal line at noon of 1 January 100", [](AccountFileParts& p) { p.journal[0].second.LineDate = -657434.5; },
         [](const Book& b) { return b.Lines[0].LineDate == -657434.5; }},
    };
    for (const Case& c : cases) {
        // Built afresh for each case, so that one spoiled value cannot carry over into the next.
        AccountFileParts parts = oneEntry();
        c.spoil(parts);
        const AccountFileResult result = read(parts);
        ASSERT_TRUE(result.ok()) << c.name << ": " << result.error.toStdString();
        EXPECT_TRUE(c.holds(*result.book)) << c.name;
    }
}

TEST(AccountFileReader, RefusesDamagedAndForeignFilesWithAReason)
{
    // The parts are made by a function and not stored, so each case builds its own valid file and
    // spoils it only when its turn comes.
    struct Case {
        const char* name;
        std::function<AccountFileParts()> parts;
        const char* reason; // a part of the message
    };
    // Wraps a change to the valid current file into the generator a case needs. The inner lambda
    // copies spoil because it runs after this call has returned; a reference to the parameter
    // would dangle by then.
    auto current = [](std::function<void(AccountFileParts&)> spoil) {
        return [spoil] {
            AccountFileParts p = oneEntry();
            spoil(p);
            return p;
        };
    };
    // The same wrapping over the version-5 file, for fields found only in the old layout and for a
    // mismatch seen from the old marker's side.
    auto old = [](std::function<void(AccountFileParts&)> spoil) {
        return [spoil] {
            AccountFileParts p = oneOldLine();
            spoil(p);
            return p;
        };
    };
    // Being constexpr, the value can be read inside the captureless lambdas of the table without
    // being captured.
    constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {"marker empty", current([](auto& p) { p.marker = TaggedEmptyBytes(); }), "version marker"},
        {"marker a number", current([](auto& p) { p.marker = TaggedInt16Bytes(5); }), "version marker"},
        {"marker an empty text", current([](auto& p) { p.marker = TaggedTextBytes(QString()); }), "version marker"},
        {"marker x", current([](auto& p) { p.marker = TaggedTextBytes(QStringLiteral("x")); }), "version marker"},
        // A CSV or text file read as an account file: its first bytes are no
        // tagged value the reader knows ("Fo" is type 28486).
        {"a CSV file", current([](auto& p) { p = AccountFileParts(); p.marker = "Folio,Name\r\n"; }),
         "This is not an account file"},
        {"an empty file", current([](auto& p) { p = AccountFileParts(); p.marker = QByteArray(); }),
         "This is not an account file"},
        {"format version 8", current([](auto& p) { p.formatVersion = 80000; }),
         "This old Acc file is not supported in Version 6, Re-save in Version 5"},
        {"format version 7.0001", current([](auto& p) { p.formatVersion = 70001; }), "not supported"},
        {"marker m with format version 5", current([](auto& p) { p.formatVersion = 50000; }),
         "does not match its version marker"},
        {"marker 5 with format version 7", old([](auto& p) { p.formatVersion = 70000; }),
         "does not match its version marker"},
        {"LastLine -2", current([](auto& p) { p.lastLine = -2; }), "journal has a negative count"},
        {"LastLine beyond the bytes", current([](auto& p) { p.lastLine = 100000; }), "journal claims 100001 items"},
        {"LastLine one too many", current([](auto& p) { p.lastLine = 2; }), "journal claims 3 items"},
        {"old LastLine beyond the bytes", old([](auto& p) { p.lastLine = 1000; }), "journal claims"},
        {"list bound -2", current([](auto& p) { p.listBound = -2; }), "account list has a negative count"},
        {"list bound beyond the bytes", current([](auto& p) { p.listBound = 32767; }), "account list claims"},
        {"AccountTop -2", current([](auto& p) { p.accountTop = -2; }), "chart of accounts has a negative count"},
        {"AccountTop beyond the bytes", current([](auto& p) { p.accountTop = 32767; }), "chart of accounts claims"},
        {"group bound -2", current([](auto& p) { p.groupBounds[4] = -2; }), "Group 5 has a negative count"},
        {"group bound beyond the bytes", current([](auto& p) { p.groupBounds[9] = 2000000000; }),
         "Group 10 claims"},
        {"old group bound a text", old([](auto& p) { p.oldGroupBounds[1] = TaggedTextBytes(QStringLiteral("1")); }),
         "Group 2 of the old layout"},
        {"old group bound empty", old([](auto& p) { p.oldGroupBounds[1] = TaggedEmptyBytes(); }),
         "Group 2 of the old layout"},
        {"old group bound NaN", old([](auto& p) { p.oldGroupBounds[2] = TaggedDoubleBytes(NaN); }),
         "Group 3 of the old layout"},
        {"old group bound beyond the bytes", old([](auto& p) { p.oldGroupBounds[2] = TaggedDoubleBytes(1e6); }),
         "Group 3 claims"},
        {"old group bound -2", old([](auto& p) { p.oldGroupBounds[0] = TaggedInt16Bytes(-2); }),
         "Group 1 of the old layout"},
        {"business name null", current([](auto& p) { p.businessName = QByteArray::fromHex("0100"); }),
         "business name is stored as a value of type 1"},
        {"font name of an unknown type", current([](auto& p) { p.fontName = QByteArray::fromHex("0900"); }),
         "Unknown type 9"},
        {"address an impossible date",
         current([](auto& p) { p.businessAddress = QByteArray::fromHex("0700") + QByteArray::fromHex("000000000000f87f"); }),
         "business address is stored as a value of type 7"},
        {"password code 300", current([](auto& p) { p.password = TaggedTextBytes(QStringLiteral("150:")); }),
         "file password is damaged"},
        {"password code -2", current([](auto& p) { p.password = TaggedTextBytes(QStringLiteral("-1:")); }),
         "file password is damaged"},
        {"password of many digits",
         current([](auto& p) { p.password = TaggedTextBytes(QString(400, QLatin1Char('9')) + QLatin1Char(':')); }),
         "file password is damaged"},
        {"password a number", current([](auto& p) { p.password = TaggedInt16Bytes(3); }), "file password is damaged"},
        {"journal date NaN", current([](auto& p) { p.journal[1].second.LineDate = NaN; }), "impossible date"},
        {"group date beyond the year 9999", current([](auto& p) { p.groups[0][0].LineDate = 3e6; }),
         "impossible date"},
        {"old line date infinite",
         old([](auto& p) { p.oldJournal[0].second.OldLineDate = std::numeric_limits<double>::infinity(); }),
         "impossible date"},
        {"bytes after the journal", current([](auto& p) { p.trailing = "x"; }), "goes on for 1 bytes"},
        // A line that is neither a debit nor a credit would count nowhere.
        {"a line of kind 0", current([](auto& p) { p.journal[1].second.LineKind = 0; }),
         "Entry 1 holds a line (line 2 of the journal) that is neither a debit nor a credit (its kind is 0)"},
        {"a line of kind 7", current([](auto& p) { p.journal[0].second.LineKind = 7; }),
         "Entry 1 holds a line (line 1 of the journal) that is neither a debit nor a credit (its kind is 7)"},
        {"a line of kind 255", current([](auto& p) { p.journal[1].second.LineKind = 255; }), "its kind is 255"},
        // The value read is named as it was, never rounded to another.
        {"the day before 1 January 100", current([](auto& p) { p.journal[1].second.LineDate = -657435; }),
         "impossible date value -657435."},
        {"noon of the day before 1 January 100", current([](auto& p) { p.journal[1].second.LineDate = -657435.5; }),
         "impossible date value -657435.5."},
        {"a group line just after 31 December 9999", current([](auto& p) { p.groups[0][0].LineDate = 2958466.25; }),
         "impossible date value 2958466.25."},
    };
    for (const Case& c : cases) {
        // A refusal has three signs that must agree: ok() is false, no half-read book is handed
        // out, and the message names the cause. The reason is matched as a part of the message, so
        // a case can't pass by being refused for something else.
        const AccountFileResult result = read(c.parts());
        EXPECT_FALSE(result.ok()) << c.name;
        EXPECT_FALSE(result.book.has_value()) << c.name;
        EXPECT_TRUE(result.error.contains(QLatin1String(c.reason))) << c.name << ": " << result.error.toStdString();
    }
}

// The layout lets a text field hold a tagged value of any type: a number
// stands for its text.
TEST(AccountFileReader, ReadsATextFieldStoredAsANumberAsTheNumbersText)
{
    // The text of a date depends on the locale. Fixing a day-first one makes the date value 45000
    // read as "15/03/2023" on any machine.
    const ScopedLocale locale(DayFirstLocale());
    AccountFileParts p = oneEntry();
    p.businessName = TaggedInt16Bytes(-12);
    // Each value begins with a two-byte type number, and the payload follows with its lowest byte
    // first. So d2040000 is 0x04d2, or 1234, and c8cc10 is 1101000, which a currency counts in
    // ten-thousandths: 110.1.
    p.listItems = {QByteArray::fromHex("0300d2040000"),       // 32-bit 1234
                   QByteArray::fromHex("0600c8cc100000000000"), // currency 110.1
                   QByteArray::fromHex("11002a"),               // byte 42
                   QByteArray::fromHex("04000000c03f"),         // single 1.5
                   TaggedDoubleBytes(0.1)};
    // A boolean is stored in 16 bits, with all bits set for true and 0 for false, and it becomes
    // the word "True" or "False" rather than a number.
    p.fontName = QByteArray::fromHex("0b00ffff"); // boolean true
    p.adminPassword = QByteArray::fromHex("0b000000");
    // Two bytes of type 7 and then the eight bytes of a double. The refusal test uses the same
    // type with a NaN as its payload, which is rejected since no date can stand for it.
    p.businessAddress = QByteArray::fromHex("0700") + QByteArray::fromHex("0000000000f9e540"); // the date 45000
    const AccountFileResult result = read(p);
    ASSERT_TRUE(result.ok()) << result.error.toStdString();
    const AccountFileSettings& s = result.book->Settings;
    EXPECT_EQ(s.BusinessName.text(), QStringLiteral("-12"));
    EXPECT_EQ(result.book->AccountList, (QStringList{"1234", "110.1", "42", "1.5", "0.1"}));
    EXPECT_EQ(s.AppFontName.text(), QStringLiteral("True"));
    EXPECT_EQ(s.AdminPassword.text(), QStringLiteral("False"));
    EXPECT_EQ(s.BusinessAddress.text(), QStringLiteral("15/03/2023"));
}

// Bytes after the journal: a version-5 file may carry the tail of a longer
// book it was saved over in place, and is read without it; in the current
// layout, which is always written afresh, they mean a damaged file.
TEST(AccountFileReader, BytesAfterTheJournalAreLeftOnlyInAVersion5File)
{
    AccountFileParts old = oneOldLine();
    // The same file read without a tail is the yardstick: the tail must be accepted and must also
    // leave every compared field as it was.
    const AccountFileResult without = read(old);
    ASSERT_TRUE(without.ok()) << without.error.toStdString();
    // The tail is cut from the end of a valid version-5 file, so it looks like real leftover
    // journal bytes. A reader that went on past its line count could take them for more lines, and
    // the comparison with the plain file would show it.
    old.trailing = BuildAccountFile(oneOldLine()).right(100);
    const AccountFileResult with = read(old);
    ASSERT_TRUE(with.ok()) << with.error.toStdString();
    EXPECT_EQ(BookDifference(*with.book, *without.book), QString());

    AccountFileParts current = oneEntry();
    // Zero bytes are refused as well: the current layout makes no exception for a tail that looks
    // like padding. The message gives the exact number of extra bytes, here 100.
    current.trailing = QByteArray(100, '\0');
    const AccountFileResult refused = read(current);
    EXPECT_FALSE(refused.ok());
    EXPECT_TRUE(refused.error.contains(QStringLiteral("goes on for 100 bytes"))) << refused.error.toStdString();
}

TEST(AccountFileReader, RefusesAFileCutShortAnywhere)
{
    const QByteArray whole = BuildAccountFile(FullBookAndLayout().parts);
    // Without this check the loop would prove nothing, since a file that is refused whole would be
    // refused at each shorter length too.
    ASSERT_TRUE(ReadAccountFile(whole, ReaderToday).ok());
    // Covers each proper prefix, from no bytes at all to one byte short, so the cut falls inside
    // each field and also exactly between fields, where the bytes so far look complete.
    for (qsizetype size = 0; size < whole.size(); ++size) {
        const AccountFileResult result = ReadAccountFile(whole.left(size), ReaderToday);
        ASSERT_FALSE(result.ok()) << size;
        ASSERT_FALSE(result.error.isEmpty()) << size;
    }
    // Only the longest prefix is tied to this wording, because a very short one can fail for
    // another reason: a file of no bytes is reported as not being an account file.
    EXPECT_TRUE(ReadAccountFile(whole.chopped(1), ReaderToday).error.contains(QLatin1String("ends early")));
}

TEST(AccountFileReader, TheLinesOfAnEntryShareTheirNumbersBytes)
{
    AccountFileParts parts;
    // Six entries of two lines each give 12 lines. The number 7 comes back after the 8s, so the
    // test covers a number that is repeated at once and one that returns later.
    for (const char* number : {"7", "7", "8", "8", "8", "7"})
        AddEntry(parts, QString::fromLatin1(number), 45000, Currency::fromInt(1), Currency::fromInt(2),
                 Currency::fromInt(5), QStringLiteral("_"));
    parts.groups[0] = GroupTemplate();
    const AccountFileResult result = read(parts);
    ASSERT_TRUE(result.ok()) << result.error.toStdString();
    const std::vector<EntryNumber>& ids = result.book->LineId;
    ASSERT_EQ(ids.size(), 12u);
    // AddEntry writes a debit and a credit line under each number.
    const char* const expected[] = {"7", "7", "7", "7", "8", "8", "8", "8", "8", "8", "7", "7"};
    for (std::size_t i = 0; i < ids.size(); ++i) {
        EXPECT_EQ(ids[i].trimmed(), QString::fromLatin1(expected[i])) << i;
        if (i > 0 && ids[i] == ids[i - 1]) {
            EXPECT_EQ(ids[i].bytes(), ids[i - 1].bytes()) << "line " << i << " keeps its number once more";
        }
    }
}
