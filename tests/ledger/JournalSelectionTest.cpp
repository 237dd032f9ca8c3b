/*
 * Checks which journal lines SelectJournal lists for a query by account, dates and search. Most
 * cases share the four-entry book of SelectionBook and compare the selected line numbers with a
 * written range, so a missing, repeated or misplaced line fails. The later tests build or alter
 * books of their own for times of day, reconciled marks, blank notes and long runs, and the last
 * ones cover the progress callback and the text match. The expected ranges are positions in the
 * journal, so adding a line to the shared book shifts those after it.
 */
#include "ledger/JournalSelection.h"
#include "support/JournalBuilder.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

using Lines = std::vector<std::int32_t>;

// Both ends are included: Range(4, 6) is 4, 5, 6. The last must not be below first - 1, or the
// size would go negative before its cast.
Lines Range(std::int32_t first, std::int32_t last)
{
    Lines lines(std::size_t(last - first + 1));
    std::iota(lines.begin(), lines.end(), first);
    return lines;
}

// Neither sorts nor drops duplicates, so the parts must be given in journal order, as the
// selection is.
Lines Join(std::initializer_list<Lines> parts)
{
    Lines all;
    for (const Lines& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Four entries: 0-1 Cash/Sales "Rent" no. 12; 2-3 Petty cash/Sales "_" no.
// 112; 4-6 Bank against Cash twice "Bank fee" no. 120; 7-8 Tax/Sales, one
// short, "Tax" no. AB7 (the only unbalanced entry).
Book SelectionBook()
{
    Book book = LedgerChartBook();
    AppendEntry(book, "12", {{DebitLine, 110, 10}, {CreditLine, 400, 10}}, "Rent", Jan(1));
    AppendEntry(book, "112", {{DebitLine, 110.1, 5}, {CreditLine, 400, 5}}, "_", Jan(2));
    AppendEntry(book, "120", {{DebitLine, 120, 4}, {CreditLine, 110, 2}, {CreditLine, 110, 2}}, "Bank fee", Jan(3));
    AppendEntry(book, "AB7", {{DebitLine, 500, 5}, {CreditLine, 400, 4}}, "Tax", Jan(4));
    return book;
}

// The default dates span January, which holds the four entries of SelectionBook, so a case that
// leaves them out tests the account or the search alone.
JournalQuery Query(const QString& account, std::optional<JournalSearch> search = std::nullopt,
                   DateValue start = Jan(1), DateValue end = Jan(31))
{
    return JournalQuery{account, start, end, false, std::move(search)};
}

// The text may stay empty, both for the unbalanced search, which is given none here, and to show
// that an empty note search lists everything.
JournalSearch Find(JournalSearchMode mode, const QString& text = {})
{
    return JournalSearch{mode, text};
}

// The name becomes part of the test's name, so it must be unique and hold just letters, digits and
// underscores.
struct SelectionCase {
    const char* name;
    JournalQuery query;
    Lines expected;
};

class JournalSelectionCases : public ::testing::TestWithParam<SelectionCase> {};

// An entry is listed with its contra lines even if a single line matches, and once even if several
// do.
TEST_P(JournalSelectionCases, ListsWholeEntriesOnceInJournalOrder)
{
    const Book book = SelectionBook();
    const JournalSelection selection = SelectJournal(book, GetParam().query);
    EXPECT_EQ(selection.SelectedLines, GetParam().expected);
    EXPECT_EQ(selection.stop, JournalStop::None);
}

const QString All = QStringLiteral("ALL");

INSTANTIATE_TEST_SUITE_P(
    Selection, JournalSelectionCases,
    ::testing::Values(
        SelectionCase{"All", Query(All), Range(0, 8)},
        SelectionCase{"UnknownNameIsAll", Query(QStringLiteral("No such")), Range(0, 8)},
        SelectionCase{"MainAccountTakesSubAccounts", Query(QStringLiteral("Cash")), Range(0, 6)},
        SelectionCase{"SubAccountOnlyItsOwn", Query(QStringLiteral("Petty cash")), Range(2, 3)},
        SelectionCase{"EntryTouchingTwiceListedOnce", Query(QStringLiteral("Bank")), Range(4, 6)},
        SelectionCase{"SwappedDates", Query(All, std::nullopt, Jan(3), Jan(2)), Range(2, 6)},
        SelectionCase{"NumberPartsMatch", Query(All, Find(JournalSearchMode::Numbers, "12")), Range(0, 6)},
        SelectionCase{"NumbersIgnoreCase", Query(All, Find(JournalSearchMode::Numbers, "ab")), Range(7, 8)},
        SelectionCase{"EmptyTextListsAll", Query(All, Find(JournalSearchMode::Notes)), Range(0, 8)},
        SelectionCase{"NotesIgnoreCase", Query(All, Find(JournalSearchMode::Notes, "RENT")), Range(0, 1)},
        SelectionCase{"NoNoteFoundByUnderscore", Query(All, Find(JournalSearchMode::Notes, "_")), Range(2, 3)},
        SelectionCase{"SearchNarrowedByAccount",
                      Query(QStringLiteral("Bank"), Find(JournalSearchMode::Numbers, "12")), Range(4, 6)},
        SelectionCase{"SearchNarrowedByDates",
                      Query(All, Find(JournalSearchMode::Numbers, "12"), Jan(2), Jan(2)), Range(2, 3)},
        SelectionCase{"Unbalanced", Query(All, Find(JournalSearchMode::Unbalanced)), Range(7, 8)},
        SelectionCase{"UnbalancedWhateverTheAccount",
                      Query(QStringLiteral("Tax"), Find(JournalSearchMode::Unbalanced)), Range(7, 8)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(JournalSelection, AccountAndDatesOfTheSelection)
{
    const Book book = SelectionBook();
    // The dates are passed in reverse on purpose: the selection must report them in order, Jan 2
    // as start and Jan 9 as end.
    const JournalSelection sub = SelectJournal(book, Query(QStringLiteral("Petty cash"), std::nullopt, Jan(9), Jan(2)));
    EXPECT_EQ(sub.ChosenFolio, Currency::fromDouble(110.1));
    EXPECT_EQ(sub.JournalAccount, Currency::fromDouble(110.1));
    EXPECT_FALSE(sub.AllAccounts);
    EXPECT_EQ(sub.JournalStartDate, Jan(2));
    EXPECT_EQ(sub.JournalEndDate, Jan(9));
    const JournalSelection all = SelectJournal(book, Query(All));
    EXPECT_TRUE(all.AllAccounts);
    // With all accounts chosen there is no single folio, and the field holds a default Currency.
    EXPECT_EQ(all.ChosenFolio, Currency());
}

// A date holding a time of day (possible in a file) lists its entry on its
// whole day, the last day of the period included.
TEST(JournalSelection, ALineDatedWithATimeOfDayIsTakenByItsWholeDay)
{
    Book book = LedgerChartBook();
    AppendEntry(book, "1", {{DebitLine, 110, 10}, {CreditLine, 400, 10}}, "_", Jan(1) + 0.5);
    AppendEntry(book, "2", {{DebitLine, 110, 20}, {CreditLine, 400, 20}}, "_", Jan(2) + 0.75);
    AppendEntry(book, "3", {{DebitLine, 110, 30}, {CreditLine, 400, 30}}, "_", Jan(3) + 0.25);
    EXPECT_EQ(SelectJournal(book, Query(All, std::nullopt, Jan(2), Jan(2))).SelectedLines, Range(2, 3));
    EXPECT_EQ(SelectJournal(book, Query(All, std::nullopt, Jan(1), Jan(3))).SelectedLines, Range(0, 5));
}

TEST(JournalSelection, AuditLeavesOutEntriesWhoseAccountLinesAreAllReconciled)
{
    Book book = SelectionBook();
    JournalQuery query = Query(QStringLiteral("Cash"));
    query.audit = true;
    book.Lines[5].LineReconciled = 1;
    book.Lines[6].LineReconciled = 1; // both Cash lines of the Bank entry
    book.Lines[0].LineReconciled = 1;
    book.Lines[1].LineReconciled = 1; // a reconciled contra line does not matter alone
    // Entry 1 is left out since its one Cash line, 0, is reconciled. The Bank entry is left out
    // although its Bank line, 4, is open, because just the lines of the chosen account count.
    // Entry 2 stays for its open Petty cash line.
    EXPECT_EQ(SelectJournal(book, query).SelectedLines, Range(2, 3));
    book.Lines[6].LineReconciled = 0; // one Cash line open: listed with all its lines
    EXPECT_EQ(SelectJournal(book, query).SelectedLines, Join({Range(2, 3), Range(4, 6)}));
    query.audit = false;
    // Without audit the marks have no effect, and Cash lists the same lines as in an unmarked
    // book.
    EXPECT_EQ(SelectJournal(book, query).SelectedLines, Range(0, 6));
}

TEST(JournalSelection, UnbalancedTestEdges)
{
    Book book = LedgerChartBook();
    AppendEntry(book, "1", {{DebitLine, 110, 10}, {CreditLine, 400, 10}}, "A", Jan(1));
    // A blank note closes the sums of the unbalanced test but not the entry.
    AppendEntry(book, "2", {{DebitLine, 110, 3}, {CreditLine, 400, 1}}, "   ", Jan(1));
    AppendEntry(book, "3", {{DebitLine, 110, 2}, {CreditLine, 400, 2}}, "B", Jan(1));
    const JournalQuery unbalanced = Query(All, Find(JournalSearchMode::Unbalanced));
    EXPECT_EQ(SelectJournal(book, unbalanced).SelectedLines, Range(2, 5));

    Book balanced = LedgerChartBook();
    AppendSimpleEntry(balanced, "1");
    AppendSimpleEntry(balanced, "2");
    EXPECT_TRUE(SelectJournal(balanced, unbalanced).SelectedLines.empty());
    // The last entry without its note line yet is never listed.
    AppendEntry(balanced, "3", {{DebitLine, 110, 9}}, "", Jan(1));
    EXPECT_TRUE(SelectJournal(balanced, unbalanced).SelectedLines.empty());
}

TEST(JournalSelection, LongRunsWithoutNotesEndAndListNoLineTwice)
{
    Book book = LedgerChartBook();
    // With an empty note, none of these 250 lines closes the entry, which makes a long run for the
    // search for its end.
    std::vector<LineShape> lines(250, LineShape{DebitLine, 110, 1});
    AppendEntry(book, "1", lines, "", Jan(1));
    AppendSimpleEntry(book, "2");
    // An empty note search must list the same lines as no search at all.
    for (const JournalQuery& query : {Query(All), Query(All, Find(JournalSearchMode::Notes))}) {
        const JournalSelection selection = SelectJournal(book, query);
        EXPECT_EQ(selection.SelectedLines, Range(0, book.LastLine));
    }
}

TEST(JournalSelection, ProgressStepsAndAnEmptyJournal)
{
    const Book book = SelectionBook();
    int steps = 0;
    SelectJournal(book, Query(All, Find(JournalSearchMode::Unbalanced)), {4, [&steps] { ++steps; }});
    EXPECT_EQ(steps, 3); // lines 0, 4 and 8
    // The chart has accounts but the journal no lines, and the selection must come back empty.
    Book empty = LedgerChartBook();
    EXPECT_TRUE(SelectJournal(empty, Query(All)).SelectedLines.empty());
}

TEST(JournalSelection, ContainsIgnoringCase)
{
    EXPECT_TRUE(ContainsIgnoringCase(u"AB7", u"ab"));
    EXPECT_TRUE(ContainsIgnoringCase(u"", u""));
    // The text sought is longer than the text searched, so it cannot be part of it.
    EXPECT_FALSE(ContainsIgnoringCase(u"A", u"ab"));
    // Case is ignored in both directions and beyond ASCII: Ä matches ä, and r matches R.
    EXPECT_TRUE(ContainsIgnoringCase(u"Ärger", u"äR"));
}

} // namespace
