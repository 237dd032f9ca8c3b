#include "core/NewBook.h"
#include "core/EntryNumbers.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

TEST(NewBook, HoldsOneEmptyTwoLineEntryAndTheBalanceSlot)
{
    const Book book = MakeNewBook(DayFirstLocale(), 46000);
    ASSERT_EQ(book.LastLine, 1);
    EXPECT_EQ(book.Lines[0].LineKind, DebitLine);
    EXPECT_EQ(book.Lines[1].LineKind, CreditLine);
    EXPECT_EQ(book.Lines[1].LineNote, "_");
    EXPECT_EQ(book.Lines[0].LineDate, 46000);
    EXPECT_EQ(book.LineId[0].trimmed(), "1");
    EXPECT_EQ(book.LineId[1].text(), "1             ");
    EXPECT_EQ(book.chartSlots(), 14);
    EXPECT_EQ(book.AccName[0], "Balance b/f");
    EXPECT_EQ(book.AccFolio[0], Currency::fromInt(1));
    EXPECT_EQ(book.AccType[0], 8);
    EXPECT_EQ(book.GroupNames[9].trimmedRight(), "Group 10");
    EXPECT_EQ(book.GroupNames[0].text().size(), 120);
}
