#pragma once
// The amount text and the page-table row that the income statement and the
// balance sheet share in every document they make.

#include "core/Currency.h"
#include "files/StatementSheet.h"

#include <QString>

// An amount of a statement: `places` decimal places, no leading zero,
// negatives in parentheses, the system's grouping and separators.
QString StatementAmountText(Currency amount, int places);
// The same form for the amount cells of a statement's sheet.
SheetAmountForm StatementSheetAmountForm(int places);

// One row of a statement page's table: the name cell on the left, three
// amount cells on the right in 10% columns.
QString StatementTableRow(const QString& cellA, const QString& cellB, const QString& cellC, const QString& cellD);
