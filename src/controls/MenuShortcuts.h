#pragma once
// Makes the shortcuts of a window's menus act from every field of the
// window. Before a shortcut acts, the field with the focus is asked whether
// it wants the key for itself, and a line edit wants the keys it edits with
// (on X11 Ctrl+E moves to the end of the line, Ctrl+D deletes, ...), which
// would keep Paste Entry or Delete Entry from ever acting while a field is
// being typed in. For the keys of the window's own menu items the field is
// not asked: the menu item acts. Alt with a character that opens no menu
// types nothing into the window's fields.

class QMainWindow;
class QWidget;

// Lasts as long as the window.
void GiveMenuShortcutsPriority(QWidget* window);

// Every menu command of the window by keyboard, called once its menus are
// built: access keys on every title and item, F10 opens the bar's first
// menu (Alt alone selects the bar, Alt with a title's key opens that menu),
// and the menu shortcuts have priority over the focused field's own keys.
void MakeMenusKeyboardReady(QMainWindow* window);

// Escape closes the window as its close button would (its close checks
// run). Lasts as long as the window.
void CloseOnEscape(QWidget* window);
