#pragma once
// The ready-made chart for a trading business that the chart editor's
// Generate Accounts Setup puts in place of the whole chart: 71 accounts in
// the usual order, from "Cash at Bank" (100) to "Balance b/f" (1).

#include "core/Book.h"

#include <QChar>
#include <QString>
#include <optional>
#include <span>

struct DefaultAccount {
    const char* name;
    int folio;
    int type; // AccountType code
};

std::span<const DefaultAccount> DefaultChartAccounts();

// Replaces all six chart arrays with the default chart's slots 0..70 and
// sets AccountTop to 70; details, addresses and reserved texts are "".
void GenerateDefaultChart(Book& book);

// A new book's chart, which Generate replaces without asking: no slot has a
// name, folio, detail or address except slot 0 with the opening-balance
// account a new book starts with ("Balance b/f", folio 1).
bool IsNewBookChart(const Book& book);

// What Generate must do first: refuse, naming an account that lines use
// and the default chart lacks (its lines would lose their account), or ask
// before it discards a chart that holds work.
struct GenerateCheck {
    enum Kind { Go, Ask, Refuse } kind = Go;
    QString message; // the question or the refusal
};
GenerateCheck CheckGenerate(const Book& book, QChar decimalChar);
