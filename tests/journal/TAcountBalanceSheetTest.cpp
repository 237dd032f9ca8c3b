// The main window's Balance Sheet... command: a new sheet for each request,
// kept in BalanceWindows and computed as at the latest line date before it
// shows; nothing for a journal of one line; in help mode only the topic.

#include "controls/CalanderForm.h"
#include "controls/ImageControl.h"
#include "core/DateStyle.h"
#include "shell/HC.h"
#include "shell/HelpMode.h"
#include "shell/OpenWindows.h"
#include "journal/MainWindowFixture.h"
#include "statements/Balance_Sheet.h"
#include "support/JournalBuilder.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>

namespace {

using BalanceSheetCommand = MainWindowTest;

Book TwoDatesBook()
{
    Book book = BookBuilder()
                    .account(110, QStringLiteral("Cash"))
                    .account(300, QStringLiteral("Capital"), AccountType::CapitalEquity)
                    .entry(QStringLiteral("1"), Jan(3), {Dr(110, 100), Cr(300, 100)})
                    .entry(QStringLiteral("2"), Jan(9), {Dr(110, 50), Cr(300, 50)})
                    .build();
    book.Settings.DateStyleIndex = 2;
    return book;
}

TEST_F(BalanceSheetCommand, OpensANewComputedSheetEachTime)
{
    TAcount& w = open();
    showBook(TwoDatesBook(), 0);
    QAction* item = w.action(MainAction::BalanceSheet);
    ASSERT_TRUE(item->isEnabled());
    EXPECT_TRUE(w.CalcButton[8]->isVisibleTo(&w)) << "toolbar icon 8 shows";
    WindowList& list = OpenWindowLists().BalanceWindows;
    // The list belongs to the program and not to this window, so positions are counted from what
    // it already holds.
    const int before = list.count();
    item->trigger();
    item->trigger();
    ASSERT_EQ(list.count(), before + 2);
    auto* first = list.at<Balance_Sheet>(before);
    auto* second = list.at<Balance_Sheet>(before + 1);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->ISCalander->Text(), FormatEntryDate(Jan(9), w.session())); // the latest line date
    ASSERT_EQ(first->sheet().EquityItems.size(), 1u);
    EXPECT_EQ(first->sheet().EquityItems[0].ItemAmount, Currency::fromInt(150));
    EXPECT_TRUE(w.isEnabled());
    first->close();
    second->close();
    // Deletions posted by the closing are delivered by hand, as no event loop runs here. The count
    // after that shows that a closed sheet leaves its place in the list, so later indexes do not
    // shift.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(list.count(), before + 2) << "closed windows keep their places";
}

TEST_F(BalanceSheetCommand, NothingForAOneLineJournalAndOnlyTheTopicInHelpMode)
{
    TAcount& w = open();
    WindowList& list = OpenWindowLists().BalanceWindows;
    const int before = list.count();
    Book oneLine = TwoDatesBook();
    // Lines and LineId run in parallel and are cut together. LastLine is the index of the last
    // line and not a count, so one line means 0.
    oneLine.Lines.resize(1);
    oneLine.LineId.resize(1);
    oneLine.LastLine = 0;
    showBook(oneLine, 0);
    // Runs the command directly, because triggering a disabled action would do nothing and prove
    // nothing about the command's own check.
    w.runWindowCommand(MainAction::BalanceSheet);
    EXPECT_EQ(list.count(), before);

    showBook(TwoDatesBook(), 0);
    SetHelpMode(true);
    w.runWindowCommand(MainAction::BalanceSheet);
    EXPECT_EQ(list.count(), before);
    ASSERT_TRUE(HC::IsLoaded());
    EXPECT_EQ(HC::Instance()->HelpLabel1->text(), "Balance Sheet");
    // Help mode and the help window outlive this test's main window variable, so both are put back
    // for the tests that follow.
    SetHelpMode(false);
    HC::Unload();
}

} // namespace
