#pragma once
// The main window's openers: each opens its window (or asks its question)
// once the window-command table has passed help mode and the command's
// guard (TAcountWindowCommands.cpp).

class TAcount;

// Views of the ledger, each a new window kept in its list.
void OpenJournalEntries(TAcount& main);
void OpenTAccountLedger(TAcount& main);
void OpenRunningBalanceLedger(TAcount& main);
void OpenReconciledJournal(TAcount& main);
void OpenReconciledTAccounts(TAcount& main);
void OpenReconciledRunningBalance(TAcount& main);

// Statements, opened afresh for the whole journal (the trial balance for today).
void OpenTrialBalance(TAcount& main);
void OpenIncomeStatement(TAcount& main);
void OpenComparativeStatement(TAcount& main);
// A new sheet as at the latest line date, kept in BalanceWindows.
void OpenBalanceSheet(TAcount& main);

// Calculators: rolling and payroll open a new window each; the depreciation
// calculator is one window, brought back as it was left.
void OpenRollingCalculator(TAcount& main);
void OpenPayrollCalculator(TAcount& main);
void OpenDepreciationCalculator(TAcount& main);

// The chart editor, Move Account (the book counts as changed whatever was
// done in it) and the book settings (behind the administrator gate).
void OpenAccountSettings(TAcount& main);
void OpenMoveAccount(TAcount& main);
void OpenFileConfigurations(TAcount& main);

// The invoice of the shown entry, printed or written as an e-mail draft.
void PrintShownInvoice(TAcount& main);
void EmailShownInvoice(TAcount& main);
