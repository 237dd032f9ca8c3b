#pragma once
// The trial balance as an HTML page (the ".htm" export and the e-mail
// draft's body): the head, a heading row, an empty row, one row per account
// with a balance (shaded and plain in turn, the first shaded) and, when the
// debit total is not zero, an empty row and the totals.

#include "reports/TrialBalanceDocument.h"

// One table row of four cells, the texts already made safe for the page;
// `shaded` 1 gives the grey background, any other value white.
QString TableAddRow(const QString& CellA, const QString& CellB, const QString& CellC, const QString& CellD,
                    int shaded);

QString WebTable(const TrialBalanceDocument& document);
