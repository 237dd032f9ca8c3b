// The balance sheet's line sequence per layout.

#include "reports/BalanceSheetLines.h"

#include "core/LongDates.h"
#include "platform/StringIds.h"
#include "platform/StringTable.h"

namespace {

// Appends lines to the caller's vector, which must outlive it. The fields of a line are kind,
// part, name, amount and folio; headings and totals leave name and folio empty. Totals are taken
// as given, and nothing is added up or checked here.
class LineList {
public:
    explicit LineList(std::vector<BalanceLine>& lines) : m_lines(lines) {}

    // Heading, rows and the section's "Balance" line; nothing for no rows.
    void section(BalancePart part, const std::vector<SectionItem>& items, Currency total)
    {
        // The total is not looked at here: without rows, even a total other than zero gives no
        // line.
        if (items.empty())
            return;
        m_lines.push_back({BalanceLineKind::Heading, part, {}, {}, {}});
        rows(part, items);
        m_lines.push_back({BalanceLineKind::SectionTotal, part, {}, total, {}});
    }
    void grandTotal(BalancePart part, bool shown, Currency amount)
    {
        // Whether to show the line is passed apart from the amount, because the two do not always
        // rest on the same figure.
        if (shown)
            m_lines.push_back({BalanceLineKind::GrandTotal, part, {}, amount, {}});
    }
    void equity(const BalanceSheetResult& sheet)
    {
        // The profit row depends on this as well: it appears only when there are equity items.
        if (sheet.EquityItems.empty())
            return;
        m_lines.push_back({BalanceLineKind::Heading, BalancePart::Equity, {}, {}, {}});
        // The profit stands before the equity items, and a profit of zero gets no row.
        if (sheet.PeriodProfit != Currency())
            m_lines.push_back({BalanceLineKind::ProfitRow, BalancePart::Equity, {}, sheet.PeriodProfit, {}});
        rows(BalancePart::Equity, sheet.EquityItems);
        m_lines.push_back({BalanceLineKind::SectionTotal, BalancePart::Equity, {}, sheet.EquityBalance, {}});
    }

private:
    void rows(BalancePart part, const std::vector<SectionItem>& items)
    {
        for (const SectionItem& item : items)
            m_lines.push_back({BalanceLineKind::Row, part, item.ItemName, item.ItemAmount, item.ItemFolio});
    }
    std::vector<BalanceLine>& m_lines;
};

} // namespace

// Fixes which lines appear and in what order; the copy, the page and the sheet all follow it. In
// the working-capital layout, two current assets, no current liabilities and a working capital
// other than zero begin the list with Heading, Row, Row, SectionTotal, GrandTotal.
std::vector<BalanceLine> BalanceSheetLines(const BalanceSheetResult& s, BalanceLayout layout)
{
    std::vector<BalanceLine> lines;
    LineList list(lines);
    const Currency zero;
    if (layout == BalanceLayout::TotalAssetsLayout) {
        list.section(BalancePart::CurrentAssets, s.CurrentAssetItems, s.CurrentAssetTotal);
        list.section(BalancePart::NonCurrentAssets, s.NonCurrentAssetItems, s.NonCurrentAssetTotal);
        list.grandTotal(BalancePart::TotalAssets, s.TotalAssets != zero, s.TotalAssets);
        list.section(BalancePart::CurrentLiabilities, s.CurrentLiabilityItems, s.CurrentLiabilityTotal);
        list.section(BalancePart::NonCurrentLiabilities, s.NonCurrentLiabilityItems, s.NonCurrentLiabilityTotal);
        list.grandTotal(BalancePart::TotalLiabilities, s.TotalLiabilities != zero, s.TotalLiabilities);
        list.grandTotal(BalancePart::NetAssets, s.NetAssets != zero, s.NetAssets);
    } else {
        list.section(BalancePart::CurrentAssets, s.CurrentAssetItems, s.CurrentAssetTotal);
        list.section(BalancePart::CurrentLiabilities, s.CurrentLiabilityItems, s.CurrentLiabilityTotal);
        list.grandTotal(BalancePart::WorkingCapital, s.WorkingCapital != zero, s.WorkingCapital);
        list.section(BalancePart::NonCurrentAssets, s.NonCurrentAssetItems, s.NonCurrentAssetTotal);
        list.section(BalancePart::NonCurrentLiabilities, s.NonCurrentLiabilityItems, s.NonCurrentLiabilityTotal);
        // The test is on NonCurrentNet but the amount shown is NetAssets: when NonCurrentNet is
        // zero the line is left out, whatever NetAssets holds.
        list.grandTotal(BalancePart::NetAssets, s.NonCurrentNet != zero, s.NetAssets);
    }
    // Both layouts end with equity and then the other items, with no grand total after them.
    list.equity(s);
    list.section(BalancePart::Other, s.OtherItems, s.OtherTotal);
    return lines;
}

// Returns a string table number for LoadResString, not the text. The parts that occur as a grand
// total in one layout only have the same label for both.
int BalanceLineLabel(BalancePart part, BalanceLayout layout)
{
    const bool totalAssets = layout == BalanceLayout::TotalAssetsLayout;
    switch (part) {
    case BalancePart::CurrentAssets: return StringId::CurrentAssetsCaps;
    case BalancePart::CurrentLiabilities:
        return totalAssets ? StringId::CurrentLiabilitiesCaps : StringId::CurrentLiabilitiesCapsWorking;
    case BalancePart::NonCurrentAssets:
        return totalAssets ? StringId::NonCurrentAssetsCaps : StringId::NonCurrentAssetsCapsWorking;
    case BalancePart::NonCurrentLiabilities:
        return totalAssets ? StringId::NonCurrentLiabilitiesCaps : StringId::NonCurrentLiabilitiesCapsWorking;
    case BalancePart::Equity: return StringId::CapitalEquityCaps;
    case BalancePart::Other: return StringId::Other; // the type's own name, "Other"
    case BalancePart::TotalAssets: return StringId::TotalAssetsCaps;
    case BalancePart::TotalLiabilities: return StringId::TotalLiabilitiesCaps;
    case BalancePart::NetAssets: return totalAssets ? StringId::NetAssetsCaps : StringId::NetAssetsCapsWorking;
    case BalancePart::WorkingCapital: return StringId::WorkingCapitalCaps;
    }
    // Reached only by a part that has no case above.
    return 0;
}

QString BalanceSheetTitle(DateValue asAtDate, DateUse use)
{
    // The date comes after the words and one space; `use` is handed on to the date formatting
    // unchanged.
    return LoadResString(StringId::FinancialPositionEnding) + QLatin1Char(' ')
        + FormatLongDateFor(asAtDate, LongDateForm::DayMonthYear, use);
}

