/*
 * Checks inserting, deleting and retyping slots of an account chart. ChartOf lays named accounts
 * over a new book's chart, the editing functions change the book in place, and Slots or
 * ReadChartSlot reads the outcome back. Much depends on two sizes that can differ: AccountTop, the
 * last slot in the chart, and chartSlots(), the length of the arrays, which stays at 14 when
 * deletes lower AccountTop further. A delete is put to CheckChartDelete before ChartDelete carries
 * it out.
 */
#include "ChartBooks.h"

#include "core/ChartSlots.h"
#include "ledger/ChartEditing.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

// Slots 0..top as "name folio" texts.
QStringList Slots(const Book& book)
{
    // Runs to AccountTop and not to the end of the arrays, so the list shows the chart's extent. A
    // blank slot reads " 0".
    QStringList texts;
    for (int i = 0; i <= book.AccountTop; ++i)
        texts << book.AccName[std::size_t(i)] + QLatin1Char(' ') + book.AccFolio[std::size_t(i)].toPlainText();
    return texts;
}

Book ChartOf(std::initializer_list<std::pair<const char*, double>> accounts, int top = -1)
{
    Book book = NewChartBook();
    int slot = 0;
    for (const auto& [name, folio] : accounts) {
        // The types run 1, 2, 3 and so on, so neighbouring slots differ and a type left behind by
        // a shift would show.
        SetSlot(book, slot, QString::fromLatin1(name), folio, (slot + 1) % 9);
        ++slot;
    }
    // resizeChart takes the index of the last slot, not a count: a top of 13 means 14 slots.
    book.resizeChart(std::int16_t(std::max(top, slot - 1)));
    return book;
}

} // namespace

TEST(ChartInsert, InsertsABlankSlotAfterTheSelectedOneWithItsTypeAndFolioPlusTwo)
{
    // The new folio is the selected one plus 2: 1 gives 3, 110.1 gives 112.1, and a blank slot's 0
    // gives 2. A clash is allowed here, as 100 beside 102 shows.
    const struct {
        const char* name;
        Book book;
        int selected;
        int slotsAfter;
        double newFolio;
    } cases[] = {
        {"new book, after slot 0", NewChartBook(), 0, 15, 3},
        {"after the last of 14 slots", ChartOf({{"A", 100}}, 13), 13, 15, 2},
        {"sub-account 110.1", ChartOf({{"A", 100}, {"B", 110.1}}, 13), 1, 15, 112.1},
        {"100 beside 102 makes a duplicate", ChartOf({{"A", 100}, {"B", 102}}, 13), 0, 15, 102},
    };
    for (const auto& c : cases) {
        Book book = c.book;
        const ChartSlot selected = ReadChartSlot(book, c.selected);
        // Read before the insert, since the slot moves up by one. After the last slot there is no
        // neighbour to compare.
        const ChartSlot next = c.selected + 1 < book.chartSlots() ? ReadChartSlot(book, c.selected + 1) : ChartSlot{};
        const std::optional<int> inserted = ChartInsertAfter(book, c.selected);
        ASSERT_EQ(inserted, c.selected + 1) << c.name;
        EXPECT_EQ(book.chartSlots(), c.slotsAfter) << c.name;
        EXPECT_EQ(book.AccountTop, c.slotsAfter - 1) << c.name;
        const ChartSlot added = ReadChartSlot(book, *inserted);
        EXPECT_EQ(added, (ChartSlot{Currency::fromDouble(c.newFolio), {}, selected.type, {}, {}, {}})) << c.name;
        EXPECT_EQ(ReadChartSlot(book, c.selected), selected) << c.name;
        if (c.selected + 1 < c.book.chartSlots()) {
            EXPECT_EQ(ReadChartSlot(book, *inserted + 1), next) << c.name;
        }
    }
}

TEST(ChartInsert, AfterDeletesInAShortChartTheBlankSlotsComeBackAndTheLimitHolds)
{
    Book shortChart = ChartOf({{"A", 100}});
    // The insert counts from the arrays and not from AccountTop: 14 slots become 15 and AccountTop
    // jumps from 0 to 14.
    shortChart.AccountTop = 0; // after deletes: arrays keep 14 slots
    ASSERT_EQ(ChartInsertAfter(shortChart, 0), 1);
    EXPECT_EQ(shortChart.AccountTop, 14);
    EXPECT_EQ(shortChart.chartSlots(), 15);

    Book full = NewChartBook();
    full.resizeChart(32000);
    ASSERT_EQ(ChartInsertAfter(full, 5), 6);
    EXPECT_EQ(full.AccountTop, 32001);
    const Book before = full;
    // With AccountTop at 32001 the insert returns nothing and leaves folios and AccountTop as they
    // were.
    EXPECT_EQ(ChartInsertAfter(full, 5), std::nullopt);
    EXPECT_EQ(full.AccFolio, before.AccFolio);
    EXPECT_EQ(full.AccountTop, 32001);
    EXPECT_EQ(ChartLimitMessage(), QStringLiteral("Account Limit has be reached..."));
}

TEST(ChartDelete, RemovesTheSlotAndShrinksOnlyWhileAccountTopStaysAtThirteenOrMore)
{
    // Deleting from 14 slots lowers AccountTop to 12 but leaves 14 in the arrays; deleting from 15
    // shrinks both. At AccountTop 0 the account behind the top, B, moves into slot 0.
    const struct {
        const char* name;
        Book book;
        int top;
        int selected;
        QStringList slotsAfter;
        int arraySlotsAfter;
    } cases[] = {
        {"14 slots keep 14", ChartOf({{"A", 100}, {"B", 105}, {"C", 110}}, 13), 13, 1,
         QStringList{"A 100", "C 110"} + QStringList(11, QStringLiteral(" 0")), 14},
        {"15 slots shrink", ChartOf({{"A", 100}, {"B", 105}}, 14), 14, 0,
         QStringList{"B 105"} + QStringList(13, QStringLiteral(" 0")), 14},
        {"the last slot", ChartOf({{"A", 100}, {"B", 105}}, 14), 14, 14,
         QStringList{"A 100", "B 105"} + QStringList(12, QStringLiteral(" 0")), 14},
        {"AccountTop 0 stays 0", ChartOf({{"A", 100}, {"B", 105}}), 0, 0, QStringList{"B 105"}, 14},
    };
    for (const auto& c : cases) {
        Book book = c.book;
        book.AccountTop = std::int16_t(c.top);
        ASSERT_EQ(CheckChartDelete(book, c.selected, QLatin1Char('.')), std::nullopt) << c.name;
        ChartDelete(book, c.selected);
        EXPECT_EQ(Slots(book), c.slotsAfter) << c.name;
        EXPECT_EQ(book.chartSlots(), c.arraySlotsAfter) << c.name;
        if (book.AccountTop + 1 < book.chartSlots()) {
            // The slot just past the chart must be blank, or the deleted account's neighbour would
            // linger there.
            EXPECT_TRUE(IsBlankSlot(book, book.AccountTop + 1)) << c.name;
        }
    }
}

TEST(ChartDelete, IsRefusedBeyondTheChartAndForAnAccountWhoseLinesWouldLoseIt)
{
    Book book = ChartOf({{"Cash", 100}, {"Bank", 105}, {"Sales", 400}, {"Sales copy", 400}}, 13);
    BookLinesOn(book, {100, 400});
    book.GroupNLines[3][0].LineFolio = Currency::fromInt(105);

    // Holds the book by reference, so the later change of AccountTop counts in the calls after it.
    const auto refusal = [&](int selected) { return CheckChartDelete(book, selected, QLatin1Char(',')); };
    ASSERT_TRUE(refusal(0));
    EXPECT_FALSE(refusal(0)->beyondChart);
    EXPECT_EQ(refusal(0)->message,
              QStringLiteral("The account Cash (Folio 100) is used by journal entries or entry groups and cannot be "
                             "deleted.\r\n\r\nMove its entries to another account first (Move Account...)."));
    ASSERT_TRUE(refusal(1)) << "an entry group uses 105";
    EXPECT_EQ(refusal(2), std::nullopt) << "slot 3 keeps folio 400 for the lines";
    EXPECT_EQ(refusal(4), std::nullopt) << "a blank slot";

    // Slot 5 still exists in the arrays; AccountTop alone decides that it lies beyond the chart.
    book.AccountTop = 3; // after deletes: rows below show blank slots
    ASSERT_TRUE(refusal(5));
    EXPECT_TRUE(refusal(5)->beyondChart);
}

TEST(ChartType, SetsTheTypeAndTellsWhetherItChanged)
{
    Book book = NewChartBook();
    EXPECT_TRUE(SetChartType(book, 3, 6));
    EXPECT_EQ(book.AccType[3], 6);
    EXPECT_FALSE(SetChartType(book, 3, 6));
}
