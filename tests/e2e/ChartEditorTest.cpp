// The chart-of-accounts editor as a user meets it: opened from the
// toolbar, an account typed into a blank row, the editor closed by the
// window manager, and the new account then offered by the entry rows.

#include "EndToEndTest.h"

#include "controls/Pictures.h"

TEST_F(EndToEnd, AnAccountAddedInTheChartEditorIsOfferedToEntriesAndSaved)
{
    const QString window = startOnStartingBook();
    ASSERT_FALSE(window.isEmpty());
    const QByteArray before = bytesOf(BookName);

    const QPoint settings = waitForPicture(window, ToolbarIconPicture(9));
    ASSERT_GE(settings.x(), 0) << "no Account Settings icon shows";
    x.click(window, settings.x(), settings.y());
    ASSERT_FALSE(x.waitForActiveWindow(QStringLiteral("^Account Settings\\.\\.\\.$")).isEmpty())
        << "the chart editor did not open";

    // The focus starts in row 0's name; slots 0..8 hold the chart, 9 is blank.
    x.key(QStringLiteral("Down Down Down Down Down Down Down Down Down"));
    x.type(QStringLiteral("Petty Cash"));
    x.key(QStringLiteral("Tab")); // its folio, "0" selected
    x.type(QStringLiteral("115"));
    x.key(QStringLiteral("alt+F4")); // the closing checks the chart and fills the entry rows' lists
    ASSERT_TRUE(x.waitForNoWindow(QStringLiteral("^Account Settings")));
    ASSERT_FALSE(x.waitForActiveWindow(MainWindowTitle).isEmpty());

    x.key(QStringLiteral("ctrl+n"));
    x.key(QStringLiteral("Tab"));
    x.type(QStringLiteral("03/01/2026"));
    x.key(QStringLiteral("Tab Tab"));
    x.type(QStringLiteral("pet")); // Petty Cash, from the list the editor published
    x.key(QStringLiteral("Tab"));
    x.type(QStringLiteral("50"));
    x.key(QStringLiteral("Tab Tab"));
    x.type(QStringLiteral("ban")); // Bank
    x.key(QStringLiteral("Tab"));
    x.type(QStringLiteral("50"));
    x.key(QStringLiteral("Tab"));
    x.type(QStringLiteral("Float"));
    x.key(QStringLiteral("ctrl+s"));

    const std::optional<Book> saved = waitForSavedBook(BookName, before);
    ASSERT_TRUE(saved.has_value()) << "the book was not saved";
    EXPECT_EQ(saved->AccName[9], QStringLiteral("Petty Cash"));
    EXPECT_EQ(saved->AccFolio[9], Currency::fromInt(115));
    EXPECT_TRUE(saved->AccountList.contains(QStringLiteral("Petty Cash")));
    EXPECT_EQ(EntryDifference(*saved, 2,
                              {QStringLiteral("2"),
                               QDate(2026, 1, 3),
                               {{DebitLine, 115, 50}, {CreditLine, Folio::Bank, 50}},
                               QStringLiteral("Float")}),
              QString());
}
