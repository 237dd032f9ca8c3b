// The general journal as a user opens it: F1 with Ctrl+P asking for the
// print settings and File > Export... writing the list as a sheet, an
// account's entries listed by its name typed into the account box, the find
// window from Ctrl+G whose Find lists the matches in the find journal, a
// name typed and not applied applied or refused before a document, and
// the reconciled journal from Ctrl+J.

#include "EndToEndTest.h"
#include "Waits.h"
#include "support/JournalBuilder.h"

#include <QFile>
#include <QRegularExpression>

namespace {

const QString JournalTitle = QStringLiteral("^General Journal\\.\\.\\.$");

// File > Export... of the journal window (the menu's last item; the name box
// has the focus and Enter moves on to the Save button) under the name typed;
// returns the bytes of the sheet written at sheetPath ("" when none was).
QByteArray ExportJournalSheet(const Xdo& x, const QString& journal, const QString& typed, const QString& sheetPath)
{
    if (!ClickMenuTitle(x, journal, 0)) {
        ADD_FAILURE() << "no File menu shows";
        return {};
    }
    x.key(QStringLiteral("Up Return"));
    if (x.waitForActiveWindow(QStringLiteral("^Save As\\.\\.\\.$")).isEmpty()) {
        ADD_FAILURE() << "Export did not ask for a file";
        return {};
    }
    x.type(typed);
    x.key(QStringLiteral("Return"));
    if (!WaitUntil([&] {
            return QFile::exists(sheetPath) && x.activeWindowName().startsWith(QStringLiteral("General"));
        })) {
        ADD_FAILURE() << "no " << sheetPath.toStdString();
        return {};
    }
    QFile file(sheetPath);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

} // namespace

TEST_F(EndToEnd, F1OpensTheGeneralJournalWhichPrintsAndExports)
{
    ASSERT_FALSE(startOnStartingBook().isEmpty());
    x.key(QStringLiteral("F1"));
    const QString journal = x.waitForActiveWindow(JournalTitle);
    ASSERT_FALSE(journal.isEmpty()) << "the general journal did not open";
    // Its first activation lists the journal under the wait window; the
    // journal has the focus again when it is done.
    ASSERT_TRUE(waitForBuild(JournalTitle));
    ASSERT_TRUE(askToPrint(JournalTitle)) << "Ctrl+P did not ask for the print settings";
    x.key(QStringLiteral("Escape"));
    ASSERT_FALSE(x.waitForActiveWindow(JournalTitle).isEmpty());

    const QByteArray bytes = ExportJournalSheet(x, journal, QStringLiteral("journal.txt"), pathOf(QStringLiteral("journal.xls")));
    EXPECT_TRUE(bytes.startsWith(QByteArray::fromHex("0900"))) << "not an Excel 2.1 sheet";
    EXPECT_TRUE(bytes.contains("General Journal, "));
    EXPECT_TRUE(bytes.contains("Opening / 1")) << "the opening entry's caption is missing";
    EXPECT_FALSE(QFile::exists(pathOf(QStringLiteral("journal.txt"))));
    EXPECT_TRUE(x.windowsNamed(MessageBoxTitle).isEmpty());
}

TEST_F(EndToEnd, AnAccountNameTypedKeyByKeyListsThatAccountsEntries)
{
    // A second entry of Cash's without Capital: "Ca" goes on to Capital
    // first in the account box, so every key of the name must arrive.
    // Enough other entries that each listing takes a while, as in a real book.
    BookBuilder book(StartingBook());
    book.entry("2", Day(2026, 1, 5), {Dr(Folio::Cash, 50), Cr(Folio::Sales, 50)}, "Cash sale");
    for (int i = 3; i < 20000; ++i)
        book.entry(QString::number(i), Day(2026, 2, 1), {Dr(Folio::Bank, 1), Cr(Folio::Sales, 1)});
    writeBook(BookName, book.build());
    ASSERT_FALSE(startProgram(BookName).isEmpty());
    x.key(QStringLiteral("F1"));
    const QString journal = x.waitForActiveWindow(JournalTitle);
    ASSERT_FALSE(journal.isEmpty()) << "the general journal did not open";
    ASSERT_TRUE(x.waitForNoWindow(WaitWindowTitle));
    ASSERT_FALSE(x.waitForActiveWindow(JournalTitle).isEmpty());

    // The account box, after the two dates under the menu bar, reads ALL.
    ASSERT_TRUE(ClickTopBox(x, journal, 2, 4)) << "the window's boxes do not show";
    x.key(QStringLiteral("End BackSpace BackSpace BackSpace"));
    x.type(QStringLiteral("Cash"));
    x.key(QStringLiteral("Return"));
    ASSERT_TRUE(x.waitForNoWindow(WaitWindowTitle));
    ASSERT_FALSE(x.waitForActiveWindow(JournalTitle).isEmpty());

    const QByteArray bytes = ExportJournalSheet(x, journal, QStringLiteral("cash"), pathOf(QStringLiteral("cash.xls")));
    EXPECT_TRUE(bytes.contains("Cash sale / 2")) << "the journal does not list Cash's entries";
    EXPECT_FALSE(bytes.contains("Bank")) << "the journal lists other accounts' entries";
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

// A name typed into the account box and not applied (no Enter) is applied
// before the export, whose sheet lists that account's entries; a name of no
// account is refused before the print, which then asks nothing.
TEST_F(EndToEnd, ANameTypedAndNotAppliedIsAppliedOrRefusedBeforeTheJournalsDocuments)
{
    BookBuilder book(StartingBook());
    book.entry("2", Day(2026, 1, 5), {Dr(Folio::Bank, 40), Cr(Folio::Sales, 40)}, "Deposit");
    writeBook(BookName, book.build());
    ASSERT_FALSE(startProgram(BookName).isEmpty());
    x.key(QStringLiteral("F1"));
    const QString journal = x.waitForActiveWindow(JournalTitle);
    ASSERT_FALSE(journal.isEmpty()) << "the general journal did not open";
    ASSERT_TRUE(waitForBuild(JournalTitle));

    // The account box, after the two dates under the menu bar, reads ALL.
    ASSERT_TRUE(ClickTopBox(x, journal, 2, 4)) << "the window's boxes do not show";
    x.key(QStringLiteral("End BackSpace BackSpace BackSpace"));
    x.type(QStringLiteral("Bank"));
    const QByteArray bytes = ExportJournalSheet(x, journal, QStringLiteral("bank"), pathOf(QStringLiteral("bank.xls")));
    EXPECT_TRUE(bytes.contains("Deposit / 2")) << "the sheet does not list Bank's entries";
    EXPECT_FALSE(bytes.contains("Opening / 1")) << "the sheet lists the entries shown before";

    ASSERT_TRUE(ClickTopBox(x, journal, 2, 4));
    x.key(QStringLiteral("Home shift+End"));
    x.type(QStringLiteral("Zebra"));
    x.key(QStringLiteral("ctrl+p"));
    ASSERT_FALSE(x.waitForActiveWindow(MessageBoxTitle).isEmpty()) << "a name of no account was printed over";
    x.key(QStringLiteral("Return"));
    ASSERT_FALSE(x.waitForActiveWindow(JournalTitle).isEmpty());
    EXPECT_TRUE(x.windowsNamed(PrintSetupTitle).isEmpty()) << "the print went on after the refusal";
}
