#pragma once
// Small books for the ledger tests: a chart with main accounts and
// sub-accounts, and entries dated as the test needs them.

#include "core/Book.h"

#include <QString>

// Slots: Cash 110, Petty cash 110.1, Bank 120, Sales 400, Online sales
// 400.2, Tax 500, A 610, B 620, C 630.
Book LedgerChartBook();

// A date in the fixtures' year: day `day` of January 2024 (day 32 is 1 February).
double Jan(int day);
