// The running-balance ledger as a user opens it: F3, an account chosen by
// its number or by its name typed into the account box, File > Export... to
// a CSV file named in the file dialog; and the reconciliation view from Ctrl+R.

#include "EndToEndTest.h"
#include "Waits.h"

#include <QFile>

namespace {

const QString LedgerTitle = QStringLiteral("^Running Balance Ledger\\.\\.\\.$");

// File > Export... of the ledger window as "ledger.csv" (csvPath in the
// scenario's folder); returns the file's bytes ("" when it was not written).
QByteArray ExportLedgerAsCsv(const Xdo& x, const QString& ledger, const QString& csvPath)
{
    // The menu's first item is Print..., then Export... past the separator.
    if (!ClickMenuTitle(x, ledger, 0)) {
        ADD_FAILURE() << "no File menu shows";
        return {};
    }
    x.key(QStringLiteral("Down Down Return"));
    if (x.waitForActiveWindow(QStringLiteral("^Save As\\.\\.\\.$")).isEmpty()) {
        ADD_FAILURE() << "the file dialog did not open";
        return {};
    }
    x.type(QStringLiteral("ledger"));
    x.key(QStringLiteral("Return Return")); // the name box hands Enter to Save, which takes the next
    EXPECT_TRUE(x.waitForNoWindow(QStringLiteral("^Save As")));

    QByteArray csv;
    EXPECT_TRUE(WaitUntil([&] {
        QFile file(csvPath);
        if (file.open(QIODevice::ReadOnly))
            csv = file.readAll();
        return csv.endsWith("\r\n");
    })) << csvPath.toStdString() << " was not written";
    return csv;
}

// The scenarios that choose an account in the window opened by F3 and read
// the ledger back from its CSV export.
class RunningBalanceLedger : public EndToEnd {
protected:
    // Starts the program on the starting book and opens the window with F3;
    // "" when it did not open.
    QString open()
    {
        if (startOnStartingBook().isEmpty())
            return {};
        x.key(QStringLiteral("F3"));
        return x.waitForActiveWindow(LedgerTitle);
    }
    // Clicks box `box` of the row under the menu bar (the two dates, the
    // account box, the folio box), types the text and Enter, then exports
    // the ledger as "ledger.csv"; returns the file's bytes.
    QByteArray chooseAndExport(const QString& ledger, std::size_t box, const QString& text)
    {
        if (!ClickTopBox(x, ledger, box, 4)) {
            ADD_FAILURE() << "the window's boxes do not show";
            return {};
        }
        x.type(text);
        x.key(QStringLiteral("Return"));
        // The build shows the wait window, which takes no clicks.
        if (!x.waitForNoWindow(WaitWindowTitle) || x.waitForActiveWindow(LedgerTitle).isEmpty()) {
            ADD_FAILURE() << "the window did not get the focus back after Enter";
            return {};
        }
        return ExportLedgerAsCsv(x, ledger, pathOf(QStringLiteral("ledger.csv")));
    }
};

} // namespace

TEST_F(RunningBalanceLedger, F3OpensTheRunningBalanceLedgerAndExportsItAsCsv)
{
    const QString ledger = open();
    ASSERT_FALSE(ledger.isEmpty()) << "the running-balance window did not open";
    const QByteArray csv = chooseAndExport(ledger, 3, QStringLiteral("110"));
    EXPECT_TRUE(csv.startsWith("Date,No,Cash Account,Debit,Credit,Balance\r\n")) << csv.toStdString();
    EXPECT_TRUE(csv.contains(",1,Capital,1000,0,1000\r\n")) << csv.toStdString();
    EXPECT_TRUE(x.windowsNamed(MessageBoxTitle).isEmpty());
}

TEST_F(RunningBalanceLedger, AnAccountNameTypedKeyByKeyThenEnterShowsThatAccountsLedger)
{
    const QString ledger = open();
    ASSERT_FALSE(ledger.isEmpty()) << "the running-balance window did not open";
    // "Ca" could go on to Capital as well: every key of the name must arrive.
    const QByteArray csv = chooseAndExport(ledger, 2, QStringLiteral("Cash"));
    EXPECT_TRUE(csv.startsWith("Date,No,Cash Account,Debit,Credit,Balance\r\n")) << csv.toStdString();
    EXPECT_TRUE(x.windowsNamed(MessageBoxTitle).isEmpty());
}

TEST_F(EndToEnd, CtrlROpensTheReconciledRunningBalanceLedger)
{
    ASSERT_FALSE(startOnStartingBook().isEmpty());
    x.key(QStringLiteral("ctrl+r"));
    EXPECT_FALSE(x.waitForActiveWindow(QStringLiteral("^Reconciled Running Balance Ledger\\.\\.\\.$")).isEmpty())
        << "the reconciliation view did not open";
}
