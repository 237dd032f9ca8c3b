/*
 * Feeds single key codes to the auto-completion of an editable combo box and checks the text, the
 * selection, the chosen item and the key code handed back. Each key extends the text before the
 * selection; a match fills in the item's name and leaves the untyped rest selected, so the next
 * key carries on from there. The steps within a test therefore depend on their order, while each
 * new box starts empty.
 */
#include "shell/ComboAutoComplete.h"
#include "platform/ComboDropList.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>

namespace {

struct AccountBox {
    QComboBox combo;
    int activations = 0;

    AccountBox()
    {
        combo.setEditable(true);
        combo.addItems({QStringLiteral("Bank"), QStringLiteral("Cash"), QStringLiteral("Capital")});
        // Adding items to an empty combo box makes the first one current, so this is needed to
        // start with no choice and no text.
        combo.setCurrentIndex(-1);
        // Qt sends this signal for a user's choice, not for a plain setCurrentIndex, so the count
        // shows that a match is announced like a click.
        QObject::connect(&combo, &QComboBox::activated, [this](int) { ++activations; });
    }

    // The key-press handler's call; returns the key code left for the box.
    std::int16_t type(char key)
    {
        std::int16_t keyAscii = key;
        ComboAutoComplete(&combo, keyAscii);
        return keyAscii;
    }
    QString text() const { return combo.lineEdit()->text(); }
    QString selected() const { return combo.lineEdit()->selectedText(); }
};

} // namespace

TEST(ComboAutoComplete, GrowsTheTextIntoTheFirstMatchingItem)
{
    struct Step {
        char key;
        QString text;
        QString selected;
        int index;
    };
    // The search text is what stands before the selection plus the key: after "Cash" with "ash"
    // selected, 'a' gives "Ca", which still finds Cash first, and 'p' then gives "Cap", which only
    // Capital fits.
    const Step steps[] = {
        {'c', "Cash", "ash", 1},
        {'p', "Cash", "ash", 1},     // "cp" matches nothing: no change
        {'a', "Cash", "sh", 1},
        {'p', "Capital", "ital", 2},
        {'X', "Capital", "ital", 2},
    };
    AccountBox box;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.key);
        EXPECT_EQ(box.type(s.key), 0) << "the key is consumed";
        EXPECT_EQ(box.text(), s.text);
        EXPECT_EQ(box.selected(), s.selected);
        EXPECT_EQ(box.combo.currentIndex(), s.index);
    }
    // The keys c, a and the second p count; a matches Cash again and is still announced, though
    // the index does not change.
    EXPECT_EQ(box.activations, 3) << "each match is chosen as by a click";
}

TEST(ComboAutoComplete, MatchesWithoutLetterCaseFromTheTextBeforeTheSelection)
{
    AccountBox box;
    box.combo.lineEdit()->setText(QStringLiteral("BAN"));
    box.combo.lineEdit()->setCursorPosition(3);
    EXPECT_EQ(box.type('K'), 0);
    EXPECT_EQ(box.text(), "Bank");
    EXPECT_EQ(box.selected(), QString());
    EXPECT_EQ(box.combo.lineEdit()->cursorPosition(), 4);
}

TEST(ComboAutoComplete, EnterAndBackspaceReachTheBox)
{
    for (char key : {'\r', '\b'}) {
        SCOPED_TRACE(int(key));
        AccountBox box;
        box.type('c');
        EXPECT_EQ(box.type(key), key) << "not consumed";
        EXPECT_EQ(box.text(), "Cash");
        EXPECT_EQ(box.selected(), "ash");
        EXPECT_EQ(box.activations, 1);
    }
}

// Ctrl+A selects the whole name, so that typing replaces a shown account.
TEST(ComboAutoComplete, CtrlASelectsTheBoxsText)
{
    AccountBox box;
    box.type('c');
    EXPECT_EQ(box.type(1), 0);
    EXPECT_EQ(box.text(), "Cash");
    EXPECT_EQ(box.selected(), "Cash");
    // With everything selected no text stands before the selection, so 'b' is searched for on its
    // own.
    EXPECT_EQ(box.type('b'), 0);
    EXPECT_EQ(box.text(), "Bank");
}

TEST(ComboAutoComplete, OpensTheListOfABoxOnScreenAndEscapeClosesItChangingNothing)
{
    AccountBox box;
    box.combo.show();
    EXPECT_EQ(box.type('c'), 0);
    EXPECT_TRUE(ComboDropList::IsOpen(&box.combo));
    EXPECT_EQ(box.text(), "Cash");
    EXPECT_EQ(box.selected(), "ash");

    EXPECT_EQ(box.type('\x1b'), 0) << "consumed";
    EXPECT_FALSE(ComboDropList::IsOpen(&box.combo));
    EXPECT_EQ(box.text(), "Cash");
    EXPECT_EQ(box.combo.currentIndex(), 1);
    EXPECT_EQ(box.activations, 1);
}
