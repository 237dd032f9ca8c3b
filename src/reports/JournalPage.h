#pragma once
// One page of the general-journal window as a list of drawing operations:
// the heading band, the list box with its column rules, and the listed
// journal lines from the scroll position on (dates where they change, the
// account, folio and amount of each line, each entry's note and number
// centred under it, wrapped to the entry column). Text widths come from the
// caller, so the page is computed without a window; the window paints the
// operations and keeps the row table for clicks and hovering.

#include "core/AmountFormat.h"
#include "core/Book.h"

#include <QColor>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

struct JournalDrawOp {
    enum class Kind {
        Box,  // from (x1, y1) to (x2, y2), filled with `fill`, outlined in `colour`
        Rule, // a line from (x1, y1) to (x2, y2) in `colour`
        Text, // `text` with its top-left at (x1, y1) in `colour`
    };
    Kind kind = Kind::Text;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    QString text;
    bool bold = false;
    bool italic = false;
    QColor colour = Qt::black;
    QColor fill;
};

// The window's font as the page measures it.
struct JournalPageMeasure {
    std::function<double(const QString& text, bool bold, bool italic)> width;
    double rowHeight = 15; // one text line, in pixels
};

// The designed client size and the most list lines one page shows.
constexpr int JournalDesignWidth = 719;
// The smallest share of the designed widths the columns narrow to.
constexpr double JournalNarrowestScale = 0.75;
constexpr int JournalPageMostLines = 164;
// The first list row's top, and the top of the list box.
constexpr int JournalFirstRowTop = 58;
constexpr int JournalListTop = 55;

struct JournalPageInput {
    const std::vector<std::int32_t>* lines = nullptr; // SelectedLines
    std::int32_t value = 0;    // JJournal.Value: the first position shown
    std::int32_t valueMax = 0; // JJournal.ValueMax
    int width = JournalDesignWidth; // the client area, in pixels
    int height = 419;
    QColor background;          // the window's colour, under the bottom edge
    NumberChars chars;          // the characters the window writes numbers with
};

struct JournalPage {
    std::vector<JournalDrawOp> ops;
    // The journal line and the top of each drawn row (with its caption and
    // blank rows); DrawnRowTop[r + 1] is where row r ends.
    std::array<std::int32_t, JournalPageMostLines + 2> DrawnRowLine{};
    std::array<std::int32_t, JournalPageMostLines + 2> DrawnRowTop{};
    // The drawn rows that end above the window's bottom: those answer the mouse.
    std::int32_t DrawnRowCount = 0;
    double k = 1; // the page's stretch: width / 719, at least 1

    // The drawn row under the point, as the click and the hover find it
    // (y below `above`); -1 for none.
    int rowAt(double y, double above) const;
};

// Draws the page of the book's journal lines for the input.
JournalPage DrawJournalPage(const Book& book, const JournalPageInput& input, const JournalPageMeasure& measure);

// The shortest beginning of `name` whose width reaches `limit`, or the whole
// name when it is narrower.
QString CutToWidth(const QString& name, double limit, const std::function<double(const QString&)>& width);

// A caption broken into the lines of its column: a character is added while
// the line so far, followed by `padding`, measures less than `limit`; a full
// line is cut after its last blank (the word begun after it starts the next
// line) or, without a blank, written whole. Each line comes with the width
// of the line as built, before the cut; the last line is trimmed.
struct CaptionLine {
    QString text;
    double builtWidth = 0;
};
std::vector<CaptionLine> WrapCaption(const QString& caption, double limit, const QString& padding,
                                     const std::function<double(const QString&)>& width);

// The caption under an entry: the trimmed note, then " / " and the entry
// number as stored (blank-padded) when the number is not blank; "" for an
// entry without a note ("_") on the window. Empty when the line ends no entry.
QString EntryCaption(const QString& trimmedNote, const QString& storedNumber);
// The entry number as stored: its 14 characters, padded with blanks.
QString PaddedEntryNumber(const EntryNumber& number);
