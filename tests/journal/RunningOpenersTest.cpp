/*
 * Drives the main window with a two-entry ledger and checks the commands that open running balance
 * views. Each test shows the book, triggers a menu action or toolbar icon, and fetches the newest
 * view from the shared window list to inspect it. One test covers plain views and the way back
 * from a row to the main window; the other covers the reconciled view and help mode.
 */
#include "MainWindowFixture.h"

#include "controls/ImageControl.h"
#include "controls/KelVerticalScroll.h"
#include "shell/HC.h"
#include "shell/HelpMode.h"
#include "shell/OpenWindows.h"
#include "platform/WindowsColour.h"
#include "support/JournalBuilder.h"
#include "views/Running_Balance.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>

namespace {

class RunningOpeners : public MainWindowTest {
protected:
    // Help mode and the window list are shared state, and a test may end with help mode on. The
    // views are closed and deleted before the base fixture takes its turn.
    void TearDown() override
    {
        SetHelpMode(false);
        CloseBookWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        MainWindowTest::TearDown();
    }
    // New windows go at the end of the list, so the last place holds the newest; it reads null
    // once that window is deleted.
    static Running_Balance* last()
    {
        const WindowList& list = OpenWindowLists().RunningWindows;
        return list.at<Running_Balance>(list.count() - 1);
    }
    Book ledgerBook(bool firstReconciled)
    {
        Book book = LedgerChartBook();
        AppendEntry(book, "1", {{DebitLine, 110, 10}, {CreditLine, 400, 10}}, "_", Jan(3));
        AppendEntry(book, "2", {{DebitLine, 400, 4}, {CreditLine, 110, 4}}, "_", Jan(9));
        // This is the debit of 10 to account 110. Marked reconciled, it drops out of the
        // reconciled view, leaving that account its credit of 4.
        book.Lines[0].LineReconciled = firstReconciled ? 1 : 0;
        return book;
    }
};

} // namespace

TEST_F(RunningOpeners, F3AndItsIconOpenANewRunningBalanceLedgerEachTime)
{
    TAcount& w = open();
    showBook(ledgerBook(false), 0);
    QAction* item = w.action(MainAction::RunningBalanceLedger);
    EXPECT_TRUE(item->isEnabled());
    EXPECT_EQ(item->shortcut(), QKeySequence(Qt::Key_F3));
    EXPECT_FALSE(w.CalcButton[5]->isHidden());

    const std::int32_t before = OpenWindowLists().RunningWindows.count();
    item->trigger();
    w.CalcButton_MouseUp(5, 5, 5); // the toolbar icon, released over it
    // Two triggers must give two windows: an open view is not reused.
    EXPECT_EQ(OpenWindowLists().RunningWindows.count(), before + 2);
    Running_Balance* view = last();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->isVisible());
    EXPECT_FALSE(view->Audit);
    EXPECT_EQ(view->tReportAcc->count(), 9);
    EXPECT_TRUE(w.isEnabled());

    // A row click shows its entry in the main window.
    view->tReportAcc->setCurrentIndex(view->tReportAcc->findText(QStringLiteral("Cash")));
    view->tReportAcc_Click();
    view->Form_MouseDown(100, 90);
    EXPECT_EQ(w.ScrollAcc->Value(), 3);
}

TEST_F(RunningOpeners, CtrlROpensTheReconciledViewAndHelpModeOnlyShowsTheTopic)
{
    TAcount& w = open();
    showBook(ledgerBook(true), 0);
    QAction* item = w.action(MainAction::ReconciledRunningBalance);
    EXPECT_TRUE(item->isEnabled());
    EXPECT_EQ(item->shortcut(), QKeySequence(QStringLiteral("Ctrl+R")));
    item->trigger();
    Running_Balance* view = last();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->Audit);
    EXPECT_EQ(view->windowTitle(), QStringLiteral("Reconciled Running Balance Ledger..."));
    // WindowsColour turns the palette's colour into the blue-first number that BackColor uses, so
    // both can be compared with one value.
    EXPECT_EQ(WindowsColour(view->palette().color(QPalette::Window)), 0xFFE0E0u);
    EXPECT_EQ(view->VScroll1->BackColor(), 0xFFE0E0u);
    view->tReportAcc->setCurrentIndex(view->tReportAcc->findText(QStringLiteral("Cash")));
    view->tReportAcc_Click();
    // Stops the test here if no row was built, since the next line reads row 0.
    ASSERT_EQ(view->ledger().rows.RowCount, 1);
    EXPECT_EQ(view->ledger().rows.RowCredit[0], Currency::fromInt(4));

    // Switched on only after the view has opened, because in this mode the same kind of trigger
    // shows a help topic and leaves the window count alone.
    SetHelpMode(true);
    const std::int32_t before = OpenWindowLists().RunningWindows.count();
    w.action(MainAction::RunningBalanceLedger)->trigger();
    EXPECT_EQ(HC::Instance()->HelpLabel1->text(), QStringLiteral("Running Balance Ledgers"));
    EXPECT_EQ(OpenWindowLists().RunningWindows.count(), before);
}
