// The balance sheet's drawing on a window or printer canvas.

#include "statements/BalanceSheetDrawing.h"

#include "core/AmountFormat.h"
#include "core/Book.h"
#include "core/Lookups.h"
#include "platform/Canvas.h"
#include "platform/StringIds.h"
#include "platform/StringTable.h"
#include "platform/SystemLocale.h"
#include "reports/StatementCells.h"

#include <algorithm>
#include <cmath>

namespace {

const QColor SideBand(0xEF, 0xEF, 0xEF);

// Column places of one drawing, in twips on the target.
struct Columns {
    double left = 100;     // names start here
    double rowEdge = 0;    // account rows and the profit row end here
    double totalEdge = 0;  // "Balance" lines end here
    double grandEdge = 0;  // grand totals end here
};

Columns Measure(Canvas& target, const Book& book, const std::vector<BalanceLine>& lines, int places, double scale)
{
    // Measured in the statement's own fonts, so that every drawing of the
    // same sheet on the same target has the same columns.
    target.Font.Name = book.Settings.AppFontName.text();
    target.Font.Size = 10 * scale;
    target.Font.Underline = false;
    target.Font.Bold = false;
    const double nameWidth = target.TextWidth(
        LongestAccountName(book, target.MeasuringKey(), [&target](const QString& name) { return target.TextWidth(name); }));
    target.Font.Bold = true;
    double amountWidth = 0;
    for (const BalanceLine& line : lines) {
        if (line.kind != BalanceLineKind::Heading)
            amountWidth = std::max(amountWidth, target.TextWidth(StatementAmountText(line.amount, places)));
    }
    amountWidth += 400;
    const double nameColumn = std::max(nameWidth + amountWidth, 5000.0);
    Columns c;
    c.left = std::max(std::round((target.ScaleWidth() - (nameColumn + 3 * amountWidth)) / 2), 100.0);
    c.rowEdge = c.left + nameColumn;
    c.totalEdge = c.rowEdge + amountWidth;
    c.grandEdge = c.totalEdge + amountWidth;
    return c;
}

void PrintCentred(Canvas& target, const QString& text)
{
    target.CurrentX = (target.Width() - target.TextWidth(text)) / 2;
    target.Print(text);
}

// Whether a line of `label` at the position lies more than a line clear of
// the picture, above or below it: on the window such a line is not drawn.
bool ClearOfPicture(const Canvas& target, const QString& label)
{
    const double y = target.CurrentY;
    const double line = target.TextHeight();
    return y + target.TextHeight(label) + line <= 0 || y - line >= target.ScaleHeight();
}

// The label at the left margin, then the amount ending at `edge`; ends the
// line. On the window a line clear of the picture only moves the position
// on, by as much as its drawing would.
void PrintAmountLine(Canvas& target, double left, const QString& label, const QString& amount, double edge,
                     bool onWindow)
{
    if (onWindow && ClearOfPicture(target, label)) {
        target.CurrentY += target.TextHeight(label);
        target.CurrentX = 0;
        return;
    }
    target.CurrentX = left;
    target.PrintInline(label);
    target.CurrentX = edge - target.TextWidth(amount);
    target.Print(amount);
}

} // namespace

QString ReturnOnEquityText(Currency profit, Currency equity)
{
    return LoadResString(StringId::ReturnOnEquity) + QStringLiteral(" : ")
        + FormatPercent(profit, equity, LocaleNumberChars(SystemLocale::current()));
}

BalanceDrawing Print_Balance_Sheet(Canvas& target, const Book& book, const BalanceSheetResult& sheet,
                                   const BalanceDrawStyle& style)
{
    BalanceDrawing drawing;
    const std::vector<BalanceLine> lines = BalanceSheetLines(sheet, style.layout);
    const int places = book.Settings.BalanceDecimals;
    const double scale = style.textScale;
    const Columns columns = Measure(target, book, lines, places, scale);

    target.Font.Name = book.Settings.AppFontName.text();
    target.Font.Charset = book.Settings.AppFontCharset;
    target.Font.Bold = true;
    target.Font.Underline = false;
    target.Font.Size = 12 * scale;
    target.Print();
    if (style.onWindow)
        target.Print();
    PrintCentred(target, book.Settings.BusinessName.text());
    target.Print();
    target.Font.Underline = true;
    target.Font.Size = 10 * scale;
    PrintCentred(target, BalanceSheetTitle(sheet.AsAtDate));
    target.Font.Underline = false;

    for (const BalanceLine& line : lines) {
        const QString amount = StatementAmountText(line.amount, places);
        switch (line.kind) {
        case BalanceLineKind::Heading:
            target.Print();
            target.Font.Bold = true;
            target.CurrentX = columns.left;
            target.Print(LoadResString(BalanceLineLabel(line.part, style.layout)));
            break;
        case BalanceLineKind::ProfitRow:
            target.Font.Bold = false;
            PrintAmountLine(target, columns.left, LoadResString(StringId::ProfitLossCaps), amount, columns.rowEdge,
                            style.onWindow);
            break;
        case BalanceLineKind::Row:
            target.Font.Bold = false;
            PrintAmountLine(target, columns.left, line.name, amount, columns.rowEdge, style.onWindow);
            if (style.onWindow) {
                drawing.RowFolio.push_back(line.folio); // a row outside the chart keeps its own folio
                drawing.RowTop.push_back(std::int32_t(std::lround(target.CurrentY)));
            }
            break;
        case BalanceLineKind::SectionTotal:
            target.Font.Bold = true;
            PrintAmountLine(target, columns.left, LoadResString(StringId::Balance), amount, columns.totalEdge,
                            style.onWindow);
            break;
        case BalanceLineKind::GrandTotal:
            target.Print();
            target.Font.Bold = true;
            PrintAmountLine(target, columns.left, LoadResString(BalanceLineLabel(line.part, style.layout)), amount,
                            columns.grandEdge, style.onWindow);
            break;
        }
    }

    if (style.onWindow && columns.left > 900) {
        const double endY = target.CurrentY;
        const double width = target.ScaleWidth();
        target.FilledBox(0, 0, columns.left - 800, target.Height(), SideBand, SideBand);
        target.FilledBox(width + 800 - columns.left, 0, width, target.Height(), SideBand, SideBand);
        target.CurrentY = endY;
    }
    if (sheet.EquityTotal > Currency())
        drawing.ratio = ReturnOnEquityText(sheet.PeriodProfit, sheet.EquityTotal);
    return drawing;
}
