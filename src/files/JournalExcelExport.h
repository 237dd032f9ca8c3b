#pragma once
// The whole journal as an Excel 2.1 worksheet: a title row, then one row per
// journal line, entry by entry, written through ExcelFile. Free of windows:
// the caller passes the caption and the widths of the entry fields.

#include "core/Book.h"

#include <QString>
#include <array>
#include <cstdint>

constexpr int JournalSheetColumns = 6;

// What the sheet takes from the entry window.
struct JournalSheetLook {
    // The window's caption: the page header and footer.
    QString caption;
    // Widths in twips of the fields the columns follow: the date field, the
    // first debit account-name box, the first credit amount box (for the
    // debit and the credit column alike), the entry-number box, the note box.
    std::array<int, JournalSheetColumns> fieldTwips{};
};

struct JournalSheetResult {
    int error = 0;                // runtime error number of the first failure; 0 when written
    std::int32_t rowsLeftOut = 0; // journal lines below the sheet's last row, not written
    int valuesLeftOut = 0;        // calls the sheet refused for their arguments, each writing nothing

    bool ok() const { return error == 0; }
};

// The journal lines a sheet holds below its title row.
constexpr std::int32_t JournalSheetMostLines = 65535;

// Characters of a column as wide as a field of `twips`: 120 twips a
// character, to the nearest whole number (halves to even), held to the
// widths a column can take (0 to 127).
int JournalColumnWidth(int twips);

// Writes the journal of `book` to ExcelFileName. The target is replaced only
// when the whole sheet was written; on a failure to write it stays as it
// was. Lines past the sheet's last row are counted in rowsLeftOut, values
// the sheet refused in valuesLeftOut; neither is written, the rest is.
JournalSheetResult WriteJournalSheet(const Book& book, const QString& ExcelFileName, const JournalSheetLook& look);

// What the user is told when journal lines did not fit the sheet.
QString RowsLeftOutMessage(std::int32_t rows);
// What the user is told when the sheet refused values (a cell, a width).
QString ValuesLeftOutMessage(int values);
