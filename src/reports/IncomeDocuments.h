#pragma once
// The income statement's documents as texts and cells, built from its
// lines: the RTF and tab-separated forms of the copy, the HTML page (the
// ".htm" export and the e-mail body) and the rows of the Excel sheet. Book
// text is escaped for RTF and HTML; amounts are never cut.

#include "core/DateValue.h"
#include "reports/IncomeLines.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

struct Book;

// The RTF copy: the header and font table, the generator group with the
// business name, the title "Income Statement Ending" and the end date, then
// the lines in Courier New: names in 32 characters and row amounts in the
// next 12; totals and the net after a 44-character label.
QString IncomeStatementRtf(const Book& book, const IncomeLines& lines, DateValue endDate);

// The tab-separated copy: no title; row amounts in the second column,
// totals in the third and the net in the fourth.
QString IncomeStatementText(const IncomeLines& lines, int places);

// The whole page, one text without line breaks: the business name, the
// title and the period in a centred head, the lines in a table, an empty
// row before the cost-of-goods-sold heading, the expense heading and the
// net line.
QString IncomeWebTable(const Book& book, const IncomeLines& lines, DateValue startDate, DateValue endDate);

// One text cell of the sheet. Fonts are ExcelFile's (font number x 64),
// alignments 0 general, 1 left, 3 right.
struct IncomeSheetCell {
    std::int32_t row = 0;
    int column = 0;
    int font = 0;
    int alignment = 0;
    bool locked = false;
    QString text;
    std::optional<Currency> amount; // an amount cell: the value its text shows

    friend bool operator==(const IncomeSheetCell&, const IncomeSheetCell&) = default;
};

// The cells of the sheet, four per row, row by row: three locked title
// rows with the business name, the title row, an empty row, then the
// sections with an empty row after the revenue, before the expenses and
// before the net line.
std::vector<IncomeSheetCell> IncomeSheetCells(const Book& book, const IncomeLines& lines, DateValue startDate,
                                              DateValue endDate);

// The columns' widths in screen pixels.
constexpr int IncomeSheetPixels[4] = {500, 100, 100, 100};
