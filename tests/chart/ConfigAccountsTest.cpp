// The chart editor as the user meets it: the load, typing, row movement,
// the menus' commands, help mode and the closing.

#include "ChartEditorFixture.h"

#include "chart/ChartSurface.h"
#include "controls/AmountBoxMark.h"
#include "controls/ButtonUd.h"
#include "shell/HC.h"
#include "shell/HelpMode.h"
#include "shell/OpenWindows.h"
#include "core/Tmain.h"
#include "platform/Clipboard.h"
#include "platform/Messages.h"
#include "support/TestSupport.h"
#include "support/MenuKeys.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTest>

namespace {

// The border value that marks both the selected type box and the selected row's shape.
constexpr std::uint32_t Orange = 0x80FF;

// Looks in one column only: the names, or the folios when folio is true. The result is -1 when the
// focus is in the other column or outside the rows, so a test that expects a row also checks the
// column.
int FocusedRow(const ConfigAccounts& w, bool folio = false)
{
    const auto& boxes = folio ? w.Folio : w.RenameAccount;
    for (int k = 0; k < ConfigAccounts::Rows; ++k) {
        if (boxes[std::size_t(k)]->hasFocus())
            return k;
    }
    return -1;
}

// Goes through all the types instead of stopping at the first marked one, so that a second marked
// box fails the test. The marked box must have a bold caption too. Returns -1 when none is marked.
int SelectedType(const ConfigAccounts& w)
{
    int selected = -1;
    for (int k = 0; k < ConfigAccounts::Types; ++k) {
        if (w.Shapes->Asset_Border[std::size_t(k)].border == Orange) {
            EXPECT_EQ(selected, -1) << "one type at a time";
            selected = k;
            EXPECT_TRUE(w.CurrentAsset[std::size_t(k)]->font().bold());
        }
    }
    return selected;
}

} // namespace

// A new book has slots 0..13, which just fill the 14 rows, so row k shows slot k and the scroll
// bar has nowhere to go (maximum 0). Filling the boxes must not count as typing: no change is
// signalled, and the names and folios stay equal to the book handed in.
TEST_F(ChartEditorTest, ANewBookLoadsAsFourteenRowsAndOpeningChangesNothing)
{
    const Book book = ChartBook();
    ConfigAccounts& w = open(book);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Account Settings..."));
    EXPECT_EQ(w.Frame2->title(), QStringLiteral("Accounts 1 To 14 :"));
    EXPECT_EQ(w.Label1->text(), QStringLiteral("Folio :"));
    EXPECT_EQ(w.Frame1->title(), QStringLiteral("Selected Account Details"));
    EXPECT_EQ(PlainCaption(w.AccountMenu->title()), QStringLiteral("Accounts"));
    EXPECT_EQ(PlainCaption(w.Delete_Account->text()), QStringLiteral("Delete..."));
    EXPECT_EQ(w.Insert_Account->shortcut(), QKeySequence(QStringLiteral("Ctrl+I")));
    EXPECT_EQ(w.Delete_Account->shortcut(), QKeySequence(QStringLiteral("Ctrl+D")));
    EXPECT_FALSE(w.ButtonUd1->isVisible()) << "the hover frame over no icon shows as an empty square";
    EXPECT_EQ(w.CurrentAsset[2]->text(), QStringLiteral("Non Current Asset"));
    EXPECT_EQ(w.RenameAccount[0]->text(), QStringLiteral("Balance b/f"));
    EXPECT_EQ(w.Folio[0]->text(), QStringLiteral("1"));
    for (int k = 1; k < ConfigAccounts::Rows; ++k) {
        EXPECT_EQ(w.RenameAccount[std::size_t(k)]->text(), QString());
        EXPECT_EQ(w.Folio[std::size_t(k)]->text(), QStringLiteral("0")) << "the editor shows 0 as 0";
    }
    // Row 0 is selected on opening, and its account, "Balance b/f", has type 8, "Other". The
    // connecting line therefore ends at the middle of the left edge of type box 8.
    EXPECT_EQ(SelectedType(w), 8);
    EXPECT_EQ(w.Shapes->BSP[0].border, Orange);
    EXPECT_EQ(w.Shapes->Follow_Line.p2(), QPoint(w.Shapes->Asset_Border[8].rect.left(),
                                                 w.Shapes->Asset_Border[8].rect.center().y()));
    EXPECT_FALSE(w.Dsh->isChecked());
    EXPECT_EQ(w.ScrollAcc->maximum(), 0);
    EXPECT_EQ(FocusedRow(w), 0);
    EXPECT_EQ(main.changeMarks, 0);
    EXPECT_EQ(session.book().AccName, book.AccName);
    EXPECT_EQ(session.book().AccFolio, book.AccFolio);
}

// The row on screen and the slot in the book differ by the scroll value: at scroll 3, row 2 is
// slot 5. Typing has to reach that slot, while the refill that a scroll causes must not be taken
// for typing.
TEST_F(ChartEditorTest, TypingWritesTheRowsSlotAndMarksTheBookScrollingWritesNothing)
{
    ConfigAccounts& w = open(ChartBook(20));
    w.ScrollAcc->setValue(3);
    EXPECT_EQ(w.RenameAccount[0]->text(), QStringLiteral("Account 3"));
    EXPECT_EQ(main.changeMarks, 0);

    w.RenameAccount[2]->setFocus();
    w.RenameAccount[2]->selectAll();
    QTest::keyClicks(w.RenameAccount[2], QStringLiteral("Rent"));
    EXPECT_EQ(session.book().AccName[5], QStringLiteral("Rent"));
    w.Folio[2]->setFocus();
    w.Folio[2]->selectAll();
    // The "a" is dropped and the dash is read as the decimal separator, so "120-5" is stored as
    // 120.5.
    QTest::keyClicks(w.Folio[2], QStringLiteral("12a0-5"));
    EXPECT_EQ(w.Folio[2]->text(), QStringLiteral("120-5")) << "letters are dropped";
    EXPECT_EQ(session.book().AccFolio[5], Currency::fromDouble(120.5));
    EXPECT_GT(main.changeMarks, 0);

    w.ANote->setFocus();
    QTest::keyClicks(w.ANote, QStringLiteral("Pays monthly"));
    EXPECT_EQ(session.book().AccDetails[5], QStringLiteral("Pays monthly"));
    w.ANote2->setPlainText(QStringLiteral("1 Road\nTown")); // as typed: the book keeps CR LF
    EXPECT_EQ(session.book().AccAddress[5], QStringLiteral("1 Road\r\nTown"));

    // The selection stays on row 2 while the list moves: at scroll 7 it is slot 9, which has no
    // notes, and back at 3 it is slot 5 with its address again. Neither refill may write to the
    // book, so the count taken here must not move.
    const int marks = main.changeMarks;
    w.ScrollAcc->setValue(7);
    EXPECT_EQ(w.ANote->toPlainText(), QString()) << "the notes follow the account under the row";
    w.ScrollAcc->setValue(3);
    EXPECT_EQ(w.ANote2->toPlainText(), QStringLiteral("1 Road\nTown"));
    EXPECT_EQ(main.changeMarks, marks);
}

// The folio box takes the forms the main window's folio boxes take and
// refuses the rest: it shows a refused text red, and the account keeps the
// last folio the box read as the keys were typed.
TEST_F(ChartEditorTest, TheFolioBoxTakesTheMainWindowsFormsAndRefusesTheRest)
{
    // Each key is read as it comes, which is why a refused text still leaves a folio behind.
    // "110/3" is read as 1, 11 and 110, then refused from the "/" on, so 110 stays. "110.1.2" is
    // read up to 110.1 and refused from the second point on. A "." and a "-" work under both
    // separators, a "," only when it is the separator itself.
    const struct {
        const char* decimal;
        const char* typed;
        double stored;
        bool refused;
    } cases[] = {
        {",", "110,2", 110.2, false}, // the "," was dropped: folio 1102
        {",", "110.2", 110.2, false},   {",", "110-2", 110.2, false}, {",", "120", 120, false},
        {",", "110/3", 110, true},      // was taken as 110, not shown refused
        {".", "110/3", 110, true},      {".", "110,1", 110, true}, // was 1101
        {".", "110.1", 110.1, false},   {".", "110-1", 110.1, false}, {".", "110.1.2", 110.1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("decimal ") + c.decimal + " typed " + c.typed);
        // The separator is set before the editor opens, so each pass needs an editor of its own.
        session.state().DecimalSep = QString::fromLatin1(c.decimal);
        ConfigAccounts& w = open(ChartBook(5)); // Account 5, folio 105, on row 5
        QLineEdit* box = w.Folio[5];
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, QString::fromLatin1(c.typed));
        EXPECT_EQ(box->text(), QString::fromLatin1(c.typed)) << "no key dropped";
        EXPECT_EQ(session.book().AccFolio[5], Currency::fromDouble(c.stored));
        EXPECT_EQ(AmountBoxMarked(box), c.refused);
        // The editor is a single window, so this one is unloaded and its posted delete delivered
        // before the next pass opens another. Without an event loop to return to, the delete would
        // otherwise wait.
        SingleWindows().unload(QStringLiteral("ConfigAccounts"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(ChartEditorTest, ArrowsMoveWithinTheColumnAndScrollOnlyAtTheEnds)
{
    ConfigAccounts& w = open(ChartBook(20)); // slots 0..20, scroll 0..7
    // With slots up to 20 the largest scroll value is 20 - 13 = 7. An arrow at the edge row
    // scrolls by one and keeps the row, until the list itself ends. Enter differs from Down at row
    // 13: it stays there even when there is more to scroll to.
    const struct {
        const char* name;
        int scroll;
        int row;
        bool folio;
        Qt::Key key;
        int scrollAfter;
        int rowAfter;
    } cases[] = {
        {"down inside", 0, 4, false, Qt::Key_Down, 0, 5},
        {"up inside, folio column", 0, 4, true, Qt::Key_Up, 0, 3},
        {"up at row 0 scrolls back", 2, 0, false, Qt::Key_Up, 1, 0},
        {"up at row 0 at the top stays", 0, 0, true, Qt::Key_Up, 0, 0},
        {"down at row 13 scrolls on", 3, 13, false, Qt::Key_Down, 4, 13},
        {"down at row 13 at the end stays", 7, 13, true, Qt::Key_Down, 7, 13},
        {"enter moves one row", 0, 5, false, Qt::Key_Return, 0, 6},
        {"enter at row 13 stays", 0, 13, false, Qt::Key_Return, 0, 13},
    };
    for (const auto& c : cases) {
        // The scroll comes before the focus, so that the row is selected with the slot it will
        // hold when the key arrives.
        w.ScrollAcc->setValue(c.scroll);
        auto& boxes = c.folio ? w.Folio : w.RenameAccount;
        boxes[std::size_t(c.row)]->setFocus();
        Press(boxes[std::size_t(c.row)], c.key);
        EXPECT_EQ(w.ScrollAcc->value(), c.scrollAfter) << c.name;
        EXPECT_EQ(FocusedRow(w, c.folio), c.rowAfter) << c.name;
        EXPECT_EQ(w.SelectedRow, c.rowAfter) << c.name;
        // Example: Up at row 0 with scroll 2 gives scroll 1 and row 0, so slot 1 is selected.
        EXPECT_EQ(w.SelectedAccountIndex, c.scrollAfter + c.rowAfter) << c.name;
        EXPECT_EQ(w.Shapes->BSP[std::size_t(c.rowAfter)].border, Orange) << c.name;
    }

    // Enter after an arrow key: one row, not two.
    w.ScrollAcc->setValue(0);
    w.RenameAccount[2]->setFocus();
    // Press sends the release of Down to row 3, which has the focus by then. That release must not
    // count towards the Enter that follows, or Enter would end on row 5.
    Press(w.RenameAccount[2], Qt::Key_Down);
    ASSERT_EQ(FocusedRow(w), 3);
    Press(w.RenameAccount[3], Qt::Key_Return);
    EXPECT_EQ(FocusedRow(w), 4);
}

// The new slot goes in after the selected one and takes over the selection. From scroll 2 and row
// 4 (slot 6) it is slot 7, and the list scrolls to 3 so that 3 + 4 = 7 keeps it in the same row,
// with "Account 6" now one row above.
TEST_F(ChartEditorTest, InsertThroughTheMenuSelectsTheNewSlotInTheSameRow)
{
    ConfigAccounts& w = open(ChartBook(20));
    w.ScrollAcc->setValue(2);
    w.RenameAccount[4]->setFocus(); // slot 6
    ASSERT_TRUE(w.Insert_Account->isEnabled());
    w.Insert_Account->trigger();
    EXPECT_EQ(session.book().AccountTop, 21);
    // The chart grew from 20 to 21, so the scroll range grows with it: 21 - 13 = 8.
    EXPECT_EQ(w.ScrollAcc->maximum(), 8);
    EXPECT_EQ(w.ScrollAcc->value(), 3);
    EXPECT_EQ(w.SelectedAccountIndex, 7);
    EXPECT_EQ(w.RenameAccount[4]->text(), QString());
    EXPECT_EQ(w.Folio[4]->text(), QStringLiteral("108"));
    EXPECT_EQ(w.RenameAccount[3]->text(), QStringLiteral("Account 6"));
    EXPECT_EQ(main.changeMarks, 1);

    // After the last slot: the list scrolls to its end and selects the new slot.
    w.ScrollAcc->setValue(w.ScrollAcc->maximum());
    // At scroll 8, row 13 is slot 21, the last one. The new slot 22 needs scroll 9, which is in
    // range only once the maximum has been raised to 22 - 13 = 9.
    w.RenameAccount[13]->setFocus();
    QTest::keyClick(w.RenameAccount[13], Qt::Key_I, Qt::ControlModifier);
    EXPECT_EQ(session.book().AccountTop, 22);
    EXPECT_EQ(w.ScrollAcc->value(), 9);
    EXPECT_EQ(w.SelectedAccountIndex, 22);
}

// Two cases in one editor: an account without journal lines goes at once and without a question,
// and one with lines stays and brings up a message that names it.
TEST_F(ChartEditorTest, DeleteRemovesTheSelectedAccountUnlessItsLinesWouldLoseIt)
{
    Book book = ChartBook(20);
    // Slot 21 is added after ChartBook has made its entries, so no journal line uses folio 999.
    book.resizeChart(21);
    book.AccName[21] = QStringLiteral("Unused");
    book.AccFolio[21] = Currency::fromInt(999);
    ConfigAccounts& w = open(book);
    w.ScrollAcc->setValue(8);
    w.RenameAccount[13]->setFocus(); // slot 21
    w.Delete_Account->trigger();
    EXPECT_EQ(session.book().AccountTop, 20);
    // The chart is one shorter, so the largest scroll value falls from 8 to 7. The row stays at
    // 13, and 7 + 13 = 20 is the slot selected now.
    EXPECT_EQ(w.ScrollAcc->value(), 7);
    EXPECT_EQ(w.SelectedAccountIndex, 20) << "the account before it, at the end of the list";
    EXPECT_EQ(main.changeMarks, 1);

    // Row 3 is slot 10 because the deletion has left the scroll at 7.
    w.RenameAccount[3]->setFocus(); // slot 10, "Account 10", used by a journal line
    w.Delete_Account->trigger();
    ASSERT_EQ(MessageSeam::shown().size(), 1);
    EXPECT_TRUE(MessageSeam::shown()[0].prompt.startsWith(QStringLiteral("The account Account 10 (Folio 110)")));
    EXPECT_EQ(session.book().AccountTop, 20);
    EXPECT_EQ(session.book().AccName[10], QStringLiteral("Account 10"));
}

TEST_F(ChartEditorTest, DeleteOnABlankRowBelowAShortChartDoesNothing)
{
    Book book = ChartBook(2);
    // Only the top is lowered; the slots behind it are still there. Row 9 thus has a slot to show,
    // but one beyond the end of the chart, and Delete must neither remove it nor take the last
    // real account in its place.
    book.AccountTop = 2; // after deletes: rows 3..13 show blank slots
    ConfigAccounts& w = open(book);
    w.RenameAccount[9]->setFocus();
    w.Delete_Account->trigger();
    EXPECT_EQ(session.book().AccountTop, 2);
    EXPECT_EQ(session.book().AccName[2], QStringLiteral("Account 2"));
    EXPECT_EQ(main.changeMarks, 0);
    EXPECT_TRUE(MessageSeam::shown().isEmpty());
}

// The two commands depend on a row having the focus, yet Qt also tells the focused box that it
// loses the focus when a popup opens. The editor has to tell that apart from the user really
// leaving the rows, or the commands would go grey just as the menu shows them.
TEST_F(ChartEditorTest, OpeningAMenuLeavesInsertAndDeleteEnabledLeavingTheRowsDisablesThem)
{
    ConfigAccounts& w = open(ChartBook(3));
    w.RenameAccount[1]->setFocus();
    w.AccountMenu->popup(w.mapToGlobal(QPoint(10, 10)));
    QApplication::processEvents();
    EXPECT_TRUE(w.Insert_Account->isEnabled());
    EXPECT_TRUE(w.Delete_Account->isEnabled());
    // The menu is closed first, so that the next focus change is a plain move out of the rows.
    w.AccountMenu->hide();
    w.Dsh->setFocus(Qt::TabFocusReason);
    EXPECT_FALSE(w.Insert_Account->isEnabled());
    EXPECT_FALSE(w.Delete_Account->isEnabled());
    // Either column brings the commands back, the folio box as well as the name box.
    w.Folio[1]->setFocus();
    EXPECT_TRUE(w.Delete_Account->isEnabled());
}

// Opened by keyboard (Alt with the menu's key, or F10) the menu bar takes
// the focus from the row: the commands still act on that row, and Delete
// chosen from the menu deletes its account.
TEST_F(ChartEditorTest, AMenuOpenedByKeyboardKeepsInsertAndDeleteOnTheRow)
{
    Book book = ChartBook(3);
    book.AccName[4] = QStringLiteral("Unused"); // no journal line: it may go
    book.AccFolio[4] = Currency::fromInt(999);
    // Each pass opens the same unchanged book again, so the account that the first pass deletes is
    // there for the second.
    for (const QKeySequence& key : {QKeySequence(QStringLiteral("Alt+A")), QKeySequence(Qt::Key_F10)}) {
        SCOPED_TRACE(key.toString().toStdString());
        ConfigAccounts& w = open(book);
        w.RenameAccount[4]->setFocus(Qt::TabFocusReason);
        // The key goes to the window and not to the row's box, so that it can reach the menu bar
        // as a real key press does.
        QTest::keyClick(w.windowHandle(), key[0].key(), key[0].keyboardModifiers());
        QWidget* popup = QApplication::activePopupWidget();
        ASSERT_EQ(popup, w.AccountMenu) << "the Accounts menu did not open";
        EXPECT_TRUE(w.Insert_Account->isEnabled());
        EXPECT_TRUE(w.Delete_Account->isEnabled());
        // Making Delete the active item and pressing Return takes the keyboard's way through the
        // menu, which trigger() would skip.
        w.AccountMenu->setActiveAction(w.Delete_Account);
        QTest::keyClick(popup, Qt::Key_Return);
        const auto& names = session.book().AccName;
        // Searches all the names, because a deletion moves the later slots and a check of slot 4
        // alone could miss the account elsewhere.
        EXPECT_EQ(std::count(names.begin(), names.end(), QStringLiteral("Unused")), 0) << "Delete deleted nothing";
        SingleWindows().unload(QStringLiteral("ConfigAccounts"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The click acts on the row selected before it, and the focus must be back on that row afterwards.
// With help mode on, the click does its normal work and fills in the help text besides: the type
// still changes, and the separator box still switches.
TEST_F(ChartEditorTest, ATypeBoxSetsTheSelectedAccountsTypeAndInHelpModeAlsoExplainsIt)
{
    ConfigAccounts& w = open(ChartBook(3));
    w.RenameAccount[2]->setFocus();
    QTest::mouseClick(w.CurrentAsset[6], Qt::LeftButton);
    EXPECT_EQ(session.book().AccType[2], 6);
    EXPECT_EQ(SelectedType(w), 6);
    EXPECT_EQ(FocusedRow(w), 2);
    EXPECT_EQ(main.changeMarks, 1);

    SetHelpMode(true);
    QTest::mouseClick(w.CurrentAsset[5], Qt::LeftButton);
    EXPECT_EQ(session.book().AccType[2], 5);
    EXPECT_EQ(HC::Instance()->HelpLabel1->text(), QStringLiteral("Operating Revenue"));
    QTest::mouseClick(w.Dsh, Qt::LeftButton);
    EXPECT_EQ(HC::Instance()->HelpLabel1->text(), QStringLiteral("Sub Account Seperator"));
    // On is stored as -1 and off as 0.
    EXPECT_EQ(session.book().Settings.FolioDash, -1);

    // The second move goes to a different point inside the box, so the pointer really moves over
    // it. The bold caption follows the pointer, away from the selected type 5, which is why
    // SelectedType, with its check for bold, is not used here.
    QTest::mouseMove(w.CurrentAsset[1]);
    QTest::mouseMove(w.CurrentAsset[1], QPoint(5, 5));
    EXPECT_TRUE(w.CurrentAsset[1]->font().bold());
    EXPECT_FALSE(w.CurrentAsset[5]->font().bold());
}

// By keys the nine type boxes are one Tab stop after the last row: the
// focus lands on the type shown, the arrows choose the type before or after
// (a change of the book's chart each), Tab goes on past the boxes and
// Shift+Tab back to the rows. Accounts > Type chooses it from the menu.
TEST_F(ChartEditorTest, TheTypeIsChosenByKeysInTheTypeBoxesAndFromTheTypeMenu)
{
    Book book = ChartBook(3);
    book.AccType[2] = 2;
    ConfigAccounts& w = open(book);
    // Landing on the boxes by Tab must leave this count alone; only a key that chooses a type may
    // raise it.
    const int marks = main.changeMarks;
    // Name, folio, type: Tab walks an account's three stops.
    w.RenameAccount[2]->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(w.RenameAccount[2], Qt::Key_Tab);
    ASSERT_TRUE(w.Folio[2]->hasFocus());
    QTest::keyClick(w.Folio[2], Qt::Key_Tab);
    ASSERT_TRUE(w.CurrentAsset[2]->hasFocus()) << "Tab did not land on the type shown";
    EXPECT_EQ(session.book().AccType[2], 2) << "landing changed the type";
    EXPECT_EQ(main.changeMarks, marks);

    struct Step {
        Qt::Key key;
        int type;
    };
    // Starting at type 2, the steps show that Down and Right go forward, Up and Left go back, and
    // End and Home jump to 8 and 0. The choice does not wrap round: Down at 8 stays at 8, and Up
    // at 0 stays at 0.
    for (const Step step : {Step{Qt::Key_Down, 3}, Step{Qt::Key_Right, 4}, Step{Qt::Key_Up, 3}, Step{Qt::Key_Left, 2},
                            Step{Qt::Key_End, 8}, Step{Qt::Key_Down, 8}, Step{Qt::Key_Home, 0}, Step{Qt::Key_Up, 0}}) {
        SCOPED_TRACE(step.type);
        // The focus moves with the choice, so each key goes to the box that has it now, not to the
        // one the walk began in.
        QTest::keyClick(QApplication::focusWidget(), step.key);
        EXPECT_EQ(session.book().AccType[2], step.type);
        EXPECT_EQ(SelectedType(w), step.type);
        EXPECT_TRUE(w.CurrentAsset[std::size_t(step.type)]->hasFocus());
    }
    // Moves from type 0 to 1, so that the way out and back in is tried with a type other than the
    // first box's. Tab has to return to box 1, the one shown.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_TRUE(w.Folio[2]->hasFocus()) << "Shift+Tab did not go back to the row";
    QTest::keyClick(w.Folio[2], Qt::Key_Tab);
    EXPECT_TRUE(w.CurrentAsset[1]->hasFocus()) << "Tab did not land on the type shown";
    QTest::keyClick(w.CurrentAsset[1], Qt::Key_Tab);
    EXPECT_TRUE(w.ANote->hasFocus()) << "Tab did not go on to the selected account's details";
    QTest::keyClick(w.ANote, Qt::Key_Tab);
    EXPECT_TRUE(w.ANote2->hasFocus()) << "Tab did not go on to the selected account's address";
    QTest::keyClick(w.ANote2, Qt::Key_Tab);
    EXPECT_TRUE(w.RenameAccount[3]->hasFocus()) << "Tab did not go on to the next row";
    EXPECT_EQ(session.book().AccType[2], 1);
    // Row 3 has type 0, unlike row 2 with type 1, so the box that Tab lands on shows whether the
    // selection moved on with the row.
    QTest::keyClick(w.RenameAccount[3], Qt::Key_Tab);
    QTest::keyClick(w.Folio[3], Qt::Key_Tab);
    EXPECT_EQ(SelectedType(w), 0) << "the next row's stop shows its own account's type";
    EXPECT_TRUE(w.CurrentAsset[0]->hasFocus());
    // The last row has no next row to go to. Its folio box leads to the type, and three more Tabs
    // lead through the details and the address to the separator switch.
    w.Folio[ConfigAccounts::Rows - 1]->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(w.Folio[ConfigAccounts::Rows - 1], Qt::Key_Tab);
    for (int notes = 0; notes < 3; ++notes) // the type, the details, the address
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_TRUE(w.Dsh->hasFocus()) << "Tab did not go on past the last row's notes";
    EXPECT_NE(w.CurrentAsset[0]->toolTip().indexOf(QStringLiteral("Accounts > Type")), -1);

    w.RenameAccount[2]->setFocus(Qt::OtherFocusReason);
    // The check mark is read while the menu is open, so it must match the type the keys left,
    // which is 1.
    w.TypeMenu->popup(w.mapToGlobal(QPoint(10, 10)));
    QApplication::processEvents();
    EXPECT_TRUE(w.TypeItems[1]->isChecked()) << "the menu does not mark the type shown";
    w.TypeItems[5]->trigger();
    w.TypeMenu->hide();
    EXPECT_EQ(session.book().AccType[2], 5);
    EXPECT_EQ(SelectedType(w), 5);
}

// Tab leaves the account's details and address as every other box: a tab
// character would be stored and printed on invoices and statements.
TEST_F(ChartEditorTest, TabLeavesTheDetailsAndAddressBoxesAndWritesNothing)
{
    ConfigAccounts& w = open(ChartBook(3));
    w.RenameAccount[1]->setFocus(Qt::OtherFocusReason);
    for (QPlainTextEdit* box : {w.ANote, w.ANote2}) {
        box->setFocus(Qt::TabFocusReason);
        QTest::keyClick(box, Qt::Key_Tab);
        EXPECT_FALSE(box->hasFocus()) << "Tab stayed in the box";
    }
    EXPECT_EQ(session.book().AccDetails[1], QString());
    EXPECT_EQ(session.book().AccAddress[1], QString());
}

// The switch changes only how folios are written: 110.1 appears as "110-1" and back again, while
// the number in the book stays the same. The setting belongs to the book, so switching it counts
// as a change even though no account is touched.
TEST_F(ChartEditorTest, TheSeparatorSwitchShowsFoliosWithADashAndKeepsThem)
{
    Book book = ChartBook(3);
    book.AccFolio[2] = Currency::fromDouble(110.1);
    ConfigAccounts& w = open(book);
    EXPECT_EQ(w.Folio[2]->text(), QStringLiteral("110.1"));
    w.Dsh->click();
    EXPECT_EQ(session.book().Settings.FolioDash, -1);
    EXPECT_EQ(w.Folio[2]->text(), QStringLiteral("110-1"));
    EXPECT_EQ(session.book().AccFolio[2], Currency::fromDouble(110.1));
    EXPECT_EQ(main.changeMarks, 1);
    w.Dsh->click();
    EXPECT_EQ(w.Folio[2]->text(), QStringLiteral("110.1"));
    EXPECT_EQ(session.book().Settings.FolioDash, 0);
}

// Generate has two barriers, tried here in turn. Journal lines on the present accounts refuse it
// outright, with only an OK button. Without such lines it asks, and No leaves the chart alone
// without marking the book. Only Yes replaces the chart, as one change.
TEST_F(ChartEditorTest, GenerateReplacesTheChartAsksOverWorkAndRefusesToOrphanLines)
{
    ConfigAccounts& w = open(ChartBook(120)); // lines use folios 101..220
    w.ScrollAcc->setValue(100);
    w.GChatA->trigger();
    ASSERT_EQ(MessageSeam::shown().size(), 1);
    EXPECT_EQ(MessageSeam::shown()[0].style, MsgBoxStyle::OKOnly | MsgBoxStyle::Exclamation);
    EXPECT_TRUE(MessageSeam::shown()[0].prompt.startsWith(QStringLiteral("Entries use the account Account 1 (Folio 101)")));
    EXPECT_EQ(session.book().AccountTop, 120);

    // Emptying the journal through arranged() is not signalled, so the count can still be compared
    // with 0 below.
    arranged().resizeJournal(1); // no line uses an account any more
    // The answer has to be waiting before the command runs, because the question is asked and
    // answered inside trigger().
    MessageSeam::answerNext(vbNo);
    w.GChatA->trigger();
    ASSERT_EQ(MessageSeam::shown().size(), 2);
    EXPECT_EQ(MessageSeam::shown()[1].style, MsgBoxStyle::YesNo | MsgBoxStyle::Question);
    EXPECT_EQ(session.book().AccountTop, 120) << "No keeps the chart";
    EXPECT_EQ(main.changeMarks, 0);

    MessageSeam::answerNext(vbYes);
    w.GChatA->trigger();
    EXPECT_EQ(session.book().AccountTop, 70);
    // The new top is 70, so the largest scroll value is 70 - 13 = 57, and the old scroll of 100 is
    // pulled back to it. Row 13 then shows slot 57 + 13 = 70, where the generated chart has
    // "Balance b/f". The title counts from 1, so slots 57..70 read as 58 To 71.
    EXPECT_EQ(w.ScrollAcc->maximum(), 57);
    EXPECT_EQ(w.ScrollAcc->value(), 57);
    EXPECT_EQ(w.RenameAccount[13]->text(), QStringLiteral("Balance b/f"));
    EXPECT_EQ(w.Frame2->title(), QStringLiteral("Accounts 58 To 71 :"));
    EXPECT_EQ(main.changeMarks, 1);
    EXPECT_TRUE(w.close()) << "the generated chart passes the closing";
    // The closing hands over the names of all the slots 0..70, which makes 71.
    EXPECT_EQ(main.listShown.size(), 71);
}

// The text has tabs between columns, CR LF after each line and an empty line under the headings.
// The RTF carries the same rows with its own tab and paragraph marks, so a word processor and a
// plain editor can both paste them.
TEST_F(ChartEditorTest, CopyAllPutsTheChartOnTheClipboardAsTextAndRtf)
{
    ConfigAccounts& w = open(ChartBook(1));
    w.Copy_All->trigger();
    EXPECT_TRUE(Clipboard::text().startsWith(
        QStringLiteral("Folio\tAccount Name\tAccount Type\r\n\r\n1\tBalance b/f\tOther\r\n101\tAccount 1\tCurrent Asset")));
    EXPECT_TRUE(Clipboard::rtf().startsWith(QStringLiteral("{\\rtf1")));
    EXPECT_TRUE(Clipboard::rtf().contains(QStringLiteral("101\\tab Account 1\\tab Current Asset\\par")));
}

// Escape closes the editor as its close button does: through the checks.
TEST_F(ChartEditorTest, EscapeClosesThroughTheChecks)
{
    Book bad = ChartBook(10);
    bad.AccFolio[7] = Currency::fromInt(103); // slot 3 has 103 too
    ConfigAccounts& w = open(bad);
    w.show();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    w.RenameAccount[0]->setFocus();
    // Goes to the window, as Escape has to work whichever box has the focus.
    QTest::keyClick(w.windowHandle(), Qt::Key_Escape);
    EXPECT_TRUE(w.isVisible()) << "a chart that fails the checks closed";
    ASSERT_EQ(MessageSeam::shown().size(), 1);
    // Of two slots with the same folio the later one is flagged, 7 and not 3.
    EXPECT_EQ(w.FlaggedAccount, 7);

    arranged().AccFolio[7] = Currency::fromInt(107); // mended
    // Cleared so that the last check sees only messages from the second Escape.
    MessageSeam::clear();
    // The pointer turns null if the editor is deleted, which a plain reference could not show. The
    // check below accepts a hidden editor too, since its delete may still be posted.
    const QPointer<ConfigAccounts> editor(&w); // closing unloads the editor
    QTest::keyClick(w.windowHandle(), Qt::Key_Escape);
    EXPECT_TRUE(editor.isNull() || !editor->isVisible());
    EXPECT_TRUE(MessageSeam::shown().isEmpty());
}

// A refused closing must have no effect beyond its message and the red row. The list "Before"
// stands in the book beforehand, so that any publishing of names would show, and the main window
// must not be asked to refill its lists.
TEST_F(ChartEditorTest, AFailedClosingStaysOpenFlagsTheSlotAndLeavesTheListsAsTheyWere)
{
    Book book = ChartBook(10);
    book.AccFolio[7] = Currency::fromInt(103); // slot 3 has 103 too
    book.AccountList = QStringList{QStringLiteral("Before")};
    ConfigAccounts& w = open(book);
    EXPECT_FALSE(w.close());
    EXPECT_TRUE(w.isVisible());
    ASSERT_EQ(MessageSeam::shown().size(), 1);
    EXPECT_EQ(MessageSeam::shown()[0].title, QStringLiteral("Please Fix Now..."));
    EXPECT_EQ(MessageSeam::shown()[0].style, MsgBoxStyle::OKOnly | MsgBoxStyle::Critical);
    EXPECT_EQ(w.FlaggedAccount, 7);
    EXPECT_EQ(w.RenameAccount[7]->palette().color(QPalette::Text), QColor(Qt::red));
    EXPECT_EQ(w.Folio[7]->palette().color(QPalette::Text), QColor(Qt::red));
    // Slot 3 has the same folio but keeps its black text: only the flagged slot turns red.
    EXPECT_EQ(w.RenameAccount[3]->palette().color(QPalette::Text), QColor(Qt::black));
    EXPECT_EQ(session.book().AccountList, QStringList{QStringLiteral("Before")});
    EXPECT_EQ(main.refills, 0);
    EXPECT_FALSE(ConfigAccounts::CloseForBookChange()) << "a loader meets the same checks";

    // Renumbering an account that lines use is refused too.
    w.Folio[7]->setFocus();
    w.Folio[7]->selectAll();
    QTest::keyClicks(w.Folio[7], QStringLiteral("107"));
    w.Folio[3]->setFocus();
    w.Folio[3]->selectAll();
    QTest::keyClicks(w.Folio[3], QStringLiteral("150"));
    EXPECT_FALSE(w.close());
    EXPECT_EQ(MessageSeam::shown().last().title, QStringLiteral("Please Fix Now..."));
    EXPECT_TRUE(MessageSeam::shown().last().prompt.startsWith(QStringLiteral("Entries use the Folio number 103")));
    // This refusal points at a folio number and not at a slot, so nothing is flagged, and the red
    // left by the first attempt has to be taken back.
    EXPECT_EQ(w.FlaggedAccount, -1);
    EXPECT_EQ(w.RenameAccount[7]->palette().color(QPalette::Text), QColor(Qt::black));
}

TEST_F(ChartEditorTest, NamesThatTheFileWouldStoreAlikeAreRefusedAtClosing)
{
    // "Car\u2603" and "Car?" are both saved as "Car?": the second account
    // could not be found again by its name.
    ConfigAccounts& w = open(ChartBook(3));
    // The rows get "Car" by ordinary keys and differ only in the last character.
    for (const auto& [row, last] : {std::pair{2, QStringLiteral("\u2603")}, std::pair{3, QStringLiteral("?")}}) {
        w.RenameAccount[row]->setFocus();
        w.RenameAccount[row]->selectAll();
        QTest::keyClicks(w.RenameAccount[row], QStringLiteral("Car"));
        // The snowman is on no key that keyClicks could press, so a key event carrying it as its
        // text goes straight to the box.
        QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, last);
        QCoreApplication::sendEvent(w.RenameAccount[row], &key);
    }
    // The book itself keeps the snowman, so in memory the two names differ. A comparison of the
    // names as they stand would let them pass; they clash only in the form they are saved in.
    ASSERT_EQ(session.book().AccName[2], QStringLiteral("Car\u2603"));
    EXPECT_FALSE(w.close());
    EXPECT_TRUE(w.isVisible());
    ASSERT_EQ(MessageSeam::shown().size(), 1);
    EXPECT_TRUE(MessageSeam::shown()[0].prompt.startsWith(QStringLiteral("Two or More Accounts have the same name")));
    EXPECT_TRUE(MessageSeam::shown()[0].prompt.contains(QStringLiteral("stored as \"Car?\"")));
    EXPECT_EQ(w.FlaggedAccount, 3);
}

TEST_F(ChartEditorTest, ASubAccountTypedAcrossTheProfitLineIsRefusedAtClosingWithBothNamed)
{
    // Account 2 (102, an asset) gets the sub-account 102.5 typed as revenue:
    // rolled up, its income would land among the assets.
    Book book = ChartBook(3);
    book.AccName[3] = QStringLiteral("Interest");
    // 102.5 belongs under 102 by its whole part, and account 2 still has type 0, a current asset.
    book.AccFolio[3] = Currency::fromDouble(102.5);
    book.AccType[3] = std::uint8_t(AccountType::Revenue);
    ConfigAccounts& w = open(book);
    EXPECT_FALSE(w.close());
    EXPECT_TRUE(w.isVisible());
    ASSERT_EQ(MessageSeam::shown().size(), 1);
    const QString prompt = MessageSeam::shown()[0].prompt;
    EXPECT_TRUE(prompt.startsWith(QStringLiteral("A sub-account's type is on the other side of the profit line")))
        << prompt.toStdString();
    // Both names stand on lines of their own in the message, the parent's and the sub-account's,
    // while the flag goes to the sub-account in slot 3.
    EXPECT_TRUE(prompt.contains(QStringLiteral("    Account 2\r\n"))) << prompt.toStdString();
    EXPECT_TRUE(prompt.contains(QStringLiteral("    Interest\r\n"))) << prompt.toStdString();
    EXPECT_EQ(w.FlaggedAccount, 3);
}

// The closing tidies the book as it goes: a top of 5 becomes 13 again, so that the 14 rows have
// their slots, and slots without a real name are left out of the published list. Slot 4 has a
// folio but only spaces for a name, so three names remain. None of this may mark the book as
// changed.
TEST_F(ChartEditorTest, ASoundClosingPublishesTheNamesAndShowsTheFirstJournalLine)
{
    Book book = ChartBook(2);
    book.AccountTop = 5; // after deletes
    book.AccName[4] = QStringLiteral("   ");
    book.AccFolio[4] = Currency::fromInt(120);
    ConfigAccounts& w = open(book);
    const QPointer<ConfigAccounts> guard(&w);
    EXPECT_TRUE(w.close());
    // The closing leaves the delete posted; it has to be delivered before the pointer can turn
    // null and Find can come back empty.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guard.isNull()) << "closed and unloaded";
    EXPECT_EQ(ConfigAccounts::Find(), nullptr);
    EXPECT_EQ(session.book().AccountTop, 13);
    const QStringList published{"Balance b/f", "Account 1", "Account 2"};
    EXPECT_EQ(session.book().AccountList, published);
    EXPECT_EQ(main.listShown, published);
    EXPECT_EQ(main.shownLines, std::vector<std::int32_t>{0});
    EXPECT_EQ(main.changeMarks, 0) << "the list was tidied: the user changed nothing";
    EXPECT_FALSE(session.isChanged());
    // With no editor there is nothing to check, so a change of book may go ahead.
    EXPECT_TRUE(ConfigAccounts::CloseForBookChange()) << "no editor open";
}

// Only a change marks the book: opening and closing the editor, whatever it
// tidies (a new book's unpublished name list, a short chart), leaves a book
// that Exit closes without the question; a change made in it is marked.
TEST_F(ChartEditorTest, OpeningAndClosingWithoutAChangeLeavesTheBookUnchanged)
{
    Book newBook = ChartBook();
    newBook.AccountList.clear(); // as a new book holds it: nothing published yet
    Book shortChart = ChartBook(2);
    shortChart.AccountTop = 5;
    // Each book is opened twice: once closed untouched, and once with a name typed, to show that
    // the tidying does not hide a real change either.
    for (const Book* book : {&newBook, &shortChart}) {
        SCOPED_TRACE(book == &newBook ? "a new book" : "a short chart");
        ConfigAccounts& w = open(*book);
        ASSERT_TRUE(w.close());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(session.isChanged()) << "no change, no mark";
        EXPECT_EQ(main.changeMarks, 0);

        // Opens the original book again, not the one tidied by the first closing, so the tidying
        // and the typed change meet in one closing.
        ConfigAccounts& again = open(*book);
        again.RenameAccount[0]->setFocus();
        again.RenameAccount[0]->selectAll();
        QTest::keyClicks(again.RenameAccount[0], QStringLiteral("Opening"));
        ASSERT_TRUE(again.close());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(session.isChanged());
        EXPECT_EQ(session.book().AccountList.value(0), QStringLiteral("Opening"));
        // Both passes share the session and the recorder, so the mark and the count are reset
        // before the next book.
        session.markSaved();
        main.changeMarks = 0;
    }
}

// The menu command turns help mode on together with its window, which opens on the chart's own
// topic, and turns both off again. In between, a click in a box shows the topic for that column.
TEST_F(ChartEditorTest, SettingUpAccountsSwitchesTheProgramsHelpMode)
{
    ConfigAccounts& w = open(ChartBook(1));
    w.HelpSelect->trigger();
    EXPECT_TRUE(HelpModeOn());
    EXPECT_TRUE(w.HelpSelect->isChecked());
    ASSERT_TRUE(HC::IsLoaded());
    EXPECT_EQ(HC::Instance()->HelpLabel1->text(), QStringLiteral("Chart of Accounts"));
    EXPECT_TRUE(HC::Instance()->HelpLabel2->toPlainText().startsWith(
        QStringLiteral("Satisfactory operation of a ledger system requires proper planning")));
    QTest::mouseClick(w.Folio[0], Qt::LeftButton);
    EXPECT_EQ(HC::Instance()->HelpLabel1->text(), QStringLiteral("Account-ID Settings"));
    QTest::mouseClick(w.RenameAccount[1], Qt::LeftButton);
    EXPECT_EQ(HC::Instance()->HelpLabel1->text(), QStringLiteral("Account Settings"));

    // Nothing tells the menu item of this change, so its check mark is allowed to lag until the
    // menu is about to open. The signal sent by hand on the next line stands for that opening.
    SetHelpMode(false); // switched off elsewhere: the mark follows when the menu opens
    emit w.HelpConfig->aboutToShow();
    EXPECT_FALSE(w.HelpSelect->isChecked());
    // The command switches from the mode as it is now: off becomes on, and the next trigger makes
    // it off and unloads the help window.
    w.HelpSelect->trigger();
    EXPECT_TRUE(HelpModeOn());
    w.HelpSelect->trigger();
    EXPECT_FALSE(HelpModeOn());
    EXPECT_FALSE(HC::IsLoaded());
}

// Every account's details and address can be typed by keys: from any row,
// Tab goes on from the row's folio through its type to the selected
// account's details and address before the next row.
TEST_F(ChartEditorTest, TabReachesTheSelectedAccountsDetailsAndAddressFromEveryRow)
{
    // At scroll 0 row and slot numbers are the same, so the row number can be used to look up the
    // book at the end.
    ConfigAccounts& w = open(ChartBook(13)); // 14 accounts: every row holds one, no scrolling
    for (int row = 0; row < ConfigAccounts::Rows; ++row) {
        SCOPED_TRACE(row);
        w.RenameAccount[std::size_t(row)]->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        for (QWidget* notes : {static_cast<QWidget*>(w.ANote), static_cast<QWidget*>(w.ANote2)}) {
            int tabs = 0;
            // From the name box it takes three Tabs to reach the details (folio, type, details)
            // and one more to the address. The limit of 4 ends the loop if the focus goes round
            // without meeting the box.
            while (QApplication::focusWidget() != notes && tabs < 4) {
                const QWidget* next = QApplication::focusWidget();
                ASSERT_NE(next, nullptr);
                // The last row has no row after it; testing for that first keeps the index inside
                // the array.
                ASSERT_TRUE(row + 1 == ConfigAccounts::Rows || next != w.RenameAccount[std::size_t(row + 1)])
                    << "the next row came first";
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                ++tabs;
            }
            ASSERT_EQ(QApplication::focusWidget(), notes);
            // Each row types its own number, so text that landed in another account's slot would
            // fail the comparison below.
            QTest::keyClicks(notes, QStringLiteral("Row %1").arg(row));
        }
        EXPECT_EQ(session.book().AccDetails[std::size_t(row)], QStringLiteral("Row %1").arg(row));
        EXPECT_EQ(session.book().AccAddress[std::size_t(row)], QStringLiteral("Row %1").arg(row));
    }
}
