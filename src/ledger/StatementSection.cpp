/*
 * Maps an account's type code to the statement section it is drawn in, and tells the three income
 * statement sections from the rest.
 */
#include "ledger/StatementSection.h"

#include "core/Book.h"

StatementSection SectionOfType(std::uint8_t type)
{
    switch (AccountType(type)) {
    case AccountType::CurrentAsset:
    case AccountType::CurrentLiability:
        return StatementSection::Current;
    case AccountType::NonCurrentAsset:
        return StatementSection::NonCurrentAssets;
    case AccountType::NonCurrentLiability:
        return StatementSection::NonCurrentLiabilities;
    case AccountType::CapitalEquity:
        return StatementSection::Equity;
    case AccountType::Other:
        return StatementSection::Other;
    case AccountType::CostOfGoodsSold:
        return StatementSection::CostOfGoodsSold;
    case AccountType::Revenue:
        return StatementSection::Revenue;
    case AccountType::Expense:
        return StatementSection::Expenses;
    }
    // The switch has no default: a code that matches no case falls out of it to here, and
    // IsIncomeSection then answers false for it.
    return StatementSection::Undrawn;
}

bool IsIncomeSection(StatementSection section)
{
    return section == StatementSection::CostOfGoodsSold || section == StatementSection::Revenue ||
           section == StatementSection::Expenses;
}
