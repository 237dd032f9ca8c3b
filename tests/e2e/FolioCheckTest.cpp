// An entry typed on a folio outside the chart and left for another entry
// is not saved in silence: Save refuses, shows the entry with the cursor in
// its folio, writes nothing, and saves once the folio is mended.

#include "EndToEndTest.h"
#include "Waits.h"

TEST_F(EndToEnd, AnEntryLeftOnAFolioOutsideTheChartIsRefusedAtSaveAndShown)
{
    programEnvironment.insert(QStringLiteral("LC_ALL"), QStringLiteral("en_US.UTF-8"));
    ASSERT_FALSE(startOnStartingBook().isEmpty());
    const QByteArray before = bytesOf(BookName);

    // Entry 2: 25 from 999, which no account has, to Sales.
    typeEntryByDebitFolio(QStringLiteral("999"), QStringLiteral("25"), QStringLiteral("sal"));
    // Entry 3: 40 from Bank to Sales; entry 2 no longer shows.
    typeEntryByDebitFolio(QStringLiteral("120"), QStringLiteral("40"), QStringLiteral("sal"));
    x.key(QStringLiteral("ctrl+s"));

    // Save names entry 2's folio and writes nothing.
    ASSERT_EQ(answerRefusedSave(before), QString()) << "a line on no account of the chart";

    // Entry 2 shows with the cursor in its folio, selected: Cash mends it.
    x.type(QStringLiteral("110"));
    x.key(QStringLiteral("Tab ctrl+s"));
    const std::optional<Book> saved = waitForSavedBook(BookName, before);
    ASSERT_TRUE(saved.has_value()) << "the mended book was not saved";
    ASSERT_EQ(saved->LastLine, 5);
    EXPECT_EQ(saved->Lines[2].LineFolio, Currency::fromInt(Folio::Cash));
    EXPECT_EQ(saved->Lines[2].LineAmount, Currency::fromInt(25));
    EXPECT_EQ(saved->Lines[3].LineFolio, Currency::fromInt(Folio::Sales));
    EXPECT_EQ(saved->Lines[4].LineFolio, Currency::fromInt(Folio::Bank));
    EXPECT_EQ(saved->Lines[4].LineAmount, Currency::fromInt(40));
}
