// The trial balance as a user opens it: F4 shows it for today, and a left
// click on an account row opens that account's running-balance ledger.

#include "EndToEndTest.h"

namespace {

const QString TrialBalanceTitle = QStringLiteral("^Trial Balance -$");
const QString LedgerTitle = QStringLiteral("^Running Balance Ledger\\.\\.\\.$");

} // namespace

TEST_F(EndToEnd, F4OpensTheTrialBalanceWhereARowOpensItsRunningBalance)
{
    ASSERT_FALSE(startOnStartingBook().isEmpty());
    x.key(QStringLiteral("F4"));
    const QString statement = x.waitForActiveWindow(TrialBalanceTitle);
    ASSERT_FALSE(statement.isEmpty()) << "the trial balance did not open";

    // The first account row lies some 180 pixels down the window, under the
    // tool band, the titles and the column headers.
    x.click(statement, 100, 180);
    EXPECT_FALSE(x.waitForActiveWindow(LedgerTitle).isEmpty()) << "the row's ledger did not open";
    EXPECT_TRUE(x.windowsNamed(MessageBoxTitle).isEmpty());
}
