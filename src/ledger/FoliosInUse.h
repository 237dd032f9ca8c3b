#pragma once
// Which folios the lines of the book use, for the chart's checks that keep
// lines from losing their account: the journal's lines, the ten entry
// groups' lines and the group being edited. Each check is one walk over the
// lines that keeps only distinct folios, never a copy of the journal. Folio
// 0 is a line without an account and never counts as used.

#include "core/Book.h"
#include "ledger/FolioSet.h"

#include <optional>

// The folios of chart slots 0 .. AccountTop.
FolioSet ChartFolios(const Book& book);

// Whether any line uses exactly this folio.
bool LinesUseFolio(const Book& book, Currency folio);

// The folios that lines use and the chart does not have.
FolioSet FoliosMissingFromChart(const Book& book);

// The first folio, in line order, that lines use, the chart does not have
// and `known` does not hold; nothing when there is none.
std::optional<Currency> NewlyMissingFolio(const Book& book, const FolioSet& known);

// The first folio, in line order, that lines use and `folios` holds.
std::optional<Currency> FirstUsedFolioOf(const Book& book, const FolioSet& folios);
