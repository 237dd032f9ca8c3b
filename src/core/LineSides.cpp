/*
 * Finds sideless lines that book something, and drops the sideless lines from a list while moving
 * their notes to kept lines. SidedLines tests only the side, so it drops a booking sideless line
 * as well; FirstBookingSidelessLine is what tells the two apart.
 */
#include "core/LineSides.h"

#include "core/EntryRules.h"

#include <algorithm>
#include <utility>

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
    QString waiting; // notes dropped before any kept line
    for (const EntryLine& line : lines) {
        if (HasSide(line)) {
            kept.push_back(line);
            // The exchange empties the waiting note as it is handed over, so it is joined once and
            // stands before the line's own note.
            if (!waiting.isEmpty() && EndsEntry(kept.back()))
                kept.back().LineNote = JoinedNotes(std::exchange(waiting, QString()), kept.back().LineNote.toString());
        } else if (EndsEntry(line)) {
            if (kept.empty())
                waiting = JoinedNotes(waiting, line.LineNote.toString());
            else
                kept.back().LineNote = JoinedNotes(EndsEntry(kept.back()) ? kept.back().LineNote.toString() : QString(),
                                                   line.LineNote.toString());
        }
    }
    // No kept line took the note in the loop, so the last one gets it. With no kept line the
    // result is empty and the note goes too.
    if (!waiting.isEmpty() && !kept.empty())
        kept.back().LineNote = JoinedNotes(waiting, kept.back().LineNote.toString());
    return kept;
}

QString JoinedNotes(const QString& first, const QString& second)
{
    const auto none = [](const QString& note) { return note.trimmed().isEmpty() || note == QLatin1String("_"); };
    // When neither side has a real note, a first text that is not empty wins: "_" with "" stays
    // "_", and "" with "_" gives "_" too.
    if (none(first))
        return none(second) && !first.isEmpty() ? first : second;
    if (none(second))
        return first;
    return first + QLatin1Char(' ') + second;
}
