/*
 * Drives help mode through the main window's menu items, its two help icons and the help window,
 * and checks the pointer, the check mark, the icons and the page shown afterwards. A table of
 * action sequences feeds run(), and helpShown() reduces the help window to one value that can be
 * compared with an Expected row. Help mode and the help window are reached through global calls,
 * so the fixture and the loops reset both between runs. Further tests cover the About page, topics
 * written on focus, busy pointers and a help window that outlives its owner.
 */
#include "MainWindowFixture.h"

#include "controls/KelVerticalScroll.h"
#include "shell/HC.h"
#include "shell/HCText.h"
#include "shell/HelpMode.h"
#include "journal/AboutPage.h"
#include "controls/ImageControl.h"
#include "controls/ToolbarBand.h"
#include "platform/Pointer.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>

namespace {

// One step of a sequence; Icon0 and Icon1 click the entries 0 and 1 of Help_Button.
enum class Action { Menu, Icon0, Icon1, CloseHelp, About };

// What the help window shows, if anything.
enum class Help { NotLoaded, Hidden, Introduction, AboutPage };

// The state after the last action of a sequence. The check mark is listed apart from the pointer
// because the icons do not move it: menu on, then icon off, ends with the default pointer and the
// mark still set.
struct Expected {
    PointerShape pointer;
    bool checked;     // the Contents item's check mark
    bool iconOff;     // Help_Button(0), the icon of help mode off, visible
    Help help;
};

class HelpModeSwitching : public MainWindowTest {
protected:
    void TearDown() override
    {
        // Help mode is global state, so it is ended here; otherwise the next test would start with
        // the help pointer on.
        HC::Unload();
        SetHelpMode(false);
        MainWindowTest::TearDown();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void run(Action action)
    {
        TAcount& w = *window;
        switch (action) {
        case Action::Menu:
            w.action(MainAction::HelpContents)->trigger();
            break;
        case Action::Icon0:
        case Action::Icon1: {
            ImageControl* icon = w.Help_Button[action == Action::Icon0 ? 0 : 1];
            MouseDownAt(icon, {5, 5});
            MouseUpAt(icon, {5, 5});
            break;
        }
        case Action::CloseHelp:
            HC::Instance()->close(); // the close box
            // No event loop runs here, so a deletion that close() postponed is delivered by hand;
            // otherwise IsLoaded() could still answer true when helpShown() asks.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            break;
        case Action::About:
            w.action(MainAction::About)->trigger();
            break;
        }
    }

    static Help helpShown()
    {
        if (!HC::IsLoaded())
            return Help::NotLoaded;
        HC* help = HC::Instance();
        if (!help->isVisible())
            return Help::Hidden;
        // Both texts are needed: a topic written after About changes HelpLabel1 but leaves the
        // caption, so the caption alone would take that topic for the About page.
        if (help->windowTitle() == QStringLiteral("About...") && help->HelpLabel1->text() == QStringLiteral("Norvale"))
            return Help::AboutPage;
        // Whatever else is visible has to be the introduction. Another page fails these
        // expectations, yet Introduction is still returned.
        EXPECT_EQ(help->windowTitle(), QStringLiteral("Help Contents..."));
        EXPECT_EQ(help->HelpLabel1->text(), QStringLiteral("Norvale Help"));
        return Help::Introduction;
    }
};

} // namespace

TEST_F(HelpModeSwitching, EachSequenceOfActionsEndsInItsState)
{
    using A = Action;
    const PointerShape Off = PointerShape::Default;
    const PointerShape On = PointerShape::Help;
    // The menu item follows its own check mark, which the icons leave alone. After Icon0 the mark
    // is still clear, so the first Menu sets it and help mode stays on, and the second Menu clears
    // it and unloads the window. Icon1 just hides the window, so a later Icon0 brings the same
    // page back.
    const struct {
        const char* name;
        std::vector<Action> actions;
        Expected expected;
    } cases[] = {
        {"start", {}, {Off, false, true, Help::NotLoaded}},
        {"on from the menu", {A::Menu}, {On, true, true, Help::Introduction}},
        {"on and off from the menu", {A::Menu, A::Menu}, {Off, false, true, Help::NotLoaded}},
        {"on from the icon", {A::Icon0}, {On, false, false, Help::Introduction}},
        {"on and off from the icon", {A::Icon0, A::Icon1}, {Off, false, true, Help::Hidden}},
        {"menu on, icon off keeps the mark", {A::Menu, A::Icon0, A::Icon1}, {Off, true, true, Help::Hidden}},
        {"icon on, then the menu reloads and stays on", {A::Icon0, A::Menu}, {On, true, true, Help::Introduction}},
        {"icon on, then two menu clicks end it", {A::Icon0, A::Menu, A::Menu}, {Off, false, true, Help::NotLoaded}},
        {"menu on, close box", {A::Menu, A::CloseHelp}, {Off, false, true, Help::NotLoaded}},
        {"icon on, close box", {A::Icon0, A::CloseHelp}, {Off, false, true, Help::NotLoaded}},
        {"About in help mode from the menu", {A::Menu, A::About}, {Off, false, true, Help::AboutPage}},
        {"About leaves the icons alone", {A::Icon0, A::About}, {Off, false, false, Help::AboutPage}},
        {"menu after About shows the introduction", {A::About, A::Menu}, {On, true, true, Help::Introduction}},
        {"icon after About keeps the About page", {A::About, A::Icon0}, {On, false, false, Help::AboutPage}},
        {"hidden window comes back as it was", {A::Icon0, A::Icon1, A::Icon0}, {On, false, false, Help::Introduction}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open();
        for (Action action : c.actions)
            run(action);
        TAcount& w = *window;
        EXPECT_EQ(ScreenPointer(), c.expected.pointer);
        EXPECT_EQ(HelpModeOn(), c.expected.pointer == On) << "the state and its sign agree";
        const QCursor* cursor = QApplication::overrideCursor();
        // overrideCursor() is null while no override is set, which counts as the arrow.
        EXPECT_EQ(cursor ? cursor->shape() : Qt::ArrowCursor,
                  c.expected.pointer == On ? Qt::WhatsThisCursor : Qt::ArrowCursor);
        EXPECT_EQ(w.action(MainAction::HelpContents)->isChecked(), c.expected.checked);
        // isVisibleTo() tells whether the icon would show within the band, so the check holds even
        // while the main window is not on screen.
        EXPECT_EQ(w.Help_Button[0]->isVisibleTo(w.ButtonBar), c.expected.iconOff);
        EXPECT_EQ(helpShown(), c.expected.help);
        if (c.expected.help == Help::Introduction || c.expected.help == Help::AboutPage) {
            EXPECT_EQ(HC::Instance()->parentWidget(), &w) << "owned by the main window";
        }
        if (c.expected.help == Help::AboutPage) {
            // About shows the program's icon, which every window carries.
            const QPixmap picture = HC::Instance()->Im->pixmap();
            EXPECT_FALSE(picture.isNull());
            EXPECT_FALSE(picture.toImage().allGray()) << "a picture, not an empty square";
            EXPECT_FALSE(w.windowIcon().isNull());
            EXPECT_FALSE(HC::Instance()->windowIcon().isNull());
        }
        // The help window goes before the main window that owns it, and help mode ends, so the
        // next row begins in the state of "start".
        HC::Unload();
        SetHelpMode(false);
        window.reset();
    }
}

TEST_F(HelpModeSwitching, AboutShowsTheProgramsPage)
{
    TAcount& w = open();
    w.AboutMenu_Click();
    HC* help = HC::Instance();
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->windowTitle(), "About...");
    EXPECT_EQ(help->HelpLabel1->text(), "Norvale");
    // The text box returns its lines with \n alone, so the \r\n of AboutText() is converted before
    // the comparison.
    EXPECT_EQ(help->HelpLabel2->toPlainText(), AboutText().replace(QStringLiteral("\r\n"), QStringLiteral("\n")));

    // A topic written afterwards replaces the page but not the caption.
    SetHelpMode(true);
    w.ScrollAcc_GotFocus();
    EXPECT_EQ(help->HelpLabel1->text(), "Entry Scroller");
    EXPECT_EQ(help->windowTitle(), "About...");
}

TEST_F(HelpModeSwitching, TheScrollersWriteTheirTopicsOnlyInHelpMode)
{
    TAcount& w = open();
    const struct {
        KelVerticalScroll* scroller;
        const char* title;
    } cases[] = {{w.ScrollAcc, "Entry Scroller"}, {Probe(w).EScroll, "Compound Entry Scroller"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        // The first scroller's round leaves the window loaded, which would spoil the IsLoaded()
        // check of the second.
        HC::Unload();
        SetHelpMode(false);
        QFocusEvent focus(QEvent::FocusIn, Qt::TabFocusReason);
        // Sent straight to the scroller, so its focus handling runs without an active window or a
        // real change of focus.
        QApplication::sendEvent(c.scroller, &focus);
        EXPECT_FALSE(HC::IsLoaded()) << "outside help mode nothing is written";

        SetHelpMode(true);
        QApplication::sendEvent(c.scroller, &focus);
        ASSERT_TRUE(HC::IsLoaded());
        EXPECT_EQ(HC::Instance()->HelpLabel1->text(), QString::fromLatin1(c.title));
    }
}

TEST_F(HelpModeSwitching, ABusyDisplayDuringHelpModeLeavesItOn)
{
    TAcount& w = open();
    w.action(MainAction::HelpContents)->trigger();
    w.action(MainAction::BalancePoint)->trigger(); // writes its topic
    // The busy pointer is shown on the window first, then on the whole screen. Ending either has
    // to leave the help pointer, not the default one.
    SetWindowPointer(&w, PointerShape::Hourglass);
    SetWindowPointer(&w, PointerShape::Default);
    SetScreenPointer(PointerShape::Hourglass);
    ClearBusyScreenPointer();
    EXPECT_TRUE(HelpModeOn());
    EXPECT_EQ(ScreenPointer(), PointerShape::Help);
    EXPECT_TRUE(w.action(MainAction::HelpContents)->isChecked());
}

TEST_F(HelpModeSwitching, HelpWindowClosingAfterTheMainWindowWentEndsHelpMode)
{
    open();
    window->action(MainAction::HelpContents)->trigger();
    HC* help = HC::Instance();
    // As a child, the help window would be deleted with the main window, so it is detached first.
    // The flags are passed along because setParent() with a parent alone resets them. Detaching
    // also hides the window, but close() sends a close event to a hidden window too.
    help->setParent(nullptr, help->windowFlags()); // outlives the main window
    window.reset();
    help->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(HelpModeOn());
    EXPECT_EQ(ScreenPointer(), PointerShape::Default);
}
