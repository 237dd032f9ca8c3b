#pragma once
// The income statement as the lines every form of it shows, in order: each
// section's heading, rows and total, then the net line; with the totals
// summed exactly as the lines go. The drawing, the copies, the page and the
// sheet all walk these lines, so they cannot disagree.

#include "core/Currency.h"
#include "core/DateStyle.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// The rows of one section, in list order: names and amounts side by side.
struct IncomeSectionRows {
    std::span<const QString> names;
    std::span<const Currency> amounts;
};

struct IncomeSections {
    IncomeSectionRows revenue;
    IncomeSectionRows cogs;     // cost of goods sold
    IncomeSectionRows expenses;
};

enum class IncomeLineKind { Heading, Row, Total, Net };
enum class IncomeSection { Revenue, Cogs, Expenses, Net };

struct IncomeLine {
    IncomeLineKind kind = IncomeLineKind::Row;
    IncomeSection section = IncomeSection::Revenue;
    QString label;   // heading, account name or total label
    Currency amount; // rows, totals and the net line
    std::int32_t row = 0; // rows: index into RowFolio / RowTop (1 up, sections one after another)
};

struct IncomeLines {
    std::vector<IncomeLine> lines;
    std::int32_t revenueCount = 0;
    std::int32_t cogsCount = 0;
    std::int32_t expenseCount = 0;
    Currency revenueTotal;
    Currency gross;        // revenue total less the cost of goods sold
    Currency expenseTotal;
    Currency net;          // gross less the expenses; the value NetProfit takes
    // A total left the currency range: the lines stop before it and the
    // totals after it are 0, so no wrong figure is ever shown.
    bool overflow = false;
};

// The line sequence of the sections: a section without rows is left out
// whole; the net line only when the net is not 0, labelled "Net Profit"
// with cost-of-goods-sold rows and "PROFIT / LOSS" without.
IncomeLines BuildIncomeLines(const IncomeSections& sections);

// The captions of the two menu-bar margin items, each a label, " : " and
// the margin as a percentage of the revenue. The gross margin shows
// only when the cost of goods sold changes the gross profit and there is
// revenue to divide by; the net margin is set only when the revenue is
// above 0 (otherwise the item keeps its caption).
struct IncomeMargins {
    std::optional<QString> gross; // nothing: the item is hidden
    std::optional<QString> net;   // nothing: the item keeps its caption
};
IncomeMargins IncomeMarginCaptions(const IncomeLines& lines);

// String 134 without its dots ("Income Statement").
QString IncomeTitle();

// The period's ends as the statement writes them, both "dd mmmm yyyy" with
// month names in the system language (in a document, as the code page
// holds them: FormatDocumentLongDate).
QString IncomeStartText(double startDate, DateUse use = DateUse::Screen);
QString IncomeEndText(double endDate, DateUse use = DateUse::Screen);
