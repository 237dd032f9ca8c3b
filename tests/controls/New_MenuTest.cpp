// The entry-group menu: the tidying of the group titles, the menu's widths,
// the row that follows the mouse and which clicks raise Click.
#include "controls/New_Menu.h"

#include "controls/User_Button.h"
#include "support/TestSession.h"
#include "support/TestSupport.h"

#include <QFontMetrics>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

// A book session of the test's own.
class KeepsTheBook : public ::testing::Test {
protected:
    // A member, so each test starts with a new session and no titles carry over from the test
    // before.
    BookSession session;
};

// The book keeps a title at its full fixed length, so an expected text has to be filled up with
// blanks before the two are compared.
QString Padded(const QString& text)
{
    return text.leftJustified(GroupNameLength, QLatin1Char(' '));
}

} // namespace

using TidyGroupNamesTest = KeepsTheBook;

TEST_F(TidyGroupNamesTest, NulsGoAndBlankTitlesBecomeGroupK)
{
    const QString nul(QChar(u'\0'));
    // The NULs go first and the blank test comes after, so row 3, two blanks between NULs, still
    // becomes "Group 4", its row plus one. Leading blanks are dropped from the caption but stay in
    // the book, as "  Wages" shows. A tab is not a blank here and stays in both.
    const struct {
        int row;
        QString stored;  // what the book holds before
        QString caption; // what the menu shows
        QString after;   // what the book holds after, without the padding
    } cases[] = {
        {0, QString(GroupNameLength, QChar(u'\0')), QStringLiteral("Group 1"), QStringLiteral("Group 1")},
        {1, QString(), QStringLiteral("Group 2"), QStringLiteral("Group 2")},
        {2, QStringLiteral("    "), QStringLiteral("Group 3"), QStringLiteral("Group 3")},
        {3, nul + QStringLiteral("  ") + nul, QStringLiteral("Group 4"), QStringLiteral("Group 4")},
        {4, QStringLiteral("Ren") + nul + QStringLiteral("t ") + nul + nul + QStringLiteral("paid"),
         QStringLiteral("Rent paid"), QStringLiteral("Rent paid")},
        {5, QStringLiteral("  Wages  "), QStringLiteral("Wages"), QStringLiteral("  Wages")},
        {6, QStringLiteral("\tTabbed"), QStringLiteral("\tTabbed"), QStringLiteral("\tTabbed")},
        {9, QString(), QStringLiteral("Group 10"), QStringLiteral("Group 10")},
    };
    Book& book = ArrangedBook(session);
    for (const auto& c : cases) {
        // A null QString marks the rows whose title is left as a default FixedText, as opposed to
        // one filled with blanks or NULs.
        if (c.stored.isNull())
            book.GroupNames[c.row] = FixedText<GroupNameLength>();
        else
            book.GroupNames[c.row] = c.stored;
    }
    // One call does both jobs: it returns the captions and rewrites the titles in the book, so
    // both are checked afterwards.
    const auto captions = TidyGroupNames(book);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(captions[c.row], c.caption);
        EXPECT_EQ(book.GroupNames[c.row].text(), Padded(c.after));
    }
}

namespace {

// Fills the book with the titles "Rent 1", "Rent 2" and so on, and offers the mouse helpers. Those
// need showMenu() first, because they send their events to the native window, and a widget has
// none until it is created for showing.
class New_MenuTest : public KeepsTheBook {
protected:
    void SetUp() override
    {
        for (int k = 0; k < GroupCount; ++k)
            ArrangedBook(session).GroupNames[k] = QStringLiteral("Rent %1").arg(k + 1);
    }
    // Shows the menu as a window of its own for mouse tests.
    void showMenu()
    {
        menu.Name_Refresh();
        menu.show();
        // A failed ASSERT leaves this helper only; the calling test runs on.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    }
    QWindow* window() { return menu.windowHandle(); }
    // Brings the pointer onto a point of the menu from its top left corner,
    // so that the move is seen even where an earlier test left the pointer.
    void hover(QPoint at)
    {
        QTest::mouseMove(window(), QPoint(0, 0));
        QTest::mouseMove(window(), at);
    }
    QPoint titleAt(int row) const { return menu.EntryGroupName[row]->geometry().topLeft() + QPoint(20, 8); }
    // The button moves with the current row, so this point is valid until the row changes. Hover
    // over the wanted title first, then ask for it.
    QPoint includeAt() const { return menu.Edit_Button->geometry().topLeft() + QPoint(24, 10); }
    // Returns the one bold row, -1 if there is none and -2 if there are several. A row that was
    // left bold after a move therefore fails a comparison with a row number.
    int boldRow() const
    {
        int bold = -1;
        for (int k = 0; k < New_Menu::RowCount; ++k)
            if (menu.EntryGroupName[k]->font().bold())
                bold = bold == -1 ? k : -2;
        return bold;
    }

    // Declared before the menu because members are built in this order: the locale is in force
    // when the menu is constructed and is put back after the menu is gone.
    ScopedLocale english{MonthFirstLocale()};
    New_Menu menu{session};
};

} // namespace

TEST_F(New_MenuTest, RefreshShowsTheTidiedTitlesAndStoresThemBack)
{
    // Three NULs and nothing else count as a blank title, so row 3 should show "Group 4".
    ArrangedBook(session).GroupNames[3] = QString(3, QChar(u'\0'));
    ArrangedBook(session).Settings.AppFontName = QStringLiteral("Courier New");
    EXPECT_EQ(menu.Name_Refresh(), 0);
    EXPECT_EQ(menu.EntryGroupName[0]->text(), QStringLiteral("Rent 1"));
    EXPECT_EQ(menu.EntryGroupName[3]->text(), QStringLiteral("Group 4"));
    // trimmed() takes off the blanks that fill the title to its fixed length.
    EXPECT_EQ(session.book().GroupNames[3].trimmed(), QStringLiteral("Group 4"));
    EXPECT_EQ(menu.FontName(), QStringLiteral("Courier New"));
    EXPECT_EQ(menu.EntryGroupName[0]->font().family(), QStringLiteral("Courier New"));
}

TEST_F(New_MenuTest, WidthIsTheWidestTitlePlus65)
{
    const QFontMetrics measure(menu.font());
    // The widths are measured with the menu's font. Titles turn bold on the current row, so a
    // measure in a lighter font could come out too narrow.
    ASSERT_TRUE(menu.font().bold());
    const QString longTitle = QStringLiteral("Monthly rent, electricity, water and the cleaning company");
    for (const QString& widest : {QStringLiteral("Rent 10"), longTitle}) {
        SCOPED_TRACE(widest.toStdString());
        // The first round keeps a title no wider than the others of two digits, the second makes
        // row 6 the widest by far, so the menu has to grow on a repeated refresh.
        ArrangedBook(session).GroupNames[6] = widest;
        menu.Name_Refresh();
        const int width = measure.horizontalAdvance(widest) + 65;
        EXPECT_EQ(menu.width(), width);
        EXPECT_EQ(menu.Shape1->width(), width);
        EXPECT_EQ(menu.Image1->width(), width - 4);
        EXPECT_EQ(menu.Edit_Button->x(), width - 52);
        for (QLabel* title : menu.EntryGroupName)
            EXPECT_EQ(title->width(), width);
        // 3180 / 15 is 212, the same for both titles: the text changes the width alone.
        EXPECT_EQ(menu.height(), 3180 / 15);
    }
}

TEST_F(New_MenuTest, HostCannotChangeTheHeight)
{
    showMenu();
    // The width of 300 is accepted, while the height of 400 goes back to that of Shape1.
    menu.resize(300, 400);
    EXPECT_EQ(menu.size(), QSize(300, menu.Shape1->height()));
}

TEST_F(New_MenuTest, HoverMovesBoldBarAndButtonToTheRow)
{
    showMenu();
    EXPECT_EQ(menu.ClickedIndex(), 0);
    // Goes to a neighbouring row, to the last row and back to the first, so leftovers of the row
    // before would show in boldRow().
    for (int row : {3, 4, 9, 0}) {
        SCOPED_TRACE(row);
        hover(titleAt(row));
        EXPECT_EQ(menu.ClickedIndex(), row);
        EXPECT_EQ(boldRow(), row);
        // The button sits two pixels above its title and the bar one pixel above the button, so
        // both have to move together with the row.
        EXPECT_EQ(menu.Edit_Button->y(), menu.EntryGroupName[row]->y() - 2);
        EXPECT_EQ(menu.Image1->y(), menu.Edit_Button->y() - 1);
        EXPECT_FALSE(menu.Edit_Button->BLabel->font().bold());
    }
}

TEST_F(New_MenuTest, ClickOnATitleReportsTitleAndRow)
{
    showMenu();
    QSignalSpy clicks(&menu, &New_Menu::Click);
    hover(titleAt(2));
    QTest::mouseClick(window(), Qt::LeftButton, {}, titleAt(2));
    ASSERT_EQ(clicks.count(), 1);
    EXPECT_EQ(menu.ClickedType(), New_Menu::TitleClicked);
    EXPECT_EQ(menu.ClickedIndex(), 2);
}

TEST_F(New_MenuTest, ClickOnIncludeReportsTheButtonAndItsRow)
{
    showMenu();
    QSignalSpy clicks(&menu, &New_Menu::Click);
    // Brings the button to row 5 before includeAt() is asked for its place. Moving on to the
    // button must then keep that row.
    hover(titleAt(5));
    hover(includeAt());
    QTest::mouseClick(window(), Qt::LeftButton, {}, includeAt());
    ASSERT_EQ(clicks.count(), 1);
    EXPECT_EQ(menu.ClickedType(), New_Menu::IncludeClicked);
    EXPECT_EQ(menu.ClickedIndex(), 5);

    // The next title click reports a title again.
    hover(titleAt(7));
    QTest::mouseClick(window(), Qt::LeftButton, {}, titleAt(7));
    ASSERT_EQ(clicks.count(), 2);
    EXPECT_EQ(menu.ClickedType(), New_Menu::TitleClicked);
    EXPECT_EQ(menu.ClickedIndex(), 7);
}

TEST_F(New_MenuTest, PressesReleasedElsewhereAndTheFreeAreaRaiseNothing)
{
    showMenu();
    QSignalSpy clicks(&menu, &New_Menu::Click);
    hover(titleAt(4));
    const QPoint freeArea(2, titleAt(6).y()); // left of the titles
    // The points are worked out once, while the button is on row 4. A click counts when press and
    // release fall on the same part, so each case but the first lets go somewhere else, and the
    // first uses a spot that belongs to no part.
    const struct {
        const char* what;
        QPoint press;
        QPoint release;
    } cases[] = {
        {"free area", freeArea, freeArea},
        {"Include, released on a title", includeAt(), titleAt(1)},
        {"Include, released outside", includeAt(), QPoint(-20, -20)},
        {"title, released on another title", titleAt(4), titleAt(6)},
        {"title, released on Include", titleAt(4), includeAt()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTest::mousePress(window(), Qt::LeftButton, {}, c.press);
        QTest::mouseRelease(window(), Qt::LeftButton, {}, c.release);
        EXPECT_EQ(clicks.count(), 0);
        // The pressed look must be gone after the release, wherever that happened.
        EXPECT_FALSE(menu.Edit_Button->ButtonDown->isVisible());
    }
}

TEST_F(New_MenuTest, ScreenScaleIsAppliedAtTheFirstShowingOnly)
{
    // Set after the menu was built and before it is first shown, so the rectangles read next are
    // still unscaled.
    session.state().DpiScale = 1.5;
    const QRect title = menu.EntryGroupName[2]->geometry();
    const QRect button = menu.Edit_Button->geometry();
    const int panelHeight = menu.Shape1->height();
    menu.show();
    menu.hide();
    // Scaling again here would give 1.5 x 1.5 = 2.25 times the size.
    menu.show();
    EXPECT_EQ(menu.EntryGroupName[2]->geometry(), ScaledRect(title, 1.5));
    EXPECT_EQ(menu.Edit_Button->geometry(), ScaledRect(button, 1.5));
    EXPECT_EQ(menu.Shape1->height(), qRound(panelHeight * 1.5));
    EXPECT_EQ(menu.height(), menu.Shape1->height());
}

// By keyboard: the arrows, Home and End move the row as the mouse does;
// Right or Tab go to its Include button, Left or Shift+Tab back to its
// title; Enter and Space click the part the keyboard is on.
TEST_F(New_MenuTest, KeysMoveTheRowAndClickItsTitleOrIncludeButton)
{
    showMenu();
    menu.setFocus();
    QSignalSpy clicks(&menu, &New_Menu::Click);
    // The steps build on each other, so their order matters. The row stops at both ends: Down on
    // row 9 and Up on row 0 change nothing. Moving up or down keeps the keyboard on the button, as
    // the Down after Tab shows. ClickedType changes with a click alone, so after Left it still
    // says IncludeClicked until Space clicks the title.
    const struct {
        Qt::Key key;
        int row;        // ClickedIndex after the key
        bool onInclude; // the keyboard on the Include button
        int clicks;     // Click raised so far
        int type;       // ClickedType after the key
    } steps[] = {
        {Qt::Key_Down, 1, false, 0, New_Menu::TitleClicked},
        {Qt::Key_Down, 2, false, 0, New_Menu::TitleClicked},
        {Qt::Key_Up, 1, false, 0, New_Menu::TitleClicked},
        {Qt::Key_Return, 1, false, 1, New_Menu::TitleClicked},
        {Qt::Key_End, 9, false, 1, New_Menu::TitleClicked},
        {Qt::Key_Down, 9, false, 1, New_Menu::TitleClicked},
        {Qt::Key_Right, 9, true, 1, New_Menu::TitleClicked},
        {Qt::Key_Enter, 9, true, 2, New_Menu::IncludeClicked},
        {Qt::Key_Left, 9, false, 2, New_Menu::IncludeClicked},
        {Qt::Key_Space, 9, false, 3, New_Menu::TitleClicked},
        {Qt::Key_Home, 0, false, 3, New_Menu::TitleClicked},
        {Qt::Key_Up, 0, false, 3, New_Menu::TitleClicked},
        {Qt::Key_Tab, 0, true, 3, New_Menu::TitleClicked},
        {Qt::Key_Down, 1, true, 3, New_Menu::TitleClicked},
        {Qt::Key_Space, 1, true, 4, New_Menu::IncludeClicked},
        {Qt::Key_Backtab, 1, false, 4, New_Menu::IncludeClicked},
    };
    int n = 0;
    for (const auto& s : steps) {
        SCOPED_TRACE(++n);
        QTest::keyClick(window(), s.key);
        // Tab and Backtab would normally pass the focus to another widget; the menu has to keep it
        // and use them itself.
        EXPECT_TRUE(menu.hasFocus());
        EXPECT_EQ(menu.ClickedIndex(), s.row);
        EXPECT_EQ(boldRow(), s.row);
        EXPECT_EQ(menu.Edit_Button->y(), menu.EntryGroupName[s.row]->y() - 2);
        EXPECT_EQ(menu.keyOnInclude(), s.onInclude);
        // A bold label on the button shows that the keyboard is on it.
        EXPECT_EQ(menu.Edit_Button->BLabel->font().bold(), s.onInclude);
        EXPECT_EQ(clicks.count(), s.clicks);
        EXPECT_EQ(menu.ClickedType(), s.type);
    }
}

// A menu left on a row's Include button (a group included by keys) shows
// again on that row's title: Enter then opens the group, never includes it.
TEST_F(New_MenuTest, EachShowingStartsOnARowsTitle)
{
    showMenu();
    menu.setFocus();
    QSignalSpy clicks(&menu, &New_Menu::Click);
    // Goes to row 1 and on to its button, the state the next showing must not take over.
    QTest::keyClick(window(), Qt::Key_Down);
    QTest::keyClick(window(), Qt::Key_Right);
    ASSERT_TRUE(menu.keyOnInclude());
    menu.hide();
    menu.show();
    menu.setFocus();
    EXPECT_FALSE(menu.keyOnInclude());
    EXPECT_FALSE(menu.Edit_Button->BLabel->font().bold());
    QTest::keyClick(window(), Qt::Key_Down);
    QTest::keyClick(window(), Qt::Key_Return);
    EXPECT_EQ(clicks.count(), 1);
    // Row 1 outlives the hiding, so Down leads to row 2; what the new showing resets is the place
    // within the row.
    EXPECT_EQ(menu.ClickedIndex(), 2);
    EXPECT_EQ(menu.ClickedType(), New_Menu::TitleClicked);
}
