/*
 * Checks how journal lines are grouped into entries and how one entry is placed in debit and
 * credit rows, measured in twips. Each test builds a small book in memory and asks for one result.
 * An entry ends at its last line, the one with a note, and FindEntryBounds searches for such lines
 * from any line inside the entry. The layout tests write the bounds by hand instead of searching
 * for them, so a failure there points at LayOutEntry and not at the search. The scrolling tests at
 * the end work on the row tops and heights that the layout produces.
 */
#include "journal/EntryLayout.h"

#include "support/JournalBuilder.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

// Lines 0..1 simple, 2..5 a four-line entry (two debits, two credits),
// 6..7 simple, and the journal's last line 7 with no note.
Book ThreeEntries()
{
    Book book = ChartOnlyBook();
    AppendSimpleEntry(book, QStringLiteral("1"));
    AppendEntry(book, QStringLiteral("2"),
                {{DebitLine, 101, 5}, {DebitLine, 102, 5}, {CreditLine, 103, 7}, {CreditLine, 101, 3}},
                QStringLiteral("rent"));
    AppendSimpleEntry(book, QStringLiteral("3"));
    book.Lines[7].LineNote.clear();
    return book;
}

} // namespace

TEST(EntryBounds, EveryLineOfAnEntryFindsTheWholeEntry)
{
    const Book book = ThreeEntries();
    struct Case {
        std::int32_t line;
        EntryBounds expected;
    };
    const Case cases[] = {
        {0, {0, 1}}, {1, {0, 1}},                                  // the first entry starts at line 0
        {2, {2, 5}}, {3, {2, 5}}, {5, {2, 5}},                     // a second or last line finds the same entry
        {6, {6, 7}}, {7, {6, 7}},                                  // the last line ends an entry without a note
        {-5, {0, 1}}, {99, {6, 7}},                                // lines outside the journal are taken into it
    };
    for (const Case& c : cases)
        EXPECT_EQ(FindEntryBounds(book, c.line), c.expected) << "line " << c.line;
}

TEST(EntryBounds, WalksGoToTheJournalEndsHoweverFarTheNotesAre)
{
    // 150 debit lines and 150 credit lines without a note in between.
    Book book = ChartOnlyBook();
    AppendSimpleEntry(book, QStringLiteral("1"));
    std::vector<LineShape> long_entry(150, {DebitLine, 101, 1});
    long_entry.insert(long_entry.end(), 150, {CreditLine, 102, 1});
    const std::int32_t first = AppendEntry(book, QStringLiteral("2"), long_entry, QStringLiteral("long"));
    AppendSimpleEntry(book, QStringLiteral("3"));

    EXPECT_EQ(FindEntryBounds(book, first + 150), (EntryBounds{first, first + 299}));
    EXPECT_EQ(FindEntryBounds(book, book.LastLine), (EntryBounds{first + 300, book.LastLine}));
}

TEST(EntryBounds, NotesOfBlanksEndNoEntry)
{
    Book book = ChartOnlyBook();
    AppendEntry(book, QStringLiteral("1"), {{DebitLine, 101, 1}, {CreditLine, 102, 1}}, QStringLiteral("   "));
    AppendSimpleEntry(book, QStringLiteral("2"));
    EXPECT_EQ(FindEntryBounds(book, 0), (EntryBounds{0, 3}));
}

TEST(EntryLayout, RowsFollowJournalOrderOneSlotPerLine)
{
    const Book book = ThreeEntries();
    const EntryLayout layout = LayOutEntry(book, {2, 5}, 0, {});

    // These stop the test on a wrong size, since the checks below index into both lists.
    ASSERT_EQ(layout.debitRows.size(), 2u);
    ASSERT_EQ(layout.creditRows.size(), 2u);
    EXPECT_EQ(layout.debitRows[0].line, 2);
    EXPECT_EQ(layout.debitRows[1].line, 3);
    EXPECT_EQ(layout.creditRows[0].line, 4);
    EXPECT_EQ(layout.creditRows[1].line, 5);
    // The tops run on from the debit rows into the credit rows: 15, 410, 805, 1200. nextRowTop is
    // 1595, where a fifth row would start.
    EXPECT_EQ(layout.debitRows[0].top, 15);
    EXPECT_EQ(layout.debitRows[1].top, 15 + 395);
    EXPECT_EQ(layout.creditRows[0].top, 15 + 2 * 395);
    EXPECT_EQ(layout.nextRowTop, 15 + 4 * 395);
    EXPECT_EQ(layout.lastDebitRow(), 1);
    EXPECT_EQ(layout.lastCreditRow(), 1);
    EXPECT_TRUE(layout.showsWholeEntry());

    EXPECT_EQ(layout.debitRows[1].folio, "102");
    EXPECT_EQ(layout.debitRows[1].name, "Account 2");
    EXPECT_EQ(layout.creditRows[0].amount, "7");

    // The compound scroller's offset moves every row up.
    EXPECT_EQ(LayOutEntry(book, {2, 5}, 100, {}).debitRows[0].top, 15 - 100);
}

TEST(EntryLayout, RowTextsArePlainNumbersAndEmptyForZeroOrLess)
{
    Book book = ChartOnlyBook();
    AppendEntry(book, QStringLiteral("1"),
                {{DebitLine, 110.1, 12.5}, {DebitLine, 0, 100}, {CreditLine, -3, -4}, {CreditLine, 999, 0}});
    const EntryLayout layout = LayOutEntry(book, {0, 3}, 0, {QLatin1Char(','), false});

    EXPECT_EQ(layout.debitRows[0].folio, "110,1");
    EXPECT_EQ(layout.debitRows[0].amount, "12,5");
    EXPECT_EQ(layout.debitRows[1].folio, "");
    EXPECT_EQ(layout.debitRows[1].amount, "100");
    EXPECT_EQ(layout.creditRows[0].folio, "");
    EXPECT_EQ(layout.creditRows[0].amount, "");
    EXPECT_EQ(layout.creditRows[1].name, ""); // no account has folio 999
}

TEST(EntryLayout, FolioDashReplacesTheSystemDecimalCharacter)
{
    struct Case {
        QChar decimal;
        bool dash;
        const char* expected;
    };
    // With the dash on, the folio reads the same whichever decimal character the system uses. The
    // character only shows when the dash is off.
    const Case cases[] = {
        {QLatin1Char(','), true, "110-1"},
        {QLatin1Char('.'), true, "110-1"},
        {QLatin1Char(','), false, "110,1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FolioText(Currency::fromDouble(110.1), {c.decimal, c.dash}), QString::fromLatin1(c.expected));
}

TEST(EntryLayout, ThirtyOneDebitLinesFillEveryDebitRow)
{
    Book book = ChartOnlyBook();
    AppendTallEntry(book, QStringLiteral("1"), 31);

    const EntryLayout layout = LayOutEntry(book, {0, 31}, 0, {});
    EXPECT_EQ(layout.debitRows.size(), 31u);
    EXPECT_EQ(layout.lastDebitRow(), 30);
    EXPECT_EQ(layout.debitRows[30].line, 30);
    EXPECT_EQ(layout.creditRows[0].line, 31);
    EXPECT_TRUE(layout.showsWholeEntry());
    EXPECT_EQ(EntryLayoutProblem(layout), "");
}

TEST(EntryLayout, EntriesTheRowsCannotHoldShowWhatFitsAndNameTheProblem)
{
    Book book = ChartOnlyBook();
    AppendTallEntry(book, QStringLiteral("1"), 40);
    const std::int32_t debitsOnly = AppendEntry(book, QStringLiteral("2"), {{DebitLine, 101, 1}});
    const std::int32_t creditsOnly =
        AppendEntry(book, QStringLiteral("3"), {{CreditLine, 101, 1}, {CreditLine, 102, 1}});

    const EntryLayout tooMany = LayOutEntry(book, {0, 40}, 0, {});
    EXPECT_EQ(tooMany.debitRows.size(), 31u);
    // debitLines keeps the full count while debitRows stops at 31, so the two together tell that
    // nine lines have no row.
    EXPECT_EQ(tooMany.debitLines, 40);
    EXPECT_EQ(tooMany.creditRows[0].line, 40);
    EXPECT_EQ(tooMany.creditRows[0].top, 15 + 31 * 395); // the lines left out take no slot
    EXPECT_FALSE(tooMany.showsWholeEntry());
    EXPECT_NE(EntryLayoutProblem(tooMany), "");

    // A missing side keeps an empty row 0 of its own: after the debit lines,
    // or before the credit lines.
    const EntryLayout noCredit = LayOutEntry(book, {debitsOnly, debitsOnly}, 0, {});
    ASSERT_EQ(noCredit.creditRows.size(), 1u);
    // A line of -1 marks a row with no journal line behind it, so it must not be used as an index
    // into the book's lines. The empty row still takes a slot, at 410 here, and on the debit side
    // it pushes the first credit row down to 410.
    EXPECT_EQ(noCredit.creditRows[0].line, -1);
    EXPECT_EQ(noCredit.creditRows[0].top, 15 + 395);
    EXPECT_FALSE(noCredit.showsWholeEntry());
    EXPECT_TRUE(EntryLayoutProblem(noCredit).contains(QStringLiteral("credit")));

    const EntryLayout noDebit = LayOutEntry(book, {creditsOnly, creditsOnly + 1}, 0, {});
    ASSERT_EQ(noDebit.debitRows.size(), 1u);
    EXPECT_EQ(noDebit.debitRows[0].line, -1);
    EXPECT_EQ(noDebit.debitRows[0].top, 15);
    EXPECT_EQ(noDebit.creditRows[0].top, 15 + 395);
    EXPECT_TRUE(EntryLayoutProblem(noDebit).contains(QStringLiteral("debit")));
}

TEST(EntryLayout, LinesOfOtherKindsArePassedOver)
{
    Book book = ChartOnlyBook();
    AppendEntry(book, QStringLiteral("1"), {{DebitLine, 101, 1}, {0, 101, 1}, {CreditLine, 102, 1}});
    const EntryLayout layout = LayOutEntry(book, {0, 2}, 0, {});
    EXPECT_EQ(layout.creditRows[0].line, 2);
    EXPECT_EQ(layout.creditRows[0].top, 15 + 395);
    EXPECT_TRUE(layout.showsWholeEntry());
}

TEST(EntryLayout, CounterCaptionHalvesTheLinePositions)
{
    struct Case {
        EntryBounds bounds;
        const char* expected;
    };
    // The numbers fit position / 2 + 1 in whole numbers: 12 gives 7, and 14 and 15 both give 8. An
    // entry of two lines gets a single number even at 5 and 6, where halving each end would give 3
    // and 4.
    const Case cases[] = {
        {{0, 1}, "Entry 1"},     {{0, 3}, "Entry 1 - 2"},  {{12, 13}, "Entry 7"},
        {{12, 15}, "Entry 7 - 8"}, {{12, 14}, "Entry 7 - 8"}, {{5, 6}, "Entry 3"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EntryCounterCaption(c.bounds, QStringLiteral("Entry")), QString::fromLatin1(c.expected));
}

TEST(EntryLayout, NoteTextIsTrimmedAndEmptyForTheNoNoteMark)
{
    Book book = ChartOnlyBook();
    AppendEntry(book, QStringLiteral("1"), {{DebitLine}, {CreditLine}}, QStringLiteral("_"));
    AppendEntry(book, QStringLiteral("2"), {{DebitLine}, {CreditLine}}, QStringLiteral(" x "));
    EXPECT_EQ(EntryNoteText(book, {0, 1}), "");
    EXPECT_EQ(EntryNoteText(book, {2, 3}), "x");
}

TEST(EntryLayout, FirstEditableLineFollowsTheAdministratorPassword)
{
    Book book = ChartOnlyBook();
    for (int i = 0; i < 50; ++i)
        AppendSimpleEntry(book, QString::number(i + 1)); // LastLine 99
    EXPECT_EQ(ComputeFirstEditableLine(book), 0);
    book.Settings.AdminPassword = QStringLiteral("secret");
    EXPECT_EQ(ComputeFirstEditableLine(book), 69);
}

TEST(EntryLayout, CompoundScrollerShowsOnlyWhenTheRowsReachBelowTheBox)
{
    EXPECT_EQ(CompoundScrollerMaximum(1500, 1200), std::nullopt);
    // Rows that end exactly at the lower edge of the box need no scroller, and the answer is then
    // no value at all, not a maximum of 0.
    EXPECT_EQ(CompoundScrollerMaximum(1500, 1500), std::nullopt);
    // Both results are the end of the rows less nine tenths of the box height: 1595 - 900 = 695,
    // and 1600 - 904.5 = 695.5, which rounds to 696.
    EXPECT_EQ(CompoundScrollerMaximum(1000, 1595), std::optional<std::int32_t>(695));
    EXPECT_EQ(CompoundScrollerMaximum(1005, 1600), std::optional<std::int32_t>(696)); // 695.5 to even
}

// A row that takes the focus scrolls into the entry box: one above it comes
// to the top, one below it to the bottom, one that shows stays; never
// beyond the scroller's range.
TEST(EntryLayout, ARowOutOfTheBoxScrollsJustIntoIt)
{
    struct Case {
        int rowTop;
        std::int32_t offset;
        std::int32_t maximum;
        std::int32_t expected;
    };
    constexpr int box = 1500;
    // rowTop already has the current offset taken off. With the first top of 15 and the step of
    // 395 seen above, a row one step above the box gives 800 - 395 - 15 = 390. A row below moves
    // by the part that hangs out plus the same margin of 15. The result is then held between 0 and
    // the maximum: 60 - 50 - 15 = -5 becomes 0, and a maximum below 0 gives 0 as well.
    for (const Case c : {
             Case{FirstRowTopTwips, 0, 900, 0},                                 // the first row, showing
             Case{box - RowHeightTwips, 300, 900, 300},                         // whole at the very bottom
             Case{-RowStepTwips, 800, 900, 800 - RowStepTwips - FirstRowTopTwips}, // one row above
             Case{-50, 60, 900, 0},                                             // partly above, near the top
             Case{box - 100, 0, 900, RowHeightTwips - 100 + FirstRowTopTwips},   // partly below
             Case{box + RowStepTwips, 0, 300, 300},                             // far below: the end of the range
             Case{-3000, 100, 900, 0},                                          // far above: the start
             Case{box + 10, 0, -5, 0},                                          // no range at all
         }) {
        SCOPED_TRACE(c.rowTop);
        EXPECT_EQ(CompoundOffsetShowingRow(c.rowTop, box, c.offset, c.maximum), c.expected);
    }
}
