#pragma once
// The comparative statement: the journal's date range cut into months,
// two-month periods, quarters or years, and for each period the money that
// flowed in and out row by row, with a Total column. Whole book: revenue
// accounts flow in; expenses, costs of goods sold and drawings flow out.
// One account: one row per contra account, in or out by the sign of the
// account's net with it in each period; every line of the account counts
// (a contra outside the chart as "Not in the chart", a line with no other
// side as "Balance b/f"), so the rows end at the account's movement.

#include "core/Currency.h"
#include "core/DateValue.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

struct Book;

// The period types in the order of the period-type box.
enum class PeriodType { Monthly = 0, Bimonthly = 1, Quarterly = 2, Yearly = 3 };

// The boundaries of the periods, ascending; element 0 is unused so that
// period p covers boundary(p) <= date < boundary(p + 1), p = 1 .. count - 1,
// and the last boundary is the closing one: the first day of the month
// after the last date's. Periods start on the first day of the first date's
// month and every one, two, three or twelve months after; the last one ends
// with the closing boundary, so every journal date, the last one included,
// lies in the period of its month. An empty journal gives no boundary.
std::vector<DateValue> PeriodBoundaries(DateValue minDate, DateValue maxDate, PeriodType type);

// The rows of one section: names and the amounts of each row, columns 1 ..
// boundaryCount - 1 for the periods and boundaryCount for the row's total
// (column 0 unused). A row keeps only its periods that are not 0, so a long
// statement whose rows touch few periods stays small.
class FlowSection {
public:
    QStringList names;
    // The folio of each row's account, parallel to names: a folio outside
    // the chart for its row, folio 1 for the row of lines with no other side.
    std::vector<Currency> folios;
    int columns = 0; // boundaryCount + 1

    int count() const { return int(names.size()); }
    // Row r (1-based), column j; 0 for a period the row has no amount in.
    Currency at(int r, int j) const;

    // The periods of row r that are not 0, ascending, and their amounts.
    struct Cells {
        const std::int32_t* period;
        const Currency* amount;
        std::size_t size;
    };
    Cells cellsOf(int r) const;

    // Reads row r column by column, each column no smaller than the one
    // before, without searching: the documents walk every cell so.
    class RowReader {
    public:
        RowReader(const FlowSection& section, int r) : m_section(section), m_row(r), m_cells(section.cellsOf(r)) {}
        Currency operator()(int j)
        {
            if (j == m_section.columns - 1)
                return m_section.at(m_row, j);
            while (m_next < m_cells.size && m_cells.period[m_next] < j)
                ++m_next;
            return m_next < m_cells.size && m_cells.period[m_next] == j ? m_cells.amount[m_next] : Currency();
        }

    private:
        const FlowSection& m_section;
        int m_row;
        Cells m_cells;
        std::size_t m_next = 0;
    };
    RowReader reader(int r) const { return RowReader(*this, r); }

    // Adds a row labelled `name`, of the account `folio`, with the sums of
    // its periods (period, sum; ascending periods), keeping those that are
    // not 0. Throws CurrencyOverflow when a sum or the row's total leaves the range.
    void appendRow(const QString& name, Currency folio, const std::vector<std::pair<std::int32_t, __int128>>& periodSums);

    // Room for `rows` more rows holding `cells` more kept cells in all.
    void reserve(int rows, std::size_t cells);

    // The amounts kept, for the memory they take.
    std::size_t cellCount() const { return m_amount.size(); }

private:
    std::vector<std::int32_t> m_rowStart{0}; // row r's cells: m_rowStart[r - 1] .. m_rowStart[r] - 1
    std::vector<std::int32_t> m_period;
    std::vector<Currency> m_amount;
    std::vector<Currency> m_total;
};

struct ComparativeStatement {
    std::vector<DateValue> PeriodBoundary; // 0 unused, 1 .. BoundaryCount
    int BoundaryCount = 0;
    FlowSection inflows;
    FlowSection outflows;
};

// Called every so many journal lines walked, so that a window can let its
// events through and move a progress bar.
using FlowProgress = std::function<void()>;

// Whole book when `selectedAccount` is -1 or below, otherwise the flows of
// the account with that number. One pass over the journal; each line's
// period found by a look-up. A folio held by several chart slots counts
// under its first slot only. Sums run in 128 bits; throws CurrencyOverflow
// when a figure the statement shows leaves the currency range.
ComparativeStatement FormCashFlow(const Book& book, PeriodType type, Currency selectedAccount,
                                  const FlowProgress& progress = {});

// Column sums of the two sections and the balances that run from period 1:
// beginning(j) the net of the periods before j, ending(j) including j.
// Throws CurrencyOverflow when one of them leaves the currency range.
struct FlowTotals {
    std::vector<Currency> InflowTotals;  // 0 .. BoundaryCount
    std::vector<Currency> OutflowTotals; // 0 .. BoundaryCount
    std::vector<Currency> beginning;     // 1 .. BoundaryCount - 1
    std::vector<Currency> ending;        // 1 .. BoundaryCount - 1
};
FlowTotals ComparativeTotals(const ComparativeStatement& statement);

// The month that heads period column j: the month `type` months after the
// period's first boundary, or the month of its last day when that comes
// first (the period's last month); for Yearly its first boundary, whose
// year heads the column.
QDate PeriodHeadingMonth(const ComparativeStatement& statement, int j, PeriodType type);
