#include "support/JournalBuilder.h"
#include "core/EntrySearch.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

namespace {

// Entries: 0..1 "INV-7", 2..3 "2", 4..5 "INV-7" again, 6..7 " 42" (a
// leading blank), 8..9 "ABCDEFGHIJKLMN" (all fourteen characters).
Book NumberedBook()
{
    Book book;
    AppendSimpleEntry(book, QStringLiteral("INV-7"));
    AppendSimpleEntry(book, QStringLiteral("2"));
    AppendSimpleEntry(book, QStringLiteral("INV-7"));
    AppendSimpleEntry(book, QStringLiteral(" 42"));
    AppendSimpleEntry(book, QStringLiteral("ABCDEFGHIJKLMN"));
    return book;
}

Book SimpleEntries(std::initializer_list<std::pair<double, double>> amounts)
{
    Book book;
    for (const auto& [debit, credit] : amounts)
        AppendEntry(book, QStringLiteral("1"), {{DebitLine, 101, debit}, {CreditLine, 102, credit}});
    return book;
}

} // namespace

TEST(GoTo, FindsTheFirstLineOfANumberTrimmedAndWhateverTheLetterCase)
{
    const Book book = NumberedBook();
    const struct {
        const char* typed;
        std::optional<std::int32_t> line;
    } cases[] = {
        {"INV-7", 0},                   // the first of two entries with the number
        {"inv-7", 0},                   // letter case ignored
        {"  Inv-7 ", 0},                // blanks around ignored
        {"2", 2},
        {"42", 6},                      // the stored number's leading blank ignored
        {"ABCDEFGHIJKLMNOP", 8},        // the box holds fourteen characters
        {"INV", std::nullopt},          // whole numbers only
        {"INV-77", std::nullopt},
        {"9", std::nullopt},
        {"", std::nullopt},             // an empty box matches nothing
        {"   ", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FindEntryNumber(book, QString::fromLatin1(c.typed)), c.line) << c.typed;
}

TEST(GoTo, LooksOnlyAtTheJournalsLines)
{
    Book book = NumberedBook();
    book.LastLine = 3; // the entries beyond are not part of the journal
    EXPECT_EQ(FindEntryNumber(book, QStringLiteral("42")), std::nullopt);
    book.LineId.resize(2); // arrays shorter than LastLine says
    EXPECT_EQ(FindEntryNumber(book, QStringLiteral("2")), std::nullopt);
    EXPECT_EQ(FindEntryNumber(Book{}, QStringLiteral("1")), std::nullopt);
    Book unnamed;
    unnamed.resizeJournal(1); // numbers never given hold NULs
    EXPECT_EQ(FindEntryNumber(unnamed, QString()), std::nullopt);
}

TEST(GoTo, NotFoundMessageHoldsTheTypedTextInPlaceOfTheQuestionMark)
{
    EXPECT_EQ(EntryNumberNotFoundMessage(QStringLiteral("INV-9")), QStringLiteral("Entry number INV-9 not found..."));
    EXPECT_EQ(EntryNumberNotFoundMessage(QString()), QStringLiteral("Entry number  not found..."));
    EXPECT_EQ(EntryNumberNotFoundMessage(QStringLiteral("A?")), QStringLiteral("Entry number A? not found..."))
        << "a typed question mark is kept";
}

TEST(BalancePoint, IsTheLastLineBeforeWhichTheJournalBalances)
{
    const struct {
        const char* name;
        Book book;
        std::optional<std::int32_t> line;
    } cases[] = {
        {"100/100, 50/40, 20/20: the second entry", SimpleEntries({{100, 100}, {50, 40}, {20, 20}}), 2},
        {"every entry balances: the last entry", SimpleEntries({{100, 100}, {50, 50}, {20, 20}}), 4},
        {"the first entry is out: the first entry", SimpleEntries({{10, 5}, {5, 5}}), 0},
        {"a later entry makes up the difference", SimpleEntries({{10, 5}, {5, 10}, {3, 3}}), 4},
        {"one entry", SimpleEntries({{7, 7}}), 0},
        {"empty journal", Book{}, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BalancePointLine(c.book), c.line) << c.name;
}

TEST(BalancePoint, CountsOnlyDebitAndCreditLinesAndNeverOverflows)
{
    Book book = SimpleEntries({{100, 100}});
    // A line of another kind between the entries carries no amount.
    AppendEntry(book, QStringLiteral("x"), {{0, 0, 999}});
    AppendSimpleEntry(book, QStringLiteral("3"), 5);
    EXPECT_EQ(BalancePointLine(book), 3);

    // Totals far beyond the range of one amount are still compared exactly.
    Book huge;
    const double big = double(std::numeric_limits<std::int64_t>::max() / Currency::Scale / 2);
    AppendEntry(huge, QStringLiteral("1"),
                {{DebitLine, 101, big}, {DebitLine, 101, big}, {DebitLine, 101, big}, {CreditLine, 102, big},
                 {CreditLine, 102, big}, {CreditLine, 102, big}});
    AppendEntry(huge, QStringLiteral("2"), {{DebitLine, 101, 1}, {CreditLine, 102, 2}});
    EXPECT_EQ(BalancePointLine(huge), 6);
}
