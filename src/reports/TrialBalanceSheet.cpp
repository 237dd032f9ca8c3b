/*
 * Fills a StatementSheet cell by cell from top to bottom, with a running row number from the first
 * account to the totals. The result comes from close() alone, so that call has to stay the last
 * one on the sheet. A positive balance goes under Debit and a negative one under Credit.
 */
#include "reports/TrialBalanceSheet.h"

#include "files/StatementSheet.h"
#include "platform/StringIds.h"
#include "platform/StringTable.h"

const std::vector<int> TrialBalanceSheetPixels = {500, 100, 100};

int WriteTrialBalanceSheet(const QString& path, const TrialBalanceDocument& d)
{
    // Amounts as the other documents show them: without sign, in the debit
    // or the credit column.
    StatementSheet sheet(path, d.fontName, d.businessName, TrialBalanceSheetPixels, {d.decimals, true, false, d.chars});
    // Title rows: bold, the first column left and the others right; the
    // first three locked. Row 1 has a fourth empty cell.
    const QString titles[5] = {QString(), d.businessName, QString(), TrialBalanceTitle(d.asAtDate, DateUse::Document), QString()};
    // Rows count from 1 and `titles` from 0, so titles[1] lands in row 2 and titles[3] in row 4;
    // only the first column gets the text.
    for (int row = 1; row <= 5; ++row) {
        const int columns = row == 1 ? 4 : 3;
        for (int column = 1; column <= columns; ++column)
            sheet.text(row, column, SheetBold, column == 1 ? SheetLeft : SheetRight, row <= 3,
                       column == 1 ? titles[row - 1] : QString());
    }
    const int headings[3] = {StringId::Accounts, StringId::Debit, StringId::Credit};
    for (int column = 1; column <= 3; ++column)
        sheet.text(6, column, SheetBold, SheetCentred, false, LoadResString(headings[column - 1]));

    std::int32_t row = 7;
    for (const TrialBalanceRow& r : d.rows) {
        if (!r.balance.isZero()) {
            const bool debit = r.balance > Currency();
            sheet.text(row, 1, SheetPlain, SheetLeft, false, r.name);
            if (debit) {
                sheet.amount(row, 2, SheetPlain, SheetRight, false, r.balance);
                sheet.text(row, 3, SheetPlain, SheetRight, false, QString());
            } else {
                sheet.text(row, 2, SheetPlain, SheetRight, false, QString());
                // Turned positive for the Credit column: -250 goes in as 250. The credit total
                // below is passed as it stands.
                sheet.amount(row, 3, SheetPlain, SheetRight, false, -r.balance);
            }
        }
        // Counted for a zero balance too: with the second of three balances zero, the accounts
        // land in rows 7 and 9 and the totals in row 10.
        ++row;
    }
    if (!d.debitTotal.isZero()) {
        sheet.text(row, 1, SheetPlain, SheetLeft, false, LoadResString(StringId::Total));
        sheet.amount(row, 2, SheetPlain, SheetRight, false, d.debitTotal);
        sheet.amount(row, 3, SheetPlain, SheetRight, false, d.creditTotal);
    }
    return sheet.close();
}
