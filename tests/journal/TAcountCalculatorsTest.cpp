// The main window's calculator commands: a new rolling or payroll
// calculator for each request, kept in its list, and the one depreciation
// window; in help mode the topic (and for depreciation the window too).

#include "calculators/Depreciation.h"
#include "calculators/PayRoll.h"
#include "calculators/Rolling_Caculator.h"
#include "controls/ImageControl.h"
#include "shell/HC.h"
#include "shell/HelpMode.h"
#include "shell/OpenWindows.h"
#include "journal/MainWindowFixture.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>

namespace {

using RollingCalculatorCommand = MainWindowTest;

// Two triggers must give two separate calculators, appended in order at the end of the list the
// program keeps.
TEST_F(RollingCalculatorCommand, OpensANewCalculatorEachTime)
{
    TAcount& w = open();
    QAction* item = w.action(MainAction::RollingCalculator);
    ASSERT_TRUE(item->isEnabled());
    EXPECT_TRUE(w.CalcButton[10]->isVisibleTo(&w)) << "toolbar icon 10 shows";
    WindowList& list = OpenWindowLists().RollingWindows;
    // Taken before the commands run, so the test holds whatever the list already contains.
    const int before = list.count();
    item->trigger();
    item->trigger();
    ASSERT_EQ(list.count(), before + 2);
    auto* first = list.at<Rolling_Caculator>(before);
    auto* second = list.at<Rolling_Caculator>(before + 1);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_TRUE(first->isVisible());
    first->close();
    second->close();
    // Runs the deletions that closing may have posted; the list must keep its length even then,
    // since the windows are found by position.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(list.count(), before + 2) << "closed windows keep their places";
}

TEST_F(RollingCalculatorCommand, InHelpModeOnlyTheTopicShows)
{
    TAcount& w = open();
    WindowList& list = OpenWindowLists().RollingWindows;
    const int before = list.count();
    // Help mode is program-wide state: the same command now fills the help window and must leave
    // the list of calculators as long as it was.
    SetHelpMode(true);
    w.runWindowCommand(MainAction::RollingCalculator);
    EXPECT_EQ(list.count(), before);
    ASSERT_TRUE(HC::IsLoaded());
    EXPECT_EQ(HC::Instance()->HelpLabel1->text(), "Rolling Caculator");
    SetHelpMode(false);
    HC::Unload();
}

using OtherCalculatorCommands = MainWindowTest;

TEST_F(OtherCalculatorCommands, PayrollOpensANewSheetWithTheCurrencyCaption)
{
    TAcount& w = open();
    QAction* item = w.action(MainAction::PayrollCalculator);
    ASSERT_TRUE(item->isEnabled());
    WindowList& list = OpenWindowLists().PayrollWindows;
    const int before = list.count();
    item->trigger();
    item->trigger();
    ASSERT_EQ(list.count(), before + 2);
    auto* first = list.at<PayRoll>(before);
    auto* second = list.at<PayRoll>(before + 1);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_TRUE(first->isVisible());
    // The sheet takes this caption from the main window's own label, so the two are compared with
    // each other and not with a fixed currency text.
    EXPECT_EQ(first->PayTitle[10]->text(), Probe(w).GL[8]->text());
    // Typing into the first sheet must leave the second at its starting 0, which shows that the
    // rates are not shared between sheets.
    first->PayRate[0]->setText(QStringLiteral("5"));
    EXPECT_EQ(second->PayRate[0]->text(), "0") << "each sheet has its own values";
    first->close();
    second->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The window is looked up by name among the single windows. Hiding keeps the object and its typed
// values, so the next request shows it again; closing destroys it, so the next request builds a
// new one.
TEST_F(OtherCalculatorCommands, DepreciationIsOneWindowKeptAsItWasLeft)
{
    TAcount& w = open();
    QAction* item = w.action(MainAction::DepreciationCalculator);
    ASSERT_TRUE(item->isEnabled());
    item->trigger();
    auto* window = qobject_cast<Depreciation*>(SingleWindows().find(QStringLiteral("Depreciation")));
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    window->Cost->setText(QStringLiteral("500"));
    window->hide();
    item->trigger();
    EXPECT_EQ(SingleWindows().find(QStringLiteral("Depreciation")), window);
    EXPECT_EQ(window->Cost->text(), "500");
    window->close();
    // The closed window has to be gone before the next trigger, or the lookup could still find the
    // old one with its 500.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    item->trigger();
    // The new window is told apart by its empty Cost box and not by its address, which the
    // allocator may hand out again.
    auto* fresh = qobject_cast<Depreciation*>(SingleWindows().find(QStringLiteral("Depreciation")));
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->Cost->text(), "") << "a closed window loads afresh";
    SingleWindows().unload<Depreciation>();
}

// The two commands differ on purpose in what is expected: payroll shows its topic and adds no
// sheet, while depreciation shows its topic and loads its window as well.
TEST_F(OtherCalculatorCommands, InHelpModePayrollOpensNothingDepreciationOpensAllTheSame)
{
    TAcount& w = open();
    WindowList& list = OpenWindowLists().PayrollWindows;
    const int before = list.count();
    SetHelpMode(true);
    w.runWindowCommand(MainAction::PayrollCalculator);
    EXPECT_EQ(list.count(), before);
    ASSERT_TRUE(HC::IsLoaded());
    EXPECT_EQ(HC::Instance()->HelpLabel1->text(), "Payroll Calculator...");

    w.runWindowCommand(MainAction::DepreciationCalculator);
    EXPECT_EQ(HC::Instance()->HelpLabel1->text(), "Depreciation Calculator");
    EXPECT_TRUE(SingleWindows().isLoaded(QStringLiteral("Depreciation")));
    SetHelpMode(false);
    // The depreciation window did load here, so it is unloaded along with the help window and does
    // not carry over into the next test.
    SingleWindows().unload<Depreciation>();
    HC::Unload();
}

} // namespace
