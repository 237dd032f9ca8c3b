#pragma once
// The balance sheet's documents as pure builders over its line sequence:
// the clipboard copy (RTF and tab-separated text), the HTML page, the cells
// of the Excel sheet (working-capital layout) and the export types of each
// layout. Book text is escaped in the RTF and the HTML page, and an amount
// wider than its RTF column stays whole.

#include "files/StatementCopy.h"
#include "reports/BalanceSheetLines.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// What every document of one sheet needs besides its lines.
struct BalanceDocumentInput {
    const BalanceSheetResult* sheet = nullptr;
    BalanceLayout layout = BalanceLayout::WorkingCapitalLayout;
    QString businessName;
    int places = 0; // BalanceDecimals
};

// The copy: in the RTF, names in 30 characters, amounts right-aligned in
// the next 12, section totals after a 44-character label, grand totals after
// a 58-character label (total-assets layout) or a 44-character one.
// The text starts with the title.
StatementCopy BalanceSheetCopy(const BalanceDocumentInput& input);

// The whole page, one text without line breaks.
QString BalanceSheetPage(const BalanceDocumentInput& input);

// One cell of the Excel sheet: every cell is text.
struct BalanceSheetCell {
    std::int32_t row = 0;
    int column = 0; // 1 to 4
    QString text;
    int font = 0;      // font number 0 plain, 1 bold
    int alignment = 0; // 0 general, 1 left, 3 right
    bool locked = false;
    std::optional<Currency> amount; // an amount cell: the value its text shows
    friend bool operator==(const BalanceSheetCell&, const BalanceSheetCell&) = default;
};
// The cells of the working-capital sheet, row by row.
std::vector<BalanceSheetCell> BalanceSheetCells(const BalanceDocumentInput& input);
// The sheet's column widths in screen pixels.
inline const std::vector<int> BalanceSheetColumnPixels{500, 100, 100, 100};

// The types the export offers, the chosen one first in `chosen`:
// total-assets layout "*.rtf" only; working-capital "*.rtf", "*.xls", "*.htm" with "*.xls" chosen.
struct BalanceExportTypes {
    QStringList patterns;
    QString chosen;
};
BalanceExportTypes BalanceSheetExportTypes(BalanceLayout layout);
