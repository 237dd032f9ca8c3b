/*
 * Keeps a group's lines, the focused line, the first visible line and the entry bounds in step
 * while the group is edited. GroupLastLine mirrors the number of lines minus one, so whatever adds
 * or removes lines must adjust it too. The entry bounds are a cached answer of the entry rule:
 * focusing, inserting and deleting work them out again, adding and pasting set them directly, and
 * the stores leave them as they are. The stores and the insertion act on GroupCurrentLine, so the
 * focus has to be set before them.
 */
#include "ledger/GroupEditModel.h"

#include <algorithm>

void GroupEditModel::open(std::vector<EntryLine> lines, int groupIndex)
{
    const std::vector<EntryLine> pad = GroupTemplate();
    for (std::size_t k = lines.size(); k < pad.size(); ++k)
        lines.push_back(pad[k]);
    m_lines = std::move(lines);
    m_groupIndex = groupIndex;
    GroupLastLine = std::int32_t(m_lines.size()) - 1;
    GroupTopLine = 0;
    GroupCurrentLine = 0;
    GroupEntryStart = 0;
    GroupEntryEnd = 1;
}

std::int32_t GroupEditModel::lineOfRow(int row) const
{
    return std::min<std::int64_t>(std::int64_t(GroupTopLine) + row, GroupLastLine);
}

bool GroupEditModel::focusRow(int row)
{
    const std::int64_t line = std::int64_t(GroupTopLine) + row;
    GroupCurrentLine = lineOfRow(row);
    // A row past the end has already moved the focus to the last line, but the entry bounds stay
    // as they were.
    if (line > GroupLastLine)
        return false;
    setEntryBounds(currentEntry());
    return true;
}

EntryBounds GroupEditModel::currentEntry() const
{
    return FindEntryBounds(m_lines, GroupCurrentLine);
}

void GroupEditModel::setEntryBounds(EntryBounds bounds)
{
    GroupEntryStart = bounds.first;
    GroupEntryEnd = bounds.last;
}

int GroupEditModel::sideCount(std::uint8_t kind) const
{
    // Both bounds are clamped into the lines, and a start beyond the end counts as an empty range
    // instead of running past the list.
    const auto first = m_lines.begin() + std::clamp(GroupEntryStart, 0, GroupLastLine);
    const auto last = m_lines.begin() + std::clamp(GroupEntryEnd, 0, GroupLastLine) + 1;
    return int(std::count_if(first, std::max(first, last), [kind](const EntryLine& l) { return l.LineKind == kind; }));
}

bool GroupEditModel::sideHasRoom() const
{
    return sideCount(line(GroupCurrentLine).LineKind) < GroupLinesPerSide;
}

bool GroupEditModel::storeFolio(Currency folio)
{
    EntryLine& l = m_lines[std::size_t(GroupCurrentLine)];
    const bool changed = l.LineFolio != folio;
    l.LineFolio = folio;
    return changed;
}

bool GroupEditModel::storeAmount(Currency amount)
{
    EntryLine& l = m_lines[std::size_t(GroupCurrentLine)];
    const bool changed = l.LineAmount != amount;
    l.LineAmount = amount;
    return changed;
}

bool GroupEditModel::storeNote(const QString& note)
{
    EntryLine& l = m_lines[std::size_t(GroupCurrentLine)];
    const QString stored = note.trimmed().isEmpty() ? QStringLiteral("_") : note;
    // Compared after the substitution, so blanking a note that is already "_" reports no change.
    const bool changed = l.LineNote != stored;
    l.LineNote = stored;
    return changed;
}

bool GroupEditModel::insertLine()
{
    // The bounds are refreshed first because sideHasRoom counts within them.
    setEntryBounds(currentEntry());
    const EntryLine focused = line(GroupCurrentLine);
    if (focused.LineKind != DebitLine && focused.LineKind != CreditLine)
        return false;
    if (!sideHasRoom())
        return false;
    EntryLine added = focused;
    // A copied note would end the entry at the new line and split it in two.
    added.LineNote.clear();
    added.LineFolio = Currency();
    added.LineAmount = Currency();
    m_lines.insert(m_lines.begin() + GroupCurrentLine, added);
    ++GroupLastLine;
    ++GroupEntryEnd;
    return true;
}

void GroupEditModel::addEntry()
{
    std::vector<EntryLine> entry = GroupTemplate();
    m_lines.insert(m_lines.end(), entry.begin(), entry.end());
    GroupLastLine += 2;
    GroupEntryEnd = GroupLastLine;
    GroupEntryStart = GroupCurrentLine = GroupLastLine - 1;
    GroupTopLine = GroupEntryStart;
}

bool GroupEditModel::deleteEntry()
{
    // The entry of the current line as it stands now, never older bounds.
    const EntryBounds entry = currentEntry();
    const std::int32_t count = entry.last - entry.first + 1;
    if (count >= GroupLastLine)
        return false;
    m_lines.erase(m_lines.begin() + entry.first, m_lines.begin() + entry.last + 1);
    GroupLastLine -= count;
    GroupTopLine = std::min<std::int32_t>(1, GroupLastLine);
    GroupCurrentLine = GroupTopLine;
    setEntryBounds(currentEntry());
    return true;
}

bool GroupEditModel::appendLines(const std::vector<EntryLine>& pasted)
{
    if (pasted.empty())
        return false;
    // Taken before the insertion, while GroupLastLine + 1 is still the index the first pasted line
    // will get.
    GroupEntryStart = GroupLastLine + 1;
    m_lines.insert(m_lines.end(), pasted.begin(), pasted.end());
    GroupLastLine = std::int32_t(m_lines.size()) - 1;
    GroupEntryEnd = GroupLastLine;
    GroupTopLine = GroupEntryStart;
    return true;
}
