#pragma once
// The entry-group editor's working state without widgets: its own copy of
// one group's lines, the line shown in the first row, the focused line and
// the bounds of its entry, and every edit the editor makes (stores, insert
// line, Add Entry, Delete Entry, paste). Nothing here touches the book
// until the editor writes the copy back.

#include "core/EntryRules.h"

#include <cstdint>
#include <vector>

// An entry has at most this many lines on a side in a group.
constexpr int GroupLinesPerSide = 30;

class GroupEditModel {
public:
    // Takes the lines of group `groupIndex`; a group of fewer than two
    // lines is padded from the two-line template, keeping the lines it has.
    void open(std::vector<EntryLine> lines, int groupIndex);

    const std::vector<EntryLine>& lines() const { return m_lines; }
    int groupIndex() const { return m_groupIndex; }
    const EntryLine& line(std::int32_t index) const { return m_lines[std::size_t(index)]; }

    std::int32_t GroupTopLine = 0;
    std::int32_t GroupLastLine = 1;
    std::int32_t GroupCurrentLine = 0;
    std::int32_t GroupEntryStart = 0;
    std::int32_t GroupEntryEnd = 1;

    // The line a row shows from the current top; at most GroupLastLine.
    std::int32_t lineOfRow(int row) const;
    // Focus on a row: the current line and its entry's bounds. False when
    // the row shows no line (the current line is then the last).
    bool focusRow(int row);
    // The real entry of the current line, found by the entry rule.
    EntryBounds currentEntry() const;
    // Lines of the current entry on the side `kind` (1 debit, 2 credit).
    int sideCount(std::uint8_t kind) const;
    // Whether the current line's side may take one more line.
    bool sideHasRoom() const;

    // Stores into the current line; each returns true when the line changed.
    bool storeFolio(Currency folio);
    bool storeAmount(Currency amount);
    // A note blank after trimming is stored as "_", so the entry keeps its end.
    bool storeNote(const QString& note);

    // A new line of the current line's side just before it (the focused line
    // and its note move down one). False when the side is full.
    bool insertLine();
    // A new two-line entry at the end; its debit line becomes the first row.
    void addEntry();
    // Removes the current line's entry when at least two lines stay; the
    // view then starts at line 1. False when nothing was removed.
    bool deleteEntry();
    // Appends pasted lines; the first becomes the first row. False for none.
    bool appendLines(const std::vector<EntryLine>& pasted);

private:
    void setEntryBounds(EntryBounds bounds);

    std::vector<EntryLine> m_lines;
    int m_groupIndex = 0;
};
