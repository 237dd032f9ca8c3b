// The commands of the main window that have a button or a picture but no
// menu item, by keyboard: Include, the reconcile mark and the Sum button
// each answer a key from whatever field has the focus, the key is named in
// the control's tool tip and clashes with no other key of the window, and
// the Include button answers Space and Enter.

#include "MainWindowFixture.h"

#include "chart/Group_Entries.h"
#include "controls/ImageControl.h"
#include "controls/New_Menu.h"
#include "controls/MenuAccessKeys.h"
#include "shell/OpenWindows.h"
#include "support/JournalBuilder.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

namespace {

class CommandKeys : public MainWindowTest {
protected:
    void TearDown() override
    {
        SingleWindows().unload(QStringLiteral("Group_Entries"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        MainWindowTest::TearDown();
    }

    bool chooserShows() const
    {
        const Group_Entries* chooser = Group_Entries::Find();
        return chooser && chooser->isVisible();
    }
};

// The key a caption's "&" marks, with Alt: the key that opens a menu title.
QKeySequence AltKeyOf(const QString& caption)
{
    const qsizetype at = caption.indexOf(QLatin1Char('&'));
    if (at < 0 || at + 1 >= caption.size())
        return {};
    return QKeySequence(QStringLiteral("Alt+") + caption.at(at + 1).toUpper());
}

} // namespace

TEST_F(CommandKeys, EachKeyActsFromAFieldAsAClickOnItsControlDoes)
{
    TAcount& w = openActive();
    Book book = ChartOnlyBook();
    AppendSimpleEntry(book, QStringLiteral("1"));
    showBook(book, 0);
    Probe(w).AccNote->setFocus();

    // Include: shows the groups with the keyboard on their list; they hide
    // when the main window is active again.
    QTest::keyClick(w.windowHandle(), Qt::Key_I, Qt::AltModifier);
    ASSERT_TRUE(chooserShows()) << "Alt+I showed no groups";
    EXPECT_EQ(QApplication::focusWidget(), Group_Entries::Find()->Edit_Group);
    QApplication::setActiveWindow(&w);
    EXPECT_FALSE(chooserShows());
    Probe(w).AccNote->setFocus();

    // The reconcile mark, turned over and back.
    for (std::uint8_t mark : {1, 0}) {
        QTest::keyClick(w.windowHandle(), Qt::Key_R, Qt::AltModifier);
        EXPECT_EQ(session().book().Lines[0].LineReconciled, mark);
        EXPECT_EQ(session().book().Lines[1].LineReconciled, mark);
        EXPECT_EQ(Probe(w).Reconcile[1]->isVisibleTo(Probe(w).xFrame1), mark == 1);
    }

    // The Sum button, shown by an amount on one side only.
    w.editor().Command1_Click();
    QTest::keyClicks(Probe(w).DebitAmountText[0], QStringLiteral("100"));
    ASSERT_TRUE(Probe(w).CalcCompound->isVisibleTo(Probe(w).eBox));
    QTest::keyClick(w.windowHandle(), Qt::Key_U, Qt::AltModifier);
    EXPECT_EQ(Probe(w).CreditAmountText[0]->text(), "100");
    EXPECT_EQ(session().book().Lines[3].LineAmount, Currency::fromInt(100));
    EXPECT_FALSE(Probe(w).CalcCompound->isVisibleTo(Probe(w).eBox));
}

TEST_F(CommandKeys, TheIncludeButtonAnswersSpaceAndEnter)
{
    TAcount& w = openActive();
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
        SCOPED_TRACE(int(key));
        QApplication::setActiveWindow(&w);
        w.GroupBu->setFocus(Qt::TabFocusReason);
        QTest::keyClick(w.GroupBu, key);
        EXPECT_TRUE(chooserShows());
        Group_Entries::Find()->hide();
    }
}

TEST_F(CommandKeys, ToolTipsNameTheKeysAndNoKeyClashes)
{
    TAcount& w = open();
    const struct {
        MainAction command;
        QWidget* control;
        const char* tip;
    } cases[] = {
        {MainAction::IncludeGroups, w.GroupBu, "Include Entries... (Alt+I)"},
        {MainAction::ReconcileEntry, Probe(w).Reconcile[0], "Not Reconcile (Alt+R)"},
        {MainAction::ReconcileEntry, Probe(w).Reconcile[1], "Reconcile (Alt+R)"},
        {MainAction::SumEntry, Probe(w).CalcCompound, "Sum compound entry... (Alt+U)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tip);
        EXPECT_EQ(c.control->toolTip(), QString::fromLatin1(c.tip));
        ASSERT_NE(w.action(c.command), nullptr);
        EXPECT_TRUE(c.control->toolTip().endsWith(
            QStringLiteral("(%1)").arg(w.action(c.command)->shortcut().toString(QKeySequence::NativeText))));
    }

    // Every shortcut of the window and every menu title's Alt key, once.
    QList<QKeySequence> keys;
    for (const QAction* action : w.findChildren<QAction*>()) {
        for (const QKeySequence& key : action->shortcuts())
            keys.append(key);
    }
    GiveMenusAccessKeys(w.menuBar());
    for (const QAction* title : w.menuBar()->actions())
        keys.append(AltKeyOf(title->text()));
    for (const QKeySequence& key : keys) {
        if (!key.isEmpty()) {
            EXPECT_EQ(keys.count(key), 1) << key.toString().toStdString();
        }
    }
}
