#pragma once
// Small books for the invoice tests: a chart with addresses and an entry
// made of the lines given.

#include "core/Book.h"

struct InvoiceBookLine {
    std::uint8_t kind;
    double folio;
    double amount;
    QString note = QString();
};

// Chart: slot 0 "Balance b/f" (folio 1, address "Nowhere"), "Acme Stores"
// 110 ("12 High St\r\nTown"), "Sales" 400, "VAT" 210, "Bank" 120 (no
// address). The business is "Norvale Traders", "1 Main Road\r\nCity\r\nZ1 2AB",
// font "Arial", two journal decimals. The journal holds one entry dated
// 15 March 2024 under the number "INV-17" with the given lines.
Book InvoiceBook(const std::vector<InvoiceBookLine>& lines);

// Debtor Acme Stores 117.50 against Sales 100.00 and VAT 17.50, noted "Thank you".
Book SimpleSaleBook();
