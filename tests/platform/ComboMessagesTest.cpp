#include "platform/ComboMessages.h"
#include "support/TestSupport.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <gtest/gtest.h>

TEST(ComboMessages, FindStringSearchesAfterTheStartAndWrapsRound)
{
    QComboBox combo;
    for (const char* item : {"Bank", "bills", "Cash", "Capital", "Sales"})
        CB_ADDSTRING(&combo, QString::fromLatin1(item));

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

TEST(ComboMessages, ShowDropDownOpensAndClosesTheListOfAShownBox)
{
    QComboBox combo;
    CB_ADDSTRING(&combo, QStringLiteral("Cash"));
    CB_SHOWDROPDOWN(&combo, true);
    EXPECT_FALSE(combo.view()->isVisible()); // not on screen: nothing to open

    combo.show();
    CB_SHOWDROPDOWN(&combo, true);
    EXPECT_TRUE(combo.view()->isVisible());
    CB_SHOWDROPDOWN(&combo, false);
    EXPECT_FALSE(combo.view()->isVisible());
}
