#pragma once
// The Excel frame of the statements' sheet exports, over ExcelFile: the
// file started with no grid lines, half-inch margins, the four fonts of the
// program's font at 9 points (plain, bold, underlined, bold italic), the
// column widths given in screen pixels and the business name as page header
// and footer; then text cells and amounts as number cells in the sheet's
// number format, which a spreadsheet can add up; then the end. Every call's result is checked:
// the first failure stops the sheet, leaves an older file of that name
// whole and is what close() returns.

#include "core/AmountFormat.h"
#include "core/Currency.h"
#include "files/ExcelFile.h"

#include <QString>
#include <cstdint>
#include <vector>

// A column as wide as `pixels` screen pixels, in characters: 15 twips a
// pixel and 120 twips a character, to the nearest whole number, halves to
// even (500 pixels give 62, 100 pixels give 12).
int SheetColumnCharacters(int pixels);

// Fonts and alignments of the sheets' cells, as WriteValue takes them.
enum SheetFont : int { SheetPlain = 0, SheetBold = 64, SheetUnderlined = 128, SheetBoldItalic = 192 };
enum SheetAlignment : int { SheetGeneral = 0, SheetLeft = 1, SheetCentred = 2, SheetRight = 3 };

// Whether a spreadsheet number holds the amount exactly: at most 15
// significant digits.
bool SheetNumberHoldsExactly(Currency value);

// How a sheet shows its amounts: the decimals, a "0" before the point of
// an amount below 1, and negative amounts in parentheses rather than after "-".
struct SheetAmountForm {
    int places = 2; // 0 to 4
    bool leadingZero = true;
    bool parentheses = false;
    NumberChars chars; // for an amount written as text (see StatementSheet::amount)
};
// The number format of the form in the spreadsheet's notation, which each
// spreadsheet shows with its own system's separators: "#,##0.00",
// "#,###.00;(#,###.00)".
QString SheetAmountFormat(const SheetAmountForm& form);

class StatementSheet {
public:
    // Starts the sheet at `path`; columnPixels are the widths of columns 1,
    // 2, ...; `amounts` is the form of the amount cells.
    StatementSheet(const QString& path, const QString& fontName, const QString& businessName,
                   const std::vector<int>& columnPixels, const SheetAmountForm& amounts = {});
    StatementSheet(const StatementSheet&) = delete;
    StatementSheet& operator=(const StatementSheet&) = delete;

    // One text cell (texts over 255 characters are cut by the writer);
    // nothing once a call has failed.
    void text(std::int32_t row, int column, SheetFont font, SheetAlignment alignment, bool locked,
              const QString& value);
    // One amount: a number cell holding the exact value, shown in the
    // sheet's amount format. An amount of more than the 15 significant
    // digits a spreadsheet number keeps is written as the text of its
    // figure instead, never as a nearby number.
    void amount(std::int32_t row, int column, SheetFont font, SheetAlignment alignment, bool locked, Currency value);

    // Ends the sheet and puts it in place. Returns 0, or the first failure
    // of any call, in which case the target is left as it was.
    [[nodiscard]] int close();

    bool failed() const { return m_error != 0; }

private:
    void check(int result);

    SheetAmountForm m_amounts;
    ExcelFile m_file;
    int m_error = 0;
};
