/*
 * Prints the book's chart of accounts as three-column rows under a bold heading.
 * PrintChartOfAccounts loads the type captions once and hands the drawing over as a callback, so
 * DrawChartOfAccounts works on whatever canvas it is given and keeps no state of its own.
 */
#include "chart/ChartPrint.h"

#include "core/EntryFieldNumbers.h"
#include "files/PrintformerProtocol.h"
#include "platform/Canvas.h"
#include "reports/PrintColumns.h"

namespace {

constexpr double NameColumn = 1100;
constexpr double TypeColumn = 6200;

// The first two columns print inline so that the row stays on one line, and the closing Print ends
// it. The heading passes false because its "Folio" caption is not a number.
void PrintRow(Canvas& canvas, const QString& folio, const QString& name, const QString& type, bool folioAsNumber)
{
    canvas.CurrentX = 0;
    if (folioAsNumber)
        canvas.PrintNumber(folio);
    else
        canvas.PrintInline(folio);
    canvas.CurrentX = NameColumn;
    // One line, ending a blank's width before the type column.
    canvas.PrintInline(ClipToWidth(canvas, name, TypeColumn - NameColumn - canvas.TextWidth(QStringLiteral(" "))));
    canvas.CurrentX = TypeColumn;
    canvas.Print(type);
}

} // namespace

void DrawChartOfAccounts(Canvas& canvas, const Book& book, const AccountTypeCaptions& captions, QChar decimalChar)
{
    const AccountFileSettings& settings = book.Settings;
    if (!settings.AppFontName.text().isEmpty())
        canvas.Font.Name = settings.AppFontName;
    canvas.Font.Charset = settings.AppFontCharset;
    canvas.Font.Bold = true;
    canvas.Print(ClipToWidth(canvas, settings.BusinessName, canvas.ScaleWidth()));
    canvas.Print();
    PrintRow(canvas, QStringLiteral("Folio"), QStringLiteral("Account Name"), QStringLiteral("Account Type"), false);
    canvas.Font.Bold = false;
    canvas.Print();
    // AccountTop is the last slot and not a count, hence <=: a top of 0 still prints one row.
    for (int i = 0; i <= book.AccountTop; ++i) {
        const auto slot = std::size_t(i);
        PrintRow(canvas, book.AccFolio[slot].toPlainText(decimalChar), book.AccName[slot],
                 TypeCaptionOf(captions, book.AccType[slot]), true);
    }
}

bool PrintChartOfAccounts(const Book& book, QChar decimalChar)
{
    const AccountTypeCaptions captions = LoadAccountTypeCaptions();
    const auto draw = [&](Canvas& canvas) { DrawChartOfAccounts(canvas, book, captions, decimalChar); };
    return PrintFullSizeCopies(1, QStringLiteral("Chart of Accounts"), draw) == 1;
}
