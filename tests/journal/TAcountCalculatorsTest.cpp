// The main window's rolling-calculator command: a new calculator for each
// request, kept in its list; in help mode only the help topic.

#include "calculators/Rolling_Caculator.h"
#include "controls/ImageControl.h"
#include "core/HC.h"
#include "core/HelpMode.h"
#include "core/OpenWindows.h"
#include "journal/MainWindowFixture.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>

namespace {

using RollingCalculatorCommand = MainWindowTest;

TEST_F(RollingCalculatorCommand, OpensANewCalculatorEachTime)
{
    TAcount& w = open();
    QAction* item = w.menuItem(QStringLiteral("Rolling_Calculator_Menu"));
    ASSERT_TRUE(item->isEnabled());
    EXPECT_TRUE(w.CalcButton[10]->isVisibleTo(&w)) << "toolbar icon 10 shows";
    WindowList& list = OpenWindowLists().RollingWindows;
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
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(list.count(), before + 2) << "closed windows keep their places";
}

TEST_F(RollingCalculatorCommand, InHelpModeOnlyTheTopicShows)
{
    TAcount& w = open();
    WindowList& list = OpenWindowLists().RollingWindows;
    const int before = list.count();
    SetHelpMode(true);
    w.Rolling_Calculator_Menu_Click();
    EXPECT_EQ(list.count(), before);
    ASSERT_TRUE(HC::IsLoaded());
    EXPECT_EQ(HC::Instance()->HelpLabel1->text(), "Rolling Caculator");
    SetHelpMode(false);
    HC::Unload();
}

} // namespace
