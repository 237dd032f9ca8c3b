#pragma once
// Where the entry-group editor's rows stand: which line each of its rows
// shows from a top line, where its side label, boxes and note row go (in
// twips inside the row container) and in which colours. A function of the
// lines, the top line and the row height alone, so the editor only applies
// it.

#include "core/Book.h"

#include <cstdint>
#include <span>
#include <vector>

constexpr int GroupEditorRows = 61;
constexpr int GroupSideLabelWidth = 765; // twips, the designed width of a side label

// The background of a row's three boxes.
enum class GroupRowColour { Debit, Credit, Copied };

struct GroupRowPlace {
    bool shown = false; // false: the row shows no line and all its parts hide
    std::int32_t line = -1;
    bool credit = false;
    bool sideLabel = false; // the label shows where a side begins
    int labelLeft = 0;
    int labelTop = 0;
    int boxLeft = 0; // the folio box; the name and amount boxes follow it
    int boxTop = 0;
    GroupRowColour colour = GroupRowColour::Debit;
    bool note = false; // the line ends its entry: a note row under it
    int noteTop = 0;
    int noteLabelTop = 0;
    QString noteText; // "" for "_"
};

// The rows from line `topLine`, each line one row height, a line that ends
// an entry one more for its note and 15 twips before the next entry. The
// lines of `copied` (first..last) take the copied colour.
std::vector<GroupRowPlace> LayoutGroupRows(std::span<const EntryLine> lines, std::int32_t topLine, int rowHeight,
                                           std::int32_t copiedFirst = -1, std::int32_t copiedLast = -2);
