#include "statements/CashFlowDrawing.h"

#include "platform/Canvas.h"
#include "platform/StringIds.h"
#include "platform/StringTable.h"
#include "platform/Twips.h"
#include "reports/PrintColumns.h"

#include <QGuiApplication>
#include <QPalette>
#include <algorithm>
#include <cmath>

namespace {

// The least width of a period column; a wider figure widens every column.
constexpr double ColumnWidth = 1500;
constexpr double LabelIndent = 150;
// On paper the label column takes at most this share of the page's width,
// so that the amounts and period headings print beside the labels.
constexpr double MaxPrintedLabelShare = 0.4;
const QColor HeadingGrey(0x80, 0x80, 0x80);

enum class LineKind { Heading, Beginning, InflowsLabel, InflowRow, InflowTotal, Blank, OutflowsLabel, OutflowRow, OutflowTotal, Ending };

struct GridLine {
    LineKind kind;
    int row = 0;
};

// The lines of the grid below its leading blank lines, in drawing order.
std::vector<GridLine> GridLines(const CashFlowGrid& grid)
{
    std::vector<GridLine> lines{{LineKind::Heading}, {LineKind::Beginning}, {LineKind::InflowsLabel}};
    for (int r = 1; r <= grid.statement.inflows.count(); ++r)
        lines.push_back({LineKind::InflowRow, r});
    lines.insert(lines.end(), {{LineKind::InflowTotal}, {LineKind::Blank}, {LineKind::OutflowsLabel}});
    for (int r = 1; r <= grid.statement.outflows.count(); ++r)
        lines.push_back({LineKind::OutflowRow, r});
    lines.insert(lines.end(), {{LineKind::OutflowTotal}, {LineKind::Blank}, {LineKind::Ending}});
    return lines;
}

// Draws one line at y with its label and the figures of columns first .. last.
class LinePainter {
public:
    LinePainter(Canvas& target, const CashFlowGrid& grid, double mX, double x0, double scale, bool baseBold)
        : m_target(target), m_grid(grid), m_mX(mX), m_x0(x0), m_scale(scale), m_baseBold(baseBold)
    {
    }

    void draw(const GridLine& line, double y, int first, int last) const
    {
        const ComparativeStatement& s = m_grid.statement;
        const FlowTotals& t = m_grid.totals;
        const int count = s.BoundaryCount;
        last = std::min(last, count);
        m_target.CurrentY = y;
        m_target.ForeColor = Qt::black;
        switch (line.kind) {
        case LineKind::Heading:
            m_target.Font.Bold = m_baseBold;
            m_target.ForeColor = HeadingGrey;
            for (int j = first; j <= last; ++j)
                figure(j, m_grid.heading(j), y);
            break;
        case LineKind::Beginning:
            m_target.Font.Bold = m_baseBold;
            label(LoadResString(StringId::BeginningBalanceLabel) + QLatin1Char(' '), y);
            for (int j = first; j <= std::min(last, count - 1); ++j)
                figure(j, m_grid.amount(t.beginning[std::size_t(j)]), y);
            break;
        case LineKind::InflowsLabel:
        case LineKind::OutflowsLabel:
            m_target.Font.Bold = true;
            label(LoadResString(line.kind == LineKind::InflowsLabel ? StringId::InflowsLabel : StringId::OutflowsLabel),
                  y);
            break;
        case LineKind::InflowRow:
        case LineKind::OutflowRow: {
            const FlowSection& section = line.kind == LineKind::InflowRow ? s.inflows : s.outflows;
            m_target.Font.Bold = false;
            const QString name = QStringLiteral("    ") + section.names[line.row - 1];
            label(m_labelRoom > 0 ? ClipToWidth(m_target, name, m_labelRoom) : name, y);
            for (int j = first; j <= last; ++j)
                figure(j, m_grid.amount(section.at(line.row, j)), y);
            break;
        }
        case LineKind::InflowTotal:
        case LineKind::OutflowTotal: {
            const bool in = line.kind == LineKind::InflowTotal;
            m_target.Font.Bold = true;
            label(LoadResString(in ? StringId::TotalInflowsLabel : StringId::TotalOutflowsLabel) + QLatin1Char(' '), y);
            const std::vector<Currency>& totals = in ? t.InflowTotals : t.OutflowTotals;
            for (int j = first; j <= last; ++j)
                figure(j, m_grid.amount(totals[std::size_t(j)]), y);
            break;
        }
        case LineKind::Ending:
            m_target.Font.Bold = true;
            label(LoadResString(StringId::EndingBalanceLabel) + QLatin1Char(' '), y);
            for (int j = first; j <= std::min(last, count - 1); ++j)
                figure(j, m_grid.amount(t.ending[std::size_t(j)]), y);
            break;
        case LineKind::Blank:
            break;
        }
    }

    // The right edge of column j.
    double columnEnd(int j) const { return m_x0 + (j - m_firstColumn) * m_column * m_scale; }
    // The width of a column before the scale (ColumnWidth or wider).
    void setColumnWidth(double width) { m_column = width; }
    void setFirstColumn(int j) { m_firstColumn = j; }
    // Account names clipped to this width (0: not clipped).
    void setLabelRoom(double width) { m_labelRoom = width; }

private:
    // Texts wholly beside the target are left out.
    bool outside(double x, const QString& text) const
    {
        return x >= m_target.ScaleWidth() || x + m_target.TextWidth(text) <= 0;
    }
    void label(const QString& text, double y) const
    {
        if (outside(m_mX + LabelIndent, text))
            return;
        m_target.CurrentX = m_mX + LabelIndent;
        m_target.CurrentY = y;
        m_target.PrintInline(text);
    }
    void figure(int j, const QString& text, double y) const
    {
        const double x = columnEnd(j) - m_target.TextWidth(text);
        if (outside(x, text))
            return;
        m_target.CurrentX = x;
        m_target.CurrentY = y;
        m_target.PrintInline(text);
    }

    Canvas& m_target;
    const CashFlowGrid& m_grid;
    double m_mX;
    double m_x0;
    double m_scale;
    bool m_baseBold;
    int m_firstColumn = 1;
    double m_labelRoom = 0;
    double m_column = ColumnWidth;
};

// The width of the grid's period columns in the canvas's font: as wide as
// its widest figure (set bold, as the totals are) and a gap, never less
// than ColumnWidth; on paper in the units the print scale multiplies. The
// largest and the smallest amount are the widest. Both start at 0, which
// an empty cell holds, so only the cells a row keeps and its total are
// read: a long grid has many more empty cells than kept ones.
double GridColumnWidth(Canvas& target, const CashFlowGrid& grid, double scale = 1)
{
    const ComparativeStatement& s = grid.statement;
    const FlowTotals& t = grid.totals;
    Currency largest, smallest;
    const auto take = [&](Currency value) {
        largest = std::max(largest, value);
        smallest = std::min(smallest, value);
    };
    for (const FlowSection* section : {&s.inflows, &s.outflows}) {
        for (int r = 1; r <= section->count(); ++r) {
            // Columns 1 .. BoundaryCount as at() reads them: the section's
            // last column is the row's total, any other a kept cell or 0.
            const int totalColumn = section->columns - 1;
            const FlowSection::Cells cells = section->cellsOf(r);
            for (std::size_t c = 0; c < cells.size; ++c) {
                const int j = cells.period[c];
                if (j >= 1 && j <= s.BoundaryCount && j != totalColumn)
                    take(cells.amount[c]);
            }
            if (totalColumn >= 1 && totalColumn <= s.BoundaryCount)
                take(section->at(r, totalColumn));
        }
    }
    for (const std::vector<Currency>* values : {&t.InflowTotals, &t.OutflowTotals, &t.beginning, &t.ending}) {
        for (Currency value : *values)
            take(value);
    }
    const bool bold = target.Font.Bold;
    target.Font.Bold = true;
    const double width = AmountColumnWidth(target, {grid.amount(largest), grid.amount(smallest)}, LabelIndent, 0);
    target.Font.Bold = bold;
    return std::max(ColumnWidth, width / scale);
}

double LineHeight(Canvas& target)
{
    target.CurrentY = 0;
    target.Print();
    return target.CurrentY;
}

void SetFont(Canvas& target, const CashFlowLayout& layout)
{
    target.Font.Name = layout.fontName;
    target.Font.Charset = layout.fontCharset;
}

} // namespace

CashFlowHits DrawCashFlowOnWindow(Canvas& target, const CashFlowGrid& grid, const CashFlowLayout& layout,
                                  const std::vector<Currency>& rowFolios, double mX, double mY)
{
    const int first = grid.firstShown();
    const int count = grid.BoundaryCount();
    SetFont(target, layout);
    const bool baseBold = target.Font.Bold;
    const double h = LineHeight(target);
    const double width = target.ScaleWidth(), height = target.ScaleHeight();

    // Stripes from mY down, the first grey; those above the target are skipped.
    const long long skipped = h > 0 && mY + h < 0 ? (long long)std::floor((-mY) / h) : 0;
    for (long long i = skipped; h > 0 && mY + double(i) * h <= height; ++i) {
        const double y = mY + double(i) * h;
        target.Box(0, y, width, y + h, QColor::fromRgb(i % 2 == 0 ? StripeGrey : StripeWhite), true);
    }

    // A wider column widens the first one too, leaving the labels their room.
    const double column = GridColumnWidth(target, grid);
    const double x0 = layout.LabelWidth + (column - ColumnWidth) + mX;
    LinePainter painter(target, grid, mX, x0, 1, baseBold);
    painter.setFirstColumn(first);
    painter.setColumnWidth(column);
    // The columns whose figures can reach into the target.
    const int firstVisible = std::max(first, first + int(std::floor(-x0 / column)));
    const int lastVisible = std::min(count, first + int(std::ceil((width - x0) / column)) + 1);

    const std::vector<GridLine> lines = GridLines(grid);
    const int inflowCount = grid.statement.inflows.count();
    CashFlowHits hits;
    hits.RowFolio.assign(std::size_t(inflowCount + grid.statement.outflows.count()) + 1, Currency());
    hits.RowTop.assign(hits.RowFolio.size(), 0);
    for (std::size_t k = 1; k < hits.RowFolio.size() && k < rowFolios.size(); ++k)
        hits.RowFolio[k] = rowFolios[k];
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const double y = mY + double(3 + i) * h;
        const GridLine& line = lines[i];
        if (line.kind == LineKind::InflowRow || line.kind == LineKind::OutflowRow) {
            const int k = line.kind == LineKind::InflowRow ? line.row : inflowCount + line.row;
            hits.RowTop[std::size_t(k)] = int(std::lround(y + h));
        }
        if (line.kind == LineKind::InflowsLabel)
            hits.RowTop[0] = int(std::lround(y + h));
        if (line.kind == LineKind::Ending)
            hits.EndingBalanceTop = int(std::lround(y));
        if (y + h > 0 && y < height)
            painter.draw(line, y, firstVisible, lastVisible);
    }
    target.Font.Bold = true;
    hits.headingEndX = painter.columnEnd(count) + column;

    // The header band the selector boxes stand on.
    const QColor face = QGuiApplication::palette().color(QPalette::Button);
    target.FilledBox(-10, -10, width + 100, HeaderBandHeight, QColor(0xC0, 0xC0, 0xC0), face);
    if (!layout.bandPicture.isNull())
        target.PaintPicture(layout.bandPicture, 0, 0, layout.bandPicture.height() * TwipsPerPixel);
    target.Box(-10, -10, width + 100, HeaderBandHeight + 20, Qt::black, false);
    target.ForeColor = Qt::black;
    return hits;
}

bool PrintCashFlowGrid(Canvas& printer, const CashFlowGrid& grid, const CashFlowLayout& layout, double mY)
{
    const int first = grid.firstShown();
    const int count = grid.BoundaryCount();
    SetFont(printer, layout);
    const bool baseBold = printer.Font.Bold;
    const bool autoBreak = printer.AutoPageBreak;
    printer.AutoPageBreak = false;
    const double h = LineHeight(printer);
    const double scale = layout.textScale > 0 ? layout.textScale : 1;
    // A label column wider than its share of the page is cut to it, and the
    // account names clipped short of the first column's figures.
    const double widest = MaxPrintedLabelShare * printer.ScaleWidth();
    const double column = GridColumnWidth(printer, grid, scale);
    const double x0 = std::min(layout.LabelWidth, widest) + (column - ColumnWidth) * scale;
    const int perPage = std::max(1, int(std::floor((printer.ScaleWidth() - x0) / (column * scale))) + 1);
    LinePainter painter(printer, grid, 0, x0, scale, baseBold);
    painter.setColumnWidth(column);
    if (layout.LabelWidth > widest)
        painter.setLabelRoom(std::max(1.0, x0 - LabelIndent - (column + LabelIndent) * scale));
    const std::vector<GridLine> lines = GridLines(grid);
    bool ok = true;
    double y = mY + h;
    for (int from = first; from <= count && ok; from += perPage) {
        const int to = std::min(count, from + perPage - 1);
        painter.setFirstColumn(from);
        if (from != first) {
            ok = printer.NewPage();
            y = h;
        }
        for (std::size_t i = 0; i < lines.size() && ok; ++i) {
            if (i > 0 && y + h > printer.ScaleHeight()) {
                ok = printer.NewPage();
                y = h;
                painter.draw(lines[0], y, from, to); // the heading row again
                y += h;
            }
            painter.draw(lines[i], y, from, to);
            y += h;
        }
    }
    printer.Font.Bold = true;
    printer.ForeColor = Qt::black;
    printer.AutoPageBreak = autoBreak;
    return ok;
}
