#pragma once
// Builds journals for the main window's tests: entries are appended line by
// line, the last line of each entry carrying its note.

#include "core/Book.h"

#include <QString>
#include <vector>

struct LineSpec {
    std::uint8_t kind = DebitLine;
    double folio = 0;
    double amount = 0;
};

// Appends one entry under `number`: its lines in the order given, the last
// one noted `note`. Returns the entry's first line.
std::int32_t AppendEntry(Book& book, const QString& number, const std::vector<LineSpec>& lines,
                         const QString& note = QStringLiteral("_"), DateValue date = 45000);

// A simple entry: one debit and one credit line of the same amount.
std::int32_t AppendSimpleEntry(Book& book, const QString& number, double amount = 10);

// An entry of `debitLines` debit lines of 1 and one credit line of their total.
std::int32_t AppendTallEntry(Book& book, const QString& number, int debitLines);

// A book with an empty journal and a chart of `accounts` slots named
// "Account 1".. with folios 101, 102, ...
Book ChartOnlyBook(int accounts = 3);

// A chart for the ledger tests: Cash 110, Petty cash 110.1, Bank 120,
// Sales 400, Online sales 400.2, Tax 500, A 610, B 620, C 630; the
// account list holds the same names.
Book LedgerChartBook();

// Day `day` of January 2024 (day 32 is 1 February).
DateValue Jan(int day);
