#pragma once
// The trial balance's printed copies, clipboard copy and Export dialog, over
// the shared document frames; the files themselves are written by
// reports/TrialBalanceFiles.h. The drawing is the window's
// (PrintTrialBalance), handed in as a callback.

#include "files/StatementCopy.h"
#include "reports/TrialBalanceDocument.h"

#include <QString>
#include <functional>

class BookSession;
class Canvas;
class QWidget;

// Print: the print-setup dialog over the owner, then one printer document
// per copy drawn by `draw` at the chosen text scale; a printer error shows
// "Printer Error, Please Check the Printer...". Returns the copies sent.
int PrintTrialBalanceCopies(BookSession& session, QWidget* owner, const QString& documentName,
                            const std::function<void(Canvas&)>& draw);

// Copy: builds both forms afresh and puts them on the clipboard; returns
// them for the window to keep (StatementRtf, StatementText).
StatementCopy CopyTrialBalance(const TrialBalanceDocument& document);

// Export: the file dialog over the owner offering "*.xls", "*.csv", "*.rtf"
// and "*.htm", then the file of the chosen type; a failure is shown through
// the file-error message. Returns whether a file was written.
bool SaveTrialBalance(BookSession& session, QWidget* owner, const TrialBalanceDocument& document,
                      StatementCopy& lastCopy);
