// The comparative statement as a user opens it: F6 shows the whole book by
// month, a folio typed with Enter shows that account's flows, and
// Accounts > Export... writes them as a CSV file chosen in the file dialog;
// Ctrl+C copies the grid and Ctrl+P prints it.

#include "EndToEndTest.h"
#include "Waits.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>

namespace {

const QString StatementTitle = QStringLiteral("^Comparative Statement\\.\\.\\.$");

} // namespace

TEST_F(EndToEnd, F6OpensTheComparativeStatementWhereAFolioShowsItsFlowsForExport)
{
    ASSERT_FALSE(startOnStartingBook().isEmpty());
    x.key(QStringLiteral("F6"));
    const QString statement = x.waitForActiveWindow(StatementTitle);
    ASSERT_FALSE(statement.isEmpty()) << "the comparative statement did not open";

    // The folio box stands right of the account box under the menu bar.
    ASSERT_TRUE(ClickTopBox(x, statement, 1, 2)) << "the window's boxes do not show";
    x.type(QStringLiteral("110"));
    x.key(QStringLiteral("Return"));
    ASSERT_FALSE(x.waitForActiveWindow(StatementTitle).isEmpty());

    // Accounts > Export...: Copy..., Print..., Send..., then Export... past the separator.
    ASSERT_TRUE(ClickMenuTitle(x, statement, 0)) << "no Accounts menu shows";
    x.key(QStringLiteral("Down Down Down Down Return"));
    const QString dialog = x.waitForActiveWindow(QStringLiteral("^Save As\\.\\.\\.$"));
    ASSERT_FALSE(dialog.isEmpty()) << "the file dialog did not open";
    // The type list stands below the file list: "*.csv" is the entry after
    // "*.xls"; choosing it hands the focus back to the name box.
    ASSERT_TRUE(ClickFileTypeList(x, dialog)) << "the type list does not show";
    x.key(QStringLiteral("Down"));
    x.key(QStringLiteral("ctrl+a"));
    x.type(QStringLiteral("flows"));
    x.key(QStringLiteral("Return")); // Enter, in the name or the type box, saves at once

    QByteArray csv;
    EXPECT_TRUE(WaitUntil([&] {
        QFile file(pathOf(QStringLiteral("flows.csv")));
        if (file.open(QIODevice::ReadOnly))
            csv = file.readAll();
        return csv.endsWith("\r\n\r\n");
    })) << "flows.csv was not written";
    EXPECT_TRUE(csv.startsWith(" Comparative Statement...\r\n\r\n,Jan 2026,Total\r\n")) << csv.toStdString();
    EXPECT_TRUE(csv.contains("\r\nInflows:\r\nCapital,\"1,000\",\"1,000\",\r\n")) << csv.toStdString();
    EXPECT_TRUE(x.windowsNamed(MessageBoxTitle).isEmpty());
}

TEST_F(EndToEnd, TheComparativeStatementCopiesByCtrlCAndPrintsByCtrlP)
{
    ASSERT_FALSE(startOnStartingBook().isEmpty());
    x.key(QStringLiteral("F6"));
    ASSERT_FALSE(x.waitForActiveWindow(StatementTitle).isEmpty()) << "the comparative statement did not open";

    QGuiApplication::clipboard()->clear();
    x.key(QStringLiteral("ctrl+c"));
    QString copied;
    EXPECT_TRUE(WaitUntil([&] {
        copied = QGuiApplication::clipboard()->text();
        return !copied.isEmpty();
    })) << "Ctrl+C copied nothing";
    EXPECT_TRUE(copied.contains(QStringLiteral("\tJan 2026\tTotal\r\n"))) << copied.toStdString();

    ASSERT_TRUE(askToPrint(StatementTitle)) << "Ctrl+P did not ask for the print settings";
    x.key(QStringLiteral("Return"));
    EXPECT_FALSE(WaitForFileBelow(pathOf(QStringLiteral("home")), QStringLiteral("*.pdf")).isEmpty())
        << "nothing was printed";
    ASSERT_FALSE(x.waitForActiveWindow(MessageBoxTitle).isEmpty()) << "no word of the printed file";
    x.key(QStringLiteral("Return"));
    EXPECT_FALSE(x.waitForActiveWindow(StatementTitle).isEmpty());
}
