#include "ledger/ComparativeStatement.h"

#include "core/Book.h"
#include "ledger/FolioIndex.h"
#include "ledger/LedgerEntries.h"

#include <algorithm>
#include <cmath>
#include <climits>
#include <unordered_map>

namespace {

// The calendar's range of book dates: 1 January 100 to 31 December 9999.
constexpr double FirstBookDay = -657434;
constexpr double LastBookDay = 2958465;

// The whole day of a line's date, kept inside the calendar's range so that
// month arithmetic on it never leaves the range of dates.
double DayOf(DateValue date)
{
    if (std::isnan(date))
        return 0;
    return std::clamp(std::trunc(date), FirstBookDay, LastBookDay);
}

constexpr std::int32_t ProgressLines = 1 << 16;

// The chart slots sharing each slot's folio: the first through FolioIndex,
// the next ones chained in chart order.
struct SlotChain {
    FolioIndex index;
    std::vector<int> next;

    explicit SlotChain(const Book& book) : index(book), next(std::size_t(index.slotCount()), -1)
    {
        std::unordered_map<std::int64_t, int> later;
        for (int slot = index.slotCount() - 1; slot >= 0; --slot) {
            const std::int64_t key = book.AccFolio[std::size_t(slot)].raw();
            auto found = later.find(key);
            if (found != later.end())
                next[std::size_t(slot)] = found->second;
            later[key] = slot;
        }
    }
};

// The period (1 .. count - 1) holding a day, by binary search.
int PeriodOf(const std::vector<DateValue>& boundary, double day)
{
    const auto above = std::upper_bound(boundary.begin() + 1, boundary.end(), day);
    return int(above - boundary.begin()) - 1;
}

// The period of every day from the first boundary to the closing one, so
// that a line's period is one look-up; past this many days the binary
// search serves alone.
constexpr double MostTabledDays = 1 << 22;

class PeriodFinder {
public:
    explicit PeriodFinder(const std::vector<DateValue>& boundary) : m_boundary(boundary)
    {
        if (boundary.size() < 3 || boundary.back() - boundary[1] > MostTabledDays)
            return;
        m_first = boundary[1];
        m_periods.resize(std::size_t(boundary.back() - m_first));
        for (std::size_t p = 1; p + 1 < boundary.size(); ++p)
            std::fill(m_periods.begin() + std::ptrdiff_t(boundary[p] - m_first),
                      m_periods.begin() + std::ptrdiff_t(boundary[p + 1] - m_first), std::int32_t(p));
    }
    int operator()(double day) const
    {
        const double at = day - m_first;
        if (!m_periods.empty() && at >= 0 && at < double(m_periods.size()))
            return m_periods[std::size_t(at)];
        return PeriodOf(m_boundary, day);
    }

private:
    const std::vector<DateValue>& m_boundary;
    double m_first = 0;
    std::vector<std::int32_t> m_periods;
};

// Adds to a cell; throws CurrencyOverflow when the sum leaves the range.
inline void AddTo(Currency& cell, std::int64_t amount)
{
    std::int64_t sum = 0;
    if (__builtin_add_overflow(cell.raw(), amount, &sum))
        throw CurrencyOverflow();
    cell = Currency::fromRaw(sum);
}

void AddRowTotals(FlowSection& section, int boundaryCount)
{
    for (int r = 1; r <= section.count(); ++r) {
        Currency total;
        for (int p = 1; p < boundaryCount; ++p)
            total += section.at(r, p);
        section.at(r, boundaryCount) = total;
    }
}

bool IsOutflowAccount(std::uint8_t type, const QString& name)
{
    return type == std::uint8_t(AccountType::Expense) || type == std::uint8_t(AccountType::CostOfGoodsSold)
        || (type == std::uint8_t(AccountType::CapitalEquity) && name.contains(QLatin1String("Draw")));
}

void WholeBook(const Book& book, ComparativeStatement& out, const FlowProgress& progress)
{
    const SlotChain chain(book);
    // Row of each listed slot: above 0 an inflow row, below 0 an outflow row.
    std::vector<int> rowOf(std::size_t(chain.index.slotCount()), 0);
    std::size_t listed = 0;
    for (int a = 0; a < chain.index.slotCount(); ++a) {
        const std::size_t slot = std::size_t(a);
        const std::uint8_t type = book.AccType[slot];
        listed += book.AccFolio[slot].raw() > 0 &&
            (type == std::uint8_t(AccountType::Revenue) || IsOutflowAccount(type, book.AccName[slot]));
    }
    out.inflows.cells.reserve(listed * std::size_t(out.inflows.columns));
    out.outflows.cells.reserve(listed * std::size_t(out.outflows.columns));
    for (int a = 0; a < chain.index.slotCount(); ++a) {
        const std::size_t slot = std::size_t(a);
        if (book.AccFolio[slot].raw() <= 0)
            continue; // a blank slot is no account
        const std::uint8_t type = book.AccType[slot];
        if (type == std::uint8_t(AccountType::Revenue))
            rowOf[slot] = out.inflows.addRow(book.AccName[slot]);
        else if (IsOutflowAccount(type, book.AccName[slot]))
            rowOf[slot] = -out.outflows.addRow(book.AccName[slot]);
    }
    const PeriodFinder periodOf(out.PeriodBoundary);
    for (std::int32_t i = 0; i <= book.LastLine; ++i) {
        if (progress && i % ProgressLines == ProgressLines - 1)
            progress();
        const EntryLine& line = book.Lines[std::size_t(i)];
        if (line.LineKind != DebitLine && line.LineKind != CreditLine)
            continue;
        int slot = chain.index.firstSlot(line.LineFolio);
        if (slot < 0)
            continue;
        const int p = periodOf(DayOf(line.LineDate));
        // Amounts are never the most negative raw value, whose negation would overflow.
        const std::int64_t amount = line.LineAmount.raw() == INT64_MIN ? INT64_MIN + 1 : line.LineAmount.raw();
        const std::int64_t credit = line.LineKind == CreditLine ? amount : -amount;
        for (; slot >= 0; slot = chain.next[std::size_t(slot)]) {
            const int row = rowOf[std::size_t(slot)];
            if (row > 0)
                AddTo(out.inflows.at(row, p), credit);
            else if (row < 0)
                AddTo(out.outflows.at(-row, p), -credit);
        }
    }
    AddRowTotals(out.inflows, out.BoundaryCount);
    AddRowTotals(out.outflows, out.BoundaryCount);
}

// Puts a net into the section's last row when it carries the name, else into a new row.
void AddNet(FlowSection& section, const QString& name, int period, int boundaryCount, Currency net)
{
    int row = section.count();
    if (row == 0 || section.names.last() != name)
        row = section.addRow(name);
    section.at(row, period) += net;
    section.at(row, boundaryCount) += net;
}

// One contra slot's share of a line of the account in a period: above 0
// the account gained from it.
struct SlotFlow {
    int slot;
    int period;
    std::int64_t amount;
};

// Walks the nets of (slot, period) in chart order, then period order,
// skipping those that come out 0.
template <class Visit>
void ForEachNet(const std::vector<SlotFlow>& flows, Visit&& visit)
{
    for (std::size_t i = 0; i < flows.size();) {
        Currency net;
        const SlotFlow& first = flows[i];
        for (; i < flows.size() && flows[i].slot == first.slot && flows[i].period == first.period; ++i)
            AddTo(net, flows[i].amount);
        if (!net.isZero())
            visit(first.slot, first.period, net);
    }
}

void OneAccount(const Book& book, Currency account, ComparativeStatement& out, const FlowProgress& progress)
{
    const SlotChain chain(book);
    const std::size_t columns = std::size_t(out.BoundaryCount) + 1;
    // Only the flows there are: memory follows the listed rows, not slots x periods.
    std::vector<SlotFlow> flows;
    std::vector<ContraShare> shares;
    const PeriodFinder periodOf(out.PeriodBoundary);
    for (std::int32_t i = 0; i <= book.LastLine; ++i) {
        if (progress && i % ProgressLines == ProgressLines - 1)
            progress();
        const EntryLine& line = book.Lines[std::size_t(i)];
        if (line.LineFolio != account || (line.LineKind != DebitLine && line.LineKind != CreditLine))
            continue;
        const int p = periodOf(DayOf(line.LineDate));
        ContraShares(book, i, shares);
        for (const ContraShare& share : shares) {
            const Currency contra = book.Lines[std::size_t(share.line)].LineFolio;
            if (contra == account)
                continue;
            const Currency signedShare = line.LineKind == DebitLine ? share.amount : -share.amount;
            for (int slot = chain.index.firstSlot(contra); slot >= 0; slot = chain.next[std::size_t(slot)])
                flows.push_back({slot, p, signedShare.raw()});
        }
    }
    std::stable_sort(flows.begin(), flows.end(), [](const SlotFlow& a, const SlotFlow& b) {
        return a.slot != b.slot ? a.slot < b.slot : a.period < b.period;
    });
    // The rows the nets take, counted first so that each grid is made once.
    std::size_t inRows = 0, outRows = 0;
    int lastIn = -1, lastOut = -1;
    ForEachNet(flows, [&](int slot, int, Currency net) {
        if (net.raw() > 0 && lastIn != slot)
            ++inRows, lastIn = slot;
        if (net.raw() < 0 && lastOut != slot)
            ++outRows, lastOut = slot;
    });
    out.inflows.cells.reserve(inRows * columns);
    out.outflows.cells.reserve(outRows * columns);
    ForEachNet(flows, [&](int slot, int p, Currency net) {
        const QString& name = book.AccName[std::size_t(slot)];
        if (net.raw() > 0)
            AddNet(out.inflows, name, p, out.BoundaryCount, net);
        else
            AddNet(out.outflows, name, p, out.BoundaryCount, -net);
    });
}

} // namespace

int FlowSection::addRow(const QString& name)
{
    names.append(name);
    cells.resize(cells.size() + std::size_t(columns));
    return count();
}

std::vector<DateValue> PeriodBoundaries(DateValue minDate, DateValue maxDate, PeriodType type)
{
    std::vector<DateValue> boundary{0};
    const QDate first = DateToQDate(DayOf(minDate));
    const QDate last = DateToQDate(DayOf(maxDate));
    if (!first.isValid() || !last.isValid() || first > last)
        return boundary;
    const int step = type == PeriodType::Monthly ? 1 : type == PeriodType::Bimonthly ? 2 : type == PeriodType::Quarterly ? 3 : 12;
    QDate d(first.year(), first.month(), 1);
    for (; d <= last; d = d.addMonths(step))
        boundary.push_back(QDateToDate(d));
    if (type != PeriodType::Monthly && boundary.back() != QDateToDate(last))
        boundary.push_back(QDateToDate(last));
    const QDate closing = type == PeriodType::Yearly ? last.addYears(1) : QDate(last.year(), last.month(), 1).addMonths(1);
    boundary.push_back(QDateToDate(closing));
    return boundary;
}

ComparativeStatement FormCashFlow(const Book& book, PeriodType type, Currency selectedAccount, const FlowProgress& progress)
{
    ComparativeStatement out;
    if (book.LastLine < 0) {
        out.PeriodBoundary = {0};
        return out;
    }
    double minDay = LastBookDay, maxDay = FirstBookDay;
    for (std::int32_t i = 0; i <= book.LastLine; ++i) {
        const double day = DayOf(book.Lines[std::size_t(i)].LineDate);
        minDay = std::min(minDay, day);
        maxDay = std::max(maxDay, day);
    }
    out.PeriodBoundary = PeriodBoundaries(minDay, maxDay, type);
    out.BoundaryCount = int(out.PeriodBoundary.size()) - 1;
    out.inflows.columns = out.outflows.columns = out.BoundaryCount + 1;
    if (progress)
        progress();
    if (selectedAccount.raw() <= Currency::fromInt(-1).raw())
        WholeBook(book, out, progress);
    else
        OneAccount(book, selectedAccount, out, progress);
    return out;
}

FlowTotals ComparativeTotals(const ComparativeStatement& statement)
{
    const int count = statement.BoundaryCount;
    FlowTotals totals;
    totals.InflowTotals.assign(std::size_t(count) + 1, Currency());
    totals.OutflowTotals.assign(std::size_t(count) + 1, Currency());
    totals.beginning.assign(std::size_t(std::max(count, 1)), Currency());
    totals.ending.assign(std::size_t(std::max(count, 1)), Currency());
    // Row by row, so that the grid is read in the order it lies in memory.
    const auto sum = [count](const FlowSection& section, std::vector<Currency>& into) {
        for (int r = 1; r <= section.count(); ++r)
            for (int j = 1; j <= count; ++j)
                AddTo(into[std::size_t(j)], section.at(r, j).raw());
    };
    sum(statement.inflows, totals.InflowTotals);
    sum(statement.outflows, totals.OutflowTotals);
    Currency running;
    for (int j = 1; j < count; ++j) {
        totals.beginning[std::size_t(j)] = running;
        running += totals.InflowTotals[std::size_t(j)] - totals.OutflowTotals[std::size_t(j)];
        totals.ending[std::size_t(j)] = running;
    }
    return totals;
}

QDate PeriodHeadingMonth(const ComparativeStatement& statement, int j, PeriodType type)
{
    const QDate start = DateToQDate(statement.PeriodBoundary[std::size_t(j)]);
    if (type == PeriodType::Yearly)
        return start;
    const QDate lastDay = DateToQDate(statement.PeriodBoundary[std::size_t(j) + 1]).addDays(-1);
    return std::min(start.addMonths(int(type)), lastDay);
}
