// The entry groups without widgets: Include into the journal, the editor's
// working state and edits, and Copy / Paste of an entry.

#include "core/Book.h"
#include "core/NewBook.h"
#include "ledger/GroupClipboard.h"
#include "ledger/GroupEditModel.h"
#include "ledger/GroupInclude.h"
#include "platform/SystemLocale.h"
#include "support/JournalBuilder.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

// A fixed day handed to IncludeGroup and MakeNewBook, so the expected dates do not depend on the
// clock.
constexpr DateValue Today = 46000;

// The date is left at the default of EntryLine, because a stored group has none of its own:
// IncludeGroup stamps the day when it books the lines.
EntryLine Line(std::uint8_t kind, double folio, double amount, const QString& note = QString())
{
    EntryLine line;
    line.LineKind = kind;
    line.LineFolio = Currency::fromDouble(folio);
    line.LineAmount = Currency::fromDouble(amount);
    line.LineNote = note;
    line.LineReconciled = 1; // Include must not copy it
    return line;
}

// Two entries: three lines noted "Rent", then two lines noted "Wages".
std::vector<EntryLine> RentAndWages()
{
    return {Line(DebitLine, 101, 5, {}), Line(DebitLine, 102, 5, {}), Line(CreditLine, 103, 10, "Rent"),
            Line(DebitLine, 101, 7, {}), Line(CreditLine, 102, 7, "Wages")};
}

// The number under test goes on the last entry. The "1" before it would lead to 2 if the numbering
// looked at the wrong entry.
Book JournalEndingWith(const QString& number)
{
    Book book = ChartOnlyBook();
    AppendSimpleEntry(book, QStringLiteral("1"));
    AppendSimpleEntry(book, number);
    return book;
}

// LastLine is the index of the last line, not a count, so the loop includes it. The ids are
// trimmed so that the expected values can be written without padding.
QStringList Numbers(const Book& book, std::int32_t from)
{
    QStringList numbers;
    for (std::int32_t k = from; k <= book.LastLine; ++k)
        numbers << book.LineId[std::size_t(k)].trimmed();
    return numbers;
}

GroupEditModel Opened(std::vector<EntryLine> lines)
{
    GroupEditModel model;
    model.open(std::move(lines), 3);
    return model;
}

std::vector<EntryLine> Entries(int count)
{
    std::vector<EntryLine> lines;
    for (int k = 0; k < count; ++k) {
        lines.push_back(Line(DebitLine, 101, k + 1));
        lines.push_back(Line(CreditLine, 102, k + 1, QStringLiteral("E%1").arg(k)));
    }
    return lines;
}

} // namespace

TEST(GroupInclude, NumbersDatesAndNotesOfTheAddedLines)
{
    struct Case {
        const char* name;
        QString lastNumber;
        std::int16_t autoIncrement;
        std::vector<EntryLine> group;
        QStringList numbers;
        QString lastNote;
        int lastEntryOffset; // where the last added entry starts, from the first added line
    };
    // The next number is the last one plus 1, and only that sum is rounded: 12.5 gives 13.5 and so
    // 14, while rounding first would give 12 and then 13. 2.49995 gives 3.49995 and so 3; an
    // earlier rounding to 3.5 would push it to 4. 1.50001 gives 2.50001, which is past the half
    // and goes up to 3. In the case with note "A" on the debit line, that note already ends an
    // entry, so the credit line becomes an entry of its own with number 19.
    const std::vector<Case> cases = {
        {"two entries after 17", "17", 1, RentAndWages(), {"18", "18", "18", "19", "19"}, "Wages", 3},
        {"no numbering", "17", 0, RentAndWages(), {"", "", "", "", ""}, "Wages", 3},
        {"a new book's group", "17", 1, GroupTemplate(), {"18", "18"}, "_", 0},
        {"a last line without note", "17", 1, {Line(DebitLine, 101, 1, "A"), Line(CreditLine, 102, 1)}, {"18", "19"}, "_", 1},
        {"a fraction, rounded half to even", "12.5", 1, GroupTemplate(), {"14", "14"}, "_", 0},
        {"a fraction rounded once", "2.49995", 1, GroupTemplate(), {"3", "3"}, "_", 0}, // was 4
        {"just above a half", "1.50001", 1, GroupTemplate(), {"3", "3"}, "_", 0},
        {"a number too long proposes none", "99999999999999", 1, GroupTemplate(), {"", ""}, "_", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Book book = JournalEndingWith(c.lastNumber);
        book.Settings.AutoIncrementId = c.autoIncrement;
        // Added lines start at before + 1. The result of IncludeGroup is the index of the new last
        // line, not the number of lines added.
        const std::int32_t before = book.LastLine;
        const std::int32_t last = IncludeGroup(book, c.group, Today, QLatin1Char('.'));
        EXPECT_EQ(last, before + std::int32_t(c.group.size()));
        EXPECT_EQ(book.LastLine, last);
        EXPECT_EQ(Numbers(book, before + 1), c.numbers);
        for (std::int32_t k = before + 1; k <= last; ++k) {
            const EntryLine& line = book.Lines[std::size_t(k)];
            const EntryLine& stored = c.group[std::size_t(k - before - 1)];
            EXPECT_EQ(line.LineDate, Today);
            EXPECT_EQ(line.LineReconciled, 0);
            EXPECT_EQ(line.LineKind, stored.LineKind);
            EXPECT_EQ(line.LineFolio, stored.LineFolio);
            EXPECT_EQ(line.LineAmount, stored.LineAmount);
        }
        // A group whose last line has no note gets "_" there. Without some note the entry would
        // have no end, and lines added later would run into it.
        EXPECT_EQ(book.Lines[std::size_t(last)].LineNote, c.lastNote);
        // For the two entries the last one starts 3 lines after the first added line, which shows
        // that the note "Rent" still separates them in the journal.
        EXPECT_EQ(FindEntryBounds(book, last).first, before + 1 + c.lastEntryOffset);
    }
}

TEST(GroupInclude, BooksOnlyDebitAndCreditLinesKeepingTheEntriesAndNotes)
{
    struct Case {
        const char* name;
        std::vector<EntryLine> group;
        std::vector<std::uint8_t> kinds; // of the lines added
        QStringList notes;               // of the lines added
        QStringList numbers;
    };
    // Lines that are neither debit nor credit are dropped, but their notes are not lost. In the
    // first case "Rent" moves to the credit line before it, which then ends the entry. In the
    // third that line already has a note, so the two are joined with a blank. The dropped line in
    // the second case has no note and uses up no number: the entry after it still gets 19.
    const std::vector<Case> cases = {
        {"kind 0 ending the group",
         {Line(DebitLine, 101, 5), Line(CreditLine, 102, 5), Line(0, 0, 0, "Rent")},
         {DebitLine, CreditLine}, {"", "Rent"}, {"18", "18"}},
        {"kind 3 with an amount between entries",
         {Line(DebitLine, 101, 5), Line(CreditLine, 102, 5, "Rent"), Line(3, 0, 9), Line(DebitLine, 101, 7),
          Line(CreditLine, 102, 7, "Wages")},
         {DebitLine, CreditLine, DebitLine, CreditLine}, {"", "Rent", "", "Wages"}, {"18", "18", "19", "19"}},
        {"kind 255 on a folio, a note of its own after an ended entry: it joins that entry's note",
         {Line(DebitLine, 101, 5), Line(CreditLine, 102, 5, "Rent"), Line(255, 101, 0, "Kept")},
         {DebitLine, CreditLine}, {"", "Rent Kept"}, {"18", "18"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Book book = JournalEndingWith(QStringLiteral("17"));
        const std::int32_t before = book.LastLine;
        const std::int32_t last = IncludeGroup(book, c.group, Today, QLatin1Char('.'));
        // Compared with the kinds expected, not with the group's size, because dropped lines must
        // not leave gaps in the journal.
        ASSERT_EQ(last, before + std::int32_t(c.kinds.size()));
        std::vector<std::uint8_t> kinds;
        QStringList notes;
        for (std::int32_t k = before + 1; k <= last; ++k) {
            kinds.push_back(book.Lines[std::size_t(k)].LineKind);
            notes << book.Lines[std::size_t(k)].LineNote.toString();
        }
        EXPECT_EQ(kinds, c.kinds);
        EXPECT_EQ(notes, c.notes);
        EXPECT_EQ(Numbers(book, before + 1), c.numbers);
    }
}

TEST(GroupInclude, TheStoredGroupStaysAndACommaSystemReadsItsFraction)
{
    Book book = JournalEndingWith(QStringLiteral("13,5"));
    // With a comma as decimal mark "13,5" is 13.5; adding 1 gives 14.5, which rounds half to even
    // to 14.
    EXPECT_EQ(FirstIncludedNumber(book, QLatin1Char(',')), 14);
    const std::vector<EntryLine> group = {Line(DebitLine, 101, 1), Line(CreditLine, 102, 1)};
    const std::vector<EntryLine> copy = group;
    IncludeGroup(book, group, Today, QLatin1Char(','));
    // The date, the cleared reconciled mark and the "_" note belong to the journal's lines alone.
    // The stored group keeps its empty note, so it can be included again unchanged.
    EXPECT_EQ(group, copy);
    EXPECT_EQ(book.Lines[std::size_t(book.LastLine)].LineNote, QStringLiteral("_"));
    EXPECT_EQ(book.LineId[std::size_t(book.LastLine)].trimmed(), QStringLiteral("14"));
}

TEST(GroupEditModel, OpeningPadsShortGroupsAndFocusFindsTheEntry)
{
    GroupEditModel fresh = Opened(GroupTemplate());
    EXPECT_EQ(fresh.GroupLastLine, 1);
    EXPECT_EQ(fresh.GroupEntryEnd, 1);

    // A group of one line keeps that line in place, even though it is a credit line, and is filled
    // up with the template's second line. An empty group becomes the whole template.
    GroupEditModel one = Opened({Line(CreditLine, 120, 3, "Kept")});
    ASSERT_EQ(one.GroupLastLine, 1);
    EXPECT_EQ(one.line(0).LineFolio, Currency::fromInt(120));
    EXPECT_EQ(one.line(0).LineNote, QStringLiteral("Kept"));
    EXPECT_EQ(one.line(1), GroupTemplate()[1]);
    EXPECT_EQ(Opened({}).lines(), GroupTemplate());

    GroupEditModel m = Opened(Entries(3));
    m.GroupTopLine = 1;
    EXPECT_TRUE(m.focusRow(2)); // line 3, the second entry's credit line
    EXPECT_EQ(m.GroupCurrentLine, 3);
    EXPECT_EQ(m.GroupEntryStart, 2);
    EXPECT_EQ(m.GroupEntryEnd, 3);
    // A row past the end returns false but still moves the current line, here from 3 to the last
    // line, 5.
    EXPECT_FALSE(m.focusRow(40));
    EXPECT_EQ(m.GroupCurrentLine, m.GroupLastLine);
}

TEST(GroupEditModel, InsertLineFillsASideUpToThirty)
{
    GroupEditModel m = Opened(GroupTemplate());
    ASSERT_TRUE(m.focusRow(1)); // the credit line
    for (int k = 0; k < 4; ++k) {
        ASSERT_TRUE(m.insertLine());
        ASSERT_TRUE(m.sideHasRoom());
    }
    ASSERT_EQ(m.GroupLastLine, 5);
    // The inserted credit lines carry no note and the "_" stays on the last one. A note further up
    // would split the entry in two.
    for (std::int32_t k = 1; k <= 5; ++k) {
        EXPECT_EQ(m.line(k).LineKind, CreditLine);
        EXPECT_EQ(m.line(k).LineNote, k == 5 ? QStringLiteral("_") : QString()) << k;
    }
    while (m.sideHasRoom())
        ASSERT_TRUE(m.insertLine());
    // 30 credit lines and the one debit line make 31 lines, so the last index is 30. The refused
    // insert leaves it there.
    EXPECT_EQ(m.sideCount(CreditLine), 30);
    EXPECT_FALSE(m.insertLine()) << "a full side takes no more";
    EXPECT_EQ(m.GroupLastLine, 30);
}

TEST(GroupEditModel, AddAndDeleteEntries)
{
    GroupEditModel added = Opened(Entries(2));
    added.addEntry();
    EXPECT_EQ(added.GroupLastLine, 5);
    EXPECT_EQ(added.line(4).LineKind, DebitLine);
    EXPECT_EQ(added.line(5).LineKind, CreditLine);
    EXPECT_EQ(added.line(5).LineNote, QStringLiteral("_"));
    EXPECT_EQ(added.GroupTopLine, 4);
    EXPECT_EQ(added.GroupCurrentLine, 4);

    struct Case {
        const char* name;
        std::vector<EntryLine> lines;
        int focusedLine;
        bool deleted;
        std::vector<QString> notesLeft;
    };
    // Only the last line has a note, so these three lines are one entry. Deleting is refused
    // because it is the only entry, however many lines it has.
    std::vector<EntryLine> three = {Line(DebitLine, 1, 1), Line(DebitLine, 2, 1), Line(CreditLine, 3, 2, "T")};
    const std::vector<Case> cases = {
        {"one entry of two lines", Entries(1), 1, false, {"E0"}},
        {"one entry of three lines", three, 0, false, {"T"}},
        {"the second of two", Entries(2), 3, true, {"E0"}},
        {"the first of three", Entries(3), 0, true, {"E1", "E2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GroupEditModel m = Opened(c.lines);
        // The view has not scrolled since the group was opened, so the row passed here equals the
        // line number.
        m.focusRow(c.focusedLine);
        EXPECT_EQ(m.deleteEntry(), c.deleted);
        // In these groups only the last line of an entry has a note, so the notes left over tell
        // which entries survived.
        std::vector<QString> notes;
        for (const EntryLine& line : m.lines())
            if (!line.LineNote.isEmpty())
                notes.push_back(line.LineNote);
        EXPECT_EQ(notes, c.notesLeft);
        EXPECT_EQ(m.GroupLastLine, std::int32_t(m.lines().size()) - 1);
        if (c.deleted) {
            EXPECT_EQ(m.GroupTopLine, 1);
            EXPECT_EQ(m.GroupCurrentLine, 1);
        }
    }

    // After a delete the next one acts on the entry of the current line:
    // lines 0..3 are left, line 1 ends the first entry, so that one goes.
    GroupEditModel m = Opened(Entries(3));
    m.focusRow(0);
    ASSERT_TRUE(m.deleteEntry());
    ASSERT_TRUE(m.deleteEntry());
    ASSERT_EQ(m.GroupLastLine, 1);
    EXPECT_EQ(m.line(1).LineNote, QStringLiteral("E2"));
    EXPECT_FALSE(m.deleteEntry());
}

TEST(GroupEditModel, StoresReportChangesAndAClearedNoteKeepsTheEnd)
{
    GroupEditModel m = Opened(GroupTemplate());
    m.focusRow(1);
    // A store returns whether the value changed, so storing the same folio a second time returns
    // false.
    EXPECT_TRUE(m.storeFolio(Currency::fromInt(110)));
    EXPECT_FALSE(m.storeFolio(Currency::fromInt(110)));
    EXPECT_TRUE(m.storeAmount(Currency::fromDouble(12.5)));
    EXPECT_TRUE(m.storeNote(QStringLiteral("Rent")));
    // A note of blanks counts as cleared. As this line ends the entry, it falls back to "_"
    // instead of becoming empty, and going from "Rent" to "_" is still reported as a change.
    EXPECT_TRUE(m.storeNote(QStringLiteral("  ")));
    EXPECT_EQ(m.line(1).LineNote, QStringLiteral("_"));
    EXPECT_EQ(m.line(1).LineAmount, Currency::fromDouble(12.5));
}

TEST(GroupEditModel, PastedLinesAppendAndShowFirst)
{
    GroupEditModel m = Opened(Entries(1));
    EXPECT_FALSE(m.appendLines({}));
    ASSERT_TRUE(m.appendLines(Entries(2)));
    EXPECT_EQ(m.GroupLastLine, 5);
    EXPECT_EQ(m.GroupEntryStart, 2);
    EXPECT_EQ(m.GroupEntryEnd, 5);
    EXPECT_EQ(m.GroupTopLine, 2);
}

TEST(GroupClipboard, CopyOfANewBooksGroupIsExact)
{
    const Book book = MakeNewBook(SystemLocale(), Today);
    // Each row has five fields parted by tabs: a debit folio in the first or a credit folio in the
    // second, the amount in the fourth and the note in the fifth. The bounds include both ends,
    // and "NV" closes the text with no line break after it.
    EXPECT_EQ(WriteGroupClipboardText(book, book.GroupNLines[0], {0, 1}),
              QStringLiteral("0\t\t\t0\t\r\n\t0\t\t0\t_\r\nNV"));
    // Stale bounds past the group's end copy only the lines it has.
    EXPECT_EQ(WriteGroupClipboardText(book, book.GroupNLines[0], {1, 9}),
              QStringLiteral("\t0\t\t0\t_\r\nNV"));
}

TEST(GroupClipboard, CopyThenPasteGivesTheSameLinesOnAnySystem)
{
    Book book = LedgerChartBook();
    // Tabs and line breaks separate fields and rows in the copied text, so they may not survive
    // inside a name or a note. A tab is dropped and a line break, "\r\n" included, becomes one
    // blank.
    book.AccName[1] = QStringLiteral("Petty\tcash\r\nbox");
    const std::vector<EntryLine> entry = {Line(DebitLine, 110.1, 1234.5), Line(DebitLine, 120, 0.25),
                                          Line(CreditLine, 400.2, 1234.75, QStringLiteral("Sold\ttwo\nitems"))};
    // Copied under one locale, pasted under another.
    for (const char* writer : {"de_DE", "en_US"}) {
        QString text;
        {
            // The inner block ends the writer's locale before a reader's is set, so the text
            // cannot be read under the locale that wrote it.
            ScopedLocale locale(SystemLocale::fromQLocale(QLocale(QString::fromLatin1(writer))));
            text = WriteGroupClipboardText(book, entry, {0, 2});
        }
        EXPECT_TRUE(text.contains(QStringLiteral("Pettycash box"))) << text.toStdString();
        for (const char* reader : {"en_US", "de_DE", "fr_FR"}) {
            SCOPED_TRACE(std::string(writer) + " to " + reader);
            ScopedLocale locale(SystemLocale::fromQLocale(QLocale(QString::fromLatin1(reader))));
            const PastedEntry pasted = ReadGroupClipboardText(text, SystemLocale::current().decimalChar);
            ASSERT_EQ(pasted.problem, PastedEntry::None);
            ASSERT_EQ(pasted.lines.size(), entry.size());
            for (std::size_t k = 0; k < entry.size(); ++k) {
                EXPECT_EQ(pasted.lines[k].LineKind, entry[k].LineKind);
                EXPECT_EQ(pasted.lines[k].LineFolio, entry[k].LineFolio);
                EXPECT_EQ(pasted.lines[k].LineAmount, entry[k].LineAmount);
                // The text carries neither date nor reconciled mark: the copied lines have the
                // mark set to 1, yet the pasted ones come back with 0.
                EXPECT_EQ(pasted.lines[k].LineDate, 0);
                EXPECT_EQ(pasted.lines[k].LineReconciled, 0);
            }
            EXPECT_EQ(pasted.lines[2].LineNote, QStringLiteral("Soldtwo items"));
        }
    }
}

TEST(GroupClipboard, PasteReadsWhatItCanAndRefusesOtherTexts)
{
    struct Case {
        const char* name;
        QString text;
        std::vector<EntryLine> lines;
        // Cases that can be read leave this out and so expect no problem.
        PastedEntry::Problem problem = PastedEntry::None;
    };
    // The text must end in exactly "NV". An amount that is missing, negative or without digits
    // reads as 0, but a malformed number refuses the whole text, including the good row before it.
    // A single comma is read as the decimal mark even though the reader is given a point: "110,1"
    // is 110.1. A last line without a note gets "_", while earlier lines keep their empty notes.
    const std::vector<Case> cases = {
        {"lower-case marker", "5\t\t\t1\tA\r\nnv", {}, PastedEntry::NoMarker},
        {"marker then a line break", "5\t\t\t1\tA\r\nNV\r\n", {}, PastedEntry::NoMarker},
        {"no marker", "5\t\t\t1\tA", {}, PastedEntry::NoMarker},
        {"\"~~\" reads as \",\"", "5\t\t\t1\tA~~B\r\nNV", {Line(DebitLine, 5, 1, "A,B")}},
        {"missing fields, empty rows, a negative amount and one without digits",
         "7\r\n\r\n\t8\t\t-3\r\n\t9\t\tten\t\r\nNV",
         {Line(DebitLine, 7, 0), Line(CreditLine, 8, 0), Line(CreditLine, 9, 0, "_")}},
        {"a text older versions wrote under a decimal comma", "110,1\t\t\t1234,56\t\r\n\t400\t\t1234,56\tA\r\nNV",
         {Line(DebitLine, 110.1, 1234.56), Line(CreditLine, 400, 1234.56, "A")}},
        {"an amount with two marks is refused whole", "5\t\t\t1\t\r\n\t6\t\t1.234,56\tA\r\nNV", {},
         PastedEntry::UnreadableNumber},
        {"a folio with a blank inside is refused whole", "5 1\t\t\t1\t\r\n\t6\t\t1\tA\r\nNV", {},
         PastedEntry::UnreadableNumber},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PastedEntry read = ReadGroupClipboardText(c.text, QLatin1Char('.'));
        EXPECT_EQ(read.problem, c.problem);
        const std::vector<EntryLine>& pasted = read.lines;
        ASSERT_EQ(pasted.size(), c.lines.size());
        for (std::size_t k = 0; k < pasted.size(); ++k) {
            // Only these four fields are compared, because Line() marks the expected lines as
            // reconciled and pasted lines are not.
            EXPECT_EQ(pasted[k].LineKind, c.lines[k].LineKind);
            EXPECT_EQ(pasted[k].LineFolio, c.lines[k].LineFolio);
            EXPECT_EQ(pasted[k].LineAmount, c.lines[k].LineAmount);
            EXPECT_EQ(pasted[k].LineNote, c.lines[k].LineNote);
        }
    }
}
