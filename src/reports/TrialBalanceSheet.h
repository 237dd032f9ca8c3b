#pragma once
// The trial balance as an Excel 2.1 sheet: five title rows (the business
// name in row 2, the title in row 4), the column headings in row 6, then
// row 7 + i for list row i (a zero balance leaves its row empty) with the
// name and the amount under Debit or Credit, and the totals row after the
// list when the debit total is not zero. Every cell is text.

#include "reports/TrialBalanceDocument.h"

// Column widths in screen pixels: the names, then Debit and Credit.
extern const std::vector<int> TrialBalanceSheetPixels;

// Writes the sheet to `path`. Returns 0, or the first failure of the
// writer, in which case an older file of that name is left as it was.
[[nodiscard]] int WriteTrialBalanceSheet(const QString& path, const TrialBalanceDocument& document);
