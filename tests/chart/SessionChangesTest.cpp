// A change made in a window goes through the window's book session: the
// session counts the book changed and tells which part changed, while
// opening a window changes nothing.

#include "SettingsWindowFixture.h"

#include "chart/ConfigAccounts.h"
#include "chart/Group_Entries.h"
#include "chart/RecurringEntries.h"
#include "controls/New_Menu.h"
#include "controls/User_Button.h"
#include "shell/OpenWindows.h"
#include "support/GroupChooserClicks.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include <functional>

namespace {

// SettingsWindowTest::TearDown unloads the settings window but not the other three windows the
// cases open. They are closed here first, while the main window they were opened on is still
// registered; the base call then takes that registration away.
class SessionChangesTest : public SettingsWindowTest {
protected:
    void TearDown() override
    {
        RecurringEntries::CloseIfOpen();
        SingleWindows().unload(QStringLiteral("ConfigAccounts"));
        SingleWindows().unload(QStringLiteral("Group_Entries"));
        SettingsWindowTest::TearDown();
    }
};

// Replaces the whole text of a box as a user would, one key at a time, so "Rent" reaches the
// window as four edits. The text is selected after the focus events have run, so that nothing done
// on entering the box can undo the selection and leave the old text in place.
void TypeOver(QLineEdit* box, const QString& text)
{
    box->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    box->selectAll();
    QTest::keyClicks(box, text);
}

} // namespace

TEST_F(SessionChangesTest, AChangeInAWindowMarksTheSessionAndSignalsOnlyItsPart)
{
    using Part = BookSession::Part;
    struct Case {
        const char* window;
        std::function<QWidget*(BookSession&, QWidget*)> open;
        std::function<void(QWidget*)> change;
        Part part;
    };
    const std::vector<Case> cases{
        {"chart editor, an account renamed",
         [](BookSession& s, QWidget* owner) -> QWidget* { return ConfigAccounts::Open(s, owner); },
         [](QWidget* w) { TypeOver(static_cast<ConfigAccounts*>(w)->RenameAccount[1], QStringLiteral("Rent")); },
         Part::Chart},
        {"settings window, the business name typed",
         [](BookSession& s, QWidget* owner) -> QWidget* { return NVMainsettings::Open(s, owner); },
         [](QWidget* w) { TypeOver(static_cast<NVMainsettings*>(w)->Bname, QStringLiteral("Ltd")); }, Part::Settings},
        {"entry groups, a group included",
         [](BookSession& s, QWidget* owner) -> QWidget* {
             // Toggle gives no window back, so the one it opened is looked up afterwards; the null
             // check in the loop catches a Toggle that opened nothing.
             Group_Entries::Toggle(s, owner);
             return Group_Entries::Find();
         },
         [](QWidget* w) { ClickInclude(static_cast<Group_Entries*>(w)->Edit_Group); }, Part::Entries},
        {"entry-group editor, the group retitled",
         [](BookSession& s, QWidget* owner) -> QWidget* { return RecurringEntries::OpenGroup(s, 0, owner); },
         [](QWidget* w) { TypeOver(static_cast<RecurringEntries*>(w)->GroupLabels, QStringLiteral("Monthly")); },
         Part::Entries},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        // A fresh book clears the change the case before left behind; without it the check that
        // opening changes nothing would fail from the second case on.
        session.replaceBook(SettingsBook());
        QWidget* window = c.open(session, &main.widget);
        ASSERT_NE(window, nullptr);
        EXPECT_FALSE(session.isChanged()) << "opening the window is no change";

        // The spies are made after the book is replaced and the window is open, so signals from
        // those steps are not counted.
        QSignalSpy entries(&session, &BookSession::entriesChanged);
        QSignalSpy chart(&session, &BookSession::chartChanged);
        QSignalSpy settings(&session, &BookSession::settingsChanged);
        c.change(window);
        EXPECT_TRUE(session.isChanged());
        // Comparing two truth values checks both directions: for Part::Chart the chart count must
        // be above zero and the other two must be zero. The exact count is left open because
        // typing may signal once per key.
        EXPECT_EQ(entries.count() > 0, c.part == Part::Entries);
        EXPECT_EQ(chart.count() > 0, c.part == Part::Chart);
        EXPECT_EQ(settings.count() > 0, c.part == Part::Settings);
    }
}
