#pragma once
// The comparative statement: the journal's date range cut into months,
// two-month periods, quarters or years, and for each period the money that
// flowed in and out row by row, with a Total column. Whole book: revenue
// accounts flow in; expenses, costs of goods sold and drawings flow out.
// One account: one row per contra account, in or out by the sign of the
// account's net with it in each period.

#include "core/Currency.h"
#include "core/DateValue.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

struct Book;

// The period types in the order of the period-type box.
enum class PeriodType { Monthly = 0, Bimonthly = 1, Quarterly = 2, Yearly = 3 };

// The boundaries of the periods, ascending; element 0 is unused so that
// period p covers boundary(p) <= date < boundary(p + 1), p = 1 .. count - 1,
// and the last boundary is the closing one. Every journal date lies in one
// period. An empty journal gives no boundary.
std::vector<DateValue> PeriodBoundaries(DateValue minDate, DateValue maxDate, PeriodType type);

// The rows of one section: names and a grid of amounts, columns 1 ..
// boundaryCount - 1 for the periods and boundaryCount for the row's total
// (column 0 unused).
struct FlowSection {
    QStringList names;
    std::vector<Currency> cells; // row-major, names.size() x columns
    int columns = 0;             // boundaryCount + 1

    int count() const { return int(names.size()); }
    // Row r (1-based), column j.
    Currency at(int r, int j) const { return cells[std::size_t(r - 1) * std::size_t(columns) + std::size_t(j)]; }
    Currency& at(int r, int j) { return cells[std::size_t(r - 1) * std::size_t(columns) + std::size_t(j)]; }
    // Adds a row of zeros labelled `name`; returns its number.
    int addRow(const QString& name);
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
// period found by binary search. Throws CurrencyOverflow when a sum leaves
// the currency range.
ComparativeStatement FormCashFlow(const Book& book, PeriodType type, Currency selectedAccount,
                                  const FlowProgress& progress = {});

// Column sums of the two sections and the balances that run from period 1:
// beginning(j) the net of the periods before j, ending(j) including j.
struct FlowTotals {
    std::vector<Currency> InflowTotals;  // 0 .. BoundaryCount
    std::vector<Currency> OutflowTotals; // 0 .. BoundaryCount
    std::vector<Currency> beginning;     // 1 .. BoundaryCount - 1
    std::vector<Currency> ending;        // 1 .. BoundaryCount - 1
};
FlowTotals ComparativeTotals(const ComparativeStatement& statement);

// The heading of period column j on the screen: the month `type` months
// after the period's first boundary ("mmm yyyy"), or the month of its last
// day when that comes first; for Yearly the year of its first boundary.
QDate PeriodHeadingMonth(const ComparativeStatement& statement, int j, PeriodType type);
