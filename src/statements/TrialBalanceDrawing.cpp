// The trial balance drawing: titles, header boxes, banded rows with the
// red "Balance b/f" row, and the totals.

#include "statements/TrialBalanceDrawing.h"

#include "core/Book.h"
#include "ledger/FolioIndex.h"
#include "ledger/LedgerFolios.h"
#include "platform/Canvas.h"
#include "platform/StringIds.h"
#include "platform/StringTable.h"
#include "reports/PrintColumns.h"
#include "reports/TrialBalanceDocument.h"

#include <cmath>

namespace {

const QColor HeaderFill = QColor(0xE0, 0xE0, 0xE0);
const QColor BandFill = QColor(0xF0, 0xF0, 0xF0);

// The columns, from the target's width W.
struct TrialColumns {
    // The members named Left and Right are x positions, while column is a width. For w = 10000: x0
    // 200, nameLeft 1160, nameRight 5800, debitRight 7600, creditRight 9400 and column 1800.
    double x0, nameRight, column, nameLeft, debitRight, creditRight;

    explicit TrialColumns(double w)
        : x0(0.02 * w), nameRight(0.58 * w), column(0.18 * w), nameLeft(0.2 * 0.58 * w),
          debitRight(0.58 * w + 0.18 * w), creditRight(0.58 * w + 2 * 0.18 * w)
    {
    }

    // Amount columns as wide as `amountWidth` when that is wider than their
    // share of the width, taken from the account column.
    void widen(double amountWidth)
    {
        if (amountWidth <= column)
            return;
        // creditRight stays fixed and the other edges are worked out from it leftwards, so
        // debitRight must be set before nameRight. At w = 10000 an amountWidth of 2000 moves
        // debitRight from 7600 to 7400 and nameRight from 5800 to 5400.
        column = amountWidth;
        debitRight = creditRight - column;
        nameRight = debitRight - column;
    }
};

// Keeps references to the target, book, statement and layout, so these must outlive it;
// PrintTrialBalance makes one for a single draw() call. The helpers share the target's CurrentX,
// CurrentY and font as running state, so the order of calls decides where and how text lands.
class Drawing {
public:
    Drawing(Canvas& target, const Book& book, const TrialBalance& statement, const TrialBalanceLayout& layout,
            NumberChars chars)
        : t(target), book(book), st(statement), layout(layout), chars(chars), col(target.Width()),
          pixel(15 * layout.dpiScale), index(book)
    {
    }

    TrialBalanceDrawn draw()
    {
        TrialBalanceDrawn drawn;
        t.Font.Name = book.Settings.AppFontName.text().isEmpty() ? QStringLiteral("Arial")
                                                                 : book.Settings.AppFontName.text();
        t.Font.Charset = book.Settings.AppFontCharset;
        t.CurrentY = layout.drawTop;
        t.Font.Bold = true;
        t.Print();
        t.Font.Size = 12 * layout.textScale;
        if (layout.onWindow) {
            t.Print();
            t.Print();
        }
        printCentred(book.Settings.BusinessName.text());
        t.Font.Size = 10 * layout.textScale;
        t.Print();
        t.Font.Underline = true;
        printCentred(TrialBalanceTitle(st.AsAtDate));
        t.Font.Underline = false;
        t.Print();
        drawn.DrawTop = std::int32_t(std::lround(t.CurrentY));
        // Must come before drawHeading, because the header boxes and the rows below both use the
        // column edges that this may move.
        sizeAmountColumns();
        drawHeading();

        // Printed pages leave RowTop empty, so writes to it must stay behind an onWindow test. The
        // extra slot belongs to the totals pass and stays 0.
        if (layout.onWindow)
            drawn.RowTop.assign(std::size_t(st.ListedCount) + 1, 0);
        Currency debitSum, creditSum;
        int drawnRows = 0;
        // The pass at i == ListedCount draws the totals. The balance is read before that test, so
        // ListedBalance needs an element at ListedCount too.
        for (std::int32_t i = 0; i <= st.ListedCount; ++i) {
            const Currency balance = st.ListedBalance[std::size_t(i)];
            if (i == st.ListedCount) {
                // Two lines, for the empty line and the totals line after it, so that a page break
                // cannot part them.
                makeRoom(2);
                t.Print();
                t.CurrentX = 20 * pixel;
                t.Font.Bold = true;
                t.PrintInline(LoadResString(StringId::TotalsCaps));
                printRight(TrialBalanceAmountText(debitSum, places(), chars), col.debitRight, false);
                printRight(TrialBalanceAmountText(creditSum, places(), chars), col.creditRight, true);
                break;
            }
            // A zero balance takes no line and leaves the banding count alone, so the stripes keep
            // alternating over the rows that appear.
            if (balance.isZero())
                continue;
            makeRoom(1);
            // Counted before the visibility test, so a row keeps its band while the window
            // scrolls. The first row that takes a line is banded, then every second one.
            const bool banded = drawnRows++ % 2 == 0;
            const Currency folio = st.ListedFolio[std::size_t(i)];
            if (outsideWindow()) {
                // Out of the window's sight: the row takes its line, unseen.
                t.CurrentY += t.TextHeight();
                // Unseen rows still count towards the totals, which would otherwise change with
                // the scroll position. Credits are negative: a balance of -25 adds 25 to
                // creditSum.
                if (balance.raw() > 0)
                    debitSum += balance;
                else
                    creditSum -= balance;
                drawn.RowTop[std::size_t(i)] = std::int32_t(t.CurrentY);
                continue;
            }
            if (banded) {
                const double top = t.CurrentY;
                t.Box(col.x0, top, col.creditRight, top + t.TextHeight(QStringLiteral("W")) * layout.textScale, BandFill,
                      true);
                // Puts the position back to the row's top, wherever the box left it, so the text
                // lands on its band.
                t.CurrentY = top;
            }
            if (folio == Currency::fromInt(1))
                t.ForeColor = QColor(255, 0, 0);
            t.CurrentX = col.x0;
            if (book.Settings.FolioDash != 0)
                t.PrintInline(LedgerFolioText(folio, chars.decimal, true));
            else
                t.PrintNumber(folio.toPlainText(chars.decimal));
            t.CurrentX = col.nameLeft;
            // The name is cut to end 6 pixels before the debit column. With the unwidened columns
            // at w = 10000 and a pixel of 15, that leaves 5800 - 1160 - 90 = 4550.
            t.PrintInline(ClipToWidth(t, accountName(folio), col.nameRight - col.nameLeft - NameGap * pixel));
            const QString amount = TrialBalanceAmountText(balance, places(), chars);
            // Zero was skipped above, so the other branch holds credits only. Either call ends the
            // line, which moves CurrentY to the bottom edge recorded in RowTop.
            if (balance.raw() > 0) {
                printRight(amount, col.debitRight, true);
                debitSum += balance;
            } else {
                printRight(amount, col.creditRight, true);
                creditSum -= balance;
            }
            if (layout.onWindow)
                drawn.RowTop[std::size_t(i)] = std::int32_t(t.CurrentY);
            // Ends the red of folio 1, which would otherwise colour the rows after it.
            t.ForeColor = Qt::black;
        }
        drawn.ContentHeight = std::int32_t(std::lround(t.CurrentY + 400));
        return drawn;
    }

private:
    // Blank pixels between a name and the next column, and before an amount.
    static constexpr double NameGap = 6;

    int places() const { return book.Settings.TrialDecimals; }

    // The amount columns take the widest figure (the largest balance or a
    // total, drawn bold) with a gap, when it is wider than their share.
    void sizeAmountColumns()
    {
        // The totals are needed before the first row is drawn, so they are summed here in a pass
        // of their own, by the same sign rule as in draw().
        Currency debitTotal, creditTotal, largest;
        for (std::int32_t i = 0; i < st.ListedCount; ++i) {
            const Currency balance = st.ListedBalance[std::size_t(i)];
            if (balance.raw() > 0)
                debitTotal += balance;
            else
                creditTotal -= balance;
            const Currency size = balance.raw() < 0 ? -balance : balance;
            if (size > largest)
                largest = size;
        }
        const bool bold = t.Font.Bold;
        t.Font.Bold = true;
        // A total is at least as large as each row on its side, so the two totals cover the
        // positive figures. The largest balance is passed negated because credit rows hand
        // negative amounts to the same text function. The gap is 12 pixels, 180 units at a pixel
        // of 15.
        col.widen(AmountColumnWidth(t,
                                    {TrialBalanceAmountText(debitTotal, places(), chars),
                                     TrialBalanceAmountText(creditTotal, places(), chars),
                                     TrialBalanceAmountText(-largest, places(), chars)},
                                    2 * NameGap * pixel, 0));
        t.Font.Bold = bold;
    }

    void printCentred(const QString& text)
    {
        // Measured in the current font, so size, bold and underline must be set before the call.
        // On a width of 10000, a text 2000 wide starts at 4000.
        t.CurrentX = (t.ScaleWidth() - t.TextWidth(text)) / 2;
        t.Print(text);
    }

    // Places the text so that it ends at `right`. With endLine false the line stays open, which
    // lets the debit and credit totals share one.
    void printRight(const QString& text, double right, bool endLine)
    {
        t.CurrentX = right - t.TextWidth(text);
        if (endLine)
            t.Print(text);
        else
            t.PrintInline(text);
    }

    // The header boxes and their texts on the current line, then an empty line.
    void drawHeading()
    {
        const double top = t.CurrentY;
        const double y1 = top - 4 * pixel, y2 = top + 300 * layout.textScale;
        t.FilledBox(col.x0, y1, col.nameRight, y2, Qt::black, HeaderFill);
        t.FilledBox(col.x0 + col.nameRight, y1, col.debitRight, y2, Qt::black, HeaderFill);
        t.FilledBox(col.x0 + col.debitRight, y1, col.creditRight, y2, Qt::black, HeaderFill);
        t.Font.Bold = true;
        // The boxes are drawn first so that their fill does not cover the texts, and the position
        // then returns to the heading line.
        t.CurrentY = top;
        const QString accounts = LoadResString(StringId::Accounts), debit = LoadResString(StringId::Debit),
                      credit = LoadResString(StringId::Credit);
        t.CurrentX = col.x0 + (col.nameRight - t.TextWidth(accounts)) / 2;
        t.PrintInline(accounts);
        // The debit box runs from nameRight + x0 to nameRight + column, so its middle lies x0 / 2
        // right of the column's own middle. The credit text is shifted in the same way.
        t.CurrentX = col.nameRight + col.x0 / 2 + (col.column - t.TextWidth(debit)) / 2;
        t.PrintInline(debit);
        t.CurrentX = col.debitRight + col.x0 / 2 + (col.column - t.TextWidth(credit)) / 2;
        t.Print(credit);
        t.Print();
        // The account rows rely on bold being off after the heading.
        t.Font.Bold = false;
    }

    // On the window, a row wholly above or below the picture: drawing it
    // would change nothing that shows.
    bool outsideWindow() const
    {
        if (!layout.onWindow)
            return false;
        const double height = t.TextHeight();
        // A row that just touches an edge is still drawn: at a height of 240, a CurrentY of -240
        // is drawn and -241 is not.
        return t.CurrentY + height < 0 || t.CurrentY > t.ScaleHeight();
    }

    // On paper: starts a new page with the heading row when `lines` more
    // lines would not fit on this one.
    void makeRoom(int lines)
    {
        // With 240 a line on a page 15000 high, one line at 14600 ends at 14840 and fits, while
        // two would end at 15080 and start a new page.
        if (layout.onWindow || t.CurrentY + lines * t.TextHeight() <= t.ScaleHeight())
            return;
        // The heading is drawn in black and switches bold off, so the caller's bold and colour are
        // kept here and put back afterwards.
        const bool bold = t.Font.Bold;
        const QColor colour = t.ForeColor;
        t.NewPage();
        // drawHeading starts its boxes 4 pixels above the line, so this puts their top edge at 0
        // on the new page.
        t.CurrentY = 4 * pixel;
        t.ForeColor = Qt::black;
        drawHeading();
        t.Font.Bold = bold;
        t.ForeColor = colour;
    }

    QString accountName(Currency folio) const { return StatementRowName(book, index, folio); }

    Canvas& t;
    const Book& book;
    const TrialBalance& st;
    const TrialBalanceLayout& layout;
    NumberChars chars;
    TrialColumns col;
    double pixel;
    FolioIndex index;
};

} // namespace

TrialBalanceDrawn PrintTrialBalance(Canvas& target, const Book& book, const TrialBalance& statement,
                                    const TrialBalanceLayout& layout, NumberChars chars)
{
    return Drawing(target, book, statement, layout, chars).draw();
}
