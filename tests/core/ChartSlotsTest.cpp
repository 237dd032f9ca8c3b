/*
 * Tests the chart of accounts, whose slots are spread over six parallel arrays that must stay the
 * same length and move together. The helpers fill slots with values derived from one number and
 * read them back as a short string such as "1 9 2 3", so a single expected text shows both the
 * order and whether a slot was torn apart. Insert and remove are checked for position, for array
 * size and for refusing a chart whose shape is wrong. The last tests check the builder that other
 * tests can use to set up books.
 */
#include "core/ChartSlots.h"
#include "core/NewBook.h"
#include "support/JournalBuilder.h"
#include "support/TestSupport.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

// A slot whose six values all tell its number.
ChartSlot numbered(int n)
{
    const QString tag = QString::number(n);
    // All six values follow from n: 7 gives folio 107, "Account 7" and type 7. The type wraps at
    // 9, so 9 gives type 0.
    return {Currency::fromInt(100 + n), QStringLiteral("Account ") + tag, std::uint8_t(n % 9),
            QStringLiteral("details ") + tag, QStringLiteral("address ") + tag, QStringLiteral("reserved ") + tag};
}

// A chart of `accounts` numbered slots (1, 2, ...).
Book chartOf(int accounts)
{
    Book book;
    // resizeChart takes the last index, not a count: 3 accounts pass 2, and 0 accounts pass -1 for
    // an empty chart.
    book.resizeChart(std::int16_t(accounts - 1));
    for (int i = 0; i < accounts; ++i)
        WriteChartSlot(book, i, numbered(i + 1));
    return book;
}

// The numbers of slots 0 to AccountTop ("-" for a blank slot), checking
// that every slot holds all six values of one numbered slot.
QString numbersOf(const Book& book)
{
    QStringList numbers;
    for (int i = 0; i <= book.AccountTop; ++i) {
        const ChartSlot slot = ReadChartSlot(book, i);
        // Recovers the number from the folio, whose raw value counts ten-thousandths: 1070000 /
        // 10000 - 100 = 7. The slot is then compared with numbered(7), so values mixed from two
        // slots read as "torn".
        const int n = int(slot.folio.raw() / 10000) - 100;
        // Tested before the number is used, because a blank slot's folio of 0 would work out as
        // -100.
        if (slot == ChartSlot{})
            numbers << QStringLiteral("-");
        else if (slot == numbered(n))
            numbers << QString::number(n);
        else
            numbers << QStringLiteral("torn");
    }
    return numbers.join(QLatin1Char(' '));
}

// The arrays can be longer than the chart, and the slots past AccountTop must be wholly blank, or
// an old account could reappear when the chart grows.
bool blankAbove(const Book& book)
{
    for (int i = book.AccountTop + 1; i < book.chartSlots(); ++i) {
        if (!(ReadChartSlot(book, i) == ChartSlot{}))
            return false;
    }
    return true;
}

} // namespace

TEST(ChartSlots, ReadAndWriteAllSixArraysAtOnce)
{
    Book book = chartOf(2);
    ASSERT_TRUE(WriteChartSlot(book, 1, numbered(7)));
    EXPECT_EQ(book.AccFolio[1], Currency::fromInt(107));
    EXPECT_EQ(book.AccName[1], "Account 7");
    EXPECT_EQ(book.AccType[1], 7);
    EXPECT_EQ(book.AccDetails[1], "details 7");
    EXPECT_EQ(book.AccAddress[1], "address 7");
    EXPECT_EQ(book.AccReserved[1], "reserved 7");
    EXPECT_EQ(ReadChartSlot(book, 1), numbered(7));
    EXPECT_EQ(ReadChartSlot(book, 13), ChartSlot{}) << "a slot above AccountTop is still in the arrays";

    // The arrays cover indexes 0 to 13, so these two are the nearest misses on either side. Out of
    // range, a write is refused, a read gives a blank slot, and the blank test says no, since
    // there is no slot to fill.
    for (const int outside : {-1, 14}) {
        EXPECT_FALSE(WriteChartSlot(book, outside, numbered(9))) << outside;
        EXPECT_EQ(ReadChartSlot(book, outside), ChartSlot{}) << outside;
        EXPECT_FALSE(IsBlankSlot(book, outside)) << outside;
    }
    EXPECT_TRUE(IsBlankSlot(book, 2));
    // Blank is decided by name and folio alone, so a slot that still has details counts as free,
    // although it is not equal to ChartSlot{}.
    WriteChartSlot(book, 2, {.details = QStringLiteral("only details")});
    EXPECT_TRUE(IsBlankSlot(book, 2)) << "blank: neither name nor folio";
    WriteChartSlot(book, 2, {.name = QStringLiteral("Named")});
    EXPECT_FALSE(IsBlankSlot(book, 2));
    WriteChartSlot(book, 2, {});
    // Slot 2 lies above AccountTop, and writing there did not raise it: the chart still reads as
    // two accounts.
    EXPECT_EQ(numbersOf(book), "1 7");
}

TEST(ChartSlots, InsertMovesTheSlotsAboveUpAndGrowsTheChart)
{
    // A valid position runs from 0 to one past the last account. The arrays keep at least 14 slots
    // and grow beyond that when needed, so inserting into 14 accounts gives 15.
    const struct {
        int accounts;
        int at;
        const char* after; // "" when refused
        int slotCount;
    } cases[] = {
        {3, 0, "9 1 2 3", 14},
        {3, 1, "1 9 2 3", 14},
        {3, 3, "1 2 3 9", 14},               // after the last account
        {0, 0, "9", 14},                     // into an empty chart
        {14, 14, "1 2 3 4 5 6 7 8 9 10 11 12 13 14 9", 15}, // the arrays grow past 14
        {14, 2, "1 2 9 3 4 5 6 7 8 9 10 11 12 13 14", 15},
        {3, 5, "", 14},                      // beyond the slot after the last
        {3, -1, "", 14},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.accounts << " accounts, at " << c.at);
        Book book = chartOf(c.accounts);
        const QString before = numbersOf(book);
        const bool done = InsertChartSlot(book, c.at, numbered(9));
        // An empty expected text marks a refusal, which works here because a successful insert
        // leaves at least one account.
        EXPECT_EQ(done, *c.after != 0);
        EXPECT_EQ(numbersOf(book), done ? QString::fromLatin1(c.after) : before);
        // With 3 accounts AccountTop starts at 2; a successful insert makes it 3 and a refused one
        // leaves it at 2.
        EXPECT_EQ(book.AccountTop, c.accounts - (done ? 0 : 1));
        EXPECT_EQ(book.chartSlots(), c.slotCount);
        EXPECT_EQ(ChartShapeProblem(book), QString());
        EXPECT_TRUE(blankAbove(book));
    }
}

TEST(ChartSlots, RemoveMovesTheSlotsAboveDownAndLeavesNoTrace)
{
    // Refusal is marked by nullptr here, since an empty text is a real result: removing the sole
    // account leaves nothing to list.
    const struct {
        int accounts;
        int at;
        const char* after; // nullptr when refused
        int slotCount;
    } cases[] = {
        {3, 0, "2 3", 14},
        {3, 1, "1 3", 14},
        {3, 2, "1 2", 14},
        {1, 0, "", 14},                        // the last account: AccountTop -1
        {15, 0, "2 3 4 5 6 7 8 9 10 11 12 13 14 15", 14}, // the arrays shrink to 14
        {3, 3, nullptr, 14},                   // above AccountTop
        {3, -1, nullptr, 14},
        {0, 0, nullptr, 14},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.accounts << " accounts, at " << c.at);
        Book book = chartOf(c.accounts);
        const QString before = numbersOf(book);
        const bool done = RemoveChartSlot(book, c.at);
        EXPECT_EQ(done, c.after != nullptr);
        EXPECT_EQ(numbersOf(book), done ? QString::fromLatin1(c.after) : before);
        // Removing from 3 accounts takes AccountTop from 2 to 1, and removing the sole account
        // takes it to -1.
        EXPECT_EQ(book.AccountTop, c.accounts - (done ? 2 : 1));
        EXPECT_EQ(book.chartSlots(), c.slotCount);
        // After the slots above have moved down, the old top slot would hold a second copy of the
        // last account unless it were cleared.
        EXPECT_TRUE(blankAbove(book)) << "the freed slot is blank";
    }
}

TEST(ChartSlots, AFullChartTakesNoMoreAccounts)
{
    Book book;
    // Slots of a chart sized this way are blank but still count towards the limit, because the
    // limit goes by AccountTop and not by the names filled in.
    book.resizeChart(std::int16_t(MaxChartAccounts - 1));
    EXPECT_FALSE(InsertChartSlot(book, 0, numbered(1)));
    EXPECT_EQ(book.chartSlots(), MaxChartAccounts);
    ASSERT_TRUE(RemoveChartSlot(book, 0));
    // After the removal this index is one past the last account, so it is the highest position an
    // insert may use.
    EXPECT_TRUE(InsertChartSlot(book, MaxChartAccounts - 1, numbered(1)));
    EXPECT_EQ(int(book.AccountTop), MaxChartAccounts - 1);
}

TEST(ChartSlots, TheShapeCheckWantsSixArraysOfTheSlotsAccountTopSays)
{
    const struct {
        const char* what;
        // Each case damages a fresh book in its own way. Sound books include an empty chart with
        // AccountTop -1, but not a default-made Book, whose arrays were not yet sized.
        void (*spoil)(Book&);
        bool sound;
    } cases[] = {
        {"a new book", [](Book&) {}, true},
        {"a chart of 40 accounts", [](Book& b) { b.resizeChart(39); }, true},
        {"an empty chart", [](Book& b) { b.resizeChart(-1); }, true},
        {"a book never given a chart", [](Book& b) { b = Book(); }, false},
        {"AccountTop past the arrays", [](Book& b) { b.AccountTop = 40; }, false},
        {"AccountTop below -1", [](Book& b) { b.AccountTop = -2; }, false},
        {"arrays longer than AccountTop says", [](Book& b) { b.resizeChart(30); b.AccountTop = 20; }, false},
        {"one array short", [](Book& b) { b.AccReserved.pop_back(); }, false},
        {"one array long", [](Book& b) { b.AccType.push_back(0); }, false},
    };
    for (const auto& c : cases) {
        Book book = MakeNewBook(DayFirstLocale(), 46000);
        c.spoil(book);
        EXPECT_EQ(ChartShapeProblem(book).isEmpty(), c.sound) << c.what;
        if (!c.sound) {
            // Insert and remove must refuse a misshapen chart before touching it; moving slots
            // across arrays of unequal length would mix up accounts.
            const Book before = book;
            EXPECT_FALSE(InsertChartSlot(book, 0, numbered(1))) << c.what;
            EXPECT_FALSE(RemoveChartSlot(book, 0)) << c.what;
            EXPECT_EQ(book.AccFolio, before.AccFolio) << c.what;
        }
    }
}

TEST(BookBuilder, BuildsAChartWithTypesSubAccountsAndEntriesWithDatesNumbersAndNotes)
{
    // A sub-account's number becomes the decimals of the account before it: sub(1) under 110 is
    // folio 110.1, raw 1101000, and sub(25) is 110.25, raw 1102500. Calls such as address() and
    // details() fill in the slot added just before them, so their order matters.
    const Book book = BookBuilder()
                          .account(1, "Balance b/f", AccountType::Other)
                          .account(110, "Debtors")
                          .sub(1, "Acme Stores")
                          .address("12 High St")
                          .sub(25, "Bolt Ltd", AccountType::NonCurrentAsset)
                          .emptySlot()
                          .account(400, "Sales", AccountType::Revenue)
                          .details("Shop sales")
                          .entry("INV-17", Day(2024, 3, 15), {Dr(110.1, 117.5), Cr(400, 100), Cr(210, 17.5)}, "Thanks")
                          .entry("2", Day(2024, 3, 16), {Dr(110.25, 1), Cr(400, 1)})
                          .build();
    EXPECT_EQ(ChartShapeProblem(book), QString());
    ASSERT_EQ(book.AccountTop, 5);
    const struct {
        std::int64_t folio;
        const char* name;
        AccountType type;
    } chart[] = {
        {10000, "Balance b/f", AccountType::Other},  {1100000, "Debtors", AccountType::CurrentAsset},
        {1101000, "Acme Stores", AccountType::CurrentAsset}, {1102500, "Bolt Ltd", AccountType::NonCurrentAsset},
        {0, "", AccountType::CurrentAsset},          {4000000, "Sales", AccountType::Revenue},
    };
    for (int i = 0; i <= 5; ++i) {
        EXPECT_EQ(book.AccFolio[i].raw(), chart[i].folio) << i;
        EXPECT_EQ(book.AccName[i], chart[i].name) << i;
        EXPECT_EQ(book.AccType[i], std::uint8_t(chart[i].type)) << i;
    }
    EXPECT_EQ(book.AccAddress[2], "12 High St");
    EXPECT_EQ(book.AccDetails[5], "Shop sales");
    // The name list skips the empty slot, so it has five names for six slots and its indexes do
    // not match the chart's.
    EXPECT_EQ(book.AccountList,
              QStringList({"Balance b/f", "Debtors", "Acme Stores", "Bolt Ltd", "Sales"}));

    // Three lines and then two make five, so the last index is 4. Every line of an entry repeats
    // its number, and the note sits on the entry's last line, with "_" there when none is given.
    ASSERT_EQ(book.LastLine, 4);
    EXPECT_EQ(book.LineId[2].trimmed(), "INV-17");
    EXPECT_EQ(book.Lines[0].LineDate, QDateToDate(QDate(2024, 3, 15)));
    EXPECT_EQ(book.Lines[2].LineFolio.raw(), 2100000);
    EXPECT_EQ(book.Lines[2].LineKind, CreditLine);
    EXPECT_EQ(book.Lines[2].LineNote, "Thanks");
    EXPECT_TRUE(book.Lines[0].LineNote.isEmpty());
    EXPECT_EQ(book.Lines[4].LineNote, "_");
    EXPECT_EQ(book.LineId[3].trimmed(), "2");
    EXPECT_EQ(book.Lines[3].LineAmount, Currency::fromInt(1));
}

TEST(BookBuilder, GoesOnFromANewBookInItsBlankSlots)
{
    Book start = MakeNewBook(DayFirstLocale(), 46000);
    start.resizeJournal(-1);
    const Book book = BookBuilder(std::move(start))
                          .account(102, "Takings")
                          .account(200, "Loan", AccountType::NonCurrentLiability)
                          .entry("7", 45000, {Dr(102, 5), Cr(200, 5)})
                          .build();
    EXPECT_EQ(book.AccountTop, 13) << "the new book's 14 slots hold the accounts";
    EXPECT_EQ(book.AccName[0], "Balance b/f");
    EXPECT_EQ(book.AccName[1], "Takings");
    EXPECT_EQ(book.AccFolio[2], Currency::fromInt(200));
    EXPECT_EQ(book.AccType[2], std::uint8_t(AccountType::NonCurrentLiability));
    // "Balance b/f" is absent because a new book's list starts empty and the builder adds the
    // names it is given.
    EXPECT_EQ(book.AccountList, QStringList({"Takings", "Loan"}));
    EXPECT_EQ(book.LastLine, 1);
    EXPECT_EQ(book.LineId[0].trimmed(), "7");
}
