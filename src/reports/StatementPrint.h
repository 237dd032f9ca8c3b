#pragma once
// The printed statement of account: the letterhead, the client's address
// from 2835 twips down at 2268, the title with the folio, the period and
// the page number, a rule, the headings and one line per ledger row,
// continuing on pages that start with their page number and no headings.
// Names and entry numbers stay on their line, clipped with "..." before
// the next column or figure.
// One document (one copy) per call; font sizes follow the text scale.

#include "core/Book.h"
#include "reports/Statement.h"

class Canvas;

void DrawStatementDocument(Canvas& canvas, const Book& book, const StatementOf& statement, double textScale);
