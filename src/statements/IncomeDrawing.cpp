#include "statements/IncomeDrawing.h"

#include "core/Book.h"
#include "core/Lookups.h"
#include "platform/Canvas.h"
#include "reports/PrintColumns.h"
#include "reports/StatementCells.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double ColumnPadding = 400;
constexpr double MinNameColumn = 5000;
constexpr double MinLeftMargin = 100;
constexpr double ContentFoot = 590;
constexpr double SideBandInset = 800;

void PrintTitleCentred(Canvas& pt, const QString& text)
{
    pt.CurrentX = (pt.ScaleWidth() - pt.TextWidth(text)) / 2;
    pt.Print(text);
}

// A small gap: an empty line at 5 points, then the size given.
void Gap(Canvas& pt, double nextSize)
{
    pt.Font.Size = 5;
    pt.Print();
    pt.Font.Size = nextSize;
}

class SheetPainter {
public:
    SheetPainter(Canvas& pt, const IncomeDrawTarget& target, IncomeDrawn& drawn, int places)
        : m_pt(pt), m_target(target), m_drawn(drawn), m_places(places)
    {
    }

    void line(const IncomeLine& l)
    {
        switch (l.kind) {
        case IncomeLineKind::Heading:
            m_pt.Font.Bold = true;
            m_pt.Print();
            label(l.label);
            m_pt.Print();
            break;
        case IncomeLineKind::Row:
            m_pt.Font.Bold = false;
            // An account name is clipped to its column, short of the amount;
            // a row not drawn is not measured for it.
            amountLine(visible() ? ClipToWidth(m_pt, l.label, m_drawn.nameColumnWidth - m_drawn.amountColumnWidth)
                                 : QString(),
                       l.amount, m_drawn.leftMargin + m_drawn.nameColumnWidth);
            if (m_target.window && std::size_t(l.row) < m_drawn.rowTop.size())
                m_drawn.rowTop[std::size_t(l.row)] = std::int32_t(std::nearbyint(m_pt.CurrentY));
            break;
        case IncomeLineKind::Total:
        case IncomeLineKind::Net: {
            m_pt.Font.Bold = true;
            m_pt.Print();
            const double columns = l.kind == IncomeLineKind::Total ? 1 : 2;
            amountLine(l.label, l.amount,
                       m_drawn.leftMargin + m_drawn.nameColumnWidth + columns * m_drawn.amountColumnWidth);
            break;
        }
        }
    }

private:
    // A line is drawn only where it can be seen: on the window, lines wholly
    // above or below the picture only move the position on.
    bool visible() const
    {
        if (!m_target.window)
            return true;
        const double y = m_pt.CurrentY;
        return y + m_pt.TextHeight() > 0 && y < m_pt.ScaleHeight();
    }

    void label(const QString& text)
    {
        m_pt.CurrentX = m_drawn.leftMargin;
        if (visible())
            m_pt.PrintInline(text);
        m_pt.Print();
    }

    void amountLine(const QString& text, Currency amount, double rightEdge)
    {
        if (!visible()) {
            m_pt.Print();
            return;
        }
        m_pt.CurrentX = m_drawn.leftMargin;
        m_pt.PrintInline(text);
        const QString figure = StatementAmountText(amount, m_places);
        m_pt.CurrentX = rightEdge - m_pt.TextWidth(figure);
        m_pt.Print(figure);
    }

    Canvas& m_pt;
    const IncomeDrawTarget& m_target;
    IncomeDrawn& m_drawn;
    int m_places;
};

} // namespace

IncomeDrawn IncomeColumns(Canvas& pt, const Book& book, const IncomeLines& lines, double textScale)
{
    const CanvasFont saved = pt.Font;
    pt.Font.Name = book.Settings.AppFontName.text();
    pt.Font.Charset = book.Settings.AppFontCharset;
    pt.Font.Size = 10 * textScale;
    pt.Font.Bold = true; // totals are bold: the widest form of every amount
    const int places = book.Settings.IncomeDecimals;
    double widest = 0;
    for (const IncomeLine& l : lines.lines) {
        if (l.kind != IncomeLineKind::Heading)
            widest = std::max(widest, pt.TextWidth(StatementAmountText(l.amount, places)));
    }
    IncomeDrawn drawn;
    drawn.amountColumnWidth = widest + ColumnPadding;
    pt.Font.Bold = false;
    const auto width = [&pt](const QString& text) { return pt.TextWidth(text); };
    const double longest = pt.TextWidth(LongestAccountName(book, pt.MeasuringKey(), width));
    // The name column takes the longest name, but never so much that the
    // amount columns leave the page: longer names are clipped to it.
    const double room = pt.ScaleWidth() - 2 * MinLeftMargin - 2 * drawn.amountColumnWidth;
    drawn.nameColumnWidth = std::max(std::min(longest + drawn.amountColumnWidth, room), MinNameColumn);
    const double spare = pt.ScaleWidth() - (drawn.nameColumnWidth + 3 * drawn.amountColumnWidth);
    drawn.leftMargin = std::max(std::trunc(spare / 2), MinLeftMargin);
    pt.Font = saved;
    return drawn;
}

void PrintIncomeSheet(Canvas& pt, const Book& book, const IncomeLines& lines, const QString& periodText,
                      const IncomeDrawTarget& target, IncomeDrawn& drawn)
{
    const double scale = target.textScale;
    drawn = IncomeColumns(pt, book, lines, scale);
    if (target.window)
        drawn.rowTop.assign(std::size_t(lines.revenueCount + lines.cogsCount + lines.expenseCount) + 1, 0);

    pt.Font.Name = book.Settings.AppFontName.text();
    pt.Font.Charset = book.Settings.AppFontCharset;
    pt.Font.Size = 10 * scale;
    pt.Font.Bold = false;
    pt.Font.Underline = false;
    if (target.window) {
        // Two empty lines of the titles' size keep the titles clear of the
        // tool band with a margin, as on the balance sheet.
        pt.Font.Size = 12 * scale;
        pt.Print();
    }
    pt.Font.Bold = true;
    pt.Print();
    pt.Font.Size = 12 * scale;
    PrintTitleCentred(pt, book.Settings.BusinessName.text());
    Gap(pt, 12 * scale);
    PrintTitleCentred(pt, IncomeTitle());
    Gap(pt, 10 * scale);
    pt.Font.Underline = true;
    PrintTitleCentred(pt, periodText);
    pt.Font.Underline = false;

    SheetPainter painter(pt, target, drawn, book.Settings.IncomeDecimals);
    for (const IncomeLine& l : lines.lines)
        painter.line(l);

    if (!target.window)
        return;
    drawn.contentHeight = std::int32_t(std::nearbyint(pt.CurrentY + ContentFoot));
    if (drawn.leftMargin > 900) {
        const QColor band = QColor::fromRgb(IncomeSideBandRgb);
        const double inner = drawn.leftMargin - SideBandInset;
        pt.Box(0, 0, inner, pt.Height(), band, true);
        pt.Box(pt.ScaleWidth() - inner, 0, pt.ScaleWidth(), pt.Height(), band, true);
    }
}
