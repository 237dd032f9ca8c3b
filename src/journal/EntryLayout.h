#pragma once
// The entry around a journal line and how the entry window lays it out:
// where the entry starts and ends, which row shows which journal line, the
// texts of each row, the counter caption and whether the entry may be edited.
// Free of widgets. The functions are inline so that the benchmarks, which
// link only the core library, measure this very code.

#include "core/Book.h"
#include "core/Lookups.h"

#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

constexpr int RowsPerSide = 31;          // rows 0..30 of each side
constexpr int RowHeightTwips = 345;      // height of a folio box
constexpr int RowStepTwips = RowHeightTwips + 50;
constexpr int FirstRowTopTwips = 15;     // top of the first row in the entry box

// The first and last journal line of one entry; the last holds its note.
struct EntryBounds {
    std::int32_t first = 0;
    std::int32_t last = 0;
    friend bool operator==(const EntryBounds&, const EntryBounds&) = default;
};

// A line ends its entry when its note holds more than blanks.
inline bool EndsEntry(const EntryLine& line)
{
    return std::any_of(line.LineNote.cbegin(), line.LineNote.cend(), [](QChar c) { return !c.isSpace(); });
}

// The entry that holds `line` (taken into 0..LastLine). Its first line
// follows the nearest line above that ends an entry (or is line 0); its last
// line is the nearest line at or below that ends one, or the journal's last
// line. The walks go to the journal's ends, however long the entry is.
inline EntryBounds FindEntryBounds(const Book& book, std::int32_t line)
{
    if (book.LastLine < 0)
        return {0, -1};
    line = std::clamp(line, 0, book.LastLine);
    EntryBounds bounds{0, book.LastLine};
    for (std::int32_t i = line - 1; i >= 0; --i) {
        if (EndsEntry(book.Lines[std::size_t(i)])) {
            bounds.first = i + 1;
            break;
        }
    }
    for (std::int32_t j = line; j < book.LastLine; ++j) {
        if (EndsEntry(book.Lines[std::size_t(j)])) {
            bounds.last = j;
            break;
        }
    }
    return bounds;
}

// How the rows write numbers: the system's decimal character, and "-" in
// its place in folios when the book asks for folio dashes.
struct EntryTextRules {
    QChar decimalChar = QLatin1Char('.');
    bool folioDash = false;
};

// The plain form of a folio as its row shows it ("" for 0 or less).
inline QString FolioText(Currency folio, const EntryTextRules& rules)
{
    if (folio <= Currency())
        return {};
    QString text = folio.toPlainText(rules.decimalChar);
    if (rules.folioDash)
        text.replace(rules.decimalChar, QLatin1Char('-'));
    return text;
}

// The plain form of an amount as its row shows it ("" for 0 or less).
inline QString AmountText(Currency amount, const EntryTextRules& rules)
{
    return amount > Currency() ? amount.toPlainText(rules.decimalChar) : QString();
}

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
inline EntryLayout LayOutEntry(const Book& book, EntryBounds bounds, int entryBoxOffset, const EntryTextRules& rules)
{
    EntryLayout layout;
    layout.bounds = bounds;
    layout.nextRowTop = FirstRowTopTwips - entryBoxOffset;
    auto takeSlot = [&layout]() {
        const int top = layout.nextRowTop;
        layout.nextRowTop += RowStepTwips;
        return top;
    };

    bool anyDebit = false;
    for (std::int32_t k = std::max(bounds.first, 0); k <= bounds.last && k <= book.LastLine; ++k)
        anyDebit = anyDebit || book.Lines[std::size_t(k)].LineKind == DebitLine;
    if (!anyDebit)
        layout.debitRows.push_back({-1, takeSlot(), {}, {}, {}});

    for (std::int32_t k = std::max(bounds.first, 0); k <= bounds.last && k <= book.LastLine; ++k) {
        const EntryLine& line = book.Lines[std::size_t(k)];
        std::vector<EntryRow>* rows = nullptr;
        if (line.LineKind == DebitLine) {
            ++layout.debitLines;
            rows = &layout.debitRows;
        } else if (line.LineKind == CreditLine) {
            ++layout.creditLines;
            rows = &layout.creditRows;
        } else {
            continue;
        }
        if (rows->size() >= std::size_t(RowsPerSide))
            continue;
        EntryRow row;
        row.line = k;
        row.top = takeSlot();
        row.folio = FolioText(line.LineFolio, rules);
        if (line.LineFolio > Currency())
            row.name = AccountNameByFolio(book, line.LineFolio);
        row.amount = AmountText(line.LineAmount, rules);
        rows->push_back(std::move(row));
    }
    if (layout.creditRows.empty())
        layout.creditRows.push_back({-1, takeSlot(), {}, {}, {}});
    return layout;
}

// Why an entry cannot be edited in the grid ("" when it can).
inline QString EntryLayoutProblem(const EntryLayout& layout)
{
    if (layout.debitLines > RowsPerSide || layout.creditLines > RowsPerSide)
        return QStringLiteral("This entry has more than 31 lines on one side: the first 31 are shown, read-only.");
    if (layout.debitLines == 0)
        return QStringLiteral("This entry has no debit line: it is shown read-only.");
    if (layout.creditLines == 0)
        return QStringLiteral("This entry has no credit line: it is shown read-only.");
    return {};
}

// The entry counter: the entry's line positions halved, "Entry 7" for lines
// 12..13 and "Entry 7 - 8" for lines 12..15 (entryWord is the word "Entry"
// in the user-interface language).
inline QString EntryCounterCaption(EntryBounds bounds, const QString& entryWord)
{
    QString caption = entryWord + QLatin1Char(' ') + QString::number(bounds.first / 2 + 1);
    if (bounds.first < bounds.last - 1)
        caption += QStringLiteral(" - ") + QString::number(bounds.last / 2 + 1);
    return caption;
}

// The note box's text: the trimmed note of the entry's last line, "" for "_".
inline QString EntryNoteText(const Book& book, EntryBounds bounds)
{
    if (bounds.last < 0 || bounds.last > book.LastLine)
        return {};
    const QString note = book.Lines[std::size_t(bounds.last)].LineNote.trimmed();
    return note == QLatin1String("_") ? QString() : note;
}

// The lowest line at which an entry may start and still be edited: with an
// administrator password only the last 31 lines of the journal.
inline std::int32_t ComputeFirstEditableLine(const Book& book)
{
    return book.Settings.AdminPassword.text().isEmpty() ? 0 : book.LastLine - 30;
}

// The compound-entry scroller after a display: shown, with this maximum,
// when the rows reach below the entry box; nothing when they fit.
inline std::optional<std::int32_t> CompoundScrollerMaximum(int boxHeightTwips, int nextRowTop)
{
    if (boxHeightTwips >= nextRowTop)
        return std::nullopt;
    return static_cast<std::int32_t>(std::nearbyint(nextRowTop - 0.9 * boxHeightTwips));
}
