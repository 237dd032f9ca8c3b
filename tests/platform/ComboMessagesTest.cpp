/*
 * Checks the combo box calls modelled on Windows messages: adding items, searching by prefix, and
 * opening and closing the drop-down list. The list is a separate one kept by ComboDropList, not
 * the pop-up of QComboBox, so that the box keeps the keyboard while the list is open. The search
 * tests need no window, while the list opens only for a box on screen, so those tests show a
 * window and wait for it first.
 */
#include "platform/ComboMessages.h"
#include "platform/ComboDropList.h"
#include "support/TestSupport.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

TEST(ComboMessages, FindStringSearchesAfterTheStartAndWrapsRound)
{
    QComboBox combo;
    for (const char* item : {"Bank", "bills", "Cash", "Capital", "Sales"})
        CB_ADDSTRING(&combo, QString::fromLatin1(item));

    // The search ignores case, begins one item after the start and looks at the start item last.
    // From 3, "cas" is tried on items 4, 0 and 1 before it matches Cash at 2. "Cashier" fails
    // because an item has to begin with the whole prefix, and an empty prefix matches nothing.
    const struct {
        int start;
        const char* prefix;
        int found;
    } cases[] = {
        {-1, "b", 0},     {0, "b", 1},         {1, "B", 0},       // after the start, wrapping round
        {-1, "CA", 2},    {2, "ca", 3},         {3, "cas", 2},
        {4, "sales", 4},  // round to the start item itself
        {-1, "x", -1},    {2, "Cashier", -1},  {-1, "", 0},
        {9, "s", 4},      {-7, "bank", 0},     // a start outside the list searches from the top
    };
    for (const auto& c : cases)
        EXPECT_EQ(CB_FINDSTRING(&combo, c.start, QString::fromLatin1(c.prefix)), c.found)
            << "start " << c.start << " prefix " << c.prefix;
}

TEST(ComboMessages, FindStringInAnEmptyListFindsNothing)
{
    QComboBox combo;
    EXPECT_EQ(CB_FINDSTRING(&combo, -1, QStringLiteral("a")), -1);
    EXPECT_EQ(CB_FINDSTRING(&combo, 0, QString()), -1);
}

TEST(ComboMessages, AddStringAppendsAndGivesTheIndex)
{
    QComboBox combo;
    EXPECT_EQ(CB_ADDSTRING(&combo, QStringLiteral("Zeta")), 0);
    EXPECT_EQ(CB_ADDSTRING(&combo, QStringLiteral("Alpha")), 1); // unsorted: in the order added
    EXPECT_EQ(combo.itemText(1), QStringLiteral("Alpha"));
}

TEST(ComboMessages, ShowDropDownOpensAListThatLeavesTheKeyboardWithTheBox)
{
    QWidget window;
    // The window owns the box as its child and deletes it, so the test does not.
    auto* combo = new QComboBox(&window);
    combo->setEditable(true);
    for (const char* item : {"Bank", "Cash", "Capital"})
        CB_ADDSTRING(combo, QString::fromLatin1(item));
    CB_SHOWDROPDOWN(combo, true);
    EXPECT_FALSE(ComboDropList::IsOpen(combo)); // not on screen: nothing to open

    window.show();
    // Keyboard focus takes effect only in the active window, so the focus and key checks below
    // depend on this and on the wait.
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    combo->setFocus();
    combo->setCurrentIndex(1);
    CB_SHOWDROPDOWN(combo, true);
    EXPECT_TRUE(ComboDropList::IsOpen(combo));
    EXPECT_FALSE(combo->view()->isVisible()) << "the box's own pop-up takes the keyboard";
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_TRUE(combo->hasFocus());
    // Keys sent to the window still reach the box.
    QTest::keyClick(window.windowHandle(), 'x');
    // Only the end is compared, which holds whether the x is added to Cash or replaces it as
    // selected text.
    EXPECT_TRUE(combo->currentText().endsWith(QLatin1Char('x')));

    CB_SHOWDROPDOWN(combo, false);
    EXPECT_FALSE(ComboDropList::IsOpen(combo));
}

TEST(ComboMessages, TheListClosesOnTheKeysThatEndTypingAndWhenTheBoxIsLeft)
{
    QWidget window;
    auto* combo = new QComboBox(&window);
    combo->setEditable(true);
    CB_ADDSTRING(combo, QStringLiteral("Cash"));
    // Tab and the focus case need a second widget that can take the focus from the box.
    auto* other = new QLineEdit(&window);
    other->move(0, 40);
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    const struct {
        const char* what;
        std::function<void()> end;
    } endings[] = {
        {"Enter", [&] { QTest::keyClick(combo, Qt::Key_Return); }},
        {"Escape", [&] { QTest::keyClick(combo, Qt::Key_Escape); }},
        {"Tab", [&] { QTest::keyClick(combo, Qt::Key_Tab); }},
        {"focus elsewhere", [&] { other->setFocus(); }},
        {"box hidden", [&] { combo->hide(); }},
    };
    for (const auto& ending : endings) {
        SCOPED_TRACE(ending.what);
        // An earlier ending may have moved the focus or hidden the box, so each round restores
        // both before opening the list.
        combo->show();
        combo->setFocus();
        CB_SHOWDROPDOWN(combo, true);
        // Without this check a list that never opened would pass as one that closed.
        ASSERT_TRUE(ComboDropList::IsOpen(combo));
        ending.end();
        EXPECT_FALSE(ComboDropList::IsOpen(combo));
    }
}

TEST(ComboMessages, AClickOnAnItemOfTheListChoosesIt)
{
    QWidget window;
    auto* combo = new QComboBox(&window);
    combo->setEditable(true);
    for (const char* item : {"Bank", "Cash", "Capital"})
        CB_ADDSTRING(combo, QString::fromLatin1(item));
    // Qt sends activated for a choice made by the user, not for an index set by code, so this list
    // proves the click was treated as a choice, and made once.
    QList<int> activated;
    QObject::connect(combo, &QComboBox::activated, [&](int index) { activated.append(index); });
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    combo->setFocus();
    CB_SHOWDROPDOWN(combo, true);

    auto* list = combo->findChild<QListView*>();
    ASSERT_NE(list, nullptr);
    const QRect capital = list->visualRect(list->model()->index(2, 0));
    // visualRect gives viewport coordinates, so the click goes to the viewport and not to the list
    // itself.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, capital.center());
    EXPECT_EQ(activated, QList<int>{2});
    EXPECT_EQ(combo->currentText(), "Capital");
    EXPECT_FALSE(ComboDropList::IsOpen(combo));
}
