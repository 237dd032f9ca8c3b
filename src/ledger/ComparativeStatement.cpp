#include "ledger/ComparativeStatement.h"

#include "core/Book.h"
#include "ledger/CheckedCurrency.h"
#include "ledger/ContraNames.h"
#include "ledger/FolioIndex.h"
#include "ledger/LedgerEntries.h"
#include "ledger/LedgerFolios.h"
#include "ledger/TAccountLedger.h"
#include "platform/HugePages.h"
#include "platform/Prefault.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <new>
#include <tuple>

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

bool IsOutflowAccount(std::uint8_t type, const QString& name)
{
    return type == std::uint8_t(AccountType::Expense) || type == std::uint8_t(AccountType::CostOfGoodsSold)
        || (type == std::uint8_t(AccountType::CapitalEquity) && name.contains(QLatin1String("Draw")));
}

using PeriodSums = std::vector<std::pair<std::int32_t, __int128>>;

// Adds `amount` to a cell, or takes it away; false when the sum would leave
// 64 bits (the walk then starts again in 128).
inline bool AddSigned(std::int64_t& cell, std::int64_t amount, bool subtract)
{
    return subtract ? !__builtin_sub_overflow(cell, amount, &cell) : !__builtin_add_overflow(cell, amount, &cell);
}
inline bool AddSigned(__int128& cell, std::int64_t amount, bool subtract)
{
    cell += subtract ? -__int128(amount) : __int128(amount);
    return true;
}

// The whole book's sums per listed row and period, row-major in `cells`
// (periods 1 .. count - 1 at 0 .. count - 2); false when a 64-bit sum ran
// out of range.
template <class Sum>
bool WholeBookSums(const Book& book, const FolioIndex& index, const std::vector<int>& rowOf,
                   const std::vector<DateValue>& boundary, int periods, const FlowProgress& progress,
                   Sum* inflows, Sum* outflows)
{
    const PeriodFinder periodOf(boundary);
    for (std::int32_t i = 0; i <= book.LastLine; ++i) {
        if (progress && i % ProgressLines == ProgressLines - 1)
            progress();
        const EntryLine& line = book.Lines[std::size_t(i)];
        if (line.LineKind != DebitLine && line.LineKind != CreditLine)
            continue;
        const int slot = index.firstSlot(line.LineFolio);
        if (slot < 0)
            continue;
        const int row = rowOf[std::size_t(slot)];
        if (row == 0)
            continue;
        const std::size_t at = std::size_t(std::abs(row) - 1) * std::size_t(periods) + std::size_t(periodOf(DayOf(line.LineDate)) - 1);
        // An inflow gains from credits, an outflow from debits.
        const bool subtract = (line.LineKind == CreditLine) != (row > 0);
        if (!AddSigned(row > 0 ? inflows[at] : outflows[at], line.LineAmount.raw(), subtract))
            return false;
    }
    return true;
}

// Zeroed cells for the sums of rows x periods: fresh memory from the system,
// zero already, its pages mapped in one call instead of a fault at the
// first sum in each.
template <class Sum>
struct ZeroedCells {
    struct Free {
        void operator()(Sum* cells) const { std::free(cells); }
    };
    std::unique_ptr<Sum[], Free> cells;

    explicit ZeroedCells(std::size_t count)
        : cells(static_cast<Sum*>(std::calloc(std::max<std::size_t>(count, 1), sizeof(Sum))))
    {
        if (!cells)
            throw std::bad_alloc();
        AdviseHugePages(cells.get(), count * sizeof(Sum));
        PrefaultPages(cells.get(), count * sizeof(Sum));
    }
    Sum* get() const { return cells.get(); }
};

template <class Sum>
void AppendDenseRows(FlowSection& section, const QStringList& names, const std::vector<Currency>& folios,
                     const Sum* cells, int periods)
{
    // The section's room for its rows and kept cells, taken once.
    std::size_t kept = 0;
    for (std::size_t c = 0, n = std::size_t(names.size()) * std::size_t(periods); c < n; ++c)
        kept += cells[c] != 0 ? 1 : 0;
    section.reserve(int(names.size()), kept);
    PeriodSums sums;
    for (int r = 0; r < names.size(); ++r) {
        sums.clear();
        for (int p = 0; p < periods; ++p) {
            const Sum value = cells[std::size_t(r) * std::size_t(periods) + std::size_t(p)];
            if (value != 0)
                sums.emplace_back(p + 1, __int128(value));
        }
        section.appendRow(names[r], folios[std::size_t(r)], sums);
    }
}

void WholeBook(const Book& book, ComparativeStatement& out, const FlowProgress& progress)
{
    const FolioIndex index(book);
    // Row of each listed slot: above 0 an inflow row, below 0 an outflow row.
    // A slot that repeats an earlier slot's folio is no row of its own.
    std::vector<int> rowOf(std::size_t(index.slotCount()), 0);
    QStringList inNames, outNames;
    std::vector<Currency> inFolios, outFolios;
    for (int a = 0; a < index.slotCount(); ++a) {
        const std::size_t slot = std::size_t(a);
        if (book.AccFolio[slot].raw() <= 0 || index.firstSlot(book.AccFolio[slot]) != a)
            continue; // a blank slot is no account
        const std::uint8_t type = book.AccType[slot];
        if (type == std::uint8_t(AccountType::Revenue)) {
            inNames.append(book.AccName[slot]);
            inFolios.push_back(book.AccFolio[slot]);
            rowOf[slot] = int(inNames.size());
        } else if (IsOutflowAccount(type, book.AccName[slot])) {
            outNames.append(book.AccName[slot]);
            outFolios.push_back(book.AccFolio[slot]);
            rowOf[slot] = -int(outNames.size());
        }
    }
    const int periods = std::max(out.BoundaryCount - 1, 0);
    {
        const ZeroedCells<std::int64_t> in(std::size_t(inNames.size()) * std::size_t(periods));
        const ZeroedCells<std::int64_t> outs(std::size_t(outNames.size()) * std::size_t(periods));
        if (WholeBookSums(book, index, rowOf, out.PeriodBoundary, periods, progress, in.get(), outs.get())) {
            AppendDenseRows(out.inflows, inNames, inFolios, in.get(), periods);
            AppendDenseRows(out.outflows, outNames, outFolios, outs.get(), periods);
            return;
        }
    }
    // A sum left 64 bits on the way: the same walk in 128 bits, which only
    // the figures shown must fit.
    const ZeroedCells<__int128> wideIn(std::size_t(inNames.size()) * std::size_t(periods));
    const ZeroedCells<__int128> wideOut(std::size_t(outNames.size()) * std::size_t(periods));
    WholeBookSums(book, index, rowOf, out.PeriodBoundary, periods, progress, wideIn.get(), wideOut.get());
    AppendDenseRows(out.inflows, inNames, inFolios, wideIn.get(), periods);
    AppendDenseRows(out.outflows, outNames, outFolios, wideOut.get(), periods);
}

// One contra row's share of a line of the account in a period: above 0 the
// account gained from it. The contra is a chart slot, or (slot -1) a folio
// that no slot holds, or the rows of lines with no account on the other side.
struct SlotFlow {
    int slot;
    std::int64_t folio; // the contra's folio when slot is -1
    bool broughtForward; // a line with no contra line: "Balance b/f"
    int period;
    __int128 amount;

    // Chart rows in chart order, then the folios outside the chart in
    // ascending order, then "Balance b/f" (when folio 1 is outside the chart).
    auto rowKey() const { return std::tuple(slot < 0, slot, broughtForward, folio); }
};

// A section's last row while it is being gathered: the rows of consecutive
// slots with the same name are one row.
struct PendingRow {
    FlowSection& section;
    QString name;
    Currency folio;
    PeriodSums sums;
    bool open = false;

    void add(const QString& rowName, Currency rowFolio, std::int32_t period, __int128 amount)
    {
        if (open && rowName != name)
            flush();
        if (!open) {
            name = rowName;
            folio = rowFolio;
            open = true;
        }
        auto at = std::lower_bound(sums.begin(), sums.end(), period,
                                   [](const auto& cell, std::int32_t p) { return cell.first < p; });
        if (at != sums.end() && at->first == period)
            at->second += amount;
        else
            sums.insert(at, {period, amount});
    }
    void flush()
    {
        if (open)
            section.appendRow(name, folio, sums);
        sums.clear();
        open = false;
    }
};

QString FlowRowName(const Book& book, const SlotFlow& flow)
{
    if (flow.slot < 0 && flow.broughtForward)
        return BroughtForwardText();
    return ContraAccountName(book, flow.slot, Currency::fromRaw(flow.folio));
}

// Every line of the account counts: each contra row as its contra account
// (the account itself included, so that an entry out of balance loses
// nothing), a folio outside the chart as "Not in the chart", a contra line
// without an account as "No account", and a line with no contra line on
// the other side as "Balance b/f" (folio 1), so the rows end at the
// account's movement as its ledgers do.
void OneAccount(const Book& book, Currency account, ComparativeStatement& out, const FlowProgress& progress)
{
    const FolioIndex index(book);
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
            const Currency contra = ContraFolio(book, share);
            const int slot = index.firstSlot(contra);
            const bool broughtForward = slot < 0 && share.line == NoContraLine;
            const __int128 amount = share.amount.raw();
            flows.push_back({slot, broughtForward ? 0 : contra.raw(), broughtForward, p,
                             line.LineKind == DebitLine ? amount : -amount});
        }
    }
    std::stable_sort(flows.begin(), flows.end(), [](const SlotFlow& a, const SlotFlow& b) {
        return a.rowKey() != b.rowKey() ? a.rowKey() < b.rowKey() : a.period < b.period;
    });
    // The nets of (row, period) in row order, then period order; those
    // that come out 0 give nothing.
    PendingRow in{out.inflows, {}, {}, {}}, outs{out.outflows, {}, {}, {}};
    for (std::size_t i = 0; i < flows.size();) {
        __int128 net = 0;
        const SlotFlow& first = flows[i];
        for (; i < flows.size() && flows[i].rowKey() == first.rowKey() && flows[i].period == first.period; ++i)
            net += flows[i].amount;
        const QString name = FlowRowName(book, first);
        const Currency folio = first.slot >= 0 ? book.AccFolio[std::size_t(first.slot)]
                               : first.broughtForward ? Currency::fromInt(1)
                                                      : Currency::fromRaw(first.folio);
        if (net > 0)
            in.add(name, folio, first.period, net);
        else if (net < 0)
            outs.add(name, folio, first.period, -net);
    }
    in.flush();
    outs.flush();
}

} // namespace

Currency FlowSection::at(int r, int j) const
{
    if (r < 1 || r > count())
        return {};
    if (j == columns - 1)
        return m_total[std::size_t(r - 1)];
    const auto first = m_period.begin() + m_rowStart[std::size_t(r - 1)];
    const auto last = m_period.begin() + m_rowStart[std::size_t(r)];
    const auto found = std::lower_bound(first, last, j);
    return found != last && *found == j ? m_amount[std::size_t(found - m_period.begin())] : Currency();
}

void FlowSection::reserve(int rows, std::size_t cells)
{
    names.reserve(names.size() + rows);
    folios.reserve(folios.size() + std::size_t(std::max(rows, 0)));
    m_rowStart.reserve(m_rowStart.size() + std::size_t(std::max(rows, 0)));
    m_total.reserve(m_total.size() + std::size_t(std::max(rows, 0)));
    m_period.reserve(m_period.size() + cells);
    m_amount.reserve(m_amount.size() + cells);
    PrefaultPages(m_period.data(), m_period.capacity() * sizeof(std::int32_t));
    PrefaultPages(m_amount.data(), m_amount.capacity() * sizeof(Currency));
}

FlowSection::Cells FlowSection::cellsOf(int r) const
{
    const std::size_t from = std::size_t(m_rowStart[std::size_t(r - 1)]);
    const std::size_t to = std::size_t(m_rowStart[std::size_t(r)]);
    return {m_period.data() + from, m_amount.data() + from, to - from};
}

void FlowSection::appendRow(const QString& name, Currency folio,
                            const std::vector<std::pair<std::int32_t, __int128>>& periodSums)
{
    __int128 total = 0;
    const std::size_t before = m_amount.size();
    try {
        for (const auto& [period, sum] : periodSums) {
            if (sum == 0)
                continue;
            const Currency amount = CheckedCurrency(sum);
            m_period.push_back(period);
            m_amount.push_back(amount);
            total += sum;
        }
        m_total.push_back(CheckedCurrency(total));
    } catch (...) {
        m_period.resize(before);
        m_amount.resize(before);
        throw;
    }
    m_rowStart.push_back(std::int32_t(m_amount.size()));
    names.append(name);
    folios.push_back(folio);
}

std::vector<DateValue> PeriodBoundaries(DateValue minDate, DateValue maxDate, PeriodType type)
{
    std::vector<DateValue> boundary{0};
    const QDate first = DateToQDate(DayOf(minDate));
    const QDate last = DateToQDate(DayOf(maxDate));
    if (!first.isValid() || !last.isValid() || first > last)
        return boundary;
    const int step = type == PeriodType::Monthly ? 1 : type == PeriodType::Bimonthly ? 2 : type == PeriodType::Quarterly ? 3 : 12;
    const QDate closing = QDate(last.year(), last.month(), 1).addMonths(1);
    for (QDate d(first.year(), first.month(), 1); d < closing; d = d.addMonths(step))
        boundary.push_back(QDateToDate(d));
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
    // In 128 bits; each figure must fit once summed.
    std::vector<__int128> in(std::size_t(count) + 1, 0), outs(std::size_t(count) + 1, 0);
    const auto sum = [count](const FlowSection& section, std::vector<__int128>& into) {
        for (int r = 1; r <= section.count(); ++r) {
            const FlowSection::Cells cells = section.cellsOf(r);
            for (std::size_t c = 0; c < cells.size; ++c)
                into[std::size_t(cells.period[c])] += cells.amount[c].raw();
            if (count > 0)
                into[std::size_t(count)] += section.at(r, count).raw();
        }
    };
    sum(statement.inflows, in);
    sum(statement.outflows, outs);
    FlowTotals totals;
    totals.InflowTotals.reserve(in.size());
    totals.OutflowTotals.reserve(outs.size());
    for (std::size_t j = 0; j < in.size(); ++j) {
        totals.InflowTotals.push_back(CheckedCurrency(in[j]));
        totals.OutflowTotals.push_back(CheckedCurrency(outs[j]));
    }
    totals.beginning.assign(std::size_t(std::max(count, 1)), Currency());
    totals.ending.assign(std::size_t(std::max(count, 1)), Currency());
    __int128 running = 0;
    for (int j = 1; j < count; ++j) {
        totals.beginning[std::size_t(j)] = CheckedCurrency(running);
        running += in[std::size_t(j)] - outs[std::size_t(j)];
        totals.ending[std::size_t(j)] = CheckedCurrency(running);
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
