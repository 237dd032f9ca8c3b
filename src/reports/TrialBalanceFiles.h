#pragma once
// The trial balance's files and e-mail draft, written from its document
// alone: the RTF, the tab-separated text, the page and the sheet.

#include "files/StatementCopy.h"
#include "reports/TrialBalanceDocument.h"

#include <QString>

// Writes the document of the type ("rtf", "csv" the tab-separated text,
// "htm" the page, any other the sheet) to `path`. The RTF and the text are
// built as Copy builds them, into `lastCopy`, without touching the user's
// clipboard. Returns 0 or the error number of the failure; a failure leaves
// an older file of that name whole.
[[nodiscard]] int WriteTrialBalanceFile(const QString& path, const QString& type, const TrialBalanceDocument& document,
                                        StatementCopy& lastCopy);

// The e-mail draft "TrialBalance<n>.eml" with the page as its body. Returns
// its path, "" when it could not be written (the user was told).
QString EmailTrialBalance(const TrialBalanceDocument& document);
