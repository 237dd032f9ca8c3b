#pragma once
// The section of the statements an account type is drawn in: the one rule
// that says whether a sub-account may be rolled into its control account
// (both in one section) and that the chart check holds a chart to.

#include <cstdint>

enum class StatementSection : std::uint8_t {
    Current,        // current assets and current liabilities, drawn on either side by the sign of the balance
    NonCurrentAssets,
    NonCurrentLiabilities,
    Equity,
    Other,          // the balance sheet's Other, lines on folios outside the chart among them
    CostOfGoodsSold,
    Revenue,
    Expenses,
    Undrawn,        // a type code no statement draws
};

// The section of a type code (Book's AccountType values; any other code is Undrawn).
StatementSection SectionOfType(std::uint8_t type);

// Whether a section lies above the profit line, in the income statement.
bool IsIncomeSection(StatementSection section);
