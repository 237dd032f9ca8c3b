// The trial balance as a user opens it: F4 shows it for today, a left
// click on an account row opens that account's running-balance ledger, and
// Ctrl+S exports it as an Excel sheet named in the file dialog.

#include "EndToEndTest.h"
#include "Waits.h"

#include <QFile>

namespace {

const QString TrialBalanceTitle = QStringLiteral("^Trial Balance -$");
const QString RunningLedgerTitle = QStringLiteral("^Running Balance Ledger\\.\\.\\.$");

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
    EXPECT_FALSE(x.waitForActiveWindow(RunningLedgerTitle).isEmpty()) << "the row's ledger did not open";
    EXPECT_TRUE(x.windowsNamed(MessageBoxTitle).isEmpty());
}

TEST_F(EndToEnd, CtrlSExportsTheTrialBalanceAsASheet)
{
    ASSERT_FALSE(startOnStartingBook().isEmpty());
    x.key(QStringLiteral("F4"));
    ASSERT_FALSE(x.waitForActiveWindow(TrialBalanceTitle).isEmpty()) << "the trial balance did not open";
    x.key(QStringLiteral("ctrl+s"));
    const QString dialog = x.waitForActiveWindow(QStringLiteral("^Save As"));
    ASSERT_FALSE(dialog.isEmpty()) << "the file dialog did not open";
    // The dialog proposes "*.xls"; the name takes its extension.
    x.type(QStringLiteral("trial"));
    x.key(QStringLiteral("Return Return"));
    EXPECT_TRUE(x.waitForNoWindow(QStringLiteral("^Save As")));

    QByteArray sheet;
    EXPECT_TRUE(WaitUntil([&] {
        QFile file(pathOf(QStringLiteral("trial.xls")));
        if (file.open(QIODevice::ReadOnly))
            sheet = file.readAll();
        return sheet.size() > 4 && sheet.endsWith(QByteArray("\x0a\x00\x00\x00", 4));
    })) << "trial.xls was not written";
    EXPECT_TRUE(sheet.startsWith(QByteArray("\x09\x00", 2)));
    EXPECT_TRUE(sheet.contains("Capital"));
    EXPECT_TRUE(x.windowsNamed(MessageBoxTitle).isEmpty());
}
