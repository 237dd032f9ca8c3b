#pragma once
// The balance sheet written to a file: the RTF document, the HTML page or
// the Excel 2.1 sheet of the working-capital layout. Each writer replaces the
// target only with a complete file and returns the classic error number of
// a failure (0 when written).

#include "reports/BalanceSheetDocuments.h"

#include <QString>

// The cells, the column widths, the fonts of `fontName` at 9 points and
// the business name as header and footer.
int WriteBalanceSheetExcel(const QString& path, const BalanceDocumentInput& input, const QString& fontName);

// By type: "rtf" the copy's RTF (returned in `rtf` too), "htm" the page,
// any other the sheet.
int WriteBalanceSheetFile(const QString& path, const QString& type, const BalanceDocumentInput& input,
                          const QString& fontName, QString& rtf);
