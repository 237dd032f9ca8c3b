/*
 * Tests that help mode is a state of its own, which the screen pointer follows. SetHelpMode
 * switches the state and the pointer together; a busy hourglass may cover the help pointer, and
 * when the work ends the pointer goes back to what the mode calls for. The help window is tied to
 * the same state: a topic is written to it only while the mode is on.
 */
#include "shell/HC.h"
#include "core/BookSession.h"
#include "shell/HelpMode.h"
#include "shell/FileErrorBox.h"
#include "shell/WaitScreen.h"
#include "platform/Messages.h"
#include "platform/Pointer.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

#include <functional>

namespace {

class HelpModeTest : public ::testing::Test {
protected:
    // The mode and the help window outlast a test, and the first test expects the mode to be off,
    // so both are put back.
    void TearDown() override
    {
        HC::Unload();
        SetHelpMode(false);
    }
};

Qt::CursorShape ShownCursor()
{
    // Qt returns null when no override is set, which counts as the plain arrow here. A test that
    // must tell the two apart has to ask for null itself.
    const QCursor* cursor = QApplication::overrideCursor();
    return cursor ? cursor->shape() : Qt::ArrowCursor;
}

} // namespace

TEST_F(HelpModeTest, TheHelpPointerIsItsSign)
{
    EXPECT_FALSE(HelpModeOn());
    SetHelpMode(true);
    EXPECT_TRUE(HelpModeOn());
    EXPECT_EQ(ScreenPointer(), PointerShape::Help);
    EXPECT_EQ(ShownCursor(), Qt::WhatsThisCursor);
    SetHelpMode(false);
    EXPECT_FALSE(HelpModeOn());
    EXPECT_EQ(ScreenPointer(), PointerShape::Default);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(HelpModeTest, ABusyPointerShownAndRemovedLeavesTheModeAsItWas)
{
    for (bool on : {true, false}) {
        SCOPED_TRACE(on);
        SetHelpMode(on);
        SetScreenPointer(PointerShape::Hourglass); // a long operation
        EXPECT_EQ(HelpModeOn(), on) << "the mode is not read from the pointer";
        ClearBusyScreenPointer();
        EXPECT_EQ(HelpModeOn(), on);
        EXPECT_EQ(ScreenPointer(), on ? PointerShape::Help : PointerShape::Default);
    }
}

TEST_F(HelpModeTest, TheWaitWindowAndAFileErrorLeaveTheHelpSign)
{
    BookSession session;
    // Two ways busy work can end, each run with the mode on and off, which makes four cases.
    const std::function<void()> busyEnds[] = {
        [&session] {
            WaitScreen::Instance(session)->ShowFor(nullptr);
            WaitScreen::Unload();
            // Destroys the window within the case, so the pointer is checked after its destructor
            // has run as well.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        },
        [] { ShowFileError(ErrDiskFull); },
    };
    for (const auto& busyEnd : busyEnds) {
        for (bool on : {true, false}) {
            SetHelpMode(on);
            SetScreenPointer(PointerShape::Hourglass);
            busyEnd();
            EXPECT_EQ(ScreenPointer(), on ? PointerShape::Help : PointerShape::Default);
        }
    }
    SetHelpMode(false);
}

TEST_F(HelpModeTest, TheHelpRuleWritesTheTopicOnlyInHelpMode)
{
    EXPECT_FALSE(WriteHelpTopicInHelpMode(QStringLiteral("Entry Date"), QStringLiteral("Dates the entry.")));
    EXPECT_FALSE(HC::IsLoaded()) << "outside help mode the help window is left alone";

    SetHelpMode(true);
    EXPECT_TRUE(WriteHelpTopicInHelpMode(QStringLiteral("Entry Date"), QStringLiteral("Dates the entry.")));
    // Asked before Instance, which would load a window itself and hide that none had been loaded.
    ASSERT_TRUE(HC::IsLoaded());
    HC* help = HC::Instance();
    EXPECT_EQ(help->HelpLabel1->text(), QStringLiteral("Entry Date"));
    EXPECT_EQ(help->HelpLabel2->toPlainText(), QStringLiteral("Dates the entry."));
    EXPECT_FALSE(help->isVisible()) << "the rule does not show the window";
    EXPECT_TRUE(HelpModeOn()) << "nor does it leave help mode";
}
