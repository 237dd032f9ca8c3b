/*
 * Builds the income statement as a flat list of headings, numbered rows, totals and a net line,
 * which the document writers then lay out. Sections run in a fixed order, revenue, cost of goods
 * sold, expenses, and an empty one is left out with its heading and total. The running sums pass
 * from section to section, and an overflow in any of them ends the build with a flag. The margin
 * captions are worked out afterwards from the stored totals, and the title and period texts are
 * shared by the documents.
 */
#include "reports/IncomeLines.h"

#include "core/AmountFormat.h"
#include "core/LongDates.h"
#include "platform/StringIds.h"
#include "platform/StringTable.h"
#include "platform/SystemLocale.h"

namespace {

constexpr int RevenueHeading = StringId::RevenueCaps, CogsHeading = StringId::LessCostOfGoodsSold,
              ExpenseHeading = StringId::ExpensesCaps;
constexpr int BalanceLabel = StringId::Balance, GrossProfitLabel = StringId::GrossProfit,
              NetProfitLabel = StringId::NetProfit, ProfitLossLabel = StringId::ProfitLossCaps;
constexpr int GrossLossLabel = StringId::GrossLoss, NetLossLabel = StringId::NetLoss;

// Adds one section's heading and rows; its total is summed into `total`
// with the sign given. Throws CurrencyOverflow when a sum leaves the range.
void AddSection(IncomeLines& out, IncomeSection section, int heading, const IncomeSectionRows& rows,
                std::int32_t& firstRow, Currency& total, bool subtract)
{
    out.lines.push_back({IncomeLineKind::Heading, section, LoadResString(heading), Currency(), 0});
    // Names and amounts are paired by position; the extra entries of a longer list are ignored,
    // just as in CountOf().
    const std::size_t count = std::min(rows.names.size(), rows.amounts.size());
    for (std::size_t k = 0; k < count; ++k) {
        // Summed before the row is added, so a row that overflows the total never reaches the
        // list. Row numbers run on across sections: after 3 revenue rows the next section starts
        // at 4, while headings and totals carry 0.
        total = subtract ? total - rows.amounts[k] : total + rows.amounts[k];
        out.lines.push_back({IncomeLineKind::Row, section, rows.names[k], rows.amounts[k], ++firstRow});
    }
}

std::int32_t CountOf(const IncomeSectionRows& rows)
{
    return std::int32_t(std::min(rows.names.size(), rows.amounts.size()));
}

} // namespace

IncomeLines BuildIncomeLines(const IncomeSections& s)
{
    IncomeLines out;
    out.revenueCount = CountOf(s.revenue);
    out.cogsCount = CountOf(s.cogs);
    out.expenseCount = CountOf(s.expenses);
    // Three headings, three totals and the net line make 7 at most, so 10 extra places are enough.
    out.lines.reserve(std::size_t(out.revenueCount + out.cogsCount + out.expenseCount) + 10);
    std::int32_t row = 0;
    try {
        Currency revenue;
        if (out.revenueCount > 0) {
            AddSection(out, IncomeSection::Revenue, RevenueHeading, s.revenue, row, revenue, false);
            out.lines.push_back({IncomeLineKind::Total, IncomeSection::Revenue, LoadResString(BalanceLabel), revenue, 0});
        }
        // Starts from the revenue, and each cost is taken off it: revenue 1000 with costs 300 and
        // 100 gives 600; expenses of 250 then leave a net of 350. Without costs gross equals
        // revenue.
        Currency gross = revenue;
        if (out.cogsCount > 0) {
            AddSection(out, IncomeSection::Cogs, CogsHeading, s.cogs, row, gross, true);
            out.lines.push_back({IncomeLineKind::Total, IncomeSection::Cogs, LoadResString(GrossProfitLabel), gross, 0});
        }
        Currency expenses;
        if (out.expenseCount > 0) {
            AddSection(out, IncomeSection::Expenses, ExpenseHeading, s.expenses, row, expenses, false);
            out.lines.push_back(
                {IncomeLineKind::Total, IncomeSection::Expenses, LoadResString(BalanceLabel), expenses, 0});
        }
        const Currency net = gross - expenses;
        // A net of zero gets no line, so users of the list cannot count on one at its end.
        if (!net.isZero())
            out.lines.push_back({IncomeLineKind::Net, IncomeSection::Net,
                                 LoadResString(out.cogsCount >= 1 ? NetProfitLabel : ProfitLossLabel), net, 0});
        // Stored only after every sum has succeeded; an overflow skips these assignments.
        out.revenueTotal = revenue;
        out.gross = gross;
        out.expenseTotal = expenses;
        out.net = net;
    } catch (const CurrencyOverflow&) {
        // The line whose total overflowed was never added; the rows before
        // it stand, no total is shown wrong.
        while (!out.lines.empty() && out.lines.back().kind != IncomeLineKind::Total &&
               out.lines.back().kind != IncomeLineKind::Heading)
            out.lines.pop_back();
        // The loop above has dropped the unfinished section's rows, and this drops its heading.
        // Sections already closed by a total stay, and if only the net overflowed nothing is
        // removed.
        if (!out.lines.empty() && out.lines.back().kind == IncomeLineKind::Heading)
            out.lines.pop_back();
        out.overflow = true;
    }
    return out;
}

IncomeMargins IncomeMarginCaptions(const IncomeLines& lines)
{
    IncomeMargins margins;
    if (lines.overflow)
        return margins;
    const QString separator = QStringLiteral(" : ");
    const NumberChars chars = LocaleNumberChars(SystemLocale::current());
    // Gross differs from revenue only when costs changed it; otherwise the gross caption stays
    // empty.
    if (lines.gross != lines.revenueTotal) {
        const QString percent = FormatPercent(lines.gross, lines.revenueTotal, chars);
        if (!percent.isEmpty())
            margins.gross = LoadResString(lines.gross.raw() > 0 ? GrossProfitLabel : GrossLossLabel) + separator +
                percent;
    }
    // The net is shown as a share of revenue, so it needs revenue above zero. An empty percentage
    // also leaves the caption empty.
    if (lines.revenueTotal.raw() > 0) {
        const QString percent = FormatPercent(lines.net, lines.revenueTotal, chars);
        if (!percent.isEmpty())
            margins.net = LoadResString(lines.net.raw() > 0 ? NetProfitLabel : NetLossLabel) + separator + percent;
    }
    return margins;
}

QString IncomeTitle()
{
    // Removes every full stop in the text, not just those at the end.
    return LoadResString(StringId::IncomeStatementEllipsis).remove(QLatin1Char('.'));
}

QString IncomeStartText(double startDate, DateUse use)
{
    // The same day form as the end: one period never reads "2 January to
    // 03 January".
    return FormatLongDateFor(startDate, LongDateForm::DayMonthYear, use);
}

QString IncomeEndText(double endDate, DateUse use)
{
    return FormatLongDateFor(endDate, LongDateForm::DayMonthYear, use);
}
