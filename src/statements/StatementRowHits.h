#pragma once
// Which drawn statement row lies under the pointer, and the hover tip of a
// row: the row table records each drawn row's bottom edge (0 for rows not
// drawn), and the first row whose band above that edge holds the pointer
// wins.

#include "core/Currency.h"

#include <QString>

#include <cstdint>
#include <vector>

struct Book;

// The hover tip reaches 200 twips above a row's bottom edge; a click 800.
constexpr double HoverBand = 200;
constexpr double ClickBand = 800;

// The first index i with rowTop[i] - band < y < rowTop[i]; -1 when none.
int RowUnder(const std::vector<std::int32_t>& rowTop, double y, double band);

// The hover tip of an account: its folio as a plain number with the
// system's decimal character (never the dash form), " / " and its name.
QString RowTipText(const Book& book, Currency folio, QChar decimalChar);
