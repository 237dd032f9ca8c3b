/*
 * Turns the journal lines of one entry into rows of texts and positions, and does the arithmetic
 * of the scroller that moves those rows. Debit and credit rows draw their tops from one shared run
 * of slots, so no two rows stand at the same height. The top left over after the last row marks
 * where the rows end.
 */
#include "journal/EntryLayout.h"

#include "core/Lookups.h"

#include <algorithm>
#include <cmath>

EntryLayout LayOutEntry(const Book& book, EntryBounds bounds, int entryBoxOffset, const EntryTextRules& rules)
{
    EntryLayout layout;
    layout.bounds = bounds;
    layout.nextRowTop = FirstRowTopTwips - entryBoxOffset;
    auto takeSlot = [&layout]() {
        const int top = layout.nextRowTop;
        layout.nextRowTop += RowStepTwips;
        return top;
    };

    // Settled before any row is made, because the empty debit row must take its slot ahead of the
    // credit lines.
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
        // A line past the limit is already counted but takes no slot, so EntryLayoutProblem can
        // still tell of the excess.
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

QString EntryLayoutProblem(const EntryLayout& layout)
{
    if (layout.debitLines > RowsPerSide || layout.creditLines > RowsPerSide)
        return QStringLiteral("This entry has more than 31 lines on one side: the first 31 are shown, read-only.");
    if (layout.debitLines == 0)
        return QStringLiteral("This entry has no debit line: it is shown read-only.");
    if (layout.creditLines == 0)
        return QStringLiteral("This entry has no credit line: it is shown read-only.");
    return {};
}

QString EntryCounterCaption(EntryBounds bounds, const QString& entryWord)
{
    QString caption = entryWord + QLatin1Char(' ') + QString::number(bounds.first / 2 + 1);
    // An entry of three lines, 12..14, passes this test too (12 < 13) and reads "Entry 7 - 8".
    if (bounds.first < bounds.last - 1)
        caption += QStringLiteral(" - ") + QString::number(bounds.last / 2 + 1);
    return caption;
}

std::optional<std::int32_t> CompoundScrollerMaximum(int boxHeightTwips, int nextRowTop)
{
    if (boxHeightTwips >= nextRowTop)
        return std::nullopt;
    // Unscrolled rows ending at 1200 in a box of 1000 give 300: the 200 out of sight and a tenth
    // of the box.
    return static_cast<std::int32_t>(std::nearbyint(nextRowTop - 0.9 * boxHeightTwips));
}

std::int32_t CompoundPageTwips(int boxHeightTwips)
{
    // A box of 2000 holds 5 steps of 395, so its page is 4 steps, 1580; a box of 700 gives 0,
    // raised to 395.
    return std::max(RowStepTwips, (boxHeightTwips / RowStepTwips - 1) * RowStepTwips);
}

std::int32_t CompoundOffsetShowingRow(int rowTop, int boxHeightTwips, std::int32_t offset, std::int32_t maximum)
{
    std::int32_t wanted = offset;
    if (rowTop < 0)
        wanted = offset + rowTop - FirstRowTopTwips;
    else if (rowTop + RowHeightTwips > boxHeightTwips)
        wanted = offset + rowTop + RowHeightTwips - boxHeightTwips + FirstRowTopTwips;
    // std::clamp needs its upper bound no lower than 0 here, hence the inner max.
    return std::clamp<std::int32_t>(wanted, 0, std::max<std::int32_t>(maximum, 0));
}
