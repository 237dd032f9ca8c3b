#pragma once
// The journal sheet as the Save As command runs it: written, then the user is
// told how it went. The book's changed mark is not this code's business: an
// export does not save the book, so the caller leaves the mark as it was.

#include "files/JournalExcelExport.h"

#include <QString>
#include <cstdint>

// Writes the sheet; on a failure shows the file-error message of its error
// number; when journal lines did not fit the sheet, says how many. Returns
// whether the sheet was written.
bool SaveJournalSheet(const Book& book, const QString& ExcelFileName, const JournalSheetLook& look);

// The message about journal lines that did not fit the sheet.
QString RowsLeftOutMessage(std::int32_t rows);
