#pragma once
// An account box whose items carry their accounts' folios, so that two
// accounts of one name (which an old file may hold) stay two accounts: the
// folio chosen is the chosen item's, not the first account of its name.

#include "core/Currency.h"

#include <vector>

class QComboBox;
struct Book;

// Gives items 0 .. folios.size() - 1 of the box their folios.
void SetAccountBoxFolios(QComboBox& box, const std::vector<Currency>& folios);

// The folio of the listed item whose name the box shows; when the box shows
// a name no item holds, the folio of the first account of that name (0 for none).
Currency AccountBoxFolio(const QComboBox& box, const Book& book);

// Shows the account of `folio` in the box: its own item when listed, else its name.
void ShowAccountInBox(QComboBox& box, const Book& book, Currency folio);
