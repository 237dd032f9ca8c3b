#pragma once
// The trial balance's documents read the window's last computation through
// a plain document: the rows with their account names, the totals, the
// business name, the font and the decimals of the book, and the characters
// the window writes numbers with.

#include "reports/TrialBalanceDocument.h"

struct Book;
struct TrialBalance;

TrialBalanceDocument MakeTrialBalanceDocument(const Book& book, const TrialBalance& statement, NumberChars chars);
