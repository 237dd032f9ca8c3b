#pragma once
// The trial balance's printed copies, clipboard copy, file exports and
// e-mail draft, over the shared document frames. The drawing itself is the
// window's (PrintTrialBalance), handed in as a callback.

#include "files/StatementCopy.h"
#include "statements/TrialBalanceDocument.h"

#include <QString>
#include <functional>

class Canvas;
class QWidget;

// Print: the print-setup dialog over the owner, then one printer document
// per copy drawn by `draw` at the chosen text scale; a printer error shows
// "Printer Error, Please Check the Printer...". Returns the copies sent.
int PrintTrialBalanceCopies(QWidget* owner, const QString& documentName, const std::function<void(Canvas&)>& draw);

// Copy: builds both forms afresh and puts them on the clipboard; returns
// them for the window to keep (StatementRtf, StatementText).
StatementCopy CopyTrialBalance(const TrialBalanceDocument& document);

// Writes the document of the type ("rtf", "csv" the tab-separated text,
// "htm" the page, any other the sheet) to `path`. The RTF and the text are
// built as Copy builds them, into `lastCopy`, without touching the user's
// clipboard. Returns 0 or the error number of the failure; a failure leaves
// an older file of that name whole.
[[nodiscard]] int WriteTrialBalanceFile(const QString& path, const QString& type, const TrialBalanceDocument& document,
                                        StatementCopy& lastCopy);

// Export: the file dialog over the owner offering "*.xls", "*.csv", "*.rtf"
// and "*.htm", then the file of the chosen type; a failure is shown through
// the file-error message. Returns whether a file was written.
bool SaveTrialBalance(QWidget* owner, const TrialBalanceDocument& document, StatementCopy& lastCopy);

// The e-mail draft "TrialBalance<n>.eml" with the page as its body. Returns
// its path, "" when it could not be written (the user was told).
QString EmailTrialBalance(const TrialBalanceDocument& document);
