// The running-balance ledger as a user opens it: F3, an account chosen by
// its number, File > Export... to a CSV file named in the file dialog; and
// the reconciliation view from Ctrl+R.

#include "EndToEndTest.h"
#include "Waits.h"

#include <QFile>

namespace {

const QString LedgerTitle = QStringLiteral("^Running Balance Ledger\\.\\.\\.$");

} // namespace

TEST_F(EndToEnd, F3OpensTheRunningBalanceLedgerAndExportsItAsCsv)
{
    ASSERT_FALSE(startOnStartingBook().isEmpty());
    x.key(QStringLiteral("F3"));
    const QString ledger = x.waitForActiveWindow(LedgerTitle);
    ASSERT_FALSE(ledger.isEmpty()) << "the running-balance window did not open";

    // The folio box sits at 612, 4 under the menu bar.
    x.click(ledger, 648, 40);
    x.type(QStringLiteral("110"));
    x.key(QStringLiteral("Return"));
    ASSERT_FALSE(x.waitForActiveWindow(LedgerTitle).isEmpty());

    // File > Export...: the menu's first item is Print..., then Export... past the separator.
    x.click(ledger, 20, 10);
    x.key(QStringLiteral("Down Down Return"));
    ASSERT_FALSE(x.waitForActiveWindow(QStringLiteral("^Save As\\.\\.\\.$")).isEmpty()) << "the file dialog did not open";
    x.type(QStringLiteral("ledger"));
    x.key(QStringLiteral("Return Return")); // the name box hands Enter to Save, which takes the next
    EXPECT_TRUE(x.waitForNoWindow(QStringLiteral("^Save As")));

    QByteArray csv;
    EXPECT_TRUE(WaitUntil([&] {
        QFile file(pathOf(QStringLiteral("ledger.csv")));
        if (file.open(QIODevice::ReadOnly))
            csv = file.readAll();
        return csv.endsWith("\r\n");
    })) << "ledger.csv was not written";
    EXPECT_TRUE(csv.startsWith("Date,No,Cash Account,Debit,Credit,Balance\r\n")) << csv.toStdString();
    EXPECT_TRUE(csv.contains(",1,Capital,1000,0,1000\r\n")) << csv.toStdString();
    EXPECT_TRUE(x.windowsNamed(MessageBoxTitle).isEmpty());
}

TEST_F(EndToEnd, CtrlROpensTheReconciledRunningBalanceLedger)
{
    ASSERT_FALSE(startOnStartingBook().isEmpty());
    x.key(QStringLiteral("ctrl+r"));
    EXPECT_FALSE(x.waitForActiveWindow(QStringLiteral("^Reconciled Running Balance Ledger\\.\\.\\.$")).isEmpty())
        << "the reconciliation view did not open";
}
