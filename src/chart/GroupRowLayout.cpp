/*
 * Fills a fixed set of rows in one pass, carrying y downwards; a row without a line keeps its
 * defaults and takes no height.
 */
#include "chart/GroupRowLayout.h"

#include "core/EntryRules.h"

namespace {

constexpr int DebitLabelLeft = -4;
constexpr int CreditLabelLeft = 31;
constexpr int NoteGap = 15;

} // namespace

std::vector<GroupRowPlace> LayoutGroupRows(std::span<const EntryLine> lines, std::int32_t topLine, int rowHeight,
                                           std::int32_t copiedFirst, std::int32_t copiedLast)
{
    std::vector<GroupRowPlace> rows(GroupEditorRows);
    const auto lastLine = std::int64_t(lines.size()) - 1;
    // y grows before a row is placed: at row height 300 the first box stands at 280, its note at
    // 580, the next box at 895.
    int y = -20;
    for (int i = 0; i < GroupEditorRows; ++i) {
        // 64 bits, so a top line near the 32-bit limit cannot overflow.
        const std::int64_t x = std::int64_t(topLine) + i;
        if (x < 0 || x > lastLine)
            continue;
        GroupRowPlace& row = rows[std::size_t(i)];
        const EntryLine& line = lines[std::size_t(x)];
        row.shown = true;
        row.line = std::int32_t(x);
        row.credit = line.LineKind == CreditLine;
        if (row.credit) {
            row.sideLabel = x > 0 && lines[std::size_t(x - 1)].LineKind == DebitLine;
            row.labelLeft = CreditLabelLeft;
            row.boxLeft = CreditLabelLeft + GroupSideLabelWidth + 2;
            row.colour = GroupRowColour::Credit;
        } else {
            // A stored "_" counts as a note here, though its text shows empty, so the debit after
            // it still gets its label.
            row.sideLabel = line.LineKind == DebitLine && (x == 0 || !lines[std::size_t(x - 1)].LineNote.isEmpty());
            row.labelLeft = DebitLabelLeft;
            row.boxLeft = GroupSideLabelWidth;
            row.colour = GroupRowColour::Debit;
        }
        // Runs after the side's colour to override it; the default range -1 to -2 matches no line.
        if (x >= copiedFirst && x <= copiedLast)
            row.colour = GroupRowColour::Copied;
        y += rowHeight;
        row.labelTop = y + 2;
        row.boxTop = y;
        if (EndsEntry(line)) {
            y += rowHeight;
            row.note = true;
            row.noteTop = y;
            row.noteLabelTop = y + 2;
            row.noteText = line.LineNote == QLatin1String("_") ? QString() : line.LineNote.toString();
            y += NoteGap;
        }
    }
    return rows;
}
