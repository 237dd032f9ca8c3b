/*
 * Checks the main window's commands through the routes a user has to them: menu items, shortcuts,
 * toolbar icons and buttons. The piece they share is the QAction: its enabled state decides
 * whether the coloured icon or its grey twin is seen, and releasing the mouse over the icon
 * triggers it. Other tests follow the toolbar's hover frame and the shadow of the compound
 * buttons, which one widget's mouse move shows and another's hides. The last test sends a shortcut
 * while each of a list of fields in turn has the focus.
 */
#include "MainWindowFixture.h"

#include "controls/ButtonUd.h"
#include "controls/CalanderForm.h"
#include "controls/KelVerticalScroll.h"
#include "controls/EtchedFrame.h"
#include "controls/ImageControl.h"
#include "controls/ToolbarBand.h"
#include "core/Tmain.h"
#include "platform/Twips.h"
#include "support/JournalBuilder.h"
#include "support/MenuKeys.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

using MenusAndToolbar = MainWindowTest;

TEST_F(MenusAndToolbar, MenuBarCaptionsComeFromTheStringTable)
{
    TAcount& w = open();
    QStringList captions;
    for (QAction* action : w.menuBar()->actions())
        captions << PlainCaption(action->text());
    EXPECT_EQ(captions, (QStringList{"File", "Edit", "Display", "Settings", "Tools", "Help"}));
}

// An index of -1 stands for a control without one; 0 and up pick a member of a group that shares
// one name, as SaveFile 0 and 1 do.
TEST_F(MenusAndToolbar, ItemsCarryTheirCaptionsAndShortcuts)
{
    TAcount& w = open();
    struct Case {
        const char* control;
        int index;
        const char* caption;
        const char* shortcut;
    };
    const Case cases[] = {
        {"LoadFile", -1, "Open Project...", "Ctrl+O"},
        {"SaveFile", 0, "Save Project...", "Ctrl+S"},
        {"SaveFile", 1, "Save Project As...", ""},
        {"EmailInvoice", -1, "E-mail Invoice...", "Ctrl+M"},
        {"Exitit", -1, "Exit", "Ctrl+Q"},
        {"NewEntryMenu", -1, "New Entry...", "Ctrl+N"},
        {"CopyTheEntry", -1, "Copy Entry...", "Ctrl+W"},
        {"PageTheEntry", -1, "Paste Entry...", "Ctrl+E"},
        {"Delete_Entree", -1, "Delete Entry...", ""},
        {"ArUshore", -1, "Are you sure ?", "Ctrl+D"},
        {"SearchMenu", 0, "Search Entries No...", "Ctrl+F"},
        {"SearchMenu", 1, "Search Entries Notes...", "Ctrl+G"},
        {"ShowJournals", -1, "Journals Entries...", "F1"},
        {"ShowTaccount", -1, "T-Accounts Ledger...", "F2"},
        {"Rb_MenuItem", -1, "Running Balance Ledger...", "F3"},
        {"RA1", 0, "Journals Entries...", "Ctrl+J"},
        {"RA1", 2, "T-Accounts Ledger...", "Ctrl+T"},
        {"RA1", 3, "Running Balance Ledger...", "Ctrl+R"},
        {"TrialBalance", -1, "Trial Balance...", "F4"},
        {"IncomeStatement", -1, "Income Statement...", "F5"},
        {"CashFlowMenu", -1, "Comparative Statement...", "F6"},
        {"Show_Balance", -1, "Balance Sheet...", "F7"},
        {"EditAccounts", -1, "Account Settings...", ""},
        {"SoftwareSettings", -1, "File Configurations...", ""},
        {"Account_Tools", -1, "Tools", ""},
        {"PayCalc", -1, "Payroll Calculator...", ""},
        {"SearchMenu2", 0, "Balance Point...", ""},
        {"SearchMenu2", 1, "Unbalanced Entries...", ""},
        {"COAccs", -1, "Carried Over Accounts...", ""},
        {"BalBForword", -1, "Are you sure ?", ""},
        {"BForward", -1, "Balance Brought / Forward", ""},
        {"HelpSelect", -1, "Contents...", ""},
        {"AboutMenu", -1, "About...", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        const QAction* item = MenuItemNamed(w, c.control, c.index);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(PlainCaption(item->text()), QString::fromUtf8(c.caption));
        EXPECT_EQ(item->shortcut(), QKeySequence(QString::fromLatin1(c.shortcut)));
    }
    // Index 1 is the number the table leaves out between RA1 0 and 2: a separator takes a place in
    // the same series as the commands, so their indexes have gaps.
    EXPECT_TRUE(MenuItemNamed(w, "RA1", 1)->isSeparator());
    EXPECT_TRUE(MenuItemNamed(w, "Samples", 0)->isSeparator());
    // The Reports menu's separators, each under a name of its own.
    for (const char* name : {"Stage1", "Stage2", "Stage3", "Stage4", "Stage5"}) {
        const QAction* separator = MenuItemNamed(w, name);
        ASSERT_NE(separator, nullptr) << name;
        EXPECT_TRUE(separator->isSeparator()) << name;
    }
}

// The File menu's items keep the access keys they had before E-mail
// Invoice joined them (Alt+F E inserts entries, as it did); the new item
// takes a free key, that of its shortcut's letter.
TEST_F(MenusAndToolbar, FileMenuItemsKeepTheirAccessKeys)
{
    TAcount& w = open();
    QStringList keys;
    for (QAction* item : w.menuBar()->actions().at(0)->menu()->actions()) {
        if (item->isSeparator())
            continue;
        // The access key is the character after the ampersand: for a text of E&xit the mark is at
        // 1 and the letter at 2, x. A text without a mark gives nothing after the colon and so
        // differs from the expected list.
        const qsizetype mark = item->text().indexOf(u'&');
        keys << PlainCaption(item->text()) + QStringLiteral(": ") +
                    (mark >= 0 ? QString(item->text().at(mark + 1).toLower()) : QString());
    }
    EXPECT_EQ(keys, (QStringList{"Open Project...: o", "Save Project...: s", "Save Project As...: p",
                                 "Print Invoice...: i", "E-mail Invoice...: m", "Insert Entries...: e", "Exit: x"}));
}

TEST_F(MenusAndToolbar, OnlyCommandsThisBuildProvidesAreEnabled)
{
    TAcount& w = open();
    // Members of a group are listed as name and index in brackets, the form their object names
    // have. A name matters only when the walk below meets an item carrying it.
    const QStringList provided = {"Exitit",         "LoadFile",   "SaveFile(0)", "SaveFile(1)",   "NewEntryMenu",
                                  "CopyTheEntry",   "PageTheEntry", "Invoice",   "EmailInvoice", "InsertEntries", "SearchMenu2(0)",
                                  "HelpSelect",     "AboutMenu",    "Rolling_Calculator_Menu", "EditAccounts",
                                  "ReplaceAccountsMenu", "ShowTaccount", "RA1(2)",  "PayCalc",
                                  "Depreciation_Menu", "SoftwareSettings", "Rb_MenuItem", "RA1(3)",
                                  "ShowJournals", "RA1(0)", "SearchMenu(0)", "SearchMenu(1)", "SearchMenu2(1)",
                                  "CashFlowMenu", "BalBForword", "Brought_Forward",
                                  "Show_Balance", "IncomeStatement", "TrialBalance"};
    int commands = 0;
    for (QAction* menu : w.menuBar()->actions()) {
        for (QAction* item : menu->menu()->actions()) {
            // The walk goes one level deep. An item that opens a submenu is passed over along with
            // what the submenu holds, and separators are no commands.
            if (item->isSeparator() || item->menu())
                continue;
            ++commands;
            EXPECT_EQ(item->isEnabled(), provided.contains(item->objectName())) << item->objectName().toStdString();
        }
    }
    // The fixed count keeps the loop from passing on empty menus, and has to change together with
    // the commands placed directly in the menus.
    EXPECT_EQ(commands, 29);
    EXPECT_TRUE(w.Command1->isEnabled());
    EXPECT_TRUE(w.GroupBu->isEnabled());
}

// Each icon is a pair at one position: the grey twin stays visible and disabled, and the coloured
// icon shows as well while its command is enabled. Hiding the coloured one is therefore enough to
// leave the grey.
TEST_F(MenusAndToolbar, AnIconOfAnUnavailableCommandShowsItsGreyTwin)
{
    TAcount& w = open();
    // Every toolbar icon: Open, Save, Copy and Paste Entry, T-accounts, running balance, trial balance,
    // the income statement, the balance sheet, Account Settings, the rolling calculator, e-mail invoice
    const QList<std::size_t> provided = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    for (std::size_t k = 0; k < 12; ++k) {
        EXPECT_EQ(w.CalcButton[k]->isVisibleTo(w.ButtonBar), provided.contains(k)) << k;
        EXPECT_TRUE(w.GreyButton[k]->isVisibleTo(w.ButtonBar)) << k;
        EXPECT_FALSE(w.GreyButton[k]->isEnabled());
        EXPECT_EQ(w.GreyButton[k]->pos(), w.CalcButton[k]->pos());
    }
    w.action(MainAction::IncomeStatement)->setEnabled(true);
    EXPECT_TRUE(w.CalcButton[7]->isVisibleTo(w.ButtonBar));
    EXPECT_EQ(w.CalcButton[0]->toolTip(), "Open Project...");
    EXPECT_EQ(w.CalcButton[10]->toolTip(), "Running Calculator...");
    EXPECT_EQ(w.CalcButton[11]->toolTip(), "");
    EXPECT_EQ(w.CalcButton[10]->y(), w.CalcButton[9]->y() + 1); // 15 twips lower
}

// The press gives the icon its pressed look, and the place of the release decides whether the
// command runs. The pressed look and the hover frame are gone after the release in either case.
TEST_F(MenusAndToolbar, AnIconRunsItsCommandOnlyWhenReleasedOverIt)
{
    TAcount& w = open();
    QAction* incomeStatement = w.action(MainAction::IncomeStatement);
    incomeStatement->setEnabled(true);
    int runs = 0;
    QObject::connect(incomeStatement, &QAction::triggered, [&runs] { ++runs; });
    ImageControl* icon = w.CalcButton[7];

    struct Case {
        QPoint release;
        Qt::MouseButton button;
        int runs;
    };
    // The coordinates are the icon's own. Pixels 0 to 31 count as inside, so (31, 0) runs the
    // command and (32, 10), one past the right edge, does not; -1 is one before the left edge. The
    // left, right and middle buttons act alike.
    const Case cases[] = {
        {{16, 16}, Qt::LeftButton, 1}, {{0, 31}, Qt::RightButton, 1}, {{31, 0}, Qt::MiddleButton, 1},
        {{32, 10}, Qt::LeftButton, 0}, {{100, 100}, Qt::LeftButton, 0}, {{-1, 5}, Qt::LeftButton, 0},
    };
    for (const Case& c : cases) {
        runs = 0;
        MouseDownAt(icon, {10, 10}, c.button);
        EXPECT_TRUE(icon->pressedLook()); // the grey twin shows while held
        MouseUpAt(icon, c.release, c.button);
        EXPECT_EQ(runs, c.runs) << c.release.x() << "," << c.release.y();
        EXPECT_FALSE(icon->pressedLook());
        EXPECT_FALSE(w.ButtonBorderOver->isVisibleTo(w.ButtonBar));
    }
}

TEST_F(MenusAndToolbar, TheHoverFrameShowsInsideAnIconsInnerSquare)
{
    TAcount& w = open();
    w.action(MainAction::TAccountLedger)->setEnabled(true);
    // At y 12 the pointer is inside the inner square, at y 9 it is outside though still on the
    // icon, and (10, 10) is inside again. The frame follows each move, without waiting for the
    // pointer to leave the icon.
    MouseMoveAt(w.CalcButton[4], {20, 12});
    EXPECT_TRUE(w.ButtonBorderOver->isVisibleTo(w.ButtonBar));
    EXPECT_EQ(w.ButtonBorderOver->x(), w.CalcButton[4]->x());
    // The frame takes its x from the icon but has a fixed y on the bar: 30 twips, which is 2
    // pixels at 15 twips each.
    EXPECT_EQ(w.ButtonBorderOver->y(), TwipsToPixels(30));
    EXPECT_EQ(w.LastHoverX, 20);

    MouseMoveAt(w.CalcButton[4], {20, 9}); // near the top edge
    EXPECT_FALSE(w.ButtonBorderOver->isVisibleTo(w.ButtonBar));
    EXPECT_EQ(w.LastHoverX, 20);

    MouseMoveAt(w.CalcButton[4], {10, 10});
    EXPECT_TRUE(w.ButtonBorderOver->isVisibleTo(w.ButtonBar));
    MouseMoveAt(w.ButtonBar, {5, 5});
    EXPECT_FALSE(w.ButtonBorderOver->isVisibleTo(w.ButtonBar));

    // The handler is called directly to bring the frame back, so that the move over xFrame1 has
    // something to hide.
    w.CalcButton_MouseMove(4, 15, 15);
    MouseMoveAt(Probe(w).xFrame1, {5, 5});
    EXPECT_FALSE(w.ButtonBorderOver->isVisibleTo(w.ButtonBar));
}

// One shadow serves the compound buttons and moves to the one under the mouse. It is hidden by a
// mouse move over a neighbour, here an amount field, and by the release of the button.
TEST_F(MenusAndToolbar, CompoundButtonsShowTheirHoverShadow)
{
    TAcount& w = open();
    Probe(w).CompoundEntry_MouseMove(2);
    EXPECT_TRUE(Probe(w).CompShadow->isVisibleTo(Probe(w).eBox));
    EXPECT_EQ(Probe(w).CompShadow->pos(), Probe(w).CompoundEntry[2]->pos());
    MouseMoveAt(Probe(w).DebitAmountText[0], {3, 3});
    EXPECT_FALSE(Probe(w).CompShadow->isVisibleTo(Probe(w).eBox));
    Probe(w).CompoundEntry_MouseMove(1);
    Probe(w).CompoundEntry_MouseUp(1);
    EXPECT_FALSE(Probe(w).CompShadow->isVisibleTo(Probe(w).eBox));
}

TEST_F(MenusAndToolbar, ButtonsLabelsAndToolTipsCarryTheirTexts)
{
    TAcount& w = open();
    EXPECT_EQ(w.GroupBu->text(), "Include");
    EXPECT_EQ(w.GroupBu->toolTip(), "Include Entries... (Alt+I)");
    EXPECT_EQ(w.Command1->text(), "New Entry");
    EXPECT_EQ(w.Command1->toolTip(), "Record Transaction...");
    EXPECT_EQ(Probe(w).GL[1]->text(), "Reconcile");
    EXPECT_EQ(Probe(w).Reconcile[0]->toolTip(), "Not Reconcile (Alt+R)");
    EXPECT_EQ(Probe(w).Reconcile[1]->toolTip(), "Reconcile (Alt+R)");
    EXPECT_EQ(Probe(w).GL[2]->text(), "No :");
    EXPECT_EQ(Probe(w).GL[3]->text(), "Date :");
    EXPECT_EQ(Probe(w).GL[4]->text(), "Debit :");
    EXPECT_EQ(Probe(w).GL[5]->text(), "Credit :");
    EXPECT_EQ(Probe(w).GL[6]->text(), "Notes :");
    EXPECT_EQ(w.ScrollAcc->toolTip(), "Journal Entries...");
    EXPECT_EQ(w.Text1->toolTip(), "Go to Entry...");
    EXPECT_EQ(Probe(w).AccNote->toolTip(), "Details of Transaction, Double Click to Search...");
    EXPECT_EQ(Probe(w).CreditAccName[30]->toolTip(), "Select Account to Credit...");

    // Each label ends 40 twips left of its field.
    const std::pair<QLabel*, QWidget*> pairs[] = {
        {Probe(w).GL[2], Probe(w).JournalID}, {Probe(w).GL[4], Probe(w).DebitFolio[0]}, {Probe(w).GL[5], Probe(w).CreditFolio[0]}, {Probe(w).GL[6], Probe(w).AccNote}};
    for (const auto& [label, field] : pairs)
        EXPECT_EQ(label->x() + label->width() + TwipsToPixels(40), field->x()) << label->text().toStdString();
}

TEST_F(MenusAndToolbar, MenuShortcutsActFromEveryField)
{
    TAcount& w = openActive();
    Book book = ChartOnlyBook();
    AppendSimpleEntry(book, QStringLiteral("1"));
    showBook(book, 0);
    // Copy comes first, because the Ctrl+E presses in the loop need an entry to paste.
    w.action(MainAction::CopyEntry)->trigger();

    QList<QWidget*> fields;
    fields << Probe(w).JournalID << Probe(w).Datetext->DateX << Probe(w).DebitFolio[0] << Probe(w).DebitAccName[0] << Probe(w).DebitAmountText[0]
           << Probe(w).CreditFolio[0] << Probe(w).CreditAccName[0] << Probe(w).CreditAmountText[0] << Probe(w).AccNote << w.Text1;
    for (QWidget* field : fields) {
        SCOPED_TRACE(field->toolTip().toStdString());
        field->setFocus();
        // The field is asked first, as the keyboard asks it.
        QKeyEvent ask(QEvent::ShortcutOverride, Qt::Key_E, Qt::ControlModifier, QStringLiteral("\x05"));
        // In Qt a widget that accepts the override keeps the key for itself and the shortcut does
        // not fire. A line edit does this for its own editing keys, so the answer is checked
        // separately from the paste.
        QApplication::sendEvent(field, &ask);
        EXPECT_FALSE(ask.isAccepted()) << "the field keeps Ctrl+E from Paste Entry";
        const std::int32_t before = session().book().LastLine;
        // The key goes to the window's handle, not to the field, so it passes through Qt's own
        // delivery, shortcuts included. The copied entry has two lines, hence two more for each
        // press; the journal grows with each pass, so the count before is read afresh.
        QTest::keyClick(w.windowHandle(), Qt::Key_E, Qt::ControlModifier);
        EXPECT_EQ(session().book().LastLine, before + 2) << "Ctrl+E pasted no entry";
    }
}
