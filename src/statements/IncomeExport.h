#pragma once
// The income statement written to files: the RTF copy, the ".htm" page and
// the Excel 2.1 sheet. Each writer replaces the target only with a complete
// file and returns the classic error number of a failure (0 when written).

#include "core/DateValue.h"
#include "statements/IncomeLines.h"

#include <QString>

struct Book;

// Text written whole in the Windows code page (a character it lacks as "?").
int WriteIncomeTextFile(const QString& path, const QString& text);
// The sheet of IncomeSheetCells, with its frame: no grid lines, half-inch
// margins, the program's font in four forms, the column widths and the
// business name as header and footer.
int WriteIncomeSheet(const QString& path, const Book& book, const IncomeLines& lines, DateValue startDate,
                     DateValue endDate);
