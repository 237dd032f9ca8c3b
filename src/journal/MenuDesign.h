#pragma once
// The main window's menu tree as data: every item in display order with its
// control name, depth, caption (a string-table id or a fixed text) and
// shortcut, and the command of each command item. The window builds its
// menu bar from this table.

#include "journal/MainActions.h"

#include <QString>

#include <span>

struct MenuItemDesign {
    enum Kind { Menu, Submenu, Command, Separator };
    Kind kind = Command;
    int depth = 0;            // 0 the menu bar, 1 a menu's items, 2 a submenu's items
    const char* control = ""; // the item's object name; indexed items share one name
    int index = -1;           // the item's index in its control array, -1 for none
    int stringId = 0;         // caption from the string table; 0 for a fixed caption
    const char* fixedCaption = "";
    const char* shortcut = ""; // in QKeySequence's portable text ("Ctrl+O", "F1")
    MainAction action = MainAction::None; // the command of a Command item
};

std::span<const MenuItemDesign> MainMenuDesign();

// The caption of an item in the user-interface language.
QString MenuCaption(const MenuItemDesign& item);
