#pragma once
// Income statements for the tests: the rows of the three sections held in
// vectors that IncomeSections views, and a small chart naming them.

#include "core/Book.h"
#include "reports/IncomeLines.h"

#include <QString>
#include <utility>
#include <vector>

struct IncomeRowsHeld {
    std::vector<QString> names;
    std::vector<Currency> amounts;

    IncomeRowsHeld() = default;
    IncomeRowsHeld(std::initializer_list<std::pair<QString, double>> rows)
    {
        for (const auto& [name, amount] : rows) {
            names.push_back(name);
            amounts.push_back(Currency::fromDouble(amount));
        }
    }
    IncomeSectionRows view() const { return {names, amounts}; }
};

struct IncomeHeld {
    IncomeRowsHeld revenue, cogs, expenses;
    IncomeSections sections() const { return {revenue.view(), cogs.view(), expenses.view()}; }
    IncomeLines lines() const { return BuildIncomeLines(sections()); }
};

// Revenue 1,000, cost of goods sold 400, expenses 700.
inline IncomeHeld WorkedExample()
{
    return {{{QStringLiteral("Sales"), 1000}}, {{QStringLiteral("Purchases"), 400}}, {{QStringLiteral("Rent"), 700}}};
}

// Sales 400 (revenue), Purchases 500 (cost of goods sold), Rent 600 (expense);
// business "Acme", two decimals, Arial.
Book IncomeChartBook();
