#pragma once
// The three combo-box messages the account lists use, over QComboBox.

#include <QString>

class QComboBox;

// Index of the first item, after index `start` (-1: from the first item),
// that begins with `prefix` regardless of letter case, wrapping round to
// the start; -1 when none does.
int CB_FINDSTRING(const QComboBox* combo, int start, const QString& prefix);
// Opens (true) or closes (false) the box's list.
void CB_SHOWDROPDOWN(QComboBox* combo, bool show);
// Appends an item and returns its index.
int CB_ADDSTRING(QComboBox* combo, const QString& item);
