// Entries typed as a keyboard user types them: field by field with Tab,
// account names by type-ahead, saved with Ctrl+S and read back from the
// file with the program's own reader; a date of another century edited
// under German settings, whose short date has two-digit years.

#include "EndToEndTest.h"

#include "controls/Pictures.h"

TEST_F(EndToEnd, SimpleEntryTypedFieldByFieldIsSavedExactly)
{
    ASSERT_FALSE(startOnStartingBook().isEmpty());
    const QByteArray before = bytesOf(BookName);

    x.key(QStringLiteral("ctrl+n")); // entry "2", the focus in its number
    x.key(QStringLiteral("Tab"));
    x.type(QStringLiteral("15/01/2027"));
    x.key(QStringLiteral("Tab Tab")); // past the debit folio
    x.type(QStringLiteral("cas"));    // Cash
    x.key(QStringLiteral("Tab"));
    x.type(QStringLiteral("125.50"));
    x.key(QStringLiteral("Tab Tab")); // past the credit folio
    x.type(QStringLiteral("sal"));    // Sales
    x.key(QStringLiteral("Tab"));
    x.type(QStringLiteral("125.50"));
    x.key(QStringLiteral("Tab"));
    x.type(QStringLiteral("Cash sale"));
    x.key(QStringLiteral("ctrl+s"));

    const std::optional<Book> saved = waitForSavedBook(BookName, before);
    ASSERT_TRUE(saved.has_value()) << "the book was not saved";
    EXPECT_EQ(saved->LastLine, 3);
    EXPECT_EQ(EntryDifference(*saved, 2,
                              {QStringLiteral("2"),
                               QDate(2027, 1, 15),
                               {{DebitLine, Folio::Cash, 125.5}, {CreditLine, Folio::Sales, 125.5}},
                               QStringLiteral("Cash sale")}),
              QString());
}

TEST_F(EndToEnd, CompoundEntryTypedFieldByFieldIsSavedExactly)
{
    const QString window = startOnStartingBook();
    ASSERT_FALSE(window.isEmpty());
    const QByteArray before = bytesOf(BookName);

    x.key(QStringLiteral("ctrl+n"));
    x.key(QStringLiteral("Tab"));
    x.type(QStringLiteral("16/01/2027"));
    x.key(QStringLiteral("Tab Tab"));
    x.type(QStringLiteral("ren")); // Rent
    x.key(QStringLiteral("Tab"));
    x.type(QStringLiteral("300"));
    // The one click: the debit compound button adds a debit line and puts
    // the focus into its folio box.
    const QPoint compound = waitForPicture(window, CompoundPicture());
    ASSERT_GE(compound.x(), 0) << "no compound button shows";
    x.click(window, compound.x(), compound.y());
    x.key(QStringLiteral("Tab"));
    x.type(QStringLiteral("wag")); // Wages
    x.key(QStringLiteral("Tab"));
    x.type(QStringLiteral("200"));
    x.key(QStringLiteral("Tab Tab"));
    x.type(QStringLiteral("ban")); // Bank
    x.key(QStringLiteral("Tab"));
    x.type(QStringLiteral("500"));
    x.key(QStringLiteral("Tab"));
    x.type(QStringLiteral("Rent and wages"));
    x.key(QStringLiteral("ctrl+s"));

    const std::optional<Book> saved = waitForSavedBook(BookName, before);
    ASSERT_TRUE(saved.has_value()) << "the book was not saved";
    EXPECT_EQ(saved->LastLine, 4);
    EXPECT_EQ(EntryDifference(*saved, 2,
                              {QStringLiteral("2"),
                               QDate(2027, 1, 16),
                               {{DebitLine, Folio::Rent, 300}, {DebitLine, Folio::Wages, 200},
                                {CreditLine, Folio::Bank, 500}},
                               QStringLiteral("Rent and wages")}),
              QString());
}

TEST_F(EndToEnd, EscapeThenEnterInAFilledAccountBoxKeepsItsAccount)
{
    ASSERT_FALSE(startOnStartingBook().isEmpty());
    const QByteArray before = bytesOf(BookName);

    // From the go-to box, which has the focus at start: the number, the
    // date, the debit folio, then the debit account box showing Cash.
    x.key(QStringLiteral("Tab Tab Tab Tab"));
    x.key(QStringLiteral("Escape"));
    x.key(QStringLiteral("Return"));
    x.key(QStringLiteral("Tab")); // leaving the box posts what it shows
    x.key(QStringLiteral("ctrl+s"));

    const std::optional<Book> saved = waitForSavedBook(BookName, before);
    ASSERT_TRUE(saved.has_value()) << "the book was not saved";
    EXPECT_EQ(EntryDifference(*saved, 0,
                              {QStringLiteral("1"),
                               QDate(2026, 1, 2),
                               {{DebitLine, Folio::Cash, 1000}, {CreditLine, Folio::Capital, 1000}},
                               QStringLiteral("Opening")}),
              QString());
}

TEST_F(EndToEnd, EditingOnlyTheDayOfADateKeepsItsCenturyUnderTwoDigitYears)
{
    Book book = StartingBook();
    book.Settings.DateStyleIndex = 0; // the system's short date: dd.MM.yy under de_DE
    writeBook(BookName, book);
    programEnvironment.insert(QStringLiteral("LC_ALL"), QStringLiteral("de_DE.UTF-8"));
    ASSERT_FALSE(startProgram(BookName).isEmpty());
    QByteArray before = bytesOf(BookName);

    x.key(QStringLiteral("Tab Tab")); // the opening entry's date
    x.key(QStringLiteral("Home shift+End"));
    x.type(QStringLiteral("15.01.1946"));
    x.key(QStringLiteral("Tab ctrl+s"));
    std::optional<Book> saved = waitForSavedBook(BookName, before);
    ASSERT_TRUE(saved.has_value()) << "the book was not saved";
    EXPECT_EQ(DateToQDate(saved->Lines[0].LineDate), QDate(1946, 1, 15));

    // Back in the date box, the day alone typed over.
    before = bytesOf(BookName);
    x.key(QStringLiteral("shift+Tab"));
    x.key(QStringLiteral("Home shift+Right shift+Right"));
    x.type(QStringLiteral("16"));
    x.key(QStringLiteral("Tab ctrl+s"));
    saved = waitForSavedBook(BookName, before);
    ASSERT_TRUE(saved.has_value()) << "the book was not saved";
    EXPECT_EQ(DateToQDate(saved->Lines[0].LineDate), QDate(1946, 1, 16));
    EXPECT_EQ(DateToQDate(saved->Lines[1].LineDate), QDate(1946, 1, 16));
}
