#pragma once
// The running balance written to files: comma-separated text (RFC 4180
// quoting, CR LF line ends, the Windows code page), the statement page as
// ".htm" (UTF-8, declared) and an Excel 2.1 sheet with six title rows. Each
// writer replaces the target only with a complete file and returns the
// classic error number of a failure (0 when written).

#include "reports/Statement.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>

struct SystemLocale;

// The whole CSV text: the header line and one line per row, each ending in
// CR LF; dates in the system short date (FormatSystemShortDate), amounts as plain signed numbers
// with the system's decimal character; names and entry numbers as text cells
// (reports/DocumentText.h).
QString RunningBalanceCsv(const Book& book, const StatementOf& statement, const SystemLocale& locale);

int WriteRunningBalanceCsv(const QString& path, const Book& book, const StatementOf& statement,
                           const SystemLocale& locale);

// The page as the ".htm" file holds it: a character set declared after
// "<html>", UTF-8, one line ending in CR LF.
QByteArray StatementHtmlFileBytes(const QString& html);
int WriteStatementHtmlFile(const QString& path, const QString& html);

struct RunningSheetResult {
    int error = 0;
    std::int32_t rowsLeftOut = 0; // rows below the sheet's last row, not written
};
// The widths of the six columns, in characters, at 15 twips a pixel.
constexpr int RunningSheetWidths[6] = {12, 15, 62, 15, 15, 18};
RunningSheetResult WriteRunningBalanceSheet(const QString& path, const Book& book, const StatementOf& statement,
                                            const SystemLocale& locale);

// Writes one of the three by the chosen type ("csv", "htm" the page `html`
// builds, any other the sheet) under the out-of-memory guard and reports a
// failure, or rows left out of the sheet, to the user. Returns whether the
// file was written.
bool ExportRunningBalance(const QString& path, const QString& type, const Book& book, const StatementOf& statement,
                          const std::function<QString()>& html);
