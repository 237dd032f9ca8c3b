/*
 * Checks which folios count as used by a book's lines, which of those the chart lacks, and that
 * the set holding them keeps each folio once and refuses zero.
 */
#include "ChartBooks.h"

#include "ledger/FoliosInUse.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

TEST(FoliosInUse, JournalGroupsAndTheEditedGroupCountAndFolioZeroNever)
{
    Book book = NewChartBook();
    SetSlot(book, 1, QStringLiteral("Cash"), 100);
    BookLinesOn(book, {100, 200, 100.5});
    // Folios 300 and 400 occur only in a stored group and in the edited group, so each place has
    // to be searched.
    book.GroupNLines[9][1].LineFolio = Currency::fromInt(300);
    book.GroupLines[0].LineFolio = Currency::fromInt(400);

    for (const double folio : {100.0, 200.0, 100.5, 300.0, 400.0})
        EXPECT_TRUE(LinesUseFolio(book, Currency::fromDouble(folio))) << folio;
    for (const double folio : {0.0, 1.0, 110.0})
        EXPECT_FALSE(LinesUseFolio(book, Currency::fromDouble(folio))) << folio;

    const FolioSet missing = FoliosMissingFromChart(book);
    // Five folios are in use, but 100 is in the chart, which leaves four.
    EXPECT_EQ(missing.size(), 4u);
    for (const double folio : {200.0, 100.5, 300.0, 400.0})
        EXPECT_TRUE(missing.contains(Currency::fromDouble(folio))) << folio;
    EXPECT_FALSE(missing.contains(Currency::fromInt(100)));

    FolioSet known;
    known.insert(Currency::fromInt(200));
    // 200 is already known, so 100.5 is reported.
    EXPECT_EQ(NewlyMissingFolio(book, known), Currency::fromDouble(100.5));
}

TEST(FolioSet, KeepsDistinctFoliosThroughGrowth)
{
    FolioSet set;
    EXPECT_FALSE(set.insert(Currency()));
    for (int i = 1; i <= 5000; ++i)
        EXPECT_TRUE(set.insert(Currency::fromInt(i * 10)));
    // A repeated folio returns false and leaves the size at 5000.
    EXPECT_FALSE(set.insert(Currency::fromInt(10)));
    EXPECT_EQ(set.size(), 5000u);
    EXPECT_TRUE(set.contains(Currency::fromInt(50000)));
    EXPECT_FALSE(set.contains(Currency::fromInt(50001)));
    EXPECT_FALSE(set.contains(Currency()));
}
