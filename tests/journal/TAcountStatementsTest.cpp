// The main window's statement openers: Trial Balance... (F4, toolbar icon 6)
// opens the one trial balance window afresh for today; in help mode it only
// shows its topic; with no more than one journal line it opens nothing.

#include "MainWindowFixture.h"

#include "controls/CalanderForm.h"
#include "controls/ImageControl.h"
#include "core/DateStyle.h"
#include "shell/HC.h"
#include "shell/HelpMode.h"
#include "shell/OpenWindows.h"
#include "core/Tmain.h"
#include "statements/Trial_Balance.h"
#include "support/JournalBuilder.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>

namespace {

class StatementOpeners : public MainWindowTest {
protected:
    void TearDown() override
    {
        SetHelpMode(false);
        CloseBookWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        MainWindowTest::TearDown();
    }
    bool trialBalanceShown()
    {
        return SingleWindows().isLoaded<Trial_Balance>() && Trial_Balance::DefaultInstance(session())->isVisible();
    }
};

} // namespace

TEST_F(StatementOpeners, TrialBalanceOpensOneFreshWindowForToday)
{
    TAcount& w = open();
    Book book = LedgerChartBook();
    AppendEntry(book, "1", {{DebitLine, 110, 10}, {CreditLine, 400, 10}}, "_", TodayDate());
    AppendEntry(book, "2", {{DebitLine, 110, 4}, {CreditLine, 400, 4}}, "_", TodayDate() + 1);
    showBook(book, 0);
    QAction* item = w.action(MainAction::TrialBalance);
    EXPECT_TRUE(item->isEnabled());
    EXPECT_EQ(item->shortcut(), QKeySequence(Qt::Key_F4));
    EXPECT_FALSE(w.CalcButton[6]->isHidden());

    item->trigger();
    ASSERT_TRUE(trialBalanceShown());
    Trial_Balance* first = Trial_Balance::DefaultInstance(session());
    EXPECT_EQ(ParseEntryDate(first->ISCalander->Text(), w.session()), TodayDate());
    EXPECT_EQ(first->statement().ListedBalance[0], Currency::fromInt(10)); // tomorrow's line left out
    EXPECT_TRUE(w.isEnabled());

    // Opening again starts afresh: the check mark goes.
    first->DisplaySubAcc->trigger();
    item->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(trialBalanceShown());
    EXPECT_FALSE(Trial_Balance::DefaultInstance(session())->ShowSubAccounts);
    EXPECT_FALSE(Trial_Balance::DefaultInstance(session())->DisplaySubAcc->isChecked());
}

TEST_F(StatementOpeners, HelpModeOrAnEmptyJournalOpensNothing)
{
    TAcount& w = open();
    SetHelpMode(true);
    w.action(MainAction::TrialBalance)->trigger();
    EXPECT_EQ(HC::Instance()->HelpLabel1->text(), QStringLiteral("Trial Balance"));
    EXPECT_FALSE(SingleWindows().isLoaded<Trial_Balance>());
    SetHelpMode(false);
    ArrangedBook(session()).LastLine = 0;
    w.action(MainAction::TrialBalance)->trigger();
    EXPECT_FALSE(SingleWindows().isLoaded<Trial_Balance>());
}
