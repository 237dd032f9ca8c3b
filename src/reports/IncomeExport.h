#pragma once
// The income statement written to files over the shared export frames: the
// sheet of IncomeSheetCells, and the file of a chosen type ("rtf", "htm",
// any other the sheet). Each writer replaces the target only with a
// complete file and returns the classic error number of a failure (0 when
// written).

#include "core/DateValue.h"
#include "reports/IncomeLines.h"

#include <QString>

struct Book;

[[nodiscard]] int WriteIncomeSheet(const QString& path, const Book& book, const IncomeLines& lines, DateValue startDate,
                                   DateValue endDate);

// What an export writes: the statement's lines, its period and the book.
struct IncomeExportDocument {
    const Book& book;
    const IncomeLines& lines;
    DateValue startDate = 0;
    DateValue endDate = 0;
};

// Writes the file of the type. The RTF is built as Copy builds it, into
// `lastRtf` (the window's StatementRtf), without touching the clipboard.
[[nodiscard]] int WriteIncomeFile(const QString& path, const QString& type, const IncomeExportDocument& document,
                                  QString& lastRtf);
