#pragma once
// The trial balance's clipboard copy: the RTF document (StatementRtf) with
// the names and amounts in fixed Courier New columns, and the tab-separated
// text (StatementText). Rows with a zero balance are left out; the totals
// row follows when the debit total is not zero.

#include "files/StatementCopy.h"
#include "reports/TrialBalanceDocument.h"

// The trial balance's generator group of its RTF documents.
extern const QString TrialBalanceRtfGenerator;

QString TrialBalanceRtf(const TrialBalanceDocument& document);
QString TrialBalanceText(const TrialBalanceDocument& document);

// Both forms, built afresh.
StatementCopy TrialBalanceCopy(const TrialBalanceDocument& document);
