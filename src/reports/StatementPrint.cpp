/*
 * Draws the statement from top to bottom on a canvas whose position and font carry over from one
 * step to the next. Column places are fractions of the paper width, and texts are aligned by
 * measuring them first, so the font has to be set before a width is taken. Without ledger rows the
 * document ends after its headings.
 */
#include "reports/StatementPrint.h"

#include "core/DateStyle.h"
#include "core/Lookups.h"
#include "files/InvoicePrint.h"
#include "ledger/LedgerAmounts.h"
#include "platform/Canvas.h"
#include "platform/StringIds.h"
#include "platform/StringTable.h"
#include "platform/SystemLocale.h"
#include "reports/PrintColumns.h"

#include <algorithm>

namespace {

constexpr double AddressTop = 2835, AddressLeft = 2268, PageNumberInset = 730;
constexpr double TitlePoints = 11, BodyPoints = 8.16;

// The columns, from the paper width.
struct StatementColumns {
    // X1 is where the dates end, and c2 to c5 are the widths of the columns after it. Members are
    // initialized in the order of their declaration, so W must stay first, as the others read it.
    // On paper 10000 wide, W is 9500, X1 is 500 + 950 = 1450, and the debit column ends at 1450 +
    // 1615 + 2660 + 1425 = 7150.
    explicit StatementColumns(double paperWidth)
        : W(0.95 * paperWidth), X1(0.05 * paperWidth + 0.10 * W), c2(0.17 * W), c3(0.28 * W), c4(0.15 * W), c5(0.15 * W)
    {
    }
    double W, X1, c2, c3, c4, c5;
};

void PrintPageNumber(Canvas& canvas, int page)
{
    const QString text = LoadResString(StringId::Page) + QLatin1Char(' ') + QString::number(page);
    canvas.CurrentX = canvas.ScaleWidth() - PageNumberInset - canvas.TextWidth(text);
    canvas.Print(text);
}

void PrintCentredInline(Canvas& canvas, const QString& text)
{
    canvas.CurrentX = (canvas.Width() - canvas.TextWidth(text)) / 2;
    canvas.PrintInline(text);
}

void PrintHeadings(Canvas& canvas, const StatementColumns& col)
{
    // The spacer is measured but not printed. It moves a right-aligned heading left by its full
    // width and a centred one by half of it.
    const auto w = [&canvas](int id, const char* spacer) {
        return canvas.TextWidth(LoadResString(id) + QLatin1String(spacer));
    };
    const struct {
        int id;
        double x;
    } headings[] = {
        {StringId::Date, col.X1 - w(StringId::Date, "ee/")},
        {StringId::NoDot, col.X1 + (col.c2 - w(StringId::NoDot, "")) / 2},
        {StringId::Account, col.X1 + col.c2 + (col.c3 - w(StringId::Account, "")) / 2},
        {StringId::Debit, col.X1 + col.c2 + col.c3 + (col.c4 - w(StringId::Debit, "eeee")) / 2},
        {StringId::Credit, col.X1 + col.c2 + col.c3 + col.c4 + (col.c5 - w(StringId::Credit, "eeee")) / 2},
        {StringId::Balance, col.W - w(StringId::Balance, "eeee")},
    };
    canvas.Font.Bold = true;
    for (const auto& heading : headings) {
        canvas.CurrentX = heading.x;
        canvas.PrintInline(LoadResString(heading.id));
    }
    canvas.Print();
}

} // namespace

void DrawStatementDocument(Canvas& canvas, const Book& book, const StatementOf& s, double scale)
{
    const StatementColumns col(canvas.Width());
    int page = 0;
    canvas.Font.Bold = false;
    canvas.Font.Size = 10 * scale;
    canvas.CurrentX = 0;
    canvas.CurrentY = 0;
    PrintHeader(canvas, book.Settings);
    // A short letterhead leaves the address at its fixed place; one that reaches below it pushes
    // the address down, so the two don't overlap.
    if (canvas.CurrentY < AddressTop)
        canvas.CurrentY = AddressTop;
    for (const QString& line : StatementAddress(book, s.account)) {
        canvas.CurrentX = AddressLeft;
        canvas.Print(line);
    }
    for (int i = 0; i < 5; ++i)
        canvas.Print();

    canvas.Font.Bold = true;
    canvas.Font.Size = TitlePoints * scale;
    PrintCentredInline(canvas, ClipToWidth(canvas, s.accountName + QStringLiteral(" (") + s.folioText + QLatin1Char(')'),
                                           canvas.ScaleWidth()));
    canvas.Print();
    canvas.Font.Size = BodyPoints * scale;
    canvas.Print();
    // Printed inline so that the page number lands at the right of the same line; its Print then
    // ends the line.
    PrintCentredInline(canvas, s.startText + QStringLiteral(" To ") + s.endText);
    PrintPageNumber(canvas, ++page);
    canvas.CurrentY += 100;
    canvas.Line(0, canvas.CurrentY, canvas.ScaleWidth(), canvas.CurrentY);
    canvas.CurrentX = 0;
    canvas.CurrentY += 100;
    PrintHeadings(canvas, col);

    if (!s.rows)
        return;
    const int places = book.Settings.TAccountDecimals;
    AmountStyle amounts = LedgerPrintStyle(places);
    // Zero debits and credits become empty texts, which the isEmpty tests below rely on. The
    // balances get a style of their own without this setting.
    amounts.blankAtZero = true;
    BalanceMarkCarry balances(LedgerPrintStyle(places), s.chars);
    const double debitEnd = col.X1 + col.c2 + col.c3 + col.c4, creditEnd = debitEnd + col.c5;
    const LedgerRows& rows = *s.rows;
    StatementTexts texts(book);
    const auto bookDate = [&book](DateValue d) {
        return FormatDocumentDate(d, book.Settings.DateStyleIndex, SystemLocale::current());
    };
    for (std::int32_t r = 0; r < rows.RowCount; ++r) {
        const auto k = std::size_t(r);
        const QString date = texts.date(rows.RowDate[k], bookDate);
        // Bold covers the height test and the page number of a new page, which so matches the
        // first page's. It has to be off again before the widths of the row are measured.
        canvas.Font.Bold = true;
        // Tested before anything of the row is printed, so its cells stay together on one page.
        if (canvas.CurrentY + canvas.TextHeight(date) > canvas.ScaleHeight()) {
            canvas.NewPage();
            canvas.Print();
            PrintPageNumber(canvas, ++page);
            canvas.Print();
        }
        canvas.Font.Bold = false;
        const QString debit = FormatAmount(rows.RowDebit[k], amounts, s.chars);
        const QString credit = FormatAmount(rows.RowCredit[k], amounts, s.chars);
        const QString balance = balances.text(rows.RowBalance[k]);
        const double debitX = debitEnd - canvas.TextWidth(debit + QStringLiteral("eeee"));
        const double creditX = creditEnd - canvas.TextWidth(credit + QStringLiteral("eeee"));
        const double balanceX = col.W - 200 - canvas.TextWidth(balance);
        // The texts of the row end before the next column, or before the
        // first figure when a large one reaches further left.
        double figures = balanceX;
        // An empty amount still has a computed place, which must not shorten the texts, so only
        // printed figures count. On the 10000 wide paper the names may run to 5725, but a debit
        // starting at 5600 makes them end one gap before 5600.
        if (!credit.isEmpty())
            figures = std::min(figures, creditX);
        if (!debit.isEmpty())
            figures = std::min(figures, debitX);
        const double gap = canvas.TextWidth(QStringLiteral("e"));
        const double idX = col.X1 + canvas.TextWidth(QStringLiteral("ee")), nameX = col.X1 + col.c2;
        canvas.CurrentX = col.X1 - canvas.TextWidth(date);
        canvas.PrintInline(date);
        canvas.CurrentX = idX;
        canvas.PrintInline(ClipToWidth(canvas, rows.id(r), std::min(nameX, figures) - gap - idX));
        canvas.CurrentX = nameX;
        canvas.PrintInline(ClipToWidth(canvas, texts.accountName(rows.RowContraFolio[k]),
                                       std::min(col.X1 + col.c2 + col.c3, figures) - gap - nameX));
        canvas.CurrentX = debitX;
        canvas.PrintInline(debit);
        canvas.CurrentX = creditX;
        canvas.PrintInline(credit);
        canvas.CurrentX = balanceX;
        // The one Print of the row: it ends the line, so the balance has to come last.
        canvas.Print(balance);
    }
}
