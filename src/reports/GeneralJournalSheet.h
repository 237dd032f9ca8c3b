#pragma once
// The selected lines of a general-journal window as an Excel 2.1 worksheet:
// a title row, one row per line (date where it changes, account, folio and
// the amount in the debit or credit column), and under each entry its
// centred caption and an empty row. Every cell is text.

#include "core/AmountFormat.h"
#include "core/Book.h"

#include <QString>

#include <cstdint>
#include <vector>

struct GeneralJournalSheetResult {
    int error = 0;                // the first failure of the writer; 0 when the sheet was written
    std::int32_t linesLeftOut = 0; // listed lines past the sheet's last row, not written
};

// Writes the sheet to `fileName`; an old file of that name is replaced only
// by a complete sheet. Stops at the sheet's last row and counts the lines
// left out. Amounts and folios are written with `chars`. Out of memory on
// the way is the error out of memory (7), the old file kept.
GeneralJournalSheetResult WriteGeneralJournalSheet(const Book& book, const std::vector<std::int32_t>& lines,
                                                   const QString& fileName, NumberChars chars);
