#pragma once
// The three combo-box messages the account lists use, over QComboBox.

#include <QString>

class QComboBox;

// Index of the first item, after index `start` (-1: from the first item),
// that begins with `prefix` regardless of letter case, wrapping round to
// the start; -1 when none does.
int CB_FINDSTRING(const QComboBox* combo, int start, const QString& prefix);
// Opens (true) or closes (false) the box's list. The list opened never
// takes the keyboard from the box (ComboDropList).
void CB_SHOWDROPDOWN(QComboBox* combo, bool show);
// Appends an item and returns its index.
int CB_ADDSTRING(QComboBox* combo, const QString& item);
// Shows the text in an editable box with its list's current item following
// it: the item of exactly that text, or none. A box whose current item
// stayed on another name would take that item back on Enter.
void SetComboText(QComboBox* combo, const QString& text);
