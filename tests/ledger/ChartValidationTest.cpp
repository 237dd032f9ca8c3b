/*
 * Checks the rules a chart has to meet before its editor can close, and the closing steps
 * themselves. ChartWith or SetSlot lays slots over a new book's chart, and CheckChart returns
 * either nothing or one ChartProblem with message, title, critical flag and slot to mark. Its
 * FolioSet argument holds folios that were already missing when editing began, taken by
 * FoliosMissingFromChart before any change; lines on other missing folios are refused.
 * RaiseChartTop and PublishedAccountList then cover the closing.
 */
#include "ChartBooks.h"

#include "ledger/ChartValidation.h"
#include "ledger/FoliosInUse.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <optional>
#include <tuple>
#include <vector>

namespace {

// One slot to fill: its index, its name in UTF-8 and its folio.
struct Slot {
    int slot;
    const char* name;
    double folio;
};

// Slots not listed keep what a new book has, so slot 0 stays named "Balance b/f" and takes part in
// the checks.
Book ChartWith(std::initializer_list<Slot> filled)
{
    Book book = NewChartBook();
    for (const Slot& s : filled)
        SetSlot(book, s.slot, QString::fromUtf8(s.name), s.folio);
    return book;
}

// The title of the critical problems. Those for a missing name or folio expect an empty title and
// are not critical.
const QString FixNow = QStringLiteral("Please Fix Now...");

} // namespace

TEST(ChartValidation, ReportsTheFirstFailureInTheClosingsOrder)
{
    // Missing names and folios are looked for before duplicates: an unnamed slot with folio 5 is
    // reported as unnamed although slot 2 has 5 too. Names are compared exactly, so "Cash", "cash"
    // and "Cash " are three names, and blanks count as a name once a folio is given. For a
    // duplicate, the later slot of the pair is marked: 7 for slots 3 and 7.
    const struct {
        const char* name;
        Book book;
        std::optional<ChartProblem> problem;
    } cases[] = {
        {"a new book", NewChartBook(), std::nullopt},
        {"blank slots are no duplicates", ChartWith({{3, "", 0}, {7, "", 0}}), std::nullopt},
        {"Cash and cash", ChartWith({{1, "Cash", 100}, {2, "cash", 105}}), std::nullopt},
        {"Cash and Cash with a blank", ChartWith({{1, "Cash", 100}, {2, "Cash ", 105}}), std::nullopt},
        {"blanks with a folio", ChartWith({{4, "   ", 120}}), std::nullopt},
        {"blanks without a folio", ChartWith({{4, "   ", 0}}),
         ChartProblem{QStringLiteral("An account has no Folio number"), QString(), false, 4}},
        {"folio 5 unnamed, also when another slot has 5", ChartWith({{2, "Five", 5}, {5, "", 5}}),
         ChartProblem{QStringLiteral("An account has no name"), QString(), false, 5}},
        {"the first failing slot is the one reported", ChartWith({{2, "", 7}, {3, "Named", 0}}),
         ChartProblem{QStringLiteral("An account has no name"), QString(), false, 2}},
        {"slots 3 and 7 at 120", ChartWith({{3, "Inventory", 120}, {7, "Stock", 120}}),
         ChartProblem{QStringLiteral("Two or More Accounts have the same Folio number\r\n\r\n"
                                     "Account 120    Inventory\r\nAccount 120    Stock\r\n"),
                      FixNow, true, 7}},
        {"sub-account folios with the decimal character", ChartWith({{1, "A", 110.5}, {2, "B", 110.5}}),
         ChartProblem{QStringLiteral("Two or More Accounts have the same Folio number\r\n\r\n"
                                     "Account 110,5    A\r\nAccount 110,5    B\r\n"),
                      FixNow, true, 2}},
        {"a later named pair does not hide an earlier one",
         ChartWith({{2, "X", 300}, {4, "Y", 200}, {6, "Z", 200}, {9, "W", 300}}),
         ChartProblem{QStringLiteral("Two or More Accounts have the same Folio number\r\n\r\n"
                                     "Account 300    X\r\nAccount 300    W\r\n"),
                      FixNow, true, 9}},
        {"an unnamed slot with a negative folio pairs backwards",
         ChartWith({{3, "", -5}, {7, "Minus", -5}}),
         ChartProblem{QStringLiteral("Two or More Accounts have the same Folio number\r\n\r\n"
                                     "Account -5    Minus\r\nAccount -5    \r\n"),
                      FixNow, true, 3}},
        {"the same name twice", ChartWith({{1, "Cash", 100}, {5, "Bank", 105}, {8, "Cash", 110}}),
         ChartProblem{QStringLiteral("Two or More Accounts have the same name\r\n\r\n"
                                     "Account 100    Cash\r\nAccount 110    Cash\r\n"),
                      FixNow, true, 8}},
        {"two names that the file stores alike",
         ChartWith({{1, "Car\xe2\x98\x83", 300}, {4, "Car?", 400}}),
         ChartProblem{QStringLiteral("Two or More Accounts have the same name\r\n\r\n"
                                     "Account 300    Car\u2603\r\nAccount 400    Car?\r\n\r\n"
                                     "Both are stored as \"Car?\": the account file has no place for some of "
                                     "their characters."),
                      FixNow, true, 4}},
        {"characters the file keeps tell names apart", ChartWith({{1, "Caf\xc3\xa9", 300}, {4, "Cafe", 400}, {5, "Caf\xe2\x82\xac", 500}}),
         std::nullopt},
    };
    // Each case passes an empty set, so no missing folio is excused, and a comma, which is why
    // 110.5 appears as "110,5" in the messages.
    for (const auto& c : cases)
        EXPECT_EQ(CheckChart(c.book, FolioSet(), QLatin1Char(',')), c.problem) << c.name;
}

TEST(ChartValidation, RefusesAFolioThatLinesLostUnlessItWasMissingWhenTheEditorOpened)
{
    Book book = ChartWith({{1, "Cash", 100}, {2, "Sales", 400}});
    BookLinesOn(book, {100, 400, 999});
    // Has to be taken before the edits below. It holds 999, the one folio with a line and no
    // account, and taken later it would excuse 400 as well.
    const FolioSet missingAtOpen = FoliosMissingFromChart(book);
    EXPECT_EQ(CheckChart(book, missingAtOpen, QLatin1Char('.')), std::nullopt) << "999 was missing already";

    // The line on 400 now has no account, and 400 is not in the set, so the chart is refused while
    // 999 still passes.
    SetSlot(book, 2, QStringLiteral("Sales"), 410); // renumbered while lines use 400
    const std::optional<ChartProblem> problem = CheckChart(book, missingAtOpen, QLatin1Char('.'));
    ASSERT_TRUE(problem);
    EXPECT_EQ(problem->message, QStringLiteral("Entries use the Folio number 400, which no account has now.\r\n\r\n"
                                               "Give an account that Folio number again, or move its entries to "
                                               "another account first (Move Account...)."));
    EXPECT_EQ(problem->title, FixNow);
    EXPECT_TRUE(problem->critical);
    // The problem belongs to a folio that is in no slot, so there is no slot to mark.
    EXPECT_EQ(problem->flaggedSlot, -1);

    SetSlot(book, 2, QString(), 0); // blanked: the same refusal
    EXPECT_TRUE(CheckChart(book, missingAtOpen, QLatin1Char('.')));
    // With 400 given back in the next step, the group line on 300 is the one reason left for a
    // refusal.
    book.GroupNLines[0][0].LineFolio = Currency::fromInt(300); // a group line counts too
    SetSlot(book, 2, QStringLiteral("Sales"), 400);
    EXPECT_TRUE(CheckChart(book, missingAtOpen, QLatin1Char('.')));
}

TEST(ChartValidation, ClosingRaisesAccountTopAndPublishesNamedSlotsInOrder)
{
    Book book = ChartWith({{1, "Cash", 100}, {2, "   ", 120}, {4, "Bank ", 105}});
    // Leaves ten slots of the arrays beyond the chart, one of them blank at index 13, the top that
    // closing has to restore.
    book.AccountTop = 4; // after deletes
    // Returns whether it changed anything: AccountTop goes from 4 to 13, the last of the 14 array
    // slots, and a second call finds nothing to do.
    EXPECT_TRUE(RaiseChartTop(book));
    EXPECT_EQ(book.AccountTop, 13);
    EXPECT_EQ(book.chartSlots(), 14);
    EXPECT_FALSE(RaiseChartTop(book));
    // Slot 2 holds blanks alone and is left out although it has folio 120. The trailing blank of
    // "Bank " is kept.
    EXPECT_EQ(PublishedAccountList(book), (QStringList{"Balance b/f", "Cash", "Bank "}));
}

// A sub-account drawn in another section of the statements than its
// control account (across the profit line, or between two sections on one
// side of it) could not be rolled up into it without moving a figure from
// one section to the other: refused, both named. Current assets and
// current liabilities are one section, drawn on either side by the sign.
TEST(ChartValidation, RefusesASubAccountDrawnInAnotherSectionThanItsControl)
{
    // These are the type codes SetSlot stores. Types within one section, such as Asset and
    // Liability, may be mixed under a control account; Asset and NonCurrentAsset may not.
    constexpr int Asset = 0, Liability = 1, NonCurrentAsset = 2, Cogs = 4, Revenue = 5, Expense = 6, Capital = 7;
    // Used when both types are on the same side of the profit line. An asset above a revenue
    // sub-account crosses that line and gets its own message, as the last two cases show.
    const QString anotherSection = QStringLiteral(
        "A sub-account's type is drawn in another section of the statements than its control account's (give both "
        "types of one section, or give the sub-account a folio of its own)\r\n\r\n");
    // The control account is the one at the whole number of the folio: 600 for 600.25. The message
    // names it first even when the sub-account is listed before it, while the slot marked is the
    // sub-account's, 1 for Freight. Without a control account in the chart there is nothing to
    // compare, so Interest at 110.1 passes alone.
    const struct {
        const char* name;
        std::vector<std::tuple<int, const char*, double, int>> chart; // slot, name, folio, type
        std::optional<ChartProblem> problem;
    } cases[] = {
        {"an asset sub-account under an asset", {{1, "Cash", 110, Asset}, {2, "Till", 110.1, Asset}}, std::nullopt},
        {"a current liability sub-account under a current asset",
         {{1, "Bank", 110, Asset}, {2, "Overdraft", 110.1, Liability}},
         std::nullopt},
        {"a non-current asset sub-account under a current asset",
         {{1, "Cash", 110, Asset}, {2, "Till", 110.1, NonCurrentAsset}},
         ChartProblem{anotherSection + QStringLiteral("Account 110    Cash\r\nAccount 110,1    Till\r\n"), FixNow,
                      true, 2}},
        {"a capital sub-account under a current asset",
         {{1, "Cash", 110, Asset}, {2, "Partner", 110.5, Capital}},
         ChartProblem{anotherSection + QStringLiteral("Account 110    Cash\r\nAccount 110,5    Partner\r\n"),
                      FixNow, true, 2}},
        {"an expense sub-account under an expense", {{1, "Rent", 600, Expense}, {2, "Rates", 600.5, Expense}},
         std::nullopt},
        {"a revenue sub-account under an expense",
         {{1, "Rent", 600, Expense}, {2, "Sublet", 600.5, Revenue}},
         ChartProblem{anotherSection + QStringLiteral("Account 600    Rent\r\nAccount 600,5    Sublet\r\n"),
                      FixNow, true, 2}},
        {"a cost-of-goods-sold sub-account listed before its expense control",
         {{1, "Freight", 600.25, Cogs}, {2, "Wages", 600, Expense}},
         ChartProblem{anotherSection + QStringLiteral("Account 600    Wages\r\nAccount 600,25    Freight\r\n"),
                      FixNow, true, 1}},
        {"a revenue sub-account whose control is missing", {{2, "Interest", 110.1, Revenue}}, std::nullopt},
        {"an income sub-account under an asset",
         {{1, "Cash", 110, Asset}, {2, "Interest", 110.1, Revenue}},
         ChartProblem{QStringLiteral("A sub-account's type is on the other side of the profit line from its control "
                                     "account's (one is an income statement type, the other a balance sheet "
                                     "type)\r\n\r\nAccount 110    Cash\r\nAccount 110,1    Interest\r\n"),
                      FixNow, true, 2}},
        {"a capital sub-account listed before its expense control",
         {{1, "Owner", 600.25, Capital}, {2, "Wages", 600, Expense}},
         ChartProblem{QStringLiteral("A sub-account's type is on the other side of the profit line from its control "
                                     "account's (one is an income statement type, the other a balance sheet "
                                     "type)\r\n\r\nAccount 600    Wages\r\nAccount 600,25    Owner\r\n"),
                      FixNow, true, 1}},
    };
    for (const auto& c : cases) {
        // A new book per case keeps the accounts of one case from pairing with those of the next.
        Book book = NewChartBook();
        for (const auto& [slot, name, folio, type] : c.chart)
            SetSlot(book, slot, QString::fromUtf8(name), folio, type);
        // The books have no lines, so no folio can be missing and the outcome rests on the chart
        // alone.
        EXPECT_EQ(CheckChart(book, FolioSet(), QLatin1Char(',')), c.problem) << c.name;
    }
}
