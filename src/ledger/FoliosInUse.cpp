/*
 * Finds out which folios lines use through one shared walk that hands non-zero folios to a
 * visitor. A visitor that returns true ends the walk, which yields the first match in line order;
 * one that returns false lets it run on, which gathers a set. Where the chart matters, its folios
 * are put into a set before the walk, so the slots are scanned once per check and not once per
 * line.
 */
#include "ledger/FoliosInUse.h"

#include <algorithm>

namespace {

// Calls `visit` with the folio of every line that has an account, journal
// first, until it returns true; lines in a row with the same folio are
// visited once. True when a visit stopped the walk.
template <class Visit>
bool WalkLineFolios(const Book& book, Visit&& visit)
{
    // Kept across the line lists, so a run is skipped even where one list ends and the next
    // begins. Only neighbours are compared: folios 5, 5, 0, 5 visit 5 twice, so a visitor must
    // accept repeats.
    Currency previous;
    auto walk = [&](const std::vector<EntryLine>& lines) {
        for (const EntryLine& line : lines) {
            if (line.LineFolio == previous)
                continue;
            previous = line.LineFolio;
            if (!previous.isZero() && visit(previous))
                return true;
        }
        return false;
    };
    if (walk(book.Lines))
        return true;
    for (const std::vector<EntryLine>& group : book.GroupNLines) {
        if (walk(group))
            return true;
    }
    return walk(book.GroupLines);
}

} // namespace

FolioSet ChartFolios(const Book& book)
{
    FolioSet folios;
    // Capped to the slots the arrays hold; a chart without slots gives at most -1 and so an empty
    // set.
    const int top = std::min<int>(book.AccountTop, book.chartSlots() - 1);
    for (int i = 0; i <= top; ++i)
        folios.insert(book.AccFolio[std::size_t(i)]);
    return folios;
}

bool LinesUseFolio(const Book& book, Currency folio)
{
    return !folio.isZero() && WalkLineFolios(book, [folio](Currency used) { return used == folio; });
}

FolioSet FoliosMissingFromChart(const Book& book)
{
    const FolioSet chart = ChartFolios(book);
    FolioSet missing;
    WalkLineFolios(book, [&](Currency used) {
        if (!chart.contains(used))
            missing.insert(used);
        return false;
    });
    return missing;
}

std::optional<Currency> NewlyMissingFolio(const Book& book, const FolioSet& known)
{
    const FolioSet chart = ChartFolios(book);
    std::optional<Currency> found;
    WalkLineFolios(book, [&](Currency used) {
        if (chart.contains(used) || known.contains(used))
            return false;
        found = used;
        return true;
    });
    return found;
}

std::optional<Currency> FirstUsedFolioOf(const Book& book, const FolioSet& folios)
{
    std::optional<Currency> found;
    // With nothing to look for, the journal is not walked.
    if (folios.empty())
        return found;
    WalkLineFolios(book, [&](Currency used) {
        if (!folios.contains(used))
            return false;
        found = used;
        return true;
    });
    return found;
}
