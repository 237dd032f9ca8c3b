// The comparative statement's grid text, CSV, page and sheet.

#include "reports/CashFlowDocuments.h"

#include "core/MarkupEscapes.h"
#include "core/MemoryGuard.h"
#include "files/StatementExport.h"
#include "files/StatementSheet.h"
#include "platform/StringIds.h"
#include "platform/StringTable.h"
#include "reports/DocumentText.h"
#include "reports/StatementHtml.h"

#include <cmath>
#include <functional>

namespace {

// Shared by the table writer's lines and, further down, by the extra line end after the CSV text
// and after the HTML page.
const QString LineEnd = QStringLiteral("\r\n");

QString Label(int id)
{
    return LoadResString(id);
}

// The shown columns: the first shown period .. the Total column.
struct FlowColumns {
    int first = 1;
    int total = 0; // BoundaryCount
};

// Both ends are included. With a BoundaryCount of 13 and period 4 shown first, the columns are 4
// .. 13: nine periods and the Total. Loops over balances stop at total - 1 instead, so when only
// the Total column is shown they run over nothing.
FlowColumns ShownColumns(const CashFlowGrid& grid)
{
    return {grid.firstShown(), grid.BoundaryCount()};
}

// The amounts of a row, of the section totals, or of a balance line (the
// periods shown, not the Total column), in the shown columns.
std::vector<Currency> RowAmounts(const FlowSection& section, int r, FlowColumns c)
{
    std::vector<Currency> values;
    // One reader serves the whole row. Rows count from 1 here, while the section's names are
    // indexed from 0, hence names[r - 1] wherever a row's name is written.
    FlowSection::RowReader row = section.reader(r);
    for (int k = c.first; k <= c.total; ++k)
        values.push_back(row(k));
    return values;
}

// `perColumn` is indexed by the column number itself, so the result is shifted: with first 4,
// element 0 of the result is perColumn[4]. `last` is c.total for flow totals and c.total - 1 for
// balances; if it lies before the first column the result is empty.
std::vector<Currency> ColumnAmounts(const std::vector<Currency>& perColumn, int last, FlowColumns c)
{
    std::vector<Currency> values;
    for (int k = c.first; k <= last; ++k)
        values.push_back(perColumn[std::size_t(k)]);
    return values;
}

// Appends fields joined by a separator, each line ended by CR LF; a
// field that holds the separator, a quote or a line break is quoted when asked.
struct TextTableWriter {
    QString text;
    QChar separator;
    bool quote = false;
    bool lineStarted = false;

    // The separator goes in front of a field, never after it. The test is the flag and not whether
    // text was written, so an empty first field still counts: an empty field followed by "Total"
    // gives ",Total", which keeps the heading over its own column.
    void field(const QString& value)
    {
        if (lineStarted)
            text += separator;
        lineStarted = true;
        if (quote && NeedsQuotes(value)) {
            // Only quotes are added here. The apostrophe that keeps a name from reading as a
            // formula must already be in the value, so that it ends up inside the quotes. A name
            // like a"b becomes "a""b".
            text += CsvNumberCell(value);
            return;
        }
        text += value;
    }
    // Called without a field before it, this writes a blank line; the table's empty rows are made
    // that way.
    void endLine()
    {
        text += LineEnd;
        lineStarted = false;
    }
    // The comma is tested whatever the separator is. That agrees with the callers, since quoting
    // is switched on only for the comma-separated text.
    static bool NeedsQuotes(const QString& value)
    {
        for (const QChar c : value)
            if (c == QLatin1Char(',') || c == QLatin1Char('"') || c == QLatin1Char('\r') || c == QLatin1Char('\n'))
                return true;
        return false;
    }
};

// Writes the title, the headings, the beginning balance, the inflows with their total, the
// outflows with their total and the ending balance, top to bottom into one text. `quote` does more
// than quoting: it also chooses how names are cleaned and which form of the headings is written,
// so it stands for "this is the CSV file".
QString WriteTableText(const CashFlowGrid& grid, QChar separator, bool quote)
{
    TextTableWriter out{QString(), separator, quote};
    // Book text as a text cell of the document: a tab-separated text keeps
    // it on one line without TABs, and both keep it from reading as a formula.
    const auto name = [quote](const QString& text) { return quote ? SpreadsheetText(text) : TabTextCell(text); };
    const FlowColumns c = ShownColumns(grid);
    const ComparativeStatement& s = grid.statement;
    const FlowTotals& t = grid.totals;
    // An estimate for the reservation only: the section rows and six more lines, times the shown
    // columns, the label and a spare. With 30 rows and 13 columns it is 36 * 14 = 504 cells, so
    // 5040 characters are reserved. The cap of 1 << 28 keeps a huge grid from asking for too much
    // at once; the text can still grow past it.
    const std::size_t cells = std::size_t(s.inflows.count() + s.outflows.count() + 6) * std::size_t(c.total - c.first + 2);
    const auto line = [&out](std::initializer_list<QString> fields) {
        for (const QString& f : fields)
            out.field(f);
        out.endLine();
    };
    // Writes the label, the amounts from the first shown column to `last`, and one empty field.
    // With three periods and the Total, a balance row stops at the third period and the empty
    // field fills the Total column, giving five fields; a flow row has its Total and then the
    // empty field, giving six.
    const auto values = [&](const QString& label, int last, const std::function<Currency(int)>& value) {
        out.field(label);
        for (int k = c.first; k <= last; ++k)
            out.field(SpreadsheetAmount(grid.amount(value(k))));
        out.field(QString());
        out.endLine();
    };
    line({name(grid.title)});
    // Reserved once the text holds something: appending to an empty text takes the other's buffer.
    out.text.reserve(qsizetype(std::min<std::size_t>(cells * 10, std::size_t(1) << 28)));
    out.endLine();
    // The empty field holds the place of the label column, so the first heading stands above the
    // first amount.
    out.field(QString());
    // The file in the code page writes the headings it can hold; the
    // clipboard's text holds any.
    for (int k = c.first; k <= c.total; ++k)
        out.field(quote ? grid.documentHeading(k) : grid.heading(k));
    out.endLine();
    out.endLine();
    // Balances have no figure in the Total column, so `last` is the column before it, here and for
    // the ending balance.
    values(Label(StringId::BeginningBalanceLabel) + QLatin1Char(' '), c.total - 1,
           [&](int k) { return t.beginning[std::size_t(k)]; });
    line({Label(StringId::InflowsLabel)});
    for (int r = 1; r <= s.inflows.count(); ++r) {
        FlowSection::RowReader row = s.inflows.reader(r);
        values(name(s.inflows.names[r - 1]), c.total, [&row](int k) { return row(k); });
    }
    out.endLine();
    values(Label(StringId::TotalInflowsLabel) + QLatin1Char(' '), c.total,
           [&](int k) { return t.InflowTotals[std::size_t(k)]; });
    out.endLine();
    line({Label(StringId::OutflowsLabel)});
    for (int r = 1; r <= s.outflows.count(); ++r) {
        FlowSection::RowReader row = s.outflows.reader(r);
        values(name(s.outflows.names[r - 1]), c.total, [&row](int k) { return row(k); });
    }
    out.endLine();
    out.endLine();
    values(Label(StringId::TotalOutflowsLabel) + QLatin1Char(' '), c.total,
           [&](int k) { return t.OutflowTotals[std::size_t(k)]; });
    values(Label(StringId::EndingBalanceLabel) + QLatin1Char(' '), c.total - 1,
           [&](int k) { return t.ending[std::size_t(k)]; });
    return out.text;
}

// Returned for a grid with too many columns for the sheet; it must stay different from 0, which
// callers read as written.
constexpr int ErrOverflow = 6;

} // namespace

QString CashFlowPtable(const CashFlowGrid& grid)
{
    return WriteTableText(grid, QLatin1Char('\t'), false);
}

QString CashFlowCsv(const CashFlowGrid& grid)
{
    return WriteTableText(grid, QLatin1Char(','), true) + LineEnd;
}

namespace {

// Picks one of eight ready attribute strings, built once, instead of joining them for every cell.
// An rCol other than 0 means white, and an rAlign outside 0 .. 2 falls to the fourth entry, an
// empty align, so no value can index outside the table. The content is taken as markup: names and
// the title are escaped before they get here, and callers pass &nbsp; as it is.
void AppendCell(QString& page, QStringView content, int rCol, int rAlign)
{
    // The cell's attributes by shade and alignment (left, center, right, none).
    static const QString attributes[2][4] = {
        {QStringLiteral(" bgcolor=\"#F0F0F0\" align=\"left\""), QStringLiteral(" bgcolor=\"#F0F0F0\" align=\"center\""),
         QStringLiteral(" bgcolor=\"#F0F0F0\" align=\"right\""), QStringLiteral(" bgcolor=\"#F0F0F0\" align=\"\"")},
        {QStringLiteral(" bgcolor=\"#FFFFFF\" align=\"left\""), QStringLiteral(" bgcolor=\"#FFFFFF\" align=\"center\""),
         QStringLiteral(" bgcolor=\"#FFFFFF\" align=\"right\""), QStringLiteral(" bgcolor=\"#FFFFFF\" align=\"\"")}};
    AppendHtmlCell(page, attributes[rCol == 0 ? 0 : 1][rAlign >= 0 && rAlign <= 2 ? rAlign : 3], content);
}

void AppendBoldCell(QString& page, const QString& content, int rCol, int rAlign)
{
    AppendCell(page, HtmlBold(content), rCol, rAlign);
}

} // namespace

QString TableAddRow(const QString& rContent, int rCol, int rAlign)
{
    QString cell;
    AppendCell(cell, rContent, rCol, rAlign);
    return cell;
}

// Appends row after row to one string through the small lambdas below, which all capture `page` or
// `shade` by reference. Each row must be opened and closed by its own pair of calls, and `shade`
// is flipped after a row to give the next one the other background.
QString CashFlowWebTable(const CashFlowGrid& grid, int widthPixels)
{
    const FlowColumns c = ShownColumns(grid);
    const ComparativeStatement& s = grid.statement;
    const FlowTotals& t = grid.totals;
    QString page = QStringLiteral("<html><body><br><br><table cellspacing=\"0\" cellpadding=\"0\" "
                                  "Style=\"font-size:11pt; border:none; width:") +
        QString::number(widthPixels) + QStringLiteral("\">");
    const std::size_t cells = std::size_t(s.inflows.count() + s.outflows.count() + 8) * std::size_t(c.total - c.first + 2);
    // Room for about 52 characters of markup per cell, capped at 1 << 29 characters. A wrong guess
    // costs only further growth or unused room.
    page.reserve(qsizetype(std::min<std::size_t>(cells * 52, std::size_t(1) << 29)));
    const auto open = [&page] { page += QStringView(u"<tr>"); };
    const auto close = [&page] { page += QStringView(u"</tr>"); };
    // One cell per shown column, the Total column too or not.
    const auto perColumn = [&c](bool withTotal, const std::function<void(int)>& cell) {
        for (int k = c.first; k <= (withTotal ? c.total : c.total - 1); ++k)
            cell(k);
    };
    int shade = 0;
    open();
    AppendBoldCell(page, HtmlAsciiEscape(grid.title), 1, 0);
    close();
    open();
    AppendCell(page, u"", 1, 1);
    // The period headings are aligned right like the amounts under them; the Total heading is
    // centred.
    perColumn(true, [&](int k) { AppendBoldCell(page, grid.documentHeading(k), 1, k == c.total ? 1 : 2); });
    close();
    open();
    AppendBoldCell(page, Label(StringId::BeginningBalanceLabel), 0, 0);
    perColumn(false, [&](int k) { AppendBoldCell(page, grid.amount(t.beginning[std::size_t(k)]), 0, 2); });
    AppendCell(page, u"", 0, 2);
    close();
    open();
    AppendBoldCell(page, Label(StringId::InflowsLabel), 1, 0);
    close();
    // The cell of an amount of zero, the commonest of a long grid, made once per shade.
    const QString zeroCells[2] = {TableAddRow(grid.amount(Currency()), 0, 2), TableAddRow(grid.amount(Currency()), 1, 2)};
    const auto amountCell = [&](Currency value) {
        if (value.isZero())
            page += zeroCells[shade != 0];
        else
            AppendCell(page, grid.amount(value), shade, 2);
    };
    // The shade runs on from one row to the next and past the end of the section. Starting at 0,
    // three inflow rows get 0, 1, 0 and leave 1 for the label of the total below them, so an odd
    // or even number of rows changes the pattern of everything that follows.
    const auto section = [&](const FlowSection& flows) {
        for (int r = 1; r <= flows.count(); ++r) {
            open();
            AppendCell(page, QString(QStringLiteral("&nbsp;&nbsp;") + HtmlAsciiEscape(flows.names[r - 1])), shade, 0);
            FlowSection::RowReader row = flows.reader(r);
            perColumn(true, [&](int k) { amountCell(row(k)); });
            close();
            shade ^= 1;
        }
    };
    section(s.inflows);
    open();
    AppendBoldCell(page, Label(StringId::TotalInflowsLabel), shade, 0);
    perColumn(true, [&](int k) { AppendBoldCell(page, grid.amount(t.InflowTotals[std::size_t(k)]), 0, 2); });
    close();
    shade ^= 1;
    open();
    AppendCell(page, u"&nbsp;", shade, 1);
    perColumn(true, [&](int) { AppendCell(page, u"", shade, 2); });
    close();
    shade ^= 1;
    open();
    AppendBoldCell(page, Label(StringId::OutflowsLabel), shade, 0);
    perColumn(true, [&](int) { AppendCell(page, u"", shade, 2); });
    close();
    shade ^= 1;
    section(s.outflows);
    open();
    AppendBoldCell(page, Label(StringId::TotalOutflowsLabel), shade, 0);
    perColumn(true, [&](int k) { AppendCell(page, grid.amount(t.OutflowTotals[std::size_t(k)]), shade, 2); });
    close();
    shade ^= 1;
    open();
    AppendCell(page, u"&nbsp;", shade, 0);
    perColumn(true, [&](int) { AppendCell(page, u" ", shade, 2); });
    close();
    shade ^= 1;
    open();
    AppendBoldCell(page, QStringLiteral("&nbsp;&nbsp;") + Label(StringId::EndingBalanceLabel), shade, 0);
    perColumn(false, [&](int k) { AppendBoldCell(page, grid.amount(t.ending[std::size_t(k)]), shade, 2); });
    close();
    page += QLatin1String("</table></body></html>");
    return page;
}

bool CashFlowFitsSheet(const CashFlowGrid& grid)
{
    // Counts every boundary, not just the shown ones, because the sheet's list of widths is sized
    // by the full count. Showing fewer periods therefore does not make a grid of 300 boundaries
    // fit.
    return grid.BoundaryCount() <= MaxSheetBoundaries;
}

namespace {

int WriteSheetOfGrid(const QString& path, const CashFlowGrid& grid, const QString& fontName, const QString& business)
{
    // Tested before the sheet object is made, so a grid that is too wide never reaches the path.
    if (!CashFlowFitsSheet(grid))
        return ErrOverflow;
    const int count = grid.BoundaryCount();
    std::vector<int> widths{500};
    // One wide label column and one narrower column per boundary: 13 boundaries give 14 widths,
    // and the limit of 254 gives exactly 255.
    widths.resize(std::size_t(count) + 1, 120);
    // Amounts as the statement shows them: negatives in parentheses.
    StatementSheet sheet(path, fontName, business, widths, {std::clamp(grid.places, 0, 4), true, true, grid.chars});
    std::int32_t row = 0;
    // A row of locked empty cells up to column BoundaryCount, after a label.
    const auto labelRow = [&](SheetFont font, const QString& label) {
        ++row;
        if (!label.isNull())
            sheet.text(row, 1, font, SheetLeft, true, label);
        for (int column = label.isNull() ? 1 : 2; column <= count; ++column)
            sheet.text(row, column, font, SheetLeft, true, QString());
    };
    // values[0] goes to sheet column 2, whichever period is shown first. A balance row has one
    // value fewer than a flow row and so leaves the Total column without a cell.
    const auto valueRow = [&](SheetFont font, const QString& label, const std::vector<Currency>& values) {
        ++row;
        sheet.text(row, 1, font, SheetLeft, true, label);
        for (std::size_t i = 0; i < values.size(); ++i)
            sheet.amount(row, int(i) + 2, font, SheetRight, false, values[i]);
    };

    const FlowColumns c = ShownColumns(grid);
    const ComparativeStatement& s = grid.statement;
    const FlowTotals& t = grid.totals;
    labelRow(SheetBold, QString());
    labelRow(SheetBold, grid.title);
    ++row;
    for (int k = c.first; k <= c.total; ++k)
        sheet.text(row, k - c.first + 2, SheetBold, SheetCentred, false, grid.documentHeading(k));
    valueRow(SheetBold, Label(StringId::BeginningBalanceLabel), ColumnAmounts(t.beginning, c.total - 1, c));
    labelRow(SheetBold, Label(StringId::InflowsLabel));
    for (int r = 1; r <= s.inflows.count(); ++r)
        valueRow(SheetPlain, QStringLiteral("  ") + s.inflows.names[r - 1], RowAmounts(s.inflows, r, c));
    valueRow(SheetBold, Label(StringId::TotalInflowsLabel), ColumnAmounts(t.InflowTotals, c.total, c));
    labelRow(SheetPlain, QString());
    labelRow(SheetBold, Label(StringId::OutflowsLabel));
    for (int r = 1; r <= s.outflows.count(); ++r)
        valueRow(SheetPlain, QStringLiteral("  ") + s.outflows.names[r - 1], RowAmounts(s.outflows, r, c));
    valueRow(SheetBold, Label(StringId::TotalOutflowsLabel), ColumnAmounts(t.OutflowTotals, c.total, c));
    labelRow(SheetPlain, QString());
    valueRow(SheetBold, Label(StringId::EndingBalanceLabel), ColumnAmounts(t.ending, c.total - 1, c));
    // close() supplies the result for the whole sheet; no single cell call above is checked on its
    // own.
    return sheet.close();
}

} // namespace

int WriteCashFlowSheet(const QString& path, const CashFlowGrid& grid, const QString& fontName, const QString& business)
{
    return WriteWithinMemory([&] { return WriteSheetOfGrid(path, grid, fontName, business); });
}

int WriteCashFlowCsv(const QString& path, const CashFlowGrid& grid)
{
    // The text is built inside the lambda, so the memory guard covers the building as well as the
    // writing.
    return WriteWithinMemory([&] { return WriteCodePageTextFile(path, CashFlowCsv(grid)); });
}

int WriteCashFlowHtml(const QString& path, const QString& page)
{
    // The page arrives already built, so only the copy with the added line end and the writing
    // itself run under the guard.
    return WriteWithinMemory([&] { return WriteCodePageHtmlFile(path, page + LineEnd); });
}
