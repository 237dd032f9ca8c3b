/*
 * Finds lines that are neither debit nor credit and words the refusal. Reading a group and
 * checking a whole book share one search and one message.
 */
#include "files/LineSideRules.h"

#include "core/LineSides.h"

#include <algorithm>

namespace {

QString groupLineRefusal(int groupIndex, std::size_t lineIndex, std::uint8_t kind)
{
    return QStringLiteral("Group %1 holds a line (line %2 of the group) that is neither a debit nor a credit "
                          "(its kind is %3).")
        .arg(groupIndex + 1)
        .arg(lineIndex + 1)
        .arg(kind);
}

} // namespace

QString JournalLineSideProblem(const EntryLine& line, const EntryNumber& entryNumber, std::size_t lineIndex)
{
    if (HasSide(line))
        return {};
    const QString number = entryNumber.trimmed();
    return QStringLiteral("Entry %1 holds a line (line %2 of the journal) that is neither a debit nor a credit "
                          "(its kind is %3).")
        .arg(number.isEmpty() ? QStringLiteral("without a number") : number)
        .arg(lineIndex + 1)
        .arg(line.LineKind);
}

QString ReadGroupLineSides(std::vector<EntryLine>& lines, int groupIndex)
{
    if (const auto bad = FirstBookingSidelessLine(lines))
        return groupLineRefusal(groupIndex, *bad, lines[*bad].LineKind);
    // Any line still without a side books nothing, and the list is rebuilt only if there is one.
    if (!std::ranges::all_of(lines, HasSide))
        lines = SidedLines(lines);
    return {};
}

QString GroupLineSideProblem(const Book& book)
{
    for (int k = 0; k < GroupCount; ++k) {
        const std::vector<EntryLine>& lines = book.GroupNLines[std::size_t(k)];
        // The first bad line in group order ends the check; later ones go unreported.
        if (const auto bad = FirstBookingSidelessLine(lines))
            return groupLineRefusal(k, *bad, lines[*bad].LineKind);
    }
    return {};
}
