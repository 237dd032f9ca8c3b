/*
 * Checks the functions that change the journal held in a Book: sorting, adding and removing lines,
 * appending entries and writing single fields. An entry is a run of neighbouring lines given by
 * inclusive EntryBounds; its number and date stand on each of its lines, its note on the last one
 * only. The book's line list, its list of entry numbers and LastLine must change together. Adding
 * or removing lines moves the bounds, so later calls have to use fresh ones. The last test covers
 * the arithmetic that places the scroller of a compound entry.
 */
#include "core/EntryEdits.h"

#include "support/JournalBuilder.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

// Kinds and folios of lines first..last, as "D101 C102 ...".
QString Shape(const Book& book, std::int32_t first, std::int32_t last)
{
    QStringList parts;
    // The last index is included, as in EntryBounds.
    for (std::int32_t k = first; k <= last; ++k) {
        const EntryLine& line = book.Lines[std::size_t(k)];
        // A line of no side shows as X, so it cannot pass for a credit.
        parts << (line.LineKind == DebitLine ? QStringLiteral("D") : line.LineKind == CreditLine ? QStringLiteral("C") : QStringLiteral("X"))
                + line.LineFolio.toPlainText();
    }
    return parts.join(QLatin1Char(' '));
}

} // namespace

TEST(CompoundLines, SortingPutsDebitsFirstAndKeepsEachKindsOrder)
{
    struct Case {
        std::vector<LineShape> lines;
        const char* sorted;
    };
    // In the third case C1 D2 C3 D4 becomes D2 D4 C1 C3: the kinds are separated, but 2 stays
    // before 4 and 1 before 3.
    const Case cases[] = {
        {{{DebitLine, 1, 1}, {CreditLine, 2, 1}}, "D1 C2"},
        {{{CreditLine, 1, 1}, {DebitLine, 2, 1}}, "D2 C1"},
        {{{CreditLine, 1, 1}, {DebitLine, 2, 1}, {CreditLine, 3, 1}, {DebitLine, 4, 1}}, "D2 D4 C1 C3"},
        {{{DebitLine, 1, 1}, {DebitLine, 2, 1}, {CreditLine, 3, 1}, {DebitLine, 4, 1}}, "D1 D2 D4 C3"},
    };
    for (const Case& c : cases) {
        Book book = ChartOnlyBook();
        AppendSimpleEntry(book, QStringLiteral("1")); // lines before the entry stay put
        // Gives the index of the entry's first line, 2 here, since the simple entry takes 0 and 1.
        const std::int32_t first = AppendEntry(book, QStringLiteral("2"), c.lines);
        SortEntryLinesByKind(book, {first, book.LastLine});
        EXPECT_EQ(Shape(book, first, book.LastLine), QString::fromLatin1(c.sorted));
        EXPECT_EQ(Shape(book, 0, 1), "D101 C102");
    }
}

TEST(CompoundLines, ANewLineJoinsItsSideAndTheNoteMovesToTheLastLine)
{
    Book book = ChartOnlyBook();
    AppendSimpleEntry(book, QStringLiteral("1"));
    AppendEntry(book, QStringLiteral("7"), {{DebitLine, 101, 5}, {CreditLine, 102, 5}}, QStringLiteral("rent"), 45100);

    // The new debit goes in at 3, after the last debit, and pushes the credit with its note to 4.
    // It has no account yet, shown as D0, but takes over the entry's date and number.
    const EntryBounds debitAdded = AddCompoundLine(book, {2, 3}, DebitLine);
    EXPECT_EQ(debitAdded, (EntryBounds{2, 4}));
    EXPECT_EQ(Shape(book, 2, 4), "D101 D0 C102");
    EXPECT_EQ(book.Lines[4].LineNote, "rent");
    EXPECT_EQ(book.Lines[3].LineNote, "");
    EXPECT_EQ(book.Lines[3].LineDate, 45100);
    EXPECT_EQ(book.LineId[3].trimmed(), "7");

    // Uses the bounds returned by the first call, as {2, 3} no longer covers the entry. The new
    // credit lands at 5 and becomes the last line, so this time the note has to move, from 4 to 5.
    const EntryBounds creditAdded = AddCompoundLine(book, debitAdded, CreditLine);
    EXPECT_EQ(Shape(book, 2, 5), "D101 D0 C102 C0");
    EXPECT_EQ(book.Lines[5].LineNote, "rent");
    EXPECT_EQ(book.Lines[4].LineNote, "");
    EXPECT_EQ(FindEntryBounds(book, 2), creditAdded);

    // Only the journal's last entry takes lines.
    const Book before = book;
    // A refusal returns the bounds as given and leaves the lines alone.
    EXPECT_EQ(AddCompoundLine(book, {0, 1}, DebitLine), (EntryBounds{0, 1}));
    EXPECT_EQ(book.Lines, before.Lines);
}

TEST(EntryRemoval, TheEntryThatFollowsOrTheNewLastOrAFreshStart)
{
    struct Case {
        const char* name;
        int entries;
        EntryBounds removed;
        bool emptied;
        // Line to show afterwards. Removing 2 to 3 moves the next entry up to 2; removing the last
        // entry, 4 to 5, leaves 3, the final line of the entry before.
        std::int32_t showLine;
        const char* numbersLeft;
    };
    const Case cases[] = {
        {"middle", 3, {2, 3}, false, 2, "1 1 3 3"},
        {"last", 3, {4, 5}, false, 3, "1 1 2 2"},
        {"first", 3, {0, 1}, false, 0, "2 2 3 3"},
        {"only", 1, {0, 1}, true, 0, ""},
    };
    for (const Case& c : cases) {
        Book book = ChartOnlyBook();
        for (int i = 1; i <= c.entries; ++i)
            AppendSimpleEntry(book, QString::number(i));
        const RemovedEntry removed = RemoveEntry(book, c.removed);
        EXPECT_EQ(removed.journalEmptied, c.emptied) << c.name;
        EXPECT_EQ(removed.showLine, c.showLine) << c.name;
        // LastLine is an index, so the count is one more. The numbers are kept in a list parallel
        // to Lines, and a removal that shortened only one would pair lines with the wrong numbers.
        EXPECT_EQ(std::int32_t(book.Lines.size()), book.LastLine + 1) << c.name;
        EXPECT_EQ(book.LineId.size(), book.Lines.size()) << c.name;
        QStringList numbers;
        for (const EntryNumber& id : book.LineId)
            numbers << id.trimmed();
        EXPECT_EQ(numbers.join(QLatin1Char(' ')), QString::fromLatin1(c.numbersLeft)) << c.name;
    }
}

TEST(AppendedEntries, NumberedOneMoreThanTheEntryBeforeAndDated)
{
    struct Case {
        const char* name;
        int lines;
        bool numbered;
        const char* number;
    };
    const Case cases[] = {
        {"new entry", 2, true, "42"},
        {"not numbered", 2, false, ""},
        {"four-line paste", 4, true, "42"},
        {"long paste still finds the entry before", 40, true, "42"},
    };
    for (const Case& c : cases) {
        Book book = ChartOnlyBook();
        AppendSimpleEntry(book, QStringLiteral("40"));
        AppendSimpleEntry(book, QStringLiteral("41"));
        // All lines but the last are debits; the closing credit carries the note.
        std::vector<EntryLine> lines(std::size_t(c.lines - 1), EntryLine{0, DebitLine, {}, {}, {}, 0});
        lines.push_back(EntryLine{0, CreditLine, {}, {}, QStringLiteral("_"), 0});
        const EntryBounds added = AppendEntry(book, lines, 45123, c.numbered);
        EXPECT_EQ(added, (EntryBounds{4, 3 + c.lines})) << c.name;
        EXPECT_EQ(book.LastLine, 3 + c.lines) << c.name;
        // The number is 41 + 1 on every line, however many were added, so it has to come from the
        // line before the entry and not from one at a fixed distance from the end.
        for (std::int32_t k = added.first; k <= added.last; ++k) {
            EXPECT_EQ(book.LineId[std::size_t(k)].trimmed(), QString::fromLatin1(c.number)) << c.name;
            EXPECT_EQ(book.Lines[std::size_t(k)].LineDate, 45123) << c.name;
        }
        EXPECT_EQ(book.Lines[std::size_t(added.last)].LineNote, "_") << c.name;
    }
}

TEST(FieldWrites, ReportOnlyRealChangesAndKeepTheEntryEnd)
{
    Book book = ChartOnlyBook();
    AppendSimpleEntry(book, QStringLiteral("1"));
    AppendSimpleEntry(book, QStringLiteral("2"));
    const EntryBounds second{2, 3};

    EXPECT_TRUE(SetEntryNote(book, second, QStringLiteral(" rent ")));
    EXPECT_EQ(book.Lines[3].LineNote, " rent ");
    // Blanks around a text are kept, but a note of blanks alone is stored as "_", so the last
    // line's note is not left empty.
    EXPECT_TRUE(SetEntryNote(book, second, QStringLiteral("   ")));
    EXPECT_EQ(book.Lines[3].LineNote, "_");
    EXPECT_FALSE(SetEntryNote(book, second, QString())); // still "_"

    EXPECT_TRUE(SetEntryNumber(book, second, QStringLiteral("INV-7")));
    // text() includes the blanks that pad the number, trimmed() drops them.
    EXPECT_EQ(book.LineId[2].text(), "INV-7         ");
    EXPECT_EQ(book.LineId[3].text(), "INV-7         ");
    EXPECT_FALSE(SetEntryNumber(book, second, QStringLiteral("INV-7")));
    EXPECT_EQ(book.LineId[1].trimmed(), "1");

    EXPECT_TRUE(SetEntryDate(book, second, 46000));
    EXPECT_EQ(book.Lines[2].LineDate, 46000);
    EXPECT_EQ(book.Lines[3].LineDate, 46000);
    EXPECT_EQ(book.Lines[1].LineDate, 45000);
    EXPECT_FALSE(SetEntryDate(book, second, 46000));

    // The result says whether the stored value changed, so writing the same 3 again returns false.
    EXPECT_TRUE(SetLineAmount(book, 2, Currency::fromInt(3)));
    EXPECT_FALSE(SetLineAmount(book, 2, Currency::fromInt(3)));
    EXPECT_FALSE(SetLineAmount(book, -1, Currency::fromInt(3))); // a row without a line
    EXPECT_FALSE(SetLineFolio(book, 4, Currency::fromInt(3)));
    EXPECT_TRUE(SetEntryReconciled(book, second, 1));
    EXPECT_FALSE(SetEntryReconciled(book, second, 1));
    EXPECT_EQ(book.Lines[1].LineReconciled, 0);
    EXPECT_FALSE(SetEntryDate(book, {2, 9}, 1)); // bounds beyond the journal write nothing
}

TEST(CompoundScroller, ShownWhenTheRowsReachBelowTheBox)
{
    struct Case {
        int box;
        int nextRowTop;
        std::int32_t offset;
        ScrollerAfterNewLine expected;
    };
    // Below the box the offset becomes 375 whether it was 0 or 375 before, so it does not add up
    // from call to call. 922.5 is three quarters of the box's 1230. Both maxima fall on a half,
    // 1047.5 and 352.5, and go to the even neighbour, 1048 and 352, where rounding halves up would
    // give 353 for the second.
    const Case cases[] = {
        {1230, 1200, 0, {false, 0, 0}},
        {1230, 1595, 0, {true, 375, 1048}},  // 1595 + 375 - 922.5, to even
        {1230, 1595, 375, {true, 375, 1048}},
        {1230, 900, 375, {true, 375, 352}},   // 352.5, to even
    };
    for (const Case& c : cases) {
        const ScrollerAfterNewLine plan = CompoundScrollerAfterNewLine(c.box, c.nextRowTop, c.offset);
        EXPECT_EQ(plan.show, c.expected.show);
        EXPECT_EQ(plan.entryBoxOffset, c.expected.entryBoxOffset);
        EXPECT_EQ(plan.maximum, c.expected.maximum);
    }
}
