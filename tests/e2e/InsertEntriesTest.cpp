// Insert Entries by keys into a new book: the blank entry the new book
// starts with, nobody having typed in it, gives way to the inserted
// entries, as it does to a new or pasted entry.

#include "EndToEndTest.h"

TEST_F(EndToEnd, EntriesInsertedIntoANewBookReplaceItsBlankEntry)
{
    writeBook(QStringLiteral("other.acc"), StartingBook());
    launch(program, QString(), QStringLiteral("program.log"));
    ASSERT_TRUE(program.waitForStarted(ExpectationMs));
    ASSERT_FALSE(x.waitForActiveWindow(MainWindowTitle + QStringLiteral("$")).isEmpty()) << "no new book came up";

    x.key(QStringLiteral("alt+f e")); // File > Insert Entries...
    ASSERT_FALSE(x.waitForActiveWindow(QStringLiteral("^Insert File\\.\\.\\.$")).isEmpty())
        << "Alt+F E did not ask for the file to insert";
    x.type(QStringLiteral("other.acc"));
    x.key(QStringLiteral("Return"));
    ASSERT_TRUE(x.waitForNoWindow(QStringLiteral("^Insert File")));
    ASSERT_FALSE(x.waitForActiveWindow(MainWindowTitle).isEmpty());

    x.key(QStringLiteral("ctrl+s")); // a new book is saved under a name asked for
    ASSERT_FALSE(x.waitForActiveWindow(SaveAsTitle).isEmpty()) << "Ctrl+S did not ask for a name";
    x.type(QStringLiteral("merged"));
    x.key(QStringLiteral("Return"));
    const std::optional<Book> saved = waitForSavedBook(QStringLiteral("merged.acc"), QByteArray());
    ASSERT_TRUE(saved.has_value()) << "the book was not saved";
    EXPECT_EQ(saved->LastLine, 1) << "the blank entry was kept";
    EXPECT_EQ(EntryDifference(*saved, 0,
                              {QStringLiteral("1"), QDate(2026, 1, 2),
                               {{DebitLine, Folio::Cash, 1000}, {CreditLine, Folio::Capital, 1000}},
                               QStringLiteral("Opening")}),
              QString());
}
