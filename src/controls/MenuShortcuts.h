#pragma once
// Makes the shortcuts of a window's menus act from every field of the
// window. Before a shortcut acts, the field with the focus is asked whether
// it wants the key for itself, and a line edit wants the keys it edits with
// (on X11 Ctrl+E moves to the end of the line, Ctrl+D deletes, ...), which
// would keep Paste Entry or Delete Entry from ever acting while a field is
// being typed in. For the keys of the window's own menu items the field is
// not asked: the menu item acts.

class QWidget;

// Lasts as long as the window.
void GiveMenuShortcutsPriority(QWidget* window);
