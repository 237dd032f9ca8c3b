// The main window's menu bar, built from its design table, and the texts
// that start-up puts on its buttons and tool tips. A menu item whose
// command is not available in this build stays in its place, disabled.

#include "journal/TAcount.h"
#include "shell/CommandGuard.h"

#include "controls/KelVerticalScroll.h"
#include "controls/KeyCommands.h"
#include "controls/MenuShortcuts.h"
#include "controls/ImageControl.h"
#include "journal/CommandKeys.h"
#include "journal/EntryEditor.h"
#include "journal/MenuDesign.h"
#include "controls/Pictures.h"
#include "platform/StringIds.h"
#include "platform/StringTable.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

namespace {

// A negative index marks a control that is not part of an array and keeps its plain name; index 2
// of "Item" gives "Item(2)".
QString ItemKey(const QString& control, int index)
{
    return index < 0 ? control : QStringLiteral("%1(%2)").arg(control).arg(index);
}

// Tool tip string of each toolbar icon (0: none).
constexpr int IconToolTip[ToolbarIconCount] = {
    StringId::OpenProjectEllipsis,     StringId::SaveProjectEllipsis,       StringId::CopyEntryEllipsis,
    StringId::PasteEntryEllipsis,      StringId::TAccountsLedgerEllipsis,   StringId::RunningBalanceLedgerEllipsis,
    StringId::TrialBalanceEllipsis,    StringId::IncomeStatementEllipsis,   StringId::BalanceSheetEllipsis,
    StringId::AccountSettingsEllipsis, StringId::RunningCalculatorEllipsis, 0};

} // namespace


// Builds the whole bar first and connects the commands afterwards, because the connect methods
// look up the actions made in the loop. The constructor calls connectToolbar after this for the
// same reason.
void TAcount::createMenus()
{
    // Holds the latest menu opened at each depth, so the design table must list a menu before its
    // items. An item of depth 2 goes into menus[1]. Submenus may lie no deeper than 2, and only a
    // top menu may have depth 0, since the other kinds use parent unchecked.
    QMenu* menus[3] = {};
    for (const MenuItemDesign& item : MainMenuDesign()) {
        const QString key = ItemKey(QString::fromLatin1(item.control), item.index);
        QMenu* parent = item.depth > 0 ? menus[item.depth - 1] : nullptr;
        QAction* action = nullptr;
        switch (item.kind) {
        case MenuItemDesign::Menu:
            menus[0] = menuBar()->addMenu(MenuCaption(item));
            action = menus[0]->menuAction();
            break;
        case MenuItemDesign::Submenu:
            menus[item.depth] = parent->addMenu(MenuCaption(item));
            action = menus[item.depth]->menuAction();
            break;
        case MenuItemDesign::Command:
            action = parent->addAction(MenuCaption(item));
            // Before the command (connected later) reads or writes the book.
            ConnectCommand(action, Editor, &EntryEditor::commitFieldBeingEdited);
            // An empty string in the table means that the item has no shortcut.
            if (*item.shortcut)
                action->setShortcut(QKeySequence(QString::fromLatin1(item.shortcut)));
            // Each later part of the program enables the items it provides.
            action->setEnabled(false);
            break;
        case MenuItemDesign::Separator:
            action = parent->addSeparator();
            break;
        }
        action->setObjectName(key);
        // Items marked None get no place in m_actions and can be told apart only by their object
        // name.
        if (item.action != MainAction::None)
            m_actions[std::size_t(item.action)] = action;
    }

    QAction* exit = action(MainAction::Exit);
    exit->setEnabled(true);
    ConnectCommand(exit, this, &TAcount::Exitit_Click);

    // Ctrl+E pastes an entry, Ctrl+D deletes one, ... from every field.
    MakeMenusKeyboardReady(this);

    // Qt runs slots in the order they were connected. Handlers attached from here on therefore run
    // after the commit connected in the loop and see the field's new value. An item stays disabled
    // until one of these steps, or a later one, enables it.
    connectGoToAndSearches();
    connectHelpMode();
    connectFileCommands();
    connectInsertEntries();
    connectWindowCommands();
    Editor->connectFields();
    connectEntryCommands();
    connectEntryGroups();
    connectCommandKeys();
}

void TAcount::applyTexts()
{
    GroupBu->setText(LoadResString(StringId::Include));
    GroupBu->setToolTip(TipWithKey(LoadResString(StringId::IncludeEntriesEllipsis), QKeySequence(IncludeKey)));
    for (int k = 0; k < ToolbarIconCount; ++k) {
        // The last icon has 0 in the table and gets no tool tip here.
        if (IconToolTip[k] != 0)
            CalcButton[std::size_t(k)]->setToolTip(LoadResString(IconToolTip[k]));
    }
    Editor->applyTexts();
    Command1->setText(LoadResString(StringId::NewEntry));

    // These three tips are fixed texts and do not come from the string table.
    Command1->setToolTip(QStringLiteral("Record Transaction..."));
    ScrollAcc->setToolTip(QStringLiteral("Journal Entries..."));
    Text1->setToolTip(QStringLiteral("Go to Entry..."));
}

// Pairs each entry command with the editor method that carries it out, so a further command needs
// only another row.
void TAcount::connectEntryCommands()
{
    const std::pair<MainAction, void (EntryEditor::*)()> items[] = {
        {MainAction::NewEntry, &EntryEditor::Command1_Click},
        {MainAction::CopyEntry, &EntryEditor::CopyTheEntry_Click},
        {MainAction::PasteEntry, &EntryEditor::PageTheEntry_Click},
        {MainAction::DeleteEntry, &EntryEditor::ArUshore_Click},
    };
    for (const auto& [command, handler] : items) {
        QAction* item = action(command);
        // The toolbar icons for copy and paste follow this state: connectToolbar runs later and
        // reads it once when it connects, then again at each change of the action.
        item->setEnabled(true);
        ConnectCommand(item, Editor, handler);
    }
    // The New Entry button runs the same editor method as the menu item, but is a control of its
    // own and must be enabled separately.
    Command1->setEnabled(true);
    ConnectCommand(Command1, Editor, &EntryEditor::Command1_Click);
    Editor->connectEntryCommands();
}
