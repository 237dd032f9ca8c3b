// The running-balance ledger as a user opens it: F3, an account chosen by
// its number or by its name typed into the account box (a name of no
// account refused), File > Export... to a CSV file named in the file
// dialog (a folio typed and not applied applied or refused first), printing by Ctrl+P and the statement of account as an e-mail by
// File > Send...; the statement page of a book whose names a spreadsheet
// would evaluate, read back as a spreadsheet imports it; and the
// reconciliation view from Ctrl+R.

#include "EndToEndTest.h"
#include "Waits.h"
#include "core/Lookups.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

namespace {

const QString LedgerTitle = QStringLiteral("^Running Balance Ledger\\.\\.\\.$");

// File > Export... of the ledger window as "ledger.csv" (csvPath in the
// scenario's folder); returns the file's bytes ("" when it was not written).
QByteArray ExportLedgerAsCsv(const Xdo& x, const QString& ledger, const QString& csvPath)
{
    // The menu's items are Print... and Send..., then Export... past the separator.
    if (!ClickMenuTitle(x, ledger, 0)) {
        ADD_FAILURE() << "no File menu shows";
        return {};
    }
    x.key(QStringLiteral("Down Down Down Return"));
    if (x.waitForActiveWindow(QStringLiteral("^Save As\\.\\.\\.$")).isEmpty()) {
        ADD_FAILURE() << "the file dialog did not open";
        return {};
    }
    x.type(QStringLiteral("ledger"));
    x.key(QStringLiteral("Return")); // Enter, in the name or the type box, saves at once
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

// Types `name` over the text of the ledger's account box, clicked into,
// and leaves the box by `keys` ("Return", "Tab"); false when the window's
// boxes do not show.
bool RetypeAccount(const Xdo& x, const QString& ledger, const QString& name, const QString& keys)
{
    if (!ClickTopBox(x, ledger, 2, 4))
        return false;
    x.key(QStringLiteral("Home shift+End"));
    x.type(name);
    x.key(keys);
    return true;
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
    // Opens the window and builds the account named, typed into the
    // account box (which has the focus) with Enter; "" when it did not open.
    QString openOn(const QString& name)
    {
        const QString ledger = open();
        if (ledger.isEmpty())
            return {};
        x.type(name);
        x.key(QStringLiteral("Return"));
        return waitForBuild(LedgerTitle) ? ledger : QString();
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

// The business, its address, the client's account and address named as
// formulas, some behind a line feed, form feed or vertical tab (as a received
// book file may hold them): the page the ledger exports keeps every one of
// them text, the heading "name (folio)" above the table included.
TEST_F(EndToEnd, TheStatementPageOfAHostileBookHoldsNoFormula)
{
    const QString link = QStringLiteral("=HYPERLINK(\"http://evil.example/\";\"click\")&T");
    Book book = StartingBook();
    const auto cash = std::size_t(AccountSlotByFolio(book, Currency::fromInt(Folio::Cash)));
    book.AccountList.replaceInStrings(book.AccName[cash], link);
    book.AccName[cash] = link;
    book.AccAddress[cash] = QStringLiteral("-2+3\r\n\v=3+3\r\nTown");
    book.Settings.BusinessName = QStringLiteral("\n=1+1");
    book.Settings.BusinessAddress = QStringLiteral("@cmd\r\n\f=HYPERLINK(\"http://evil.example/\";\"ff\")\r\nHigh Street");
    writeBook(QStringLiteral("hostile.acc"), book);
    ASSERT_FALSE(startProgram(QStringLiteral("hostile.acc")).isEmpty());
    x.key(QStringLiteral("F3"));
    const QString ledger = x.waitForActiveWindow(LedgerTitle);
    ASSERT_FALSE(ledger.isEmpty()) << "the running-balance window did not open";
    ASSERT_TRUE(ClickTopBox(x, ledger, 3, 4)) << "the window's boxes do not show";
    x.type(QStringLiteral("110"));
    x.key(QStringLiteral("Return"));
    ASSERT_TRUE(waitForBuild(LedgerTitle));

    // File > Export...; the type list offers *.xls, *.csv and *.htm, and each
    // step down in it hands the keyboard back to the name box.
    // The menu's items are Print... and Send..., then Export... past the separator.
    ASSERT_TRUE(ClickMenuTitle(x, ledger, 0)) << "no File menu shows";
    x.key(QStringLiteral("Down Down Down Return"));
    const QString dialog = x.waitForActiveWindow(QStringLiteral("^Save As\\.\\.\\.$"));
    ASSERT_FALSE(dialog.isEmpty()) << "the file dialog did not open";
    x.type(QStringLiteral("statement"));
    for (int step = 0; step < 2; ++step) {
        ASSERT_TRUE(ClickFileTypeList(x, dialog)) << "the type list does not show";
        x.key(QStringLiteral("Down"));
    }
    x.key(QStringLiteral("Return")); // Enter, in the name or the type box, saves at once
    EXPECT_TRUE(x.waitForNoWindow(QStringLiteral("^Save As")));
    const QString path = pathOf(QStringLiteral("statement.htm"));
    EXPECT_TRUE(WaitUntil([&] { return bytesOf(QStringLiteral("statement.htm")).endsWith("</html>\r\n"); }))
        << "statement.htm was not written";

    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QCoreApplication::applicationDirPath() + QStringLiteral("/read_documents.py"), QStringLiteral("html"), path});
    ASSERT_TRUE(python.waitForFinished(60000) && python.exitCode() == 0) << python.readAllStandardError().toStdString();
    const QJsonObject read = QJsonDocument::fromJson(python.readAllStandardOutput()).object();
    QStringList texts = read[QStringLiteral("lines")].toVariant().toStringList();
    for (const QVariant& row : read[QStringLiteral("rows")].toVariant().toList())
        texts += row.toStringList();
    EXPECT_EQ(read[QStringLiteral("formulas")].toVariant().toStringList(), QStringList()) << texts.join(" | ").toStdString();
    for (const QString& shown : {link + QStringLiteral(" (110)"), QStringLiteral("\n=1+1"), QStringLiteral("@cmd"),
                                 QStringLiteral("\f=HYPERLINK(\"http://evil.example/\";\"ff\")"), QStringLiteral("-2+3"),
                                 QStringLiteral("\v=3+3"), QStringLiteral("Capital")})
        EXPECT_TRUE(texts.contains(shown)) << shown.toStdString() << " in " << texts.join(" | ").toStdString();
    EXPECT_TRUE(x.windowsNamed(MessageBoxTitle).isEmpty());
}

TEST_F(EndToEnd, CtrlROpensTheReconciledRunningBalanceLedger)
{
    ASSERT_FALSE(startOnStartingBook().isEmpty());
    x.key(QStringLiteral("ctrl+r"));
    EXPECT_FALSE(x.waitForActiveWindow(QStringLiteral("^Reconciled Running Balance Ledger\\.\\.\\.$")).isEmpty())
        << "the reconciliation view did not open";
}

TEST_F(RunningBalanceLedger, ANameOfNoAccountIsRefusedAndTheLedgerKeepsItsAccount)
{
    const QString ledger = openOn(QStringLiteral("Cash"));
    ASSERT_FALSE(ledger.isEmpty()) << "the running-balance window did not open on Cash";

    ASSERT_TRUE(RetypeAccount(x, ledger, QStringLiteral("Zebra"), QStringLiteral("Return")))
        << "the window's boxes do not show";
    ASSERT_FALSE(x.waitForActiveWindow(MessageBoxTitle).isEmpty()) << "a name of no account was taken in silence";
    x.key(QStringLiteral("Return"));
    ASSERT_FALSE(x.waitForActiveWindow(LedgerTitle).isEmpty());

    const QByteArray csv = ExportLedgerAsCsv(x, ledger, pathOf(QStringLiteral("ledger.csv")));
    EXPECT_TRUE(csv.startsWith("Date,No,Cash Account,Debit,Credit,Balance\r\n")) << csv.toStdString();
}

// Tab out of the account box does what Enter does: the name typed is
// taken, a name of no account is refused and the shown one put back, and
// the export then holds the rows of the account it names.
TEST_F(RunningBalanceLedger, ANameLeftByTabIsTakenOrRefusedAsByEnter)
{
    const QString ledger = openOn(QStringLiteral("Capital"));
    ASSERT_FALSE(ledger.isEmpty()) << "the running-balance window did not open on Capital";

    ASSERT_TRUE(RetypeAccount(x, ledger, QStringLiteral("Cash"), QStringLiteral("Tab")))
        << "the window's boxes do not show";
    ASSERT_TRUE(waitForBuild(LedgerTitle));
    // Back from the folio box, which Tab gave the focus, and out again.
    x.key(QStringLiteral("shift+Tab Home shift+End"));
    x.type(QStringLiteral("Zebra"));
    x.key(QStringLiteral("Tab"));
    ASSERT_FALSE(x.waitForActiveWindow(MessageBoxTitle).isEmpty()) << "a name of no account left by Tab was not refused";
    x.key(QStringLiteral("Return"));
    ASSERT_FALSE(x.waitForActiveWindow(LedgerTitle).isEmpty());

    const QByteArray csv = ExportLedgerAsCsv(x, ledger, pathOf(QStringLiteral("ledger.csv")));
    EXPECT_TRUE(csv.startsWith("Date,No,Cash Account,Debit,Credit,Balance\r\n")) << csv.toStdString();
}

// A folio typed into the folio box and not applied (no Enter, no Tab) is
// applied or refused before the export: an unknown folio is said so and
// nothing is written, the box showing the built folio again; a folio of
// the chart gives the export of that account's rows.
TEST_F(RunningBalanceLedger, AFolioTypedAndNotAppliedIsAppliedOrRefusedBeforeTheExport)
{
    const QString ledger = openOn(QStringLiteral("Cash"));
    ASSERT_FALSE(ledger.isEmpty()) << "the running-balance window did not open on Cash";

    ASSERT_TRUE(ClickTopBox(x, ledger, 3, 4)) << "the window's boxes do not show";
    x.key(QStringLiteral("Home shift+End"));
    x.type(QStringLiteral("999"));
    ASSERT_TRUE(ClickMenuTitle(x, ledger, 0)) << "no File menu shows";
    x.key(QStringLiteral("Down Down Down Return")); // Export...
    ASSERT_FALSE(x.waitForActiveWindow(MessageBoxTitle).isEmpty()) << "a folio of no account was exported over";
    x.key(QStringLiteral("Return"));
    ASSERT_FALSE(x.waitForActiveWindow(LedgerTitle).isEmpty());
    EXPECT_TRUE(x.windowsNamed(SaveAsTitle).isEmpty()) << "the export went on after the refusal";

    ASSERT_TRUE(ClickTopBox(x, ledger, 3, 4));
    x.key(QStringLiteral("Home shift+End"));
    x.type(QString::number(Folio::Capital));
    const QByteArray csv = ExportLedgerAsCsv(x, ledger, pathOf(QStringLiteral("ledger.csv")));
    EXPECT_TRUE(csv.startsWith("Date,No,Capital Account,Debit,Credit,Balance\r\n")) << csv.toStdString();
    EXPECT_TRUE(csv.contains(",1,Cash,")) << csv.toStdString();
    EXPECT_TRUE(x.windowsNamed(MessageBoxTitle).isEmpty());
}

TEST_F(RunningBalanceLedger, CtrlPPrintsTheLedgerAndFileSendWritesTheStatementAsAnEmail)
{
    const QString tmp = keepDraftsInFolder();
    ASSERT_FALSE(tmp.isEmpty());

    const QString ledger = open();
    ASSERT_FALSE(ledger.isEmpty()) << "the running-balance window did not open";
    x.type(QStringLiteral("Cash"));
    x.key(QStringLiteral("Return"));
    ASSERT_TRUE(askToPrint(LedgerTitle)) << "Ctrl+P did not ask for the print settings";
    x.key(QStringLiteral("Return"));
    const QString pdf = WaitForFileBelow(pathOf(QStringLiteral("home")), QStringLiteral("*.pdf"));
    EXPECT_FALSE(pdf.isEmpty()) << "nothing was printed";
    ASSERT_FALSE(x.waitForActiveWindow(MessageBoxTitle).isEmpty()) << "no word of the printed file";
    x.key(QStringLiteral("Return"));
    ASSERT_FALSE(x.waitForActiveWindow(LedgerTitle).isEmpty());

    x.key(QStringLiteral("alt+f s")); // File > Send...
    const QString draft = WaitForFileBelow(tmp, QStringLiteral("AccountLedger*.eml"));
    ASSERT_FALSE(draft.isEmpty()) << "File > Send... wrote no e-mail";
    QFile file(draft);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    EXPECT_TRUE(content.contains(", Cash, 02 01 2026 to 02 01 2026\r\n")) << content.left(600).toStdString();
    EXPECT_TRUE(x.windowsNamed(MessageBoxTitle).isEmpty());
}

// The desktop's opener is there but finds no mail program (it ends with
// status 3): File > Send... keeps the draft with the prints and says so.
TEST_F(RunningBalanceLedger, FileSendWithNoMailProgramKeepsTheDraftWithThePrintsAndSaysSo)
{
    ASSERT_FALSE(keepDraftsInFolder().isEmpty());
    QFile opener(pathOf(QStringLiteral("bin/xdg-open")));
    ASSERT_TRUE(opener.open(QIODevice::WriteOnly | QIODevice::Truncate));
    opener.write("#!/bin/sh\nexit 3\n");
    opener.close();

    const QString ledger = open();
    ASSERT_FALSE(ledger.isEmpty()) << "the running-balance window did not open";
    x.type(QStringLiteral("Cash"));
    x.key(QStringLiteral("Return"));
    x.key(QStringLiteral("alt+f s")); // File > Send...
    const QString kept = WaitForFileBelow(pathOf(QStringLiteral("home")), QStringLiteral("AccountLedger*.eml"));
    ASSERT_FALSE(kept.isEmpty()) << "the draft no mail program took was not kept";
    EXPECT_TRUE(kept.contains(QStringLiteral("Norvale prints"))) << kept.toStdString();
    ASSERT_FALSE(x.waitForActiveWindow(MessageBoxTitle).isEmpty()) << "no word of where the draft is";
    x.key(QStringLiteral("Return"));
}
