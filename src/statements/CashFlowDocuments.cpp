/*
 * Turns a computed CashFlowGrid into its documents: tab-separated text, CSV, an HTML page and an
 * Excel sheet. Nothing is calculated here; amounts, totals and balances are read from the grid and
 * formatted by grid.amount. ShownColumns fixes the column range for all formats, and balance lines
 * stop before the Total column in each. WriteTableText serves both text forms, AppendCell builds
 * the page cell by cell, and WriteCashFlowSheet numbers its rows as it writes. The file writers
 * return an error code, where zero means success.
 */
#include "statements/CashFlowDocuments.h"

#include "core/FileErrors.h"
#include "core/MarkupEscapes.h"
#include "files/CheckedSaveFile.h"
#include "files/ExcelFile.h"
#include "platform/CodePage.h"
#include "platform/StringTable.h"
#include "views/RunningBalanceExport.h"

#include <cmath>
#include <functional>

namespace {

const QString LineEnd = QStringLiteral("\r\n");

QString Label(int id)
{
    return LoadResString(id);
}

// The shown columns: the first shown period .. the Total column.
struct Columns {
    // Both ends are inclusive and one-based. The default of 1 to 0 is an empty range, so loops
    // over it do nothing.
    int first = 1;
    int total = 0; // BoundaryCount
};

Columns ShownColumns(const CashFlowGrid& grid)
{
    return {grid.firstShown(), grid.BoundaryCount()};
}

// Builds label, one amount per shown column and a closing empty field. Columns 1 to 4 give 6
// fields. WriteCashFlowSheet strips the first and last again with its `values` helper.
QStringList RowFields(const CashFlowGrid& grid, const QString& label, const FlowSection& section, int r, Columns c)
{
    QStringList fields{label};
    for (int k = c.first; k <= c.total; ++k)
        fields.append(grid.amount(section.at(r, k)));
    fields.append(QString());
    return fields;
}

// The column number indexes the vector directly, so `totals` must hold at least BoundaryCount + 1
// elements.
QStringList TotalFields(const CashFlowGrid& grid, const QString& label, const std::vector<Currency>& totals, Columns c)
{
    QStringList fields{label};
    for (int k = c.first; k <= c.total; ++k)
        fields.append(grid.amount(totals[std::size_t(k)]));
    fields.append(QString());
    return fields;
}

// A balance line: the periods shown, not the Total column.
QStringList BalanceFields(const CashFlowGrid& grid, const QString& label, const std::vector<Currency>& balances, Columns c)
{
    QStringList fields{label};
    // Stops one short of the Total column, because a balance belongs to a point in time and cannot
    // be summed over periods. Columns 1 to 4 give three amounts.
    for (int k = c.first; k < c.total; ++k)
        fields.append(grid.amount(balances[std::size_t(k)]));
    fields.append(QString());
    return fields;
}

// Appends fields joined by a separator, each line ended by CR LF; a
// field that holds the separator, a quote or a line break is quoted when asked.
struct TextTableWriter {
    QString text;
    QChar separator;
    bool quote = false;
    bool lineStarted = false;

    // The separator goes before each field but the first of a line. An empty field counts as
    // started too, so it still produces its separator and keeps later fields in their columns.
    void field(const QString& value)
    {
        if (lineStarted)
            text += separator;
        lineStarted = true;
        if (quote && NeedsQuotes(value)) {
            text += CsvField(value);
            return;
        }
        text += value;
    }
    void endLine()
    {
        text += LineEnd;
        lineStarted = false;
    }
    // Looks for a comma whatever `separator` is. Quoting must therefore be asked for only together
    // with commas, as CashFlowCsv does. A value such as 1,250.00 is quoted, or it would split into
    // two fields.
    static bool NeedsQuotes(const QString& value)
    {
        for (const QChar c : value)
            if (c == QLatin1Char(',') || c == QLatin1Char('"') || c == QLatin1Char('\r') || c == QLatin1Char('\n'))
                return true;
        return false;
    }
};

QString WriteTableText(const CashFlowGrid& grid, QChar separator, bool quote)
{
    TextTableWriter out{QString(), separator, quote};
    const Columns c = ShownColumns(grid);
    const ComparativeStatement& s = grid.statement;
    const FlowTotals& t = grid.totals;
    // Estimates the size to avoid repeated reallocation: 20 accounts and columns 1 to 13 give (20
    // + 6) * (13 - 1 + 2) = 364 cells, or 3640 characters. The cap limits only the reservation;
    // the text can still grow beyond it.
    const std::size_t cells = std::size_t(s.inflows.count() + s.outflows.count() + 6) * std::size_t(c.total - c.first + 2);
    out.text.reserve(qsizetype(std::min<std::size_t>(cells * 10, std::size_t(1) << 28)));
    const auto line = [&out](std::initializer_list<QString> fields) {
        for (const QString& f : fields)
            out.field(f);
        out.endLine();
    };
    // Writes a label, the amounts up to `last` and an empty field. For balances `last` is c.total
    // - 1, so that empty field falls in the Total column.
    const auto values = [&](const QString& label, int last, const std::function<Currency(int)>& value) {
        out.field(label);
        for (int k = c.first; k <= last; ++k)
            out.field(grid.amount(value(k)));
        out.field(QString());
        out.endLine();
    };
    line({grid.title});
    out.endLine();
    // An empty field stands above the label column, so each heading lines up with its amounts.
    out.field(QString());
    for (int k = c.first; k <= c.total; ++k)
        out.field(grid.documentHeading(k));
    out.endLine();
    out.endLine();
    values(Label(254) + QLatin1Char(' '), c.total - 1, [&](int k) { return t.beginning[std::size_t(k)]; });
    line({Label(250)});
    // Rows and columns of a section count from 1, while the names list counts from 0, hence r - 1.
    for (int r = 1; r <= s.inflows.count(); ++r)
        values(s.inflows.names[r - 1], c.total, [&](int k) { return s.inflows.at(r, k); });
    out.endLine();
    values(Label(251) + QLatin1Char(' '), c.total, [&](int k) { return t.InflowTotals[std::size_t(k)]; });
    out.endLine();
    line({Label(252)});
    for (int r = 1; r <= s.outflows.count(); ++r)
        values(s.outflows.names[r - 1], c.total, [&](int k) { return s.outflows.at(r, k); });
    out.endLine();
    out.endLine();
    values(Label(253) + QLatin1Char(' '), c.total, [&](int k) { return t.OutflowTotals[std::size_t(k)]; });
    values(Label(255) + QLatin1Char(' '), c.total - 1, [&](int k) { return t.ending[std::size_t(k)]; });
    return out.text;
}

QString Bold(const QString& text)
{
    return QStringLiteral("<b>") + text + QStringLiteral("</b>");
}

// Stops at the first non-zero code, so commit is reached only after opening and writing have both
// succeeded.
int WriteBytes(const QString& path, const QByteArray& bytes)
{
    CheckedSaveFile file(path);
    if (const int error = file.open())
        return error;
    if (const int error = file.write(bytes.constData(), bytes.size()))
        return error;
    return file.commit();
}

// Returned by WriteCashFlowSheet when the grid has more columns than a sheet can take.
constexpr int ErrOverflow = 6;
// These values are passed straight to ExcelFile::WriteValue. BoldFont and Locked are both 64 but
// belong to different int arguments, so the compiler would not notice a swap.
constexpr int PlainFont = 0, BoldFont = 64;
constexpr int LeftAligned = 1, Centred = 2, RightAligned = 3;
constexpr int Unlocked = 0, Locked = 64;

// A width in pixels as sheet characters: the sheet's default character of
// 7 pixels, rounded half to even.
int SheetCharacters(int pixels)
{
    // 500 pixels give 71 characters and 120 pixels give 17. The half-to-even rule comes from
    // nearbyint in the default rounding mode.
    return int(std::nearbyint(pixels / 7.0));
}

} // namespace

QString CashFlowPtable(const CashFlowGrid& grid)
{
    return WriteTableText(grid, QLatin1Char('\t'), false);
}

QString CashFlowCsv(const CashFlowGrid& grid)
{
    // The table text already ends its last line, so this adds an empty line at the end.
    return WriteTableText(grid, QLatin1Char(','), true) + LineEnd;
}

namespace {

// Inserts the content as it stands, so callers must escape names and titles first. Shade 0 is grey
// and any other value white; alignment 0, 1 and 2 mean left, centre and right, and a value outside
// that range leaves the attribute empty.
void AppendCell(QString& page, QStringView content, int rCol, int rAlign)
{
    static constexpr QStringView aligns[] = {u"left", u"center", u"right"};
    page += QStringView(u"<td bgcolor=\"");
    page += rCol == 0 ? QStringView(u"#F0F0F0") : QStringView(u"#FFFFFF");
    page += QStringView(u"\" align=\"");
    if (rAlign >= 0 && rAlign <= 2)
        page += aligns[rAlign];
    page += QStringView(u"\">");
    page += content;
    page += QStringView(u"</td>");
}

void AppendBoldCell(QString& page, const QString& content, int rCol, int rAlign)
{
    AppendCell(page, Bold(content), rCol, rAlign);
}

} // namespace

// Returns a single cell, without the row tags, which the caller has to supply.
QString TableAddRow(const QString& rContent, int rCol, int rAlign)
{
    QString cell;
    AppendCell(cell, rContent, rCol, rAlign);
    return cell;
}

QString CashFlowWebTable(const CashFlowGrid& grid, int widthPixels)
{
    const Columns c = ShownColumns(grid);
    const ComparativeStatement& s = grid.statement;
    const FlowTotals& t = grid.totals;
    QString page;
    const std::size_t cells = std::size_t(s.inflows.count() + s.outflows.count() + 8) * std::size_t(c.total - c.first + 2);
    // The fixed markup of a right-aligned cell takes 41 characters, so 52 leaves 11 for its
    // content. As in the text form, the cap bounds the reservation and not the page.
    page.reserve(qsizetype(std::min<std::size_t>(cells * 52, std::size_t(1) << 29)));
    page += QStringLiteral("<html><body><br><br><table cellspacing=\"0\" cellpadding=\"0\" "
                           "Style=\"font-size:11pt; border:none; width:") +
        QString::number(widthPixels) + QStringLiteral("\">");
    const auto open = [&page] { page += QStringView(u"<tr>"); };
    const auto close = [&page] { page += QStringView(u"</tr>"); };
    // One cell per shown column, the Total column too or not.
    const auto perColumn = [&c](bool withTotal, const std::function<void(int)>& cell) {
        for (int k = c.first; k <= (withTotal ? c.total : c.total - 1); ++k)
            cell(k);
    };
    // Switches between 0 and 1 to alternate grey and white rows. It runs on through both sections
    // and the lines between them, so each row added or removed shifts the shading of all that
    // follow.
    int shade = 0;
    open();
    AppendBoldCell(page, HtmlEscape(grid.title), 1, 0);
    close();
    open();
    AppendCell(page, u"", 1, 1);
    // The Total heading is centred, the period headings are right-aligned over their amounts.
    perColumn(true, [&](int k) { AppendBoldCell(page, grid.documentHeading(k), 1, k == c.total ? 1 : 2); });
    close();
    open();
    AppendBoldCell(page, Label(254), 0, 0);
    perColumn(false, [&](int k) { AppendBoldCell(page, grid.amount(t.beginning[std::size_t(k)]), 0, 2); });
    // Fills the Total column, for which the beginning balance has no amount.
    AppendCell(page, u"", 0, 2);
    close();
    open();
    AppendBoldCell(page, Label(250), 1, 0);
    close();
    // Captures `shade` by reference: after three inflow rows shaded 0, 1, 0 the next line starts
    // with 1. An empty section writes nothing and leaves the shade alone.
    const auto section = [&](const FlowSection& flows) {
        for (int r = 1; r <= flows.count(); ++r) {
            open();
            AppendCell(page, QString(QStringLiteral("&nbsp;&nbsp;") + HtmlEscape(flows.names[r - 1])), shade, 0);
            perColumn(true, [&](int k) { AppendCell(page, grid.amount(flows.at(r, k)), shade, 2); });
            close();
            shade ^= 1;
        }
    };
    section(s.inflows);
    open();
    AppendBoldCell(page, Label(251), shade, 0);
    perColumn(true, [&](int k) { AppendBoldCell(page, grid.amount(t.InflowTotals[std::size_t(k)]), 0, 2); });
    close();
    shade ^= 1;
    open();
    AppendCell(page, u"&nbsp;", shade, 1);
    perColumn(true, [&](int) { AppendCell(page, u"", shade, 2); });
    close();
    shade ^= 1;
    open();
    AppendBoldCell(page, Label(252), shade, 0);
    perColumn(true, [&](int) { AppendCell(page, u"", shade, 2); });
    close();
    shade ^= 1;
    section(s.outflows);
    open();
    AppendBoldCell(page, Label(253), shade, 0);
    perColumn(true, [&](int k) { AppendCell(page, grid.amount(t.OutflowTotals[std::size_t(k)]), shade, 2); });
    close();
    shade ^= 1;
    open();
    AppendCell(page, u"&nbsp;", shade, 0);
    perColumn(true, [&](int) { AppendCell(page, u" ", shade, 2); });
    close();
    shade ^= 1;
    open();
    AppendBoldCell(page, QStringLiteral("&nbsp;&nbsp;") + Label(255), shade, 0);
    perColumn(false, [&](int k) { AppendBoldCell(page, grid.amount(t.ending[std::size_t(k)]), shade, 2); });
    close();
    page += QLatin1String("</table></body></html>");
    return page;
}

// BoundaryCount includes the Total column, so the number of periods a sheet can hold is one less
// than MaxSheetBoundaries. SaveA_Click asks this first, to tell the user before a file is made.
bool CashFlowFitsSheet(const CashFlowGrid& grid)
{
    return grid.BoundaryCount() <= MaxSheetBoundaries;
}

// Tests the column limit before CreateFile, so a grid that is too wide leaves no file behind. The
// sheet gets the same lines as the text form, and the final result is the code from CloseFile.
int WriteCashFlowSheet(const QString& path, const CashFlowGrid& grid, const QString& fontName, const QString& business)
{
    if (!CashFlowFitsSheet(grid))
        return ErrOverflow;
    ExcelFile sheet;
    if (const int error = sheet.CreateFile(path))
        return error;
    sheet.PrintGridLines(false);
    for (const int margin : {TopMargin, LeftMargin, RightMargin, BottomMargin})
        (void)sheet.SetMargin(margin, 0.5);
    for (const int format : {0, 1, 4, 3})
        (void)sheet.SetFont(fontName, 9, format);
    const int count = grid.BoundaryCount();
    (void)sheet.SetColumnWidth(1, 1, SheetCharacters(500));
    // Column 1 holds the labels, so the grid's columns lie in 2 to count + 1.
    for (int column = 2; column <= count + 1; ++column)
        (void)sheet.SetColumnWidth(column, column, SheetCharacters(120));
    (void)sheet.SetHeader(business);
    (void)sheet.SetFooter(business);

    // Every cell is written as text, amounts included, so they appear exactly as grid.amount
    // formats them.
    const auto cell = [&sheet](int font, int alignment, int locked, std::int32_t row, int column, const QString& text) {
        (void)sheet.WriteValue(ExcelText, font, alignment, locked, row, column, CellText(text));
    };
    // Each row helper adds 1 before it writes, so the first row of the sheet is 1.
    std::int32_t row = 0;
    // A row of locked empty cells in columns `from` .. BoundaryCount, after a label.
    const auto labelRow = [&](int font, const QString& label) {
        ++row;
        // A null label, as QString() gives, means a wholly blank row starting in column 1. An
        // empty but non-null string would count as a label.
        const int from = label.isNull() ? 1 : 2;
        if (!label.isNull())
            cell(font, LeftAligned, Locked, row, 1, label);
        for (int column = from; column <= count; ++column)
            cell(font, LeftAligned, Locked, row, column, QString());
    };
    // The first value goes to column 2, beside the label. A balance line brings one value fewer,
    // so its Total cell stays unwritten.
    const auto valueRow = [&](int font, const QString& label, const QStringList& values) {
        ++row;
        cell(font, LeftAligned, Locked, row, 1, label);
        for (qsizetype i = 0; i < values.size(); ++i)
            cell(font, RightAligned, Unlocked, row, int(i) + 2, values[i]);
    };
    // The values of a grid-text line: its fields between the label and the last empty one.
    const auto values = [](const QStringList& fields) { return fields.mid(1, fields.size() - 2); };

    const Columns c = ShownColumns(grid);
    const ComparativeStatement& s = grid.statement;
    const FlowTotals& t = grid.totals;
    labelRow(BoldFont, QString());
    labelRow(BoldFont, grid.title);
    // The heading row is advanced by hand, as it has no label. The offset puts the first shown
    // period in column 2 even when it is not period 1: with first = 2, k = 2 gives 2 - 2 + 2.
    ++row;
    for (int k = c.first; k <= c.total; ++k)
        cell(BoldFont, Centred, Unlocked, row, k - c.first + 2, grid.documentHeading(k));
    // The field builders receive an empty label because `values` removes it; valueRow writes the
    // real one.
    valueRow(BoldFont, Label(254), values(BalanceFields(grid, QString(), t.beginning, c)));
    labelRow(BoldFont, Label(250));
    for (int r = 1; r <= s.inflows.count(); ++r)
        valueRow(PlainFont, QStringLiteral("  ") + s.inflows.names[r - 1],
                 values(RowFields(grid, QString(), s.inflows, r, c)));
    valueRow(BoldFont, Label(251), values(TotalFields(grid, QString(), t.InflowTotals, c)));
    labelRow(PlainFont, QString());
    labelRow(BoldFont, Label(252));
    for (int r = 1; r <= s.outflows.count(); ++r)
        valueRow(PlainFont, QStringLiteral("  ") + s.outflows.names[r - 1],
                 values(RowFields(grid, QString(), s.outflows, r, c)));
    valueRow(BoldFont, Label(253), values(TotalFields(grid, QString(), t.OutflowTotals, c)));
    labelRow(PlainFont, QString());
    valueRow(BoldFont, Label(255), values(BalanceFields(grid, QString(), t.ending, c)));
    return sheet.CloseFile();
}

int WriteCashFlowCsv(const QString& path, const CashFlowGrid& grid)
{
    // The text is encoded before WriteBytes opens the file, so only finished bytes reach it.
    return WriteBytes(path, CodePage::encode(CashFlowCsv(grid)));
}

int WriteCashFlowHtml(const QString& path, const QString& page)
{
    return WriteStatementHtmlFile(path, page);
}
