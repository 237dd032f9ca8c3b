/*
 * Writes a statement's cells to an Excel file and stops at the first error. The constructor starts
 * the file and sets up its page, fonts, number formats and columns; text and amount then add
 * cells, and close ends the file and returns the stored error. Results go through check, and once
 * it has stored an error, later cells are skipped.
 */
#include "files/StatementSheet.h"

#include "files/JournalExcelExport.h"
#include "platform/Twips.h"

#include <algorithm>

namespace {

constexpr int FontPoints = 9;
constexpr int LockedCell = 64;
// The sheet's number formats: General for its texts, then its amounts'.
constexpr int AmountFormat = 1;

} // namespace

QString SheetAmountFormat(const SheetAmountForm& form)
{
    QString shown = form.leadingZero ? QStringLiteral("#,##0") : QStringLiteral("#,###");
    const int places = std::clamp(form.places, 0, 4);
    if (places > 0)
        shown += QLatin1Char('.') + QString(places, QLatin1Char('0'));
    // The part after ";" is the form for negative amounts: no places, a leading zero and
    // parentheses give "#,##0;(#,##0)".
    return form.parentheses ? shown + QStringLiteral(";(") + shown + QLatin1Char(')') : shown;
}

bool SheetNumberHoldsExactly(Currency value)
{
    // The ten-thousandths without their trailing zeros are the significant
    // digits; 15 of them survive the double a number cell holds.
    std::int64_t digits = value.raw();
    // Zero has to leave here, because 0 % 10 is 0 and the loop below would never end.
    if (digits == 0)
        return true;
    while (digits % 10 == 0)
        digits /= 10;
    // 12.50 is held as 125000 and shrinks to 125, which passes; 123456789012.3456 keeps 16 digits
    // and does not.
    constexpr std::int64_t Beyond15Digits = 1'000'000'000'000'000;
    return digits > -Beyond15Digits && digits < Beyond15Digits;
}

int SheetColumnCharacters(int pixels)
{
    return JournalColumnWidth(pixels * TwipsPerPixel);
}

StatementSheet::StatementSheet(const QString& path, const QString& fontName, const QString& businessName,
                               const std::vector<int>& columnPixels, const SheetAmountForm& amounts)
    : m_amounts(amounts)
{
    check(m_file.CreateFile(path));
    if (failed())
        return;
    m_file.PrintGridLines(false);
    for (const int margin : {TopMargin, LeftMargin, RightMargin, BottomMargin})
        check(m_file.SetMargin(margin, 0.5));
    // The fonts go in the order of SheetFont's values 0, 64, 128 and 192; reordering them would
    // give cells the wrong font.
    for (const int format : {0, 1, 4, 3})
        check(m_file.SetFont(fontName, FontPoints, format));
    // General must be added first: formats count from 0, and AmountFormat is 1.
    check(m_file.AddNumberFormat(QStringLiteral("General")));
    check(m_file.AddNumberFormat(SheetAmountFormat(amounts)));
    for (std::size_t c = 0; c < columnPixels.size(); ++c) {
        const int column = int(c) + 1;
        check(m_file.SetColumnWidth(column, column, SheetColumnCharacters(columnPixels[c])));
    }
    check(m_file.SetHeader(businessName));
    check(m_file.SetFooter(businessName));
}

void StatementSheet::text(std::int32_t row, int column, SheetFont font, SheetAlignment alignment, bool locked,
                          const QString& value)
{
    if (failed())
        return;
    check(m_file.WriteValue(ExcelText, font, alignment, locked ? LockedCell : 0, row, column, CellText(value)));
}

void StatementSheet::amount(std::int32_t row, int column, SheetFont font, SheetAlignment alignment, bool locked,
                            Currency value)
{
    if (failed())
        return;
    if (!SheetNumberHoldsExactly(value)) {
        AmountStyle style;
        // The same clamp as in SheetAmountFormat, so that an amount written as text shows as many
        // decimals as its neighbours.
        style.places = std::clamp(m_amounts.places, 0, 4);
        style.leadingZero = m_amounts.leadingZero;
        style.parentheses = m_amounts.parentheses;
        text(row, column, font, alignment, locked, FormatAmount(value, style, m_amounts.chars));
        return;
    }
    check(m_file.WriteValue(ExcelNumber, font, alignment, locked ? LockedCell : 0, row, column,
                            CellNumber(value.toDouble()), AmountFormat));
}

int StatementSheet::close()
{
    // After a failure the file is not closed here, since closing would put an incomplete sheet in
    // place.
    if (!failed() && m_file.isOpen())
        check(m_file.CloseFile());
    return m_error; // a sheet that failed is discarded with the writer, unwritten
}

void StatementSheet::check(int result)
{
    // A stored error is never overwritten, so close returns the first failure and not one that
    // followed from it.
    if (m_error == 0)
        m_error = result;
    // A call that returned 0 can still leave an error in the writer, so that is asked for too.
    if (m_error == 0)
        m_error = m_file.writeError();
}
