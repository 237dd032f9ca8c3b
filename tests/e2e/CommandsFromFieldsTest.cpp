// Commands given while a field is being edited: what was typed is written
// first, as leaving the field would write it, and the window's menu
// shortcuts act from every field.

#include "EndToEndTest.h"

TEST_F(EndToEnd, ADateTypedThenCtrlSIsSaved)
{
    ASSERT_FALSE(startOnStartingBook().isEmpty());
    const QByteArray before = bytesOf(BookName);

    x.key(QStringLiteral("ctrl+n"));
    x.key(QStringLiteral("Tab"));
    x.type(QStringLiteral("15/01/2027"));
    x.key(QStringLiteral("ctrl+s")); // the date field still has the focus

    const std::optional<Book> saved = waitForSavedBook(BookName, before);
    ASSERT_TRUE(saved.has_value()) << "the book was not saved";
    ASSERT_EQ(saved->LastLine, 3);
    EXPECT_EQ(DateToQDate(saved->Lines[2].LineDate), QDate(2027, 1, 15));
    EXPECT_EQ(DateToQDate(saved->Lines[3].LineDate), QDate(2027, 1, 15));
}

TEST_F(EndToEnd, TheCloseQuestionFollowsAnEditNotYetLeft)
{
    ASSERT_FALSE(startOnStartingBook().isEmpty());

    // Number, date: a new date typed over the opening entry's, not left.
    x.key(QStringLiteral("Tab Tab"));
    x.type(QStringLiteral("20/02/2026"));
    x.key(QStringLiteral("ctrl+q"));
    ASSERT_FALSE(x.waitForActiveWindow(MessageBoxTitle).isEmpty()) << "no question about the unsaved change";
    x.key(QStringLiteral("Escape")); // No: the window stays
    ASSERT_TRUE(x.waitForNoWindow(MessageBoxTitle));
    ASSERT_FALSE(x.waitForActiveWindow(MainWindowTitle).isEmpty());
    EXPECT_TRUE(programRunning());

    const QByteArray before = bytesOf(BookName);
    x.key(QStringLiteral("ctrl+s"));
    const std::optional<Book> saved = waitForSavedBook(BookName, before);
    ASSERT_TRUE(saved.has_value()) << "the book was not saved";
    EXPECT_EQ(DateToQDate(saved->Lines[0].LineDate), QDate(2026, 2, 20));

    // Saved: Exit asks nothing and ends the program.
    x.key(QStringLiteral("ctrl+q"));
    EXPECT_TRUE(waitForProgramEnd()) << "the program did not end";
}

TEST_F(EndToEnd, CtrlEInTheNoteFieldPastesTheCopiedEntry)
{
    ASSERT_FALSE(startOnStartingBook().isEmpty());
    const QByteArray before = bytesOf(BookName);

    x.key(QStringLiteral("ctrl+w")); // copies the opening entry
    x.key(QStringLiteral("ctrl+n")); // a new entry, the focus in its number
    x.key(QStringLiteral("Tab Tab Tab Tab Tab Tab Tab Tab")); // to its note
    x.key(QStringLiteral("ctrl+e"));
    x.key(QStringLiteral("ctrl+s"));

    const std::optional<Book> saved = waitForSavedBook(BookName, before);
    ASSERT_TRUE(saved.has_value()) << "the book was not saved";
    ASSERT_EQ(saved->LastLine, 5) << "nothing was pasted";
    EXPECT_EQ(EntryDifference(*saved, 4,
                              {QStringLiteral("3"),
                               scenarioToday(*saved, 4),
                               {{DebitLine, Folio::Cash, 1000}, {CreditLine, Folio::Capital, 1000}},
                               QStringLiteral("Opening")}),
              QString());
}
