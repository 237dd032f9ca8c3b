#pragma once
// The balance sheet as the sequence of lines that its drawing and every one
// of its documents walk, in the order of the chosen layout: section
// headings, account rows, the profit row, section totals and grand totals,
// each line shown only when its condition holds. The figures come from the
// sheet's own computation, its own period profit included.

#include "core/Currency.h"
#include "core/DateStyle.h"
#include "ledger/BalanceSheet.h"

#include <QString>

#include <vector>

enum class BalanceLayout {
    WorkingCapitalLayout, // current items and working capital first (the layout at start)
    TotalAssetsLayout,    // assets, their total, liabilities, their total, net assets
};

enum class BalanceLineKind { Heading, Row, ProfitRow, SectionTotal, GrandTotal };

// Which part of the statement a heading or grand total stands for; each
// document names it by its own label table.
enum class BalancePart {
    CurrentAssets,
    CurrentLiabilities,
    NonCurrentAssets,
    NonCurrentLiabilities,
    Equity,
    Other,
    TotalAssets,
    TotalLiabilities,
    NetAssets,
    WorkingCapital,
};

struct BalanceLine {
    BalanceLineKind kind = BalanceLineKind::Row;
    BalancePart part = BalancePart::CurrentAssets; // the section or grand total it belongs to
    QString name;                                  // an account row's name
    Currency amount;                               // rows, profit row and totals
    Currency folio;                                // an account row's folio (one outside the chart too)
};

// Total assets layout: current assets, non-current assets, TOTAL ASSETS when
// CA + NCA != 0, current liabilities, non-current liabilities, TOTAL
// LIABILITIES when CL + NCL != 0, NET ASSETS when they are not 0, equity.
// Working capital layout: current assets, current liabilities, WORKING
// CAPITAL when CA != CL, non-current assets, non-current liabilities, NET
// ASSETS when NCA != NCL, equity. A section without rows is left out whole;
// the equity section holds the PROFIT / LOSS row when the profit is not 0
// and its total is EQ + profit. Both layouts end with the Other section
// (accounts of type Other and folios the chart does not hold) when it has rows.
std::vector<BalanceLine> BalanceSheetLines(const BalanceSheetResult& sheet, BalanceLayout layout);

// The string id of a heading or grand total as the drawing and the RTF copy
// name it; the twin ids (260 and 265, 259 and 267, 261 and 268, 263 and
// 269) word some languages differently.
int BalanceLineLabel(BalancePart part, BalanceLayout layout);

// The title of every form of the sheet: "Financial Position Ending" and the
// as-at date as "dd mmmm yyyy" in the system's month names.
QString BalanceSheetTitle(DateValue asAtDate, DateUse use = DateUse::Screen);

