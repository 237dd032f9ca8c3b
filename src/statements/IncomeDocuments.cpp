/*
 * Turns the lines of one income statement into an RTF document, tab-separated text, an HTML page
 * and a list of sheet cells. Each form walks the lines once in the order given and picks the
 * layout by line kind, so order, labels and totals come from the caller. Amounts become text
 * through IncomeAmountText; the RTF and HTML forms then escape them. Text, page and sheet give
 * rows, totals and the net a column each, while the RTF puts totals and the net in the same one.
 */
#include "statements/IncomeDocuments.h"

#include "core/Book.h"
#include "core/MarkupEscapes.h"
#include "platform/StringTable.h"

namespace {

const QString CrLf = QStringLiteral("\r\n");
const QString Tab = QStringLiteral("\t");
const QString ParEnd = QStringLiteral("\\par\r\n");

// Gives exactly `width` characters, so that what follows starts in a fixed column: with width 32,
// a label of 40 characters loses its last 8 and one of 20 gains 12 spaces.
QString Padded(const QString& text, int width)
{
    return text.left(width).leftJustified(width, QLatin1Char(' '));
}

// An amount right-aligned in 12 characters; a longer one stays whole.
QString Right12(const QString& amount)
{
    return amount.rightJustified(12, QLatin1Char(' '));
}

// Takes text already escaped for HTML; escaping the result would turn the tags into visible
// characters.
QString Bold(const QString& text)
{
    return QStringLiteral("<b>") + text + QStringLiteral("</b>");
}

} // namespace

// Columns are counted in characters. A row is a label of 32 and an amount of 12, ending at 44; a
// total or the net is a label of 44 and an amount of 12, ending at 56, one amount column further
// right.
QString IncomeStatementRtf(const Book& book, const IncomeLines& lines, DateValue endDate)
{
    const int places = book.Settings.IncomeDecimals;
    QString rtf = QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang3081{\\fonttbl{\\f0\\fswiss\\fcharset0 "
                                 "Arial;}{\\f1\\fmodern\\fprq1\\fcharset0 Courier New;}}") +
        CrLf;
    rtf += QStringLiteral("{\\*\\generator Norvale 5.0;}\\viewkind4\\uc1\\pard\\f0\\fs28 ") +
        RtfEscape(book.Settings.BusinessName.text()) + ParEnd;
    rtf += ParEnd;
    rtf += RtfEscape(LoadResString(205) + QLatin1Char(' ') + IncomeEndText(endDate)) + ParEnd;
    rtf += QStringLiteral("\\fs24") + ParEnd;
    // Font 1, Courier New, stays in force from here on; columns padded with spaces line up only in
    // a fixed-pitch font.
    rtf += QStringLiteral("\\b\\f1 \\b0") + ParEnd;
    for (const IncomeLine& l : lines.lines) {
        // Padding comes before escaping, because an escape takes several characters of RTF for one
        // on the page and would upset the count of 12.
        const QString amount = RtfEscape(Right12(IncomeAmountText(l.amount, places)));
        switch (l.kind) {
        case IncomeLineKind::Heading:
            if (l.section != IncomeSection::Revenue)
                rtf += ParEnd;
            rtf += QStringLiteral("\\b ") + RtfEscape(l.label) + QStringLiteral("\\b0") + ParEnd + ParEnd;
            break;
        case IncomeLineKind::Row:
            rtf += RtfEscape(Padded(l.label, 32)) + amount + ParEnd;
            break;
        case IncomeLineKind::Total:
        case IncomeLineKind::Net:
            rtf += ParEnd + QStringLiteral("\\b ") + RtfEscape(Padded(l.label, 44)) + amount + QStringLiteral("\\b0") +
                ParEnd;
            break;
        }
    }
    return rtf + QLatin1Char('}');
}

// The number of tabs chooses the amount's column: one for a row, two for a total, three for the
// net. A label must hold no tab or line break, since either would shift what follows it.
QString IncomeStatementText(const IncomeLines& lines, int places)
{
    QString text;
    for (const IncomeLine& l : lines.lines) {
        const QString amount = IncomeAmountText(l.amount, places);
        switch (l.kind) {
        case IncomeLineKind::Heading:
            text += l.label + CrLf + CrLf;
            break;
        case IncomeLineKind::Row:
            text += l.label + Tab + amount + CrLf;
            break;
        case IncomeLineKind::Total:
            text += CrLf + l.label + Tab + Tab + amount + CrLf + CrLf;
            break;
        case IncomeLineKind::Net:
            text += CrLf + l.label + Tab + Tab + Tab + amount + CrLf + CrLf;
            break;
        }
    }
    return text;
}

// The cells are inserted as markup, so the caller escapes the text first. The last three columns
// take 10% each, 80 pixels in the 800-pixel table of IncomeWebTable, and the first gets what
// remains.
QString IncomeTableAddRow(const QString& CellA, const QString& CellB, const QString& CellC, const QString& CellD)
{
    QString row = QStringLiteral("<tr><td style=\"border:none\" align=\"left\">") + CellA + QStringLiteral("</td>");
    for (const QString* cell : {&CellB, &CellC, &CellD})
        row += QStringLiteral("<td width=\"10%\" style=\"border:none\" align=\"right\">") + *cell +
            QStringLiteral("</td>");
    return row + QStringLiteral("</tr>");
}

QString IncomeWebTable(const Book& book, const IncomeLines& lines, DateValue startDate, DateValue endDate)
{
    const int places = book.Settings.IncomeDecimals;
    QString page = QStringLiteral("<html><body><br><br><p align=\"center\" Style=\"font-family:Arial; "
                                  "font-size:12pt; Width:800px;\"><b>") +
        HtmlEscape(book.Settings.BusinessName.text()) + QStringLiteral("<br><br>") + HtmlEscape(IncomeTitle()) +
        QStringLiteral("<br><br>") + HtmlEscape(IncomeStartText(startDate)) + QStringLiteral(" To ") +
        HtmlEscape(IncomeEndText(endDate)) + QStringLiteral("</b></p>") +
        QStringLiteral("<table cellspacing=\"0\" cellpadding=\"0\" Style=\"font-size:12pt; border:none; "
                       "Width:800px;\">");
    const QString none;
    const QString emptyRow = IncomeTableAddRow(none, none, none, none);
    for (const IncomeLine& l : lines.lines) {
        const QString label = HtmlEscape(l.label);
        const QString amount = HtmlEscape(IncomeAmountText(l.amount, places));
        switch (l.kind) {
        case IncomeLineKind::Heading:
            if (l.section != IncomeSection::Revenue)
                page += emptyRow;
            page += IncomeTableAddRow(Bold(label), none, none, none);
            break;
        case IncomeLineKind::Row:
            page += IncomeTableAddRow(label, amount, none, none);
            break;
        case IncomeLineKind::Total:
            page += IncomeTableAddRow(Bold(label), none, Bold(amount), none);
            break;
        case IncomeLineKind::Net:
            page += emptyRow + IncomeTableAddRow(Bold(label), none, none, Bold(amount));
            break;
        }
    }
    return page + QStringLiteral("</table></body></html>");
}

namespace {

constexpr int Plain = 0, BoldFont = 64;
constexpr int General = 0, Left = 1, Right = 3;

// Appends whole rows of four cells to the caller's vector, which must outlive this object. Empty
// cells are stored too, so row r, column c (both from 1) is at index (r - 1) * 4 + c - 1.
class SheetRows {
public:
    explicit SheetRows(std::vector<IncomeSheetCell>& cells) : m_cells(cells) {}

    // A row of four cells; the cells of `columns` hold `texts` in turn.
    void row(int font, std::initializer_list<std::pair<int, QString>> filled, bool locked = false,
             int emptyAlignment = General)
    {
        ++m_row;
        for (int column = 1; column <= 4; ++column) {
            IncomeSheetCell cell{m_row, column, font, emptyAlignment, locked, QString()};
            for (const auto& [at, text] : filled) {
                // A column not listed keeps its empty text; a listed one is aligned left in column
                // 1, as a label, and right elsewhere, as an amount.
                if (at == column) {
                    cell.text = text;
                    cell.alignment = column == 1 ? Left : Right;
                }
            }
            m_cells.push_back(cell);
        }
    }
    void empty() { row(Plain, {}); }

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
    // Five rows come before the lines, and the empty rows between sections add three when there is
    // one expenses heading and one net line, so 10 spare rows suffice. The vector would still grow
    // beyond that.
    cells.reserve((lines.lines.size() + 10) * 4);
    SheetRows sheet(cells);
    sheet.row(BoldFont, {}, true);
    sheet.row(BoldFont, {}, true);
    // Set after the row is added, because row() would align a filled column 1 left.
    cells[4].text = book.Settings.BusinessName.text(); // row 2, column A, in general alignment
    sheet.row(BoldFont, {}, true);
    sheet.row(BoldFont, {{1, LoadResString(134) + QLatin1Char(' ') + IncomeStartText(startDate) +
                                 QStringLiteral(" To ") + IncomeEndText(endDate)}});
    sheet.empty();
    bool revenueDone = false;
    // Called from several places, but only the first call adds a row, so the gap appears once
    // whichever section follows, even when there is no revenue.
    const auto closeRevenue = [&]() {
        if (!revenueDone)
            sheet.empty(); // always one empty row after the place of the revenue section
        revenueDone = true;
    };
    for (const IncomeLine& l : lines.lines) {
        const QString amount = IncomeAmountText(l.amount, places);
        switch (l.kind) {
        case IncomeLineKind::Heading:
            if (l.section != IncomeSection::Revenue)
                closeRevenue();
            // Expenses get an empty row of their own. If revenue ends in row 8 and expenses come
            // next, closeRevenue() fills row 9, this fills row 10 and the heading stands in row
            // 11.
            if (l.section == IncomeSection::Expenses)
                sheet.empty();
            sheet.row(BoldFont, {{1, l.label}});
            break;
        case IncomeLineKind::Row:
            sheet.row(Plain, {{1, l.label}, {2, amount}});
            break;
        case IncomeLineKind::Total:
            sheet.row(BoldFont, {{1, l.label}, {3, amount}});
            break;
        case IncomeLineKind::Net:
            closeRevenue();
            sheet.empty();
            sheet.row(BoldFont, {{1, l.label}, {4, amount}});
            break;
        }
    }
    closeRevenue();
    return cells;
}
