/*
 * Draws a T-account in three steps, heading, rows and totals, each starting at the height where
 * the one before stopped. Debit and credit entries with the same index share a line, so the longer
 * side decides the number of lines. Fixed distances are pixels multiplied by p, while
 * right-aligned and centred texts are placed by their measured width in the current font.
 */
#include "reports/TAccountPrint.h"

#include "core/DateStyle.h"
#include "ledger/LedgerAmounts.h"
#include "platform/Canvas.h"
#include "platform/StringIds.h"
#include "platform/StringTable.h"
#include "platform/SystemLocale.h"
#include "reports/PrintColumns.h"

#include <cmath>

namespace {

// Where one half of a row goes: its date ends at dateEnd, its text starts
// 10 pixels later (or at textStart when given), its amount ends at amountEnd;
// the text ends at textEnd at the latest, short of the widest amount.
struct HalfPlaces {
    double dateEnd = 0;
    double textStart = 0;
    double amountEnd = 0;
    double textEnd = 0;
};

// The widest amount text of a side: that of its largest amount.
double WidestAmount(const Canvas& canvas, const TAccountSide& side, const TAccountPrintout& t)
{
    Currency largest;
    for (std::int32_t i = 0; i < side.Count; ++i) {
        const Currency amount = side.Amounts[std::size_t(i)];
        const Currency size = amount.raw() < 0 ? -amount : amount;
        if (size > largest)
            largest = size;
    }
    // Measured as a negative, so that the room includes whatever mark the style gives negatives.
    // For amounts of 500 and -1200 the text of -1200 is measured; an empty side measures zero.
    return canvas.TextWidth(FormatAmount(-largest, LedgerPrintStyle(t.decimals), t.chars));
}

void PrintCentred(Canvas& canvas, const QString& text)
{
    canvas.CurrentX = (canvas.ScaleWidth() - canvas.TextWidth(text)) / 2;
    canvas.Print(text);
}

// Prints one side's entry and leaves the line open, so that the other side can follow on it;
// PrintRows ends the line.
void PrintHalf(Canvas& canvas, const TAccountSide& side, std::int32_t row, const HalfPlaces& at,
               const TAccountPrintout& t)
{
    const QString& text = side.Texts[std::size_t(row)];
    canvas.CurrentX = at.dateEnd;
    // The row's kind is known only by its text, so the ledger's texts must equal these two
    // exactly. A carried-down row is bold and has no date; a zero brought forward has no date
    // either but stays regular.
    canvas.Font.Bold = text == CarriedDownText();
    if (!canvas.Font.Bold && text != ZeroBroughtForwardText()) {
        const QString date = FormatDocumentDate(side.Dates[std::size_t(row)], t.dateStyle, SystemLocale::current());
        canvas.CurrentX -= canvas.TextWidth(date);
        canvas.PrintInline(date);
    }
    canvas.CurrentX = at.textStart;
    canvas.PrintInline(ClipToWidth(canvas, text, at.textEnd - at.textStart));
    const Currency amount = side.Amounts[std::size_t(row)];
    const QString amountText = FormatAmount(amount, LedgerPrintStyle(t.decimals), t.chars);
    canvas.CurrentX = at.amountEnd - canvas.TextWidth(amountText);
    if (!amount.isZero())
        canvas.PrintInline(amountText);
}

// The heading of the first page, down to the top rule; the body starts a
// blank line under it.
void PrintHeading(Canvas& canvas, const TAccountPrintout& t, double p)
{
    const double sw = canvas.ScaleWidth();
    canvas.Font.Bold = true;
    canvas.Font.Size = 12 * t.textScale;
    canvas.Print();
    PrintCentred(canvas, t.businessName);
    canvas.Print();
    PrintCentred(canvas, t.accountName + QStringLiteral(" (") + t.folioText + QLatin1Char(')'));
    canvas.Font.Size = 8.16 * t.textScale;
    canvas.Print();
    PrintCentred(canvas,
                 LoadResString(StringId::DatedFrom) + QLatin1Char(' ') + t.startText + QLatin1Char(' ')
                     + LoadResString(StringId::ToThe) + QLatin1Char(' ') + t.endText);
    canvas.Print();
    // Both rules use the same rounded height, so they meet. It is set again after drawing, so the
    // body's start doesn't depend on where Line leaves the position.
    const double y0 = std::nearbyint(canvas.CurrentY);
    canvas.Line(40 * p, y0, sw - 40 * p, y0);
    canvas.Line(sw / 2, y0, sw / 2, canvas.ScaleHeight());
    canvas.CurrentY = y0;
    canvas.Print();
    canvas.Font.Bold = false;
}

void PrintRows(Canvas& canvas, const TAccountPrintout& t, double p)
{
    if (!t.ledger)
        return;
    const double sw = canvas.ScaleWidth();
    const double continuationRule = (sw + 20) / 2;
    const TAccountLedger& ledger = *t.ledger;
    const double gap = 10 * p;
    // These ends match the right edges used in PrintTotals; change them together, or the totals no
    // longer stand under the amounts.
    const double debitEnd = sw / 2 - 10 * p, creditEnd = sw - 40 * p;
    // One text end serves the whole side, taken from its widest amount in the font PrintHeading
    // leaves set. With a canvas 10000 wide and p = 15, debit amounts end at 4850; if the widest
    // takes 900, texts run from 1590 to 4850 - 900 - 150 = 3800.
    const HalfPlaces debit{95 * p, (t.debitTextLeft + 30) * p, debitEnd,
                           debitEnd - WidestAmount(canvas, ledger.Debit, t) - gap};
    const HalfPlaces credit{sw / 2 + 60 * p, sw / 2 + 70 * p, creditEnd,
                            creditEnd - WidestAmount(canvas, ledger.Credit, t) - gap};
    const std::int32_t rows = std::max(ledger.Debit.Count, ledger.Credit.Count);
    for (std::int32_t i = 0; i < rows; ++i) {
        // Remembered because printing the row can turn the page. The change is noticed after the
        // row, and the new page then gets its centre rule over its full height.
        const int page = canvas.Page();
        if (i < ledger.Debit.Count)
            PrintHalf(canvas, ledger.Debit, i, debit, t);
        if (i < ledger.Credit.Count)
            PrintHalf(canvas, ledger.Credit, i, credit, t);
        canvas.Print();
        const double y1 = std::nearbyint(canvas.CurrentY);
        if (canvas.Page() != page)
            canvas.Line(continuationRule, 0, continuationRule, canvas.ScaleHeight());
        // Drawing the rule may move the position, so the next row's start is restored from y1.
        canvas.CurrentX = 0;
        canvas.CurrentY = y1;
    }
}

void PrintTotals(Canvas& canvas, const TAccountPrintout& t, double p)
{
    const double sw = canvas.ScaleWidth();
    canvas.Print();
    canvas.Line(40 * p, canvas.CurrentY, sw - 40 * p, canvas.CurrentY);
    canvas.Font.Bold = true;
    canvas.Print();
    canvas.CurrentX = sw / 2 - (canvas.TextWidth(t.totalCaption) + 10 * p);
    canvas.PrintInline(t.totalCaption);
    canvas.CurrentX = sw - (canvas.TextWidth(t.totalCaption) + 40 * p);
    canvas.Print(t.totalCaption);
    canvas.Print();
    canvas.CurrentX = sw / 2 - (canvas.TextWidth(t.debitBroughtDown) + 10 * p);
    canvas.PrintInline(t.debitBroughtDown);
    canvas.CurrentX = sw - (canvas.TextWidth(t.creditBroughtDown) + 40 * p);
    canvas.Print(t.creditBroughtDown);
    const double rule = (sw + 20) / 2;
    // Starts at the height the last Print left, so it has to follow the brought-down texts.
    canvas.Box(rule, canvas.CurrentY, rule, canvas.ScaleHeight(), Qt::white, true);
}

} // namespace

void DrawTAccountDocument(Canvas& canvas, const TAccountPrintout& printout)
{
    const double p = printout.twipsPerPixel;
    canvas.Font.Name = printout.fontName;
    // Name and charset are set once for the whole document; PrintHeading sets the sizes and leaves
    // regular body type for the rows.
    canvas.Font.Charset = printout.fontCharset;
    PrintHeading(canvas, printout, p);
    PrintRows(canvas, printout, p);
    PrintTotals(canvas, printout, p);
}
