#include "reports/TrialBalanceSheet.h"

#include "files/StatementSheet.h"
#include "platform/StringTable.h"

const std::vector<int> TrialBalanceSheetPixels = {500, 100, 100};

int WriteTrialBalanceSheet(const QString& path, const TrialBalanceDocument& d)
{
    StatementSheet sheet(path, d.fontName, d.businessName, TrialBalanceSheetPixels);
    // Title rows: bold, the first column left and the others right; the
    // first three locked. Row 1 has a fourth empty cell.
    const QString titles[5] = {QString(), d.businessName, QString(), TrialBalanceTitle(d.asAtDate), QString()};
    for (int row = 1; row <= 5; ++row) {
        const int columns = row == 1 ? 4 : 3;
        for (int column = 1; column <= columns; ++column)
            sheet.text(row, column, SheetBold, column == 1 ? SheetLeft : SheetRight, row <= 3,
                       column == 1 ? titles[row - 1] : QString());
    }
    const int headings[3] = {156, 162, 163};
    for (int column = 1; column <= 3; ++column)
        sheet.text(6, column, SheetBold, SheetCentred, false, LoadResString(headings[column - 1]));

    std::int32_t row = 7;
    for (const TrialBalanceRow& r : d.rows) {
        if (!r.balance.isZero()) {
            const QString amount = TrialBalanceAmountText(r.balance, d.decimals);
            const bool debit = r.balance > Currency();
            sheet.text(row, 1, SheetPlain, SheetLeft, false, r.name);
            sheet.text(row, 2, SheetPlain, SheetRight, false, debit ? amount : QString());
            sheet.text(row, 3, SheetPlain, SheetRight, false, debit ? QString() : amount);
        }
        ++row;
    }
    if (!d.debitTotal.isZero()) {
        sheet.text(row, 1, SheetPlain, SheetLeft, false, LoadResString(168));
        sheet.text(row, 2, SheetPlain, SheetRight, false, TrialBalanceAmountText(d.debitTotal, d.decimals));
        sheet.text(row, 3, SheetPlain, SheetRight, false, TrialBalanceAmountText(d.creditTotal, d.decimals));
    }
    return sheet.close();
}
