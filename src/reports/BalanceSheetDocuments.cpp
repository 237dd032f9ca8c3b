// The balance sheet's copy, page and sheet contents.

#include "reports/BalanceSheetDocuments.h"

#include "core/MarkupEscapes.h"
#include "platform/StringIds.h"
#include "platform/StringTable.h"
#include "reports/DocumentText.h"
#include "reports/StatementCells.h"
#include "reports/StatementHtml.h"
#include "reports/StatementRtf.h"

namespace {

const QString CrLf = QStringLiteral("\r\n");
const QString Tab = QStringLiteral("\t");

// The copy's labels: the drawing's, but the text names the current
// liabilities of the working-capital layout as the other layout does.
int CopyLabel(BalancePart part, BalanceLayout layout, bool rtf)
{
    // In the working-capital layout the RTF keeps the label BalanceLineLabel gives, so this one
    // heading can differ between the two halves of a copy.
    if (!rtf && part == BalancePart::CurrentLiabilities)
        return StringId::CurrentLiabilitiesCaps;
    return BalanceLineLabel(part, layout);
}

// The labels of the page and the sheet.
int PageLabel(BalancePart part, BalanceLayout layout)
{
    // Unlike BalanceLineLabel, this gives both non-current headings the same label in either
    // layout, and current liabilities the working-capital label even in the total-assets layout.
    // Only net assets still depends on the layout here.
    switch (part) {
    case BalancePart::CurrentLiabilities: return StringId::CurrentLiabilitiesCapsWorking;
    case BalancePart::NonCurrentAssets: return StringId::NonCurrentAssetsCaps;
    case BalancePart::NonCurrentLiabilities: return StringId::NonCurrentLiabilitiesCaps;
    case BalancePart::NetAssets:
        return layout == BalanceLayout::TotalAssetsLayout ? StringId::NetAssetsCaps : StringId::NetAssetsCapsWorking;
    default: return BalanceLineLabel(part, layout);
    }
}

constexpr int NameWidth = 30, TotalLabelWidth = 44, AmountWidth = 12;

} // namespace

// Builds the RTF and the text in one pass over the lines, so both hold the same lines in the same
// order. input.sheet starts out null in the struct and must be set before the call, as it is read
// at once.
StatementCopy BalanceSheetCopy(const BalanceDocumentInput& input)
{
    const BalanceLayout layout = input.layout;
    const QString title = BalanceSheetTitle(input.sheet->AsAtDate, DateUse::Document);
    StatementCopy copy;
    QString& rtf = copy.rtf;
    QString& text = copy.text;
    rtf = RtfStatementHead(QStringLiteral("{\\*\\generator Norvale 5.0;}\\viewkind4\\uc1\\pard\\f0\\fs28 "),
                           input.businessName, title);
    rtf += QStringLiteral("\\b\\f1 \\b0") + CrLf;
    text = title + CrLf + CrLf;

    // A section total ends at 44 + 12 = 56 characters. A grand total ends at 58 + 12 = 70 in the
    // total-assets layout, to the right of the section totals, and at 56 in the other, in line
    // with them.
    const int grandWidth = layout == BalanceLayout::TotalAssetsLayout ? 58 : TotalLabelWidth;
    const QString& gap = RtfLineEnd;
    for (const BalanceLine& line : BalanceSheetLines(*input.sheet, layout)) {
        const QString amount = StatementAmountText(line.amount, input.places);
        const QString amountCell = SpreadsheetAmount(amount); // the text copy's
        switch (line.kind) {
        case BalanceLineKind::Heading: {
            // The test is on the part, not on the position: a sheet without current assets has the
            // gap before its first heading too.
            if (line.part != BalancePart::CurrentAssets)
                rtf += gap;
            rtf += QStringLiteral("\\b ") + RtfEscape(LoadResString(CopyLabel(line.part, layout, true))) +
                QStringLiteral("\\b0") + RtfLineEnd;
            text += LoadResString(CopyLabel(line.part, layout, false)) + CrLf;
            // In the text, equity rows follow their heading directly; the other sections have an
            // empty line between.
            if (line.part != BalancePart::Equity)
                text += CrLf;
            break;
        }
        case BalanceLineKind::Row:
        // A profit row comes with an empty name, so its words are taken from the string table.
        case BalanceLineKind::ProfitRow: {
            const QString name =
                line.kind == BalanceLineKind::Row ? line.name : LoadResString(StringId::ProfitLossCaps);
            rtf += RtfNameColumn(name, NameWidth) + RtfAmountColumn(amount, AmountWidth) + RtfLineEnd;
            // The number of tabs sets the column of the amount: one for a row (column 2), two for
            // a section total (column 3), three for a grand total (column 4). These are the
            // columns BalanceSheetCells uses as well.
            text += TabTextCell(name) + Tab + amountCell + CrLf;
            break;
        }
        case BalanceLineKind::SectionTotal:
            rtf += QStringLiteral("\\b ") + RtfNameColumn(LoadResString(StringId::Balance), TotalLabelWidth)
                + RtfAmountColumn(amount, AmountWidth) + QStringLiteral("\\b0") + RtfLineEnd;
            text += LoadResString(StringId::Balance) + Tab + Tab + amountCell + CrLf + CrLf;
            break;
        case BalanceLineKind::GrandTotal: {
            const QString label = LoadResString(CopyLabel(line.part, layout, true));
            rtf += gap + QStringLiteral("\\b ") + RtfNameColumn(label, grandWidth) + RtfAmountColumn(amount, AmountWidth) +
                QStringLiteral("\\b0") + RtfLineEnd;
            text += LoadResString(CopyLabel(line.part, layout, false)) + Tab + Tab + Tab + amountCell + CrLf + CrLf;
            break;
        }
        }
    }
    rtf += RtfStatementEnd();
    return copy;
}

// Adds one table row per line, with the amount in the second, third or fourth cell for a row, a
// section total or a grand total. Text is escaped before HtmlBold or the <br> is put around it;
// escaping afterwards would turn the tags into visible text.
QString BalanceSheetPage(const BalanceDocumentInput& input)
{
    const BalanceLayout layout = input.layout;
    QString page = HtmlStatementHead(QStringLiteral("center"), input.businessName,
                                     BalanceSheetTitle(input.sheet->AsAtDate, DateUse::Document));
    for (const BalanceLine& line : BalanceSheetLines(*input.sheet, layout)) {
        const QString amount = HtmlAsciiEscape(StatementAmountText(line.amount, input.places));
        // Only headings and grand totals use this label; the other kinds bring their own text
        // below.
        const QString label = HtmlAsciiEscape(LoadResString(PageLabel(line.part, layout)));
        switch (line.kind) {
        case BalanceLineKind::Heading:
            // The space above a heading is a line break inside its own cell, not an extra table
            // row.
            page += StatementTableRow(line.part == BalancePart::CurrentAssets ? HtmlBold(label)
                                                                            : HtmlBold(QStringLiteral("<br>") + label),
                                    {}, {}, {});
            break;
        case BalanceLineKind::Row:
            page += StatementTableRow(HtmlAsciiEscape(line.name), amount, {}, {});
            break;
        case BalanceLineKind::ProfitRow:
            page += StatementTableRow(HtmlAsciiEscape(LoadResString(StringId::ProfitLossCaps)), amount, {}, {});
            break;
        case BalanceLineKind::SectionTotal:
            page += StatementTableRow(HtmlBold(HtmlAsciiEscape(LoadResString(StringId::Balance))), {}, HtmlBold(amount),
                                      {});
            break;
        case BalanceLineKind::GrandTotal:
            // Only the total-assets layout sets its grand totals off with a line break.
            page += StatementTableRow(layout == BalanceLayout::TotalAssetsLayout ? HtmlBold(QStringLiteral("<br>") + label)
                                                                               : HtmlBold(label),
                                    {}, {}, HtmlBold(amount));
            break;
        }
    }
    return page + HtmlStatementTail();
}

namespace {

constexpr int General = 0, LeftAligned = 1, RightAligned = 3;

// Numbers the rows and fills each one up to four cells. It writes into the caller's vector by
// reference, so that vector must outlive it. The counter starts at 0 and is raised before use,
// which makes the first row 1.
class SheetRows {
public:
    explicit SheetRows(std::vector<BalanceSheetCell>& cells) : m_cells(cells) {}

    // A row of the four cells; those not given are empty text in the row's
    // font, general alignment.
    void row(int font, bool locked, std::initializer_list<BalanceSheetCell> given)
    {
        ++m_row;
        for (int column = 1; column <= 4; ++column) {
            BalanceSheetCell cell{m_row, column, QString(), font, General, locked, std::nullopt};
            // Row number and lock come from this call, not from the given cell, which is why Cell
            // and AmountCell can leave them at 0 and false. If two given cells name the same
            // column the later one wins, and a column outside 1 to 4 is dropped.
            for (const BalanceSheetCell& g : given) {
                if (g.column == column)
                    cell = {m_row, column, g.text, g.font, g.alignment, locked, g.amount};
            }
            m_cells.push_back(cell);
        }
    }
    // An empty row still adds four cells, plain and unlocked, with empty text.
    void empty() { row(0, false, {}); }
    // The equity heading row holds its one cell only.
    void single(const QString& text)
    {
        // This goes around row(), which would add cells for columns 2 to 4, so it has to raise the
        // counter itself.
        ++m_row;
        m_cells.push_back({m_row, 1, text, 1, LeftAligned, false, std::nullopt});
    }

private:
    std::vector<BalanceSheetCell>& m_cells;
    std::int32_t m_row = 0;
};

BalanceSheetCell Cell(int column, const QString& text, int font, int alignment)
{
    return {0, column, text, font, alignment, false, std::nullopt};
}

// A right-aligned amount: its text for the documents, its value for the sheet.
BalanceSheetCell AmountCell(int column, const QString& text, Currency value, int font)
{
    return {0, column, text, font, RightAligned, false, value};
}

} // namespace

// Builds the sheet in the working-capital layout whatever input.layout says. Row order is fixed by
// the order of the calls, since SheetRows only counts upwards.
std::vector<BalanceSheetCell> BalanceSheetCells(const BalanceDocumentInput& input)
{
    constexpr BalanceLayout layout = BalanceLayout::WorkingCapitalLayout;
    std::vector<BalanceSheetCell> cells;
    SheetRows rows(cells);
    // Rows 1 to 3 are locked, with the business name in row 2. The title is in row 4 and row 5 is
    // empty, so a current assets heading falls in row 6.
    rows.row(1, true, {});
    rows.row(1, true, {Cell(1, input.businessName, 1, General)});
    rows.row(1, true, {});
    rows.row(1, false, {Cell(1, BalanceSheetTitle(input.sheet->AsAtDate, DateUse::Document), 1, LeftAligned)});
    rows.empty();

    // With two current assets the heading is row 6, the items 7 and 8, the total 9 and the empty
    // row 10, so a current liabilities heading is row 11. With no current assets, row 6 is the
    // empty one and that heading is row 7.
    bool pastCurrentAssets = false;
    for (const BalanceLine& line : BalanceSheetLines(*input.sheet, layout)) {
        if (!pastCurrentAssets && line.part != BalancePart::CurrentAssets) {
            rows.empty(); // the one empty row after the place of the current assets
            pastCurrentAssets = true;
        }
        const QString amount = StatementAmountText(line.amount, input.places);
        const QString label = LoadResString(PageLabel(line.part, layout));
        switch (line.kind) {
        case BalanceLineKind::Heading:
            if (line.part == BalancePart::Equity) {
                rows.empty();
                rows.single(label);
                break;
            }
            // Current liabilities directly follow the place of the current assets, where the flag
            // above has just added an empty row. When another section comes first after that
            // place, it gets that row and this one.
            if (line.part != BalancePart::CurrentAssets && line.part != BalancePart::CurrentLiabilities)
                rows.empty();
            rows.row(1, false, {Cell(1, label, 1, LeftAligned)});
            break;
        case BalanceLineKind::Row:
        case BalanceLineKind::ProfitRow:
            rows.row(0, false,
                     {Cell(1, line.kind == BalanceLineKind::Row ? line.name : LoadResString(StringId::ProfitLossCaps),
                           0, LeftAligned),
                      AmountCell(2, amount, line.amount, 0)});
            break;
        case BalanceLineKind::SectionTotal:
            rows.row(
                1, false,
                {Cell(1, LoadResString(StringId::Balance), 1, LeftAligned), AmountCell(3, amount, line.amount, 1)});
            break;
        case BalanceLineKind::GrandTotal:
            rows.empty();
            rows.row(1, false, {Cell(1, label, 1, LeftAligned), AmountCell(4, amount, line.amount, 1)});
            break;
        }
    }
    // If the sheet has no lines, or only current assets, the loop never added the empty row, so it
    // becomes the last row here.
    if (!pastCurrentAssets)
        rows.empty();
    return cells;
}

BalanceExportTypes BalanceSheetExportTypes(BalanceLayout layout)
{
    // In both cases the chosen pattern is also one of the offered patterns.
    if (layout == BalanceLayout::TotalAssetsLayout)
        return {{QStringLiteral("*.rtf")}, QStringLiteral("*.rtf")};
    return {{QStringLiteral("*.rtf"), QStringLiteral("*.xls"), QStringLiteral("*.htm")}, QStringLiteral("*.xls")};
}
