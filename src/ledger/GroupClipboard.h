#pragma once
// Copy Entry and Paste Entry of the entry-group editor: one entry of a
// group as the entry clipboard text, and the lines such a text adds to a
// group. Free of widgets.

#include "core/EntryRules.h"

#include <QChar>
#include <QString>
#include <optional>
#include <span>
#include <vector>

// The rows of the group's lines first..last (taken into the group), names
// from the book's chart, then "NV". TABs are removed from names and notes
// and a line break in either becomes a blank.
QString WriteGroupClipboardText(const Book& book, std::span<const EntryLine> group, EntryBounds entry,
                                QChar decimalChar);

// The lines a pasted text adds, read whole before the group changes; none
// when the last row is not exactly "NV". Empty rows are skipped; missing
// fields read as empty or 0, a negative or unreadable amount as 0; "~~" in
// a note reads as ","; the last line gets "_" when its note is blank, so
// the pasted lines end an entry.
std::vector<EntryLine> ReadGroupClipboardText(const QString& text, QChar decimalChar);
