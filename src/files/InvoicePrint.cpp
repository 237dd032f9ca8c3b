/*
 * Draws one invoice on a canvas and sends it to the printer as a single copy. The drawing relies
 * on the canvas's running state: each print moves the current position, and text widths depend on
 * the font set at that moment. DrawInvoice therefore sets font and position before each block, and
 * places the client's address first, although the letterhead stands above it on the page.
 * PrintInvoice only supplies the locale and the drawing callback.
 */
#include "files/InvoicePrint.h"

#include "files/InvoiceContent.h"
#include "files/PrintformerProtocol.h"
#include "platform/Canvas.h"
#include "platform/StringIds.h"
#include "platform/StringTable.h"
#include "platform/SystemLocale.h"

#include <cmath>

namespace {

constexpr double AddressTop = 2835;  // the client's address, and the least top of the date line
constexpr double AddressLeft = 2268;
constexpr double RightInset = 730;   // the letterhead's right edge and the amount column
constexpr double LabelInset = 1565;  // the date and reference labels end here
constexpr double RuleGap = 100;

// Prints the text so that it ends at x and stays on the line.
void printEndingAt(Canvas& canvas, double x, const QString& text)
{
    // The width is measured in the current font, so the caller sets bold and size before calling.
    canvas.CurrentX = x - canvas.TextWidth(text);
    canvas.PrintInline(text);
}

// Prints the text centred on the printable width and ends the line.
void printCentred(Canvas& canvas, const QString& text)
{
    canvas.CurrentX = (canvas.ScaleWidth() - canvas.TextWidth(text)) / 2;
    canvas.Print(text);
}

} // namespace

void PrintHeader(Canvas& canvas, const AccountFileSettings& settings)
{
    canvas.Print();
    // Without a font name in the settings the canvas keeps the font it has.
    if (!settings.AppFontName.text().isEmpty())
        canvas.Font.Name = settings.AppFontName;
    canvas.Font.Charset = settings.AppFontCharset;
    canvas.Font.Bold = true;
    const double rightEdge = canvas.ScaleWidth() - RightInset;
    // Enlarged before the name is measured, so that the wider text still ends at the right edge;
    // undone before the address lines.
    canvas.Font.Size += 1;
    canvas.CurrentX = rightEdge - canvas.TextWidth(settings.BusinessName);
    canvas.Print(settings.BusinessName);
    canvas.Font.Size -= 1;
    canvas.Font.Bold = false;
    for (const QString& piece : AddressLines(settings.BusinessAddress)) {
        canvas.CurrentX = rightEdge - canvas.TextWidth(piece);
        canvas.Print(piece);
    }
    canvas.Print();
}

void DrawInvoice(Canvas& canvas, const Book& book, std::int32_t first, std::int32_t last, const SystemLocale& locale)
{
    const InvoiceContent invoice = BuildInvoice(book, first, last, locale);
    canvas.Font.Bold = false;

    // The client's address goes in the printer's current font, before the
    // letterhead sets the book's font.
    canvas.CurrentY = AddressTop;
    for (const QString& piece : invoice.clientAddress) {
        canvas.CurrentX = AddressLeft;
        canvas.Print(piece);
    }

    // Back to the top of the page, since the address was placed at a fixed height and the
    // letterhead starts from the current line.
    canvas.CurrentY = 0;
    PrintHeader(canvas, book.Settings);
    // A short letterhead leaves the date level with the top of the client's address; one that runs
    // past 2835 twips pushes the date down, so the two do not overlap.
    canvas.CurrentY = std::max(canvas.CurrentY, AddressTop);

    // Labels end at this column and their values start at it, so both rows line up whatever the
    // length of the label.
    const double labelColumn = std::nearbyint(canvas.ScaleWidth() - LabelInset);
    printEndingAt(canvas, labelColumn, QLatin1Char(' ') + LoadResString(StringId::DateOfIssueLabel));
    canvas.CurrentX = labelColumn;
    canvas.Print(invoice.dateText);
    canvas.Print();

    canvas.Font.Bold = true;
    printEndingAt(canvas, labelColumn, QLatin1Char(' ') + LoadResString(StringId::ReferenceNoLabel));
    canvas.CurrentX = labelColumn;
    canvas.Print(invoice.entryNumber);
    for (int i = 0; i < 5; ++i)
        canvas.Print();

    printCentred(canvas, invoice.title());

    const double amountColumn = std::nearbyint(canvas.ScaleWidth() - RightInset);
    canvas.Font.Bold = false;
    canvas.CurrentY += RuleGap;
    canvas.Line(0, canvas.CurrentY, canvas.ScaleWidth(), canvas.CurrentY, Qt::black);
    canvas.CurrentY += RuleGap;

    // Folios are right-aligned at the width of nine digits plus half the difference between the
    // full and the printable width. Bold is already off here, so the width is measured in the font
    // the rows use.
    const double folioRight = canvas.TextWidth(QStringLiteral("000000000")) + (canvas.Width() - canvas.ScaleWidth()) / 2;
    for (const InvoiceLine& line : invoice.lines) {
        // Folio and name stay on the line; only the amount, printed last, ends the row.
        printEndingAt(canvas, folioRight, line.folioText);
        canvas.PrintInline(QStringLiteral("      ") + line.accountName);
        canvas.CurrentX = amountColumn - canvas.TextWidth(line.amountText);
        canvas.Print(line.amountText);
    }

    canvas.Print();
    // Bold goes on before the total is measured, and it stays on for the note below.
    canvas.Font.Bold = true;
    const QString totalText = LoadResString(StringId::Total) + QStringLiteral(" - ") + invoice.totalText;
    canvas.CurrentX = amountColumn - canvas.TextWidth(totalText);
    canvas.Print(totalText);
    canvas.Print();

    printCentred(canvas, invoice.note);
}

bool PrintInvoice(const Book& book, std::int32_t first, std::int32_t last)
{
    const SystemLocale locale = SystemLocale::current();
    // One copy is asked for, so any other count returned means the invoice was not sent.
    const int sent = PrintFullSizeCopies(1, QStringLiteral("Invoice"),
                                         [&](Canvas& canvas) { DrawInvoice(canvas, book, first, last, locale); });
    return sent == 1;
}
