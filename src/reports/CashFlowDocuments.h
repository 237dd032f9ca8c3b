#pragma once
// The comparative statement's documents as pure builders over its grid:
// the tab-separated grid text (the clipboard copy), the comma-separated
// file, the HTML page (file and e-mail body) and the Excel 2.1 sheet. Every
// document shows the columns from the first shown period to the Total, and
// its balances run from period 1.

#include "reports/CashFlowGrid.h"

#include <QString>
#include <QStringList>
#include <vector>

// The grid with TABs, every line ended by CR LF.
QString CashFlowPtable(const CashFlowGrid& grid);

// The grid with commas, a field holding a comma, a quote or a line break
// quoted; the lines as in the grid text, and one more CR LF at the end.
QString CashFlowCsv(const CashFlowGrid& grid);

// One cell of the page: shaded "#F0F0F0" when rCol is 0, else white;
// aligned left (0), center (1) or right (2).
QString TableAddRow(const QString& rContent, int rCol, int rAlign);

// The page, one line of text; `widthPixels` is the table's width. Names
// and the title are escaped.
QString CashFlowWebTable(const CashFlowGrid& grid, int widthPixels);

// The Excel sheet can set the widths of 255 columns: one label column and
// at most 254 boundaries.
constexpr int MaxSheetBoundaries = 254;
bool CashFlowFitsSheet(const CashFlowGrid& grid);

// Writes the sheet; the classic error number of a failure, 0 when written.
// A grid that does not fit writes nothing and gives 6 (overflow).
int WriteCashFlowSheet(const QString& path, const CashFlowGrid& grid, const QString& fontName, const QString& business);

// Writes the CSV text or the page as a file; 0 when written.
int WriteCashFlowCsv(const QString& path, const CashFlowGrid& grid);
int WriteCashFlowHtml(const QString& path, const QString& page);
