/*
 * Turns the income statement's prepared lines into RTF, tab-separated text, an HTML page and a
 * list of sheet cells. Each form walks the same lines once and switches on their kind, so the
 * order of the sections and the sums come from the lines, and only layout is decided here. Row
 * amounts, totals and the net each have their own column in the text, HTML and sheet forms, while
 * the RTF puts totals and net in one column. The sheet form only builds cells in memory; writing
 * them is left to the caller.
 */
#include "reports/IncomeDocuments.h"

#include "core/Book.h"
#include "core/MarkupEscapes.h"
#include "platform/StringIds.h"
#include "platform/StringTable.h"
#include "reports/DocumentText.h"
#include "reports/StatementCells.h"
#include "reports/StatementHtml.h"
#include "reports/StatementRtf.h"

namespace {

const QString NewLine = QStringLiteral("\r\n");
const QString TabText = QStringLiteral("\t");
const QString& ParEnd = RtfLineEnd;

} // namespace

// Columns are made by padding: a row's label fills 32 characters and its amount the next 12,
// ending at 44. A total's label is padded to 44, so its amount starts where the row amounts end
// and stands in a column of its own.
QString IncomeStatementRtf(const Book& book, const IncomeLines& lines, DateValue endDate)
{
    const int places = book.Settings.IncomeDecimals;
    QString rtf =
        RtfStatementHead(QStringLiteral("{\\*\\generator Norvale 5.0;}\\viewkind4\\uc1\\pard\\f0\\fs28 "),
                         book.Settings.BusinessName.text(),
                         LoadResString(StringId::IncomeStatementEnding) + QLatin1Char(' ') + IncomeEndText(endDate, DateUse::Document));
    // Switches to font 1 for everything that follows: \b0 ends only the bold, so the font stays in
    // force for the padded columns.
    rtf += QStringLiteral("\\b\\f1 \\b0") + ParEnd;
    for (const IncomeLine& l : lines.lines) {
        const QString amount = RtfAmountColumn(StatementAmountText(l.amount, places), 12);
        switch (l.kind) {
        case IncomeLineKind::Heading:
            // The revenue heading comes first when there is one and needs no blank line above it;
            // the other headings are set off from what precedes them.
            if (l.section != IncomeSection::Revenue)
                rtf += ParEnd;
            rtf += QStringLiteral("\\b ") + RtfEscape(l.label) + QStringLiteral("\\b0") + ParEnd + ParEnd;
            break;
        case IncomeLineKind::Row:
            rtf += RtfNameColumn(l.label, 32) + amount + ParEnd;
            break;
        case IncomeLineKind::Total:
        case IncomeLineKind::Net:
            rtf += ParEnd + QStringLiteral("\\b ") + RtfNameColumn(l.label, 44) + amount + QStringLiteral("\\b0") +
                ParEnd;
            break;
        }
    }
    return rtf + RtfStatementEnd();
}

// The number of tabs picks the column: one before a row amount, two before a total, three before
// the net. Row labels are account names and pass through TabTextCell; heading and total labels
// come from the string table and are added as they are.
QString IncomeStatementText(const IncomeLines& lines, int places)
{
    QString text;
    for (const IncomeLine& l : lines.lines) {
        const QString amount = SpreadsheetAmount(StatementAmountText(l.amount, places));
        switch (l.kind) {
        case IncomeLineKind::Heading:
            text += l.label + NewLine + NewLine;
            break;
        case IncomeLineKind::Row:
            text += TabTextCell(l.label) + TabText + amount + NewLine;
            break;
        case IncomeLineKind::Total:
            text += NewLine + l.label + TabText + TabText + amount + NewLine + NewLine;
            break;
        case IncomeLineKind::Net:
            text += NewLine + l.label + TabText + TabText + TabText + amount + NewLine + NewLine;
            break;
        }
    }
    return text;
}

QString IncomeWebTable(const Book& book, const IncomeLines& lines, DateValue startDate, DateValue endDate)
{
    const int places = book.Settings.IncomeDecimals;
    // The frame's head holds the business name and the title; the period
    // stands on a line of its own under the title, in the same bold paragraph.
    QString page = HtmlStatementHead(QStringLiteral("center"), book.Settings.BusinessName.text(), IncomeTitle());
    // The search relies on HtmlStatementHead closing its title with exactly this text. It is done
    // while the page holds only the head, so no table row can match.
    const QString headEnd = QStringLiteral("</b></p>");
    page.insert(page.indexOf(headEnd), QStringLiteral("<br><br>") + HtmlAsciiEscape(IncomeStartText(startDate, DateUse::Document)) +
                                           QStringLiteral(" To ") + HtmlAsciiEscape(IncomeEndText(endDate, DateUse::Document)));
    const QString none;
    const QString emptyRow = StatementTableRow(none, none, none, none);
    for (const IncomeLine& l : lines.lines) {
        // Escaped before HtmlBold adds its tags; the other way round the tags themselves would be
        // escaped.
        const QString label = HtmlAsciiEscape(l.label);
        const QString amount = HtmlAsciiEscape(StatementAmountText(l.amount, places));
        switch (l.kind) {
        case IncomeLineKind::Heading:
            if (l.section != IncomeSection::Revenue)
                page += emptyRow;
            page += StatementTableRow(HtmlBold(label), none, none, none);
            break;
        case IncomeLineKind::Row:
            page += StatementTableRow(label, amount, none, none);
            break;
        case IncomeLineKind::Total:
            page += StatementTableRow(HtmlBold(label), none, HtmlBold(amount), none);
            break;
        case IncomeLineKind::Net:
            page += emptyRow + StatementTableRow(HtmlBold(label), none, none, HtmlBold(amount));
            break;
        }
    }
    return page + HtmlStatementTail();
}

namespace {

constexpr int Plain = 0, BoldFont = 64;
constexpr int GeneralAligned = 0, Left = 1, Right = 3;

// Appends cells row by row and keeps the row number. Every row adds exactly four cells, filled or
// not, and both amountAt() and the fixed index in IncomeSheetCells depend on that.
class IncomeSheetRows {
public:
    explicit IncomeSheetRows(std::vector<IncomeSheetCell>& cells) : m_cells(cells) {}

    // A row of four cells; the cells of `columns` hold `texts` in turn.
    void row(int font, std::initializer_list<std::pair<int, QString>> filled, bool locked = false,
             int emptyAlignment = GeneralAligned)
    {
        ++m_row;
        for (int column = 1; column <= 4; ++column) {
            // A column not named in `filled` keeps its empty text and `emptyAlignment`; a filled
            // one is aligned left in column 1 and right in the others.
            IncomeSheetCell cell{m_row, column, font, emptyAlignment, locked, QString(), std::nullopt};
            for (const auto& [at, text] : filled) {
                if (at == column) {
                    cell.text = text;
                    cell.alignment = column == 1 ? Left : Right;
                }
            }
            m_cells.push_back(cell);
        }
    }
    void empty() { row(Plain, {}); }
    // Makes a cell of the last row an amount cell of that value.
    void amountAt(int column, Currency value) { m_cells[m_cells.size() - 4 + std::size_t(column - 1)].amount = value; }

private:
    std::vector<IncomeSheetCell>& m_cells;
    std::int32_t m_row = 0;
};

} // namespace

std::vector<IncomeSheetCell> IncomeSheetCells(const Book& book, const IncomeLines& lines, DateValue startDate,
                                              DateValue endDate)
{
    const int places = book.Settings.IncomeDecimals;
    std::vector<IncomeSheetCell> cells;
    // Besides the lines there are five rows at the top and at most three empty ones further down,
    // 8 in all, so 10 spare rows avoid a reallocation.
    cells.reserve((lines.lines.size() + 10) * 4);
    IncomeSheetRows sheet(cells);
    sheet.row(BoldFont, {}, true);
    sheet.row(BoldFont, {}, true);
    // Index 4 is the first cell of the second row, so two rows must exist by now. It is set
    // directly because row() would align column 1 to the left.
    cells[4].text = book.Settings.BusinessName.text(); // row 2, column A, in general alignment
    sheet.row(BoldFont, {}, true);
    sheet.row(BoldFont,
              {{1,
                LoadResString(StringId::IncomeStatementEllipsis) + QLatin1Char(' ') + IncomeStartText(startDate, DateUse::Document)
                    + QStringLiteral(" To ") + IncomeEndText(endDate, DateUse::Document)}});
    sheet.empty();
    bool revenueDone = false;
    // May be called at several places but adds its row only once: at the first heading after the
    // revenue, at the net line, or after the loop when neither came.
    const auto closeRevenue = [&]() {
        if (!revenueDone)
            sheet.empty(); // always one empty row after the place of the revenue section
        revenueDone = true;
    };
    for (const IncomeLine& l : lines.lines) {
        const QString amount = StatementAmountText(l.amount, places);
        switch (l.kind) {
        case IncomeLineKind::Heading:
            if (l.section != IncomeSection::Revenue)
                closeRevenue();
            // Comes on top of closeRevenue(): without a cost-of-goods section two empty rows stand
            // above the expense heading, with one only this row is added here.
            if (l.section == IncomeSection::Expenses)
                sheet.empty();
            sheet.row(BoldFont, {{1, l.label}});
            break;
        case IncomeLineKind::Row:
            sheet.row(Plain, {{1, l.label}, {2, amount}});
            sheet.amountAt(2, l.amount);
            break;
        case IncomeLineKind::Total:
            sheet.row(BoldFont, {{1, l.label}, {3, amount}});
            sheet.amountAt(3, l.amount);
            break;
        case IncomeLineKind::Net:
            closeRevenue();
            sheet.empty();
            sheet.row(BoldFont, {{1, l.label}, {4, amount}});
            sheet.amountAt(4, l.amount);
            break;
        }
    }
    closeRevenue();
    return cells;
}
