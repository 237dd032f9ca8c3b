/*
 * Opens the T-account ledger and its reconciled variant from the main window's menu and checks
 * what each Report window lists. Every test builds a small journal or sets help mode first,
 * triggers the menu action, and then takes the newest window from the shared list of open
 * T-account windows. That list outlives a single window, so counts are compared with the number
 * found before the trigger.
 */
#include "MainWindowFixture.h"

#include "controls/ImageControl.h"
#include "controls/KelVerticalScroll.h"
#include "shell/HC.h"
#include "shell/HelpMode.h"
#include "shell/OpenWindows.h"
#include "core/Tmain.h"
#include "platform/WindowsColour.h"
#include "support/JournalBuilder.h"
#include "views/Report.h"
#include "views/RowLabel.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QTextEdit>

namespace {

// Help mode and the open windows are shared by the whole program, so both are put back before the
// main window is taken down.
class ViewOpeners : public MainWindowTest {
protected:
    void TearDown() override
    {
        SetHelpMode(false);
        CloseBookWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        MainWindowTest::TearDown();
    }
    // The newest window stands last in the list. At least one must be open, as an empty list would
    // give the index -1.
    Report* lastReport() const
    {
        const WindowList& list = OpenWindowLists().TAccountWindows;
        return list.at<Report>(list.count() - 1);
    }
};

} // namespace

TEST_F(ViewOpeners, TAccountsLedgerOpensANewWindowWithTheBooksAccountsAndDates)
{
    TAcount& w = open();
    Book book = LedgerChartBook();
    AppendEntry(book, "1", {{DebitLine, 110, 10}, {CreditLine, 400, 10}}, "_", Jan(3));
    AppendEntry(book, "2", {{DebitLine, 400, 4}, {CreditLine, 110, 4}}, "_", Jan(9));
    showBook(book, 0);
    QAction* item = w.action(MainAction::TAccountLedger);
    EXPECT_TRUE(item->isEnabled());
    EXPECT_EQ(item->shortcut(), QKeySequence(Qt::Key_F2));
    EXPECT_FALSE(w.CalcButton[4]->isHidden()); // the toolbar icon shows

    const std::int32_t before = OpenWindowLists().TAccountWindows.count();
    item->trigger();
    // Triggered twice on purpose: each call adds a window of its own instead of bringing the first
    // one back.
    item->trigger();
    EXPECT_EQ(OpenWindowLists().TAccountWindows.count(), before + 2);
    Report* report = lastReport();
    ASSERT_NE(report, nullptr);
    EXPECT_TRUE(report->isVisible());
    EXPECT_FALSE(report->Audit);
    EXPECT_EQ(report->tReportAcc->count(), 9);
    EXPECT_EQ(report->LedgerStartDate, Jan(3));
    EXPECT_EQ(report->LedgerEndDate, Jan(9));
    EXPECT_TRUE(w.isEnabled()); // the busy display ended

    // A row click shows its entry in the main window.
    report->tReportAcc->setCurrentIndex(report->tReportAcc->findText(QStringLiteral("Cash")));
    report->tReportAcc_Click();
    report->CreditR_Click(0);
    EXPECT_EQ(w.ScrollAcc->Value(), 3);
}

TEST_F(ViewOpeners, TheReconciliationViewLeavesReconciledLinesOutAndIsTinted)
{
    TAcount& w = open();
    Book book = LedgerChartBook();
    AppendEntry(book, "1", {{DebitLine, 110, 10}, {CreditLine, 400, 10}}, "_", Jan(3));
    AppendEntry(book, "2", {{DebitLine, 110, 4}, {CreditLine, 400, 4}}, "_", Jan(9));
    // Only the debit line of entry 1 is marked, which leaves its 10 out of Cash and keeps the 4 of
    // entry 2 as the whole debit total.
    book.Lines[0].LineReconciled = 1;
    showBook(book, 0);
    QAction* item = w.action(MainAction::ReconciledTAccounts);
    EXPECT_TRUE(item->isEnabled());
    EXPECT_EQ(item->shortcut(), QKeySequence(QStringLiteral("Ctrl+T")));
    item->trigger();
    Report* report = lastReport();
    ASSERT_NE(report, nullptr);
    EXPECT_TRUE(report->Audit);
    EXPECT_EQ(report->windowTitle(), QStringLiteral("Reconciled T-Accounts Ledger..."));
    // Windows order again, blue first: blue FF, green E0, red E0, a light blue.
    EXPECT_EQ(WindowsColour(report->palette().color(QPalette::Window)), 0xFFE0E0u);
    EXPECT_EQ(report->Vs->BackColor(), 0xFFE0E0u);
    report->tReportAcc->setCurrentIndex(report->tReportAcc->findText(QStringLiteral("Cash")));
    report->tReportAcc_Click();
    EXPECT_EQ(report->DebitR[0]->text(), QStringLiteral("Sales"));
    EXPECT_EQ(report->ledger().Debit.Total, Currency::fromInt(4));
}

TEST_F(ViewOpeners, InHelpModeTheyOnlyShowTheirTopics)
{
    TAcount& w = open();
    SetHelpMode(true);
    const std::int32_t before = OpenWindowLists().TAccountWindows.count();
    w.action(MainAction::TAccountLedger)->trigger();
    EXPECT_EQ(HC::Instance()->HelpLabel1->text(), QStringLiteral("T-Account Ledgers"));
    w.action(MainAction::ReconciledTAccounts)->trigger();
    // Checks only that the help text moved on from the topic before, not what it says.
    EXPECT_NE(HC::Instance()->HelpLabel1->text(), QStringLiteral("T-Account Ledgers"));
    EXPECT_EQ(OpenWindowLists().TAccountWindows.count(), before);
}
