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
    int first = 1;
    int total = 0; // BoundaryCount
};

Columns ShownColumns(const CashFlowGrid& grid)
{
    return {grid.firstShown(), grid.BoundaryCount()};
}

QStringList RowFields(const CashFlowGrid& grid, const QString& label, const FlowSection& section, int r, Columns c)
{
    QStringList fields{label};
    for (int k = c.first; k <= c.total; ++k)
        fields.append(grid.amount(section.at(r, k)));
    fields.append(QString());
    return fields;
}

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
    for (int k = c.first; k < c.total; ++k)
        fields.append(grid.amount(balances[std::size_t(k)]));
    fields.append(QString());
    return fields;
}

QString JoinLines(const std::vector<QStringList>& lines, const QString& separator, QString (*field)(const QString&))
{
    QString text;
    for (const QStringList& line : lines) {
        for (qsizetype i = 0; i < line.size(); ++i) {
            if (i > 0)
                text += separator;
            text += field(line[i]);
        }
        text += LineEnd;
    }
    return text;
}

QString AsIs(const QString& text)
{
    return text;
}

QString Bold(const QString& text)
{
    return QStringLiteral("<b>") + text + QStringLiteral("</b>");
}

int WriteBytes(const QString& path, const QByteArray& bytes)
{
    CheckedSaveFile file(path);
    if (const int error = file.open())
        return error;
    if (const int error = file.write(bytes.constData(), bytes.size()))
        return error;
    return file.commit();
}

constexpr int ErrOverflow = 6;
constexpr int PlainFont = 0, BoldFont = 64;
constexpr int LeftAligned = 1, Centred = 2, RightAligned = 3;
constexpr int Unlocked = 0, Locked = 64;

// A width in pixels as sheet characters: the sheet's default character of
// 7 pixels, rounded half to even.
int SheetCharacters(int pixels)
{
    return int(std::nearbyint(pixels / 7.0));
}

} // namespace

std::vector<QStringList> CashFlowTableLines(const CashFlowGrid& grid)
{
    const Columns c = ShownColumns(grid);
    const ComparativeStatement& s = grid.statement;
    const FlowTotals& t = grid.totals;
    std::vector<QStringList> lines;
    lines.push_back({grid.title});
    lines.push_back({});
    QStringList headings{QString()};
    for (int k = c.first; k <= c.total; ++k)
        headings.append(grid.documentHeading(k));
    lines.push_back(headings);
    lines.push_back({});
    lines.push_back(BalanceFields(grid, Label(254) + QLatin1Char(' '), t.beginning, c));
    lines.push_back({Label(250)});
    for (int r = 1; r <= s.inflows.count(); ++r)
        lines.push_back(RowFields(grid, s.inflows.names[r - 1], s.inflows, r, c));
    lines.push_back({});
    lines.push_back(TotalFields(grid, Label(251) + QLatin1Char(' '), t.InflowTotals, c));
    lines.push_back({});
    lines.push_back({Label(252)});
    for (int r = 1; r <= s.outflows.count(); ++r)
        lines.push_back(RowFields(grid, s.outflows.names[r - 1], s.outflows, r, c));
    lines.push_back({});
    lines.push_back({});
    lines.push_back(TotalFields(grid, Label(253) + QLatin1Char(' '), t.OutflowTotals, c));
    lines.push_back(BalanceFields(grid, Label(255) + QLatin1Char(' '), t.ending, c));
    return lines;
}

QString CashFlowPtable(const CashFlowGrid& grid)
{
    return JoinLines(CashFlowTableLines(grid), QStringLiteral("\t"), AsIs);
}

QString CashFlowCsv(const CashFlowGrid& grid)
{
    return JoinLines(CashFlowTableLines(grid), QStringLiteral(","), CsvField) + LineEnd;
}

QString TableAddRow(const QString& rContent, int rCol, int rAlign)
{
    static const char* const aligns[] = {"left", "center", "right"};
    const QString align = rAlign >= 0 && rAlign <= 2 ? QLatin1String(aligns[rAlign]) : QString();
    return QStringLiteral("<td bgcolor=\"") + (rCol == 0 ? QStringLiteral("#F0F0F0") : QStringLiteral("#FFFFFF")) +
        QStringLiteral("\" align=\"") + align + QStringLiteral("\">") + rContent + QStringLiteral("</td>");
}

QString CashFlowWebTable(const CashFlowGrid& grid, int widthPixels)
{
    const Columns c = ShownColumns(grid);
    const ComparativeStatement& s = grid.statement;
    const FlowTotals& t = grid.totals;
    QString page = QStringLiteral("<html><body><br><br><table cellspacing=\"0\" cellpadding=\"0\" "
                                  "Style=\"font-size:11pt; border:none; width:") +
        QString::number(widthPixels) + QStringLiteral("\">");
    const auto row = [&page](const QString& cells) { page += QStringLiteral("<tr>") + cells + QStringLiteral("</tr>"); };
    const auto perColumn = [&c](bool withTotal, const std::function<QString(int)>& cell) {
        QString cells;
        for (int k = c.first; k <= (withTotal ? c.total : c.total - 1); ++k)
            cells += cell(k);
        return cells;
    };
    int shade = 0;
    row(TableAddRow(Bold(HtmlEscape(grid.title)), 1, 0));
    row(TableAddRow(QString(), 1, 1) + perColumn(true, [&](int k) {
            return k == c.total ? TableAddRow(Bold(grid.documentHeading(k)), 1, 1)
                                : TableAddRow(Bold(grid.documentHeading(k)), 1, 2);
        }));
    row(TableAddRow(Bold(Label(254)), 0, 0) +
        perColumn(false, [&](int k) { return TableAddRow(Bold(grid.amount(t.beginning[std::size_t(k)])), 0, 2); }) +
        TableAddRow(QString(), 0, 2));
    row(TableAddRow(Bold(Label(250)), 1, 0));
    const auto section = [&](const FlowSection& flows) {
        for (int r = 1; r <= flows.count(); ++r) {
            row(TableAddRow(QStringLiteral("&nbsp;&nbsp;") + HtmlEscape(flows.names[r - 1]), shade, 0) +
                perColumn(true, [&](int k) { return TableAddRow(grid.amount(flows.at(r, k)), shade, 2); }));
            shade ^= 1;
        }
    };
    section(s.inflows);
    row(TableAddRow(Bold(Label(251)), shade, 0) +
        perColumn(true, [&](int k) { return TableAddRow(Bold(grid.amount(t.InflowTotals[std::size_t(k)])), 0, 2); }));
    shade ^= 1;
    row(TableAddRow(QStringLiteral("&nbsp;"), shade, 1) + perColumn(true, [&](int) { return TableAddRow(QString(), shade, 2); }));
    shade ^= 1;
    row(TableAddRow(Bold(Label(252)), shade, 0) + perColumn(true, [&](int) { return TableAddRow(QString(), shade, 2); }));
    shade ^= 1;
    section(s.outflows);
    row(TableAddRow(Bold(Label(253)), shade, 0) +
        perColumn(true, [&](int k) { return TableAddRow(grid.amount(t.OutflowTotals[std::size_t(k)]), shade, 2); }));
    shade ^= 1;
    row(TableAddRow(QStringLiteral("&nbsp;"), shade, 0) +
        perColumn(true, [&](int) { return TableAddRow(QStringLiteral(" "), shade, 2); }));
    shade ^= 1;
    row(TableAddRow(Bold(QStringLiteral("&nbsp;&nbsp;") + Label(255)), shade, 0) +
        perColumn(false, [&](int k) { return TableAddRow(Bold(grid.amount(t.ending[std::size_t(k)])), shade, 2); }));
    page += QStringLiteral("</table></body></html>");
    return page;
}

bool CashFlowFitsSheet(const CashFlowGrid& grid)
{
    return grid.BoundaryCount() <= MaxSheetBoundaries;
}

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
    for (int column = 2; column <= count + 1; ++column)
        (void)sheet.SetColumnWidth(column, column, SheetCharacters(120));
    (void)sheet.SetHeader(business);
    (void)sheet.SetFooter(business);

    const auto cell = [&sheet](int font, int alignment, int locked, std::int32_t row, int column, const QString& text) {
        (void)sheet.WriteValue(ExcelText, font, alignment, locked, row, column, CellText(text));
    };
    std::int32_t row = 0;
    // A row of locked empty cells in columns `from` .. BoundaryCount, after a label.
    const auto labelRow = [&](int font, const QString& label) {
        ++row;
        const int from = label.isNull() ? 1 : 2;
        if (!label.isNull())
            cell(font, LeftAligned, Locked, row, 1, label);
        for (int column = from; column <= count; ++column)
            cell(font, LeftAligned, Locked, row, column, QString());
    };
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
    ++row;
    for (int k = c.first; k <= c.total; ++k)
        cell(BoldFont, Centred, Unlocked, row, k - c.first + 2, grid.documentHeading(k));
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
    return WriteBytes(path, CodePage::encode(CashFlowCsv(grid)));
}

int WriteCashFlowHtml(const QString& path, const QString& page)
{
    return WriteStatementHtmlFile(path, page);
}
