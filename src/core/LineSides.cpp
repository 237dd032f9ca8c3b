#include "core/LineSides.h"

#include "core/EntryRules.h"

#include <algorithm>

std::optional<std::size_t> FirstBookingSidelessLine(std::span<const EntryLine> lines)
{
    const auto found = std::ranges::find_if(lines, [](const EntryLine& line) {
        return !HasSide(line) && !IsEmptySidelessLine(line);
    });
    if (found == lines.end())
        return std::nullopt;
    return std::size_t(found - lines.begin());
}

std::vector<EntryLine> SidedLines(std::span<const EntryLine> lines)
{
    std::vector<EntryLine> kept;
    kept.reserve(lines.size());
    for (const EntryLine& line : lines) {
        if (HasSide(line))
            kept.push_back(line);
        else if (EndsEntry(line) && !kept.empty() && !EndsEntry(kept.back()))
            kept.back().LineNote = line.LineNote;
    }
    return kept;
}
