// The T-account ledger as a user opens it: F2, an account chosen by its
// number, an unknown number refused, printing asked for and cancelled, a
// start date typed and left by Tab, and the reconciliation view from Ctrl+T.

#include "EndToEndTest.h"
#include "Waits.h"
#include "WindowPlaces.h"
#include "support/JournalBuilder.h"

namespace {

const QString TAccountTitle = QStringLiteral("^T-Accounts Ledger\\.\\.\\.$");

} // namespace

TEST_F(EndToEnd, F2OpensTheTAccountLedgerWhereAFolioChoosesTheAccount)
{
    ASSERT_FALSE(startOnStartingBook().isEmpty());
    x.key(QStringLiteral("F2"));
    const QString ledger = x.waitForActiveWindow(TAccountTitle);
    ASSERT_FALSE(ledger.isEmpty()) << "the T-account window did not open";

    // The folio box is the last of the boxes under the menu bar, after the
    // two dates and the account box.
    ASSERT_TRUE(ClickTopBox(x, ledger, 3, 4)) << "the window's boxes do not show";
    x.type(QStringLiteral("999"));
    x.key(QStringLiteral("Return"));
    ASSERT_FALSE(x.waitForActiveWindow(MessageBoxTitle).isEmpty()) << "an unknown folio was taken";
    x.key(QStringLiteral("Return"));
    ASSERT_FALSE(x.waitForActiveWindow(TAccountTitle).isEmpty());

    x.key(QStringLiteral("BackSpace BackSpace BackSpace")); // the box keeps the focus and its text
    x.type(QStringLiteral("110"));
    x.key(QStringLiteral("Return"));
    // The build shows the wait window, which takes the keys typed meanwhile.
    ASSERT_TRUE(waitForBuild(TAccountTitle));
    ASSERT_TRUE(askToPrint(TAccountTitle))
        << "Ctrl+P did not ask for the print settings (or a message box came first)";
    x.key(QStringLiteral("Escape"));
    EXPECT_FALSE(x.waitForActiveWindow(TAccountTitle).isEmpty());
    EXPECT_TRUE(x.windowsNamed(MessageBoxTitle).isEmpty());
}

TEST_F(EndToEnd, CtrlTOpensTheReconciledTAccountLedger)
{
    ASSERT_FALSE(startOnStartingBook().isEmpty());
    x.key(QStringLiteral("ctrl+t"));
    EXPECT_FALSE(x.waitForActiveWindow(QStringLiteral("^Reconciled T-Accounts Ledger\\.\\.\\.$")).isEmpty())
        << "the reconciliation view did not open";
}

TEST_F(EndToEnd, AStartDateTypedIntoTheTAccountIsAppliedWhenTabLeavesIt)
{
    // A sale on 10 January after the opening entry of the 2nd: the ledger
    // runs from 2 to 10 January.
    Book book = StartingBook();
    AppendEntry(book, QStringLiteral("2"), {Dr(Folio::Cash, 50), Cr(Folio::Sales, 50)}, QStringLiteral("Sale"),
                QDateToDate(QDate(2026, 1, 10)));
    writeBook(BookName, book);
    ASSERT_FALSE(startProgram(BookName).isEmpty());
    x.key(QStringLiteral("F2"));
    const QString ledger = x.waitForActiveWindow(TAccountTitle);
    ASSERT_FALSE(ledger.isEmpty()) << "the T-account window did not open";
    x.type(QStringLiteral("Cash")); // the account box has the focus
    x.key(QStringLiteral("Return"));
    ASSERT_TRUE(waitForBuild(TAccountTitle));

    // The rows under the selectors (the two entries), without the boxes,
    // whose look changes with the focus.
    ASSERT_TRUE(ClickTopBox(x, ledger, 0, 4)) << "the window's boxes do not show";
    const std::vector<QRect> boxes = TopRowOfBoxes(WindowPicture(ledger));
    ASSERT_FALSE(boxes.empty());
    const int below = boxes.front().bottom() + 8;
    const auto rows = [&ledger, below] {
        const QImage window = WindowPicture(ledger);
        return window.copy(0, below, window.width(), window.height() / 2 - below);
    };
    const QImage before = rows();
    x.key(QStringLiteral("Home shift+End"));
    x.type(QStringLiteral("03/01/2026"));
    x.key(QStringLiteral("Tab"));
    // From 3 January the entry stands in the balance brought forward.
    EXPECT_TRUE(WaitUntil([&] { return rows() != before; })) << "Tab left the typed date unapplied";
    EXPECT_TRUE(x.windowsNamed(MessageBoxTitle).isEmpty());
}
