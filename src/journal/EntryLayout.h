#pragma once
// How the entry window lays out the entry around a journal line: which row
// shows which journal line, the texts of each row, the counter caption and
// the compound-entry scroller. Free of widgets.

#include "core/EntryRules.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

constexpr int RowHeightTwips = 345;      // height of a folio box
constexpr int RowStepTwips = RowHeightTwips + 50;
constexpr int FirstRowTopTwips = 15;     // top of the first row in the entry box

// One row of the entry grid: the journal line it shows (-1: an empty row 0
// standing for a side the entry lacks), its top in the entry box and its texts.
struct EntryRow {
    std::int32_t line = -1;
    int top = 0;
    QString folio;
    QString name;
    QString amount;
};

struct EntryLayout {
    EntryBounds bounds;
    std::vector<EntryRow> debitRows;  // row i of the debit side; never empty
    std::vector<EntryRow> creditRows; // row j of the credit side; never empty
    int debitLines = 0;               // debit lines of the entry, shown or not
    int creditLines = 0;
    int nextRowTop = 0;               // below the last row: the note box's top

    int lastDebitRow() const { return int(debitRows.size()) - 1; }
    int lastCreditRow() const { return int(creditRows.size()) - 1; }
    bool tooManyLines() const { return debitLines > RowsPerSide || creditLines > RowsPerSide; }
    bool sideMissing() const { return debitLines == 0 || creditLines == 0; }
    // Every line of the entry has a row of its own, so it can be edited.
    bool showsWholeEntry() const { return !tooManyLines() && !sideMissing(); }
};

// Lays out the entry `bounds` with its rows moved up by entryBoxOffset
// twips: every debit or credit line takes the next slot, in journal order,
// in the next row of its side; lines of other kinds are passed over. A side
// with more than 31 lines shows its first 31; a side with no line keeps an
// empty row 0 (before the lines for the debit side, after them for the credit).
EntryLayout LayOutEntry(const Book& book, EntryBounds bounds, int entryBoxOffset, const EntryTextRules& rules);

// Why an entry cannot be edited in the grid ("" when it can).
QString EntryLayoutProblem(const EntryLayout& layout);

// The entry counter: the entry's line positions halved, "Entry 7" for lines
// 12..13 and "Entry 7 - 8" for lines 12..15 (entryWord is the word "Entry"
// in the user-interface language).
QString EntryCounterCaption(EntryBounds bounds, const QString& entryWord);

// The compound-entry scroller after a display: shown, with this maximum,
// when the rows reach below the entry box; nothing when they fit.
std::optional<std::int32_t> CompoundScrollerMaximum(int boxHeightTwips, int nextRowTop);

// The compound scroller's page: the whole rows the entry box shows less one
// (one row at least), so that a page click or a wheel notch keeps a row of
// what was shown in sight. Its arrow step is one row (RowStepTwips).
std::int32_t CompoundPageTwips(int boxHeightTwips);

// The compound scroller's value that shows a row whose top is `rowTop`
// twips below the entry box's top while the rows are moved up by `offset`:
// `offset` itself when the row shows whole, else the nearest value that
// shows it (the row at the top when it is above the box, at the bottom when
// below), within 0..maximum.
std::int32_t CompoundOffsetShowingRow(int rowTop, int boxHeightTwips, std::int32_t offset, std::int32_t maximum);
