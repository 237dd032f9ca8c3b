#pragma once
// Copy Entry and Paste Entry of the entry-group editor: one entry of a
// group as the entry clipboard text, and the lines such a text adds to a
// group. Free of widgets.

#include "core/EntryClipboardText.h"
#include "core/EntryRules.h"

#include <QChar>
#include <QString>
#include <span>

// The rows of the group's lines first..last (taken into the group), names
// from the book's chart, then "NV"; numbers locale-free, as every entry
// clipboard text. TABs are removed from names and notes and a line break in
// either becomes a blank.
QString WriteGroupClipboardText(const Book& book, std::span<const EntryLine> group, EntryBounds entry);

// The lines a pasted text adds, read whole before the group changes, as
// they come (no side or line-count rule): problem NoMarker when the last
// row is not exactly "NV", UnreadableNumber (and no lines) when a folio or
// amount cannot be read without doubt in any locale. Empty rows are
// skipped; missing fields read as empty or 0, a negative amount or a field
// without digits as 0; "~~" in a note reads as ","; the last line gets "_"
// when its note is blank, so the pasted lines end an entry.
PastedEntry ReadGroupClipboardText(const QString& text, QChar readerDecimal);
