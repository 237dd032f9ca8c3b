// The general journal as a user opens it: F1 with Ctrl+P asking for the
// print settings and File > Export... writing the list as a sheet, the find window from Ctrl+G whose Find lists the matches
// in the find journal, and the reconciled journal from Ctrl+J.

#include "EndToEndTest.h"
#include "Waits.h"

#include <QFile>
#include <QRegularExpression>

namespace {

const QString JournalTitle = QStringLiteral("^General Journal\\.\\.\\.$");

} // namespace

TEST_F(EndToEnd, F1OpensTheGeneralJournalWhichPrintsAndExports)
{
    ASSERT_FALSE(startOnStartingBook().isEmpty());
    x.key(QStringLiteral("F1"));
    const QString journal = x.waitForActiveWindow(JournalTitle);
    ASSERT_FALSE(journal.isEmpty()) << "the general journal did not open";
    // Its first activation lists the journal under the wait window, which
    // takes no keys; the journal has the focus again when it is done.
    const QRegularExpression printSetup(QStringLiteral("^Print Page\\(s\\)\\.\\.\\.$"));
    bool asked = false;
    for (int attempt = 0; attempt < 3 && !asked; ++attempt) {
        ASSERT_TRUE(x.waitForNoWindow(WaitWindowTitle));
        ASSERT_FALSE(x.waitForActiveWindow(JournalTitle).isEmpty());
        // On a busy display the focus may not come back from the wait
        // window: the user clicks the heading band (which does nothing) first.
        if (attempt > 0)
            x.click(journal, 300, 60);
        x.key(QStringLiteral("ctrl+p"));
        asked = WaitUntil([&] { return printSetup.match(x.activeWindowName()).hasMatch(); }, 5000);
    }
    ASSERT_TRUE(asked) << "Ctrl+P did not ask for the print settings";
    x.key(QStringLiteral("Escape"));
    ASSERT_FALSE(x.waitForActiveWindow(JournalTitle).isEmpty());

    // File > Export...: the menu's last item; the name box has the focus and
    // Enter moves on to the Save button.
    x.click(journal, 20, 10);
    x.key(QStringLiteral("Up Return"));
    ASSERT_FALSE(x.waitForActiveWindow(QStringLiteral("^Save As\\.\\.\\.$")).isEmpty()) << "Export did not ask for a file";
    x.type(QStringLiteral("journal.txt"));
    x.key(QStringLiteral("Return Return"));
    const QString sheet = pathOf(QStringLiteral("journal.xls"));
    ASSERT_TRUE(WaitUntil([&] { return QFile::exists(sheet) && x.activeWindowName().startsWith(QStringLiteral("General")); }))
        << "no journal.xls";
    QFile file(sheet);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith(QByteArray::fromHex("0900"))) << "not an Excel 2.1 sheet";
    EXPECT_TRUE(bytes.contains("General Journal, "));
    EXPECT_TRUE(bytes.contains("Opening / 1")) << "the opening entry's caption is missing";
    EXPECT_FALSE(QFile::exists(pathOf(QStringLiteral("journal.txt"))));
    EXPECT_TRUE(x.windowsNamed(MessageBoxTitle).isEmpty());
}

TEST_F(EndToEnd, CtrlGFindsNotesInTheFindJournal)
{
    ASSERT_FALSE(startOnStartingBook().isEmpty());
    x.key(QStringLiteral("ctrl+g"));
    ASSERT_FALSE(x.waitForActiveWindow(QStringLiteral("^Find Entry\\.\\.\\.$")).isEmpty())
        << "the find window did not open";
    x.type(QStringLiteral("open"));
    x.key(QStringLiteral("Return"));
    EXPECT_FALSE(x.waitForActiveWindow(QStringLiteral("^General Journal\\.\\.\\.    Find 'open' in :$")).isEmpty())
        << "Find did not show the find journal";
    EXPECT_TRUE(x.windowsNamed(MessageBoxTitle).isEmpty());
}

TEST_F(EndToEnd, CtrlJOpensTheReconciledGeneralJournal)
{
    ASSERT_FALSE(startOnStartingBook().isEmpty());
    x.key(QStringLiteral("ctrl+j"));
    EXPECT_FALSE(x.waitForActiveWindow(QStringLiteral("^Reconciled General Journal\\.\\.\\.$")).isEmpty())
        << "the reconciled journal did not open";
}
