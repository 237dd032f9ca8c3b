// The program by keyboard alone, as a user without a mouse meets it: every
// window opened through the menus by Alt and access keys (and F10, and Alt
// alone), each small window closed by Escape, printing asked for by keys in
// every window that prints, a ledger chosen by a name typed at once, and
// Enter answering No to the unsaved-work question.

#include "EndToEndTest.h"
#include "Waits.h"

#include <QFile>

namespace {


struct KeyboardOpened {
    const char* keys;  // from the main window
    const char* title; // of the window they open
};

} // namespace

TEST_F(EndToEnd, AltAndAccessKeysOpenTheSmallWindowsAndEscapeClosesEach)
{
    ASSERT_FALSE(startOnStartingBook().isEmpty());
    const KeyboardOpened windows[] = {
        {"alt+t m", "^Move Account to Account$"},
        {"alt+t r", "^Norvale V7\\.5$"},
        {"alt+t p", "^Payroll Calculator\\.\\.\\.$"},
        {"alt+t d", "^Depreciation Calculator\\.\\.\\.$"},
        {"alt+s a", "^Account Settings\\.\\.\\.$"}, // closing checks the chart, which is sound
        {"alt+s f", "^Account File Setting\\.\\.\\.$"},
        {"ctrl+g", "^Find Entry\\.\\.\\.$"},
    };
    for (const KeyboardOpened& w : windows) {
        SCOPED_TRACE(w.keys);
        const QString title = QString::fromLatin1(w.title);
        x.key(QString::fromLatin1(w.keys));
        ASSERT_FALSE(x.waitForActiveWindow(title).isEmpty()) << "the keys opened no window";
        x.key(QStringLiteral("Escape"));
        EXPECT_TRUE(x.waitForNoWindow(title)) << "Escape did not close the window";
        ASSERT_FALSE(x.waitForActiveWindow(MainWindowTitle).isEmpty());
    }
    EXPECT_TRUE(x.windowsNamed(MessageBoxTitle).isEmpty());
}

TEST_F(EndToEnd, EveryWindowThatPrintsAsksForThePrintSettingsByKeys)
{
    ASSERT_FALSE(startOnStartingBook().isEmpty());
    const struct {
        KeyboardOpened window;
        const char* print; // Ctrl+P where the window's menu has it, else File > Print...
    } windows[] = {
        {{"alt+d j", "^General Journal\\.\\.\\.$"}, "ctrl+p"},
        {{"alt+d b", "^Trial Balance -"}, "ctrl+p"},
        {{"alt+d i", "^Income Statement\\.\\.\\.$"}, "ctrl+p"},
        {{"alt+d s", "^Balance Sheet\\.\\.\\.$"}, "ctrl+p"},
        {{"alt+d r", "^Running Balance Ledger\\.\\.\\.$"}, "ctrl+p"},
        {{"alt+d c", "^Comparative Statement\\.\\.\\.$"}, "ctrl+p"},
    };
    for (const auto& w : windows) {
        SCOPED_TRACE(w.window.keys);
        const QString title = QString::fromLatin1(w.window.title);
        ASSERT_FALSE(x.waitForActiveWindow(MainWindowTitle).isEmpty());
        x.key(QString::fromLatin1(w.window.keys));
        ASSERT_FALSE(x.waitForActiveWindow(title).isEmpty()) << "the keys opened no window";
        ASSERT_TRUE(waitForBuild(title)); // the journal lists itself when first activated
        ASSERT_TRUE(askToPrint(title, QString::fromLatin1(w.print))) << "the keys did not ask for the print settings";
        x.key(QStringLiteral("Escape"));
        ASSERT_TRUE(x.waitForNoWindow(PrintSetupTitle));
        ASSERT_FALSE(x.waitForActiveWindow(title).isEmpty());
        x.key(QStringLiteral("alt+F4"));
        ASSERT_TRUE(x.waitForNoWindow(title));
    }
    EXPECT_TRUE(x.windowsNamed(MessageBoxTitle).isEmpty());
}

TEST_F(EndToEnd, ATAccountLedgerTakesANameTypedAtOnceAndPrintsByCtrlP)
{
    ASSERT_FALSE(startOnStartingBook().isEmpty());
    const QString title = QStringLiteral("^T-Accounts Ledger\\.\\.\\.$");
    x.key(QStringLiteral("F2"));
    ASSERT_FALSE(x.waitForActiveWindow(title).isEmpty()) << "the T-account window did not open";
    x.type(QStringLiteral("Cash")); // the account box has the focus
    x.key(QStringLiteral("Return"));
    ASSERT_TRUE(waitForBuild(title));
    ASSERT_TRUE(askToPrint(title)) << "Ctrl+P did not ask for the print settings";
    x.key(QStringLiteral("Escape"));
    EXPECT_FALSE(x.waitForActiveWindow(title).isEmpty());
    EXPECT_TRUE(x.windowsNamed(MessageBoxTitle).isEmpty()) << "the typed name was not taken";
}

TEST_F(EndToEnd, ARunningBalanceLedgerTakesANameTypedAtOnceAndExportsThroughAltKeys)
{
    ASSERT_FALSE(startOnStartingBook().isEmpty());
    const QString title = QStringLiteral("^Running Balance Ledger\\.\\.\\.$");
    x.key(QStringLiteral("F3"));
    ASSERT_FALSE(x.waitForActiveWindow(title).isEmpty()) << "the running-balance window did not open";
    x.type(QStringLiteral("Capital")); // the account box has the focus
    x.key(QStringLiteral("Return"));
    ASSERT_TRUE(waitForBuild(title));
    ASSERT_FALSE(x.waitForActiveWindow(title).isEmpty());

    x.key(QStringLiteral("alt+f e")); // File > Export...
    ASSERT_FALSE(x.waitForActiveWindow(SaveAsTitle).isEmpty()) << "File > Export... was not reached";
    x.type(QStringLiteral("ledger"));
    x.key(QStringLiteral("Return"));
    QByteArray csv;
    EXPECT_TRUE(WaitUntil([&] {
        QFile file(pathOf(QStringLiteral("ledger.csv")));
        if (file.open(QIODevice::ReadOnly))
            csv = file.readAll();
        return csv.endsWith("\r\n");
    })) << "no ledger.csv";
    EXPECT_TRUE(csv.startsWith("Date,No,Capital Account,")) << csv.toStdString();
}

TEST_F(EndToEnd, F10AndAltAloneOpenTheMenuBar)
{
    ASSERT_FALSE(startOnStartingBook().isEmpty());
    const QString openTitle = QStringLiteral("^Open Project\\.\\.\\.$");
    x.key(QStringLiteral("F10"));
    x.key(QStringLiteral("o")); // File is the first menu: Open Project...
    ASSERT_FALSE(x.waitForActiveWindow(openTitle).isEmpty()) << "F10 did not open the File menu";
    x.key(QStringLiteral("Escape"));
    ASSERT_TRUE(x.waitForNoWindow(openTitle));
    ASSERT_FALSE(x.waitForActiveWindow(MainWindowTitle).isEmpty());

    x.key(QStringLiteral("alt"));
    x.key(QStringLiteral("f o"));
    ASSERT_FALSE(x.waitForActiveWindow(openTitle).isEmpty()) << "Alt did not select the menu bar";
    x.key(QStringLiteral("Escape"));
    EXPECT_TRUE(x.waitForNoWindow(openTitle));
}

TEST_F(EndToEnd, EnterAtTheUnsavedWorkQuestionKeepsTheProgram)
{
    ASSERT_FALSE(startOnStartingBook().isEmpty());
    x.key(QStringLiteral("Tab Tab"));
    x.type(QStringLiteral("20/02/2026")); // a change not yet saved
    x.key(QStringLiteral("ctrl+q"));
    ASSERT_FALSE(x.waitForActiveWindow(MessageBoxTitle).isEmpty()) << "no question about the unsaved change";
    x.key(QStringLiteral("Return"));
    ASSERT_TRUE(x.waitForNoWindow(MessageBoxTitle));
    EXPECT_FALSE(x.waitForActiveWindow(MainWindowTitle).isEmpty());
    EXPECT_TRUE(programRunning()) << "Enter discarded the work";
}
