#include "shell/WaitScreen.h"
#include "core/Tmain.h"
#include "platform/Pointer.h"
#include "platform/Twips.h"
#include "support/TestSession.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPointer>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// The wait window follows the program's session, whose book each test
// arranges and puts back.
class WaitScreenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        savedLastLine = ProgramSession().book().LastLine;
        savedFont = ProgramSession().book().Settings.AppFontName;
        WaitScreen::SetClock([this] { return now; });
    }
    void TearDown() override
    {
        WaitScreen::Unload();
        SetScreenPointer(PointerShape::Default);
        ArrangedBook(ProgramSession()).LastLine = savedLastLine;
        ArrangedBook(ProgramSession()).Settings.AppFontName = savedFont;
        WaitScreen::SetClock({});
    }

    // A caller's loop over lines 0..lastLine, stepping as every caller does.
    static void runLoop(std::int32_t lastLine)
    {
        for (std::int32_t i = 0; i <= lastLine; ++i) {
            if (i % ProgramSession().state().ProgressStep == 0)
                StepProgress(ProgramSession());
        }
    }

    std::int64_t now = 1000; // the clock the wait window's delay is measured with
    std::int32_t savedLastLine = -1;
    TaggedText savedFont;
};

} // namespace

TEST_F(WaitScreenTest, LoadingResetsTheCountersAndShowsTheDesignedTexts)
{
    ArrangedBook(ProgramSession()).LastLine = 149;
    ProgramSession().state().ProgressWidth = 1234;
    ProgramSession().state().ProgressStep = 77;
    ArrangedBook(ProgramSession()).Settings.AppFontName = QStringLiteral("Courier New");

    WaitScreen* screen = WaitScreen::Instance(ProgramSession());
    EXPECT_TRUE(WaitScreen::IsLoaded());
    EXPECT_EQ(ProgramSession().state().ProgressWidth, 0);
    EXPECT_EQ(ProgramSession().state().ProgressStep, 2);
    EXPECT_EQ(screen->Label2->text(), QStringLiteral("Processing"));
    EXPECT_EQ(screen->Label2->font().family(), QStringLiteral("Courier New"));
    EXPECT_EQ(screen->Label1[0]->text(), QStringLiteral("0%"));
    EXPECT_EQ(screen->Label1[1]->text(), QStringLiteral("0%"));
    EXPECT_EQ(screen->Shape2->width(), 0);
    EXPECT_EQ(ScreenPointer(), PointerShape::Hourglass);
    EXPECT_EQ(WindowPointer(screen), PointerShape::Hourglass);
}

TEST_F(WaitScreenTest, StepsFillTheBarAndStopAt100Percent)
{
    ArrangedBook(ProgramSession()).LastLine = 148; // one step per line: 149 steps
    WaitScreen* screen = WaitScreen::Instance(ProgramSession());
    screen->ShowFor(nullptr);

    StepProgress(ProgramSession());
    EXPECT_EQ(ProgramSession().state().ProgressWidth, 29);
    EXPECT_EQ(screen->Label1[0]->text(), QStringLiteral("1%"));
    EXPECT_EQ(screen->Label1[1]->text(), QStringLiteral("1%"));
    EXPECT_EQ(screen->Shape2->width(), 2); // 29 twips

    runLoop(147);
    EXPECT_EQ(screen->Label1[0]->text(), QStringLiteral("100%"));
    EXPECT_EQ(screen->Label1[1]->text(), QStringLiteral("100%"));
    EXPECT_LE(screen->Shape2->geometry().right(), screen->shape1->width() - 1) << "the bar stays in its trough";
}

TEST_F(WaitScreenTest, ALoopOverTheWholeJournalNeverShowsMoreThan100Percent)
{
    for (const std::int32_t lastLine : {0, 1, 98, 99, 148, 149, 1000, 5000}) {
        ArrangedBook(ProgramSession()).LastLine = lastLine;
        WaitScreen* screen = WaitScreen::Instance(ProgramSession());
        runLoop(lastLine);
        const int shown = screen->Label1[0]->text().chopped(1).toInt();
        EXPECT_GE(shown, 1) << "LastLine " << lastLine;
        EXPECT_LE(shown, 100) << "LastLine " << lastLine;
        WaitScreen::Unload();
    }
}

TEST_F(WaitScreenTest, UnloadingRestoresTheDefaultPointerWhateverTheOperationDid)
{
    WaitScreen::Instance(ProgramSession());
    SetScreenPointer(PointerShape::Help);
    WaitScreen::Unload();
    EXPECT_FALSE(WaitScreen::IsLoaded());
    EXPECT_EQ(ScreenPointer(), PointerShape::Default);
}

TEST_F(WaitScreenTest, TheOldWindowGoingAwayLeavesTheNextWaitsPointerAlone)
{
    QPointer<WaitScreen> first = WaitScreen::Instance(ProgramSession());
    WaitScreen::Unload();
    EXPECT_EQ(ScreenPointer(), PointerShape::Default);
    WaitScreen* second = WaitScreen::Instance(ProgramSession()); // before the first is destroyed
    EXPECT_NE(second, first.data());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(ScreenPointer(), PointerShape::Hourglass);

    // Destroyed with its owner instead of unloaded, it still puts the pointer back.
    auto* owner = new QWidget;
    second->ShowFor(owner);
    delete owner;
    EXPECT_FALSE(WaitScreen::IsLoaded());
    EXPECT_EQ(ScreenPointer(), PointerShape::Default);
}

TEST_F(WaitScreenTest, LoadingAgainStartsAfresh)
{
    ArrangedBook(ProgramSession()).LastLine = 10;
    WaitScreen* first = WaitScreen::Instance(ProgramSession());
    first->Label2->setText(QStringLiteral("Loading"));
    StepProgress(ProgramSession());
    WaitScreen::Unload();

    ArrangedBook(ProgramSession()).LastLine = 5000;
    WaitScreen* second = WaitScreen::Instance(ProgramSession());
    EXPECT_EQ(second->Label2->text(), QStringLiteral("Processing"));
    EXPECT_EQ(second->Label1[0]->text(), QStringLiteral("0%"));
    EXPECT_EQ(ProgramSession().state().ProgressWidth, 0);
    EXPECT_EQ(ProgramSession().state().ProgressStep, 51);
}

TEST_F(WaitScreenTest, WhileShownItBlocksTheOtherWindowsAndCannotBeClosedByTheUser)
{
    QWidget owner;
    owner.show();
    {
        const ScopedWaitScreen wait(ProgramSession(), &owner, WaitActivity::Saving);
        WaitScreen* screen = WaitScreen::Instance(ProgramSession());
        now += WaitScreen::ShowDelayMs;
        StepProgress(ProgramSession());
        EXPECT_TRUE(screen->isVisible());
        EXPECT_EQ(screen->parentWidget(), &owner);
        EXPECT_EQ(screen->windowModality(), Qt::ApplicationModal);
        EXPECT_EQ(QApplication::activeModalWidget(), screen);
        EXPECT_EQ(screen->Label2->text(), QStringLiteral("Saving"));

        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(screen, &escape);
        screen->close();
        EXPECT_TRUE(screen->isVisible()) << "neither Escape nor the close box ends the wait";
        EXPECT_TRUE(WaitScreen::IsLoaded());
    }
    EXPECT_FALSE(WaitScreen::IsLoaded()) << "the scope's end unloads it";
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(ScreenPointer(), PointerShape::Default);
}

// The window appears only for work still running 300 ms after it was asked
// for, at the first step from then on, with the progress made so far; work
// that ends sooner never shows it, though the hourglass shows meanwhile.
TEST_F(WaitScreenTest, ItShowsOnlyForWorkStillRunningAfterThreeHundredMilliseconds)
{
    EXPECT_EQ(WaitScreen::ShowDelayMs, 300);
    ArrangedBook(ProgramSession()).LastLine = 98; // one step per line
    QWidget owner;
    owner.show();
    struct Case {
        const char* what;
        std::int64_t msPerStep;
        int stepsBeforeShown; // -1: never shown
    };
    const Case cases[] = {
        {"99 steps in 297 ms", 3, -1},
        {"the 100th step at 300 ms", 3, 100},
        {"every step 1 s", 1000, 1},
        {"all at once", 0, -1},
    };
    for (const Case& c : cases) {
        const ScopedWaitScreen wait(ProgramSession(), &owner);
        WaitScreen* screen = WaitScreen::Instance(ProgramSession());
        EXPECT_FALSE(screen->isVisible()) << c.what << ": not at once";
        EXPECT_EQ(ScreenPointer(), PointerShape::Hourglass) << c.what;
        int shownAt = -1;
        const int steps = c.stepsBeforeShown > 0 ? c.stepsBeforeShown : 99;
        for (int step = 1; step <= steps && shownAt < 0; ++step) {
            now += c.msPerStep;
            StepProgress(ProgramSession());
            if (screen->isVisible())
                shownAt = step;
        }
        EXPECT_EQ(shownAt, c.stepsBeforeShown) << c.what;
        if (shownAt > 0) {
            EXPECT_EQ(screen->Label1[0]->text(), QString::number(shownAt) + QLatin1Char('%')) << c.what;
            EXPECT_EQ(screen->Shape2->width(), TwipsToPixels(29 * shownAt)) << c.what;
            EXPECT_EQ(QApplication::activeModalWidget(), screen) << c.what;
        }
    }
}

// Asked for but not yet shown, the window already keeps the book from
// changing: the window system's request to close another window (its close
// box) is refused, as while the window shows; once the work has ended it is not.
TEST_F(WaitScreenTest, BeforeItShowsTheOtherWindowsCannotBeClosed)
{
    QWidget owner;
    owner.show();
    QWidget other;
    other.show();
    ASSERT_TRUE(other.windowHandle());
    // The window system's request arrives at the native window, which
    // hands the widget a spontaneous close event.
    const auto closeBoxClicked = [&other] {
        QCloseEvent event;
        QApplication::sendEvent(other.windowHandle(), &event);
    };
    {
        const ScopedWaitScreen wait(ProgramSession(), &owner);
        now += WaitScreen::ShowDelayMs - 1;
        StepProgress(ProgramSession());
        ASSERT_FALSE(WaitScreen::Instance(ProgramSession())->isVisible());
        closeBoxClicked();
        EXPECT_TRUE(other.isVisible()) << "a window was closed during the work";

        QWidget closedByTheWork; // the program's own closing is not refused
        closedByTheWork.show();
        closedByTheWork.close();
        EXPECT_FALSE(closedByTheWork.isVisible());
    }
    closeBoxClicked();
    EXPECT_FALSE(other.isVisible()) << "the close box does nothing after the work";
}

// A large book's save steps a hundred times in a tenth of a second: the
// events (the repaint among them) are taken as often as a user can follow
// them, not at every step, but at once when the step shows the window.
TEST_F(WaitScreenTest, StepsTakeEventsAsOftenAsAUserCanFollow)
{
    ArrangedBook(ProgramSession()).LastLine = 1000;
    int delivered = 0;
    const auto post = [&] { QTimer::singleShot(0, [&] { ++delivered; }); };
    now += 100'000; // past any earlier test's steps
    WaitScreen* screen = WaitScreen::Instance(ProgramSession());
    screen->ShowFor(nullptr);

    post();
    now += WaitScreen::ShowDelayMs - 10;
    StepProgress(ProgramSession());
    EXPECT_EQ(delivered, 1) << "a step long after the last takes the events";

    post();
    StepProgress(ProgramSession());
    EXPECT_EQ(delivered, 1) << "a step in the same moment leaves them";
    EXPECT_EQ(screen->Label1[0]->text(), QStringLiteral("2%")) << "the percentage follows every step";

    now += 10;
    StepProgress(ProgramSession());
    EXPECT_TRUE(screen->isVisible());
    EXPECT_EQ(delivered, 2) << "the step that shows the window takes them at once";

    post();
    now += 1;
    StepProgress(ProgramSession());
    EXPECT_EQ(delivered, 2);
    now += 40; // a frame of 25 a second later
    StepProgress(ProgramSession());
    EXPECT_EQ(delivered, 3);
}

TEST_F(WaitScreenTest, SteppingWithoutTheWindowOnlyCounts)
{
    ProgramSession().state().ProgressWidth = 0;
    StepProgress(ProgramSession());
    EXPECT_EQ(ProgramSession().state().ProgressWidth, 29);
    EXPECT_FALSE(WaitScreen::IsLoaded());
}
