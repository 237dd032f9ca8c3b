#include "controls/KelVerticalScroll.h"
#include "shell/HelpMode.h"
#include "shell/OpenWindows.h"
#include "journal/Openers.h"
#include "platform/Pointer.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QPixmap>
#include <QPixmapCache>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// What the main window showed while a stand-in window was built and shown.
struct BusySeen {
    // The defaults describe an idle main window, so a busy expectation can be met only by values a
    // view has really recorded.
    bool enabledWhileBuilt = true;
    PointerShape pointerWhileBuilt = PointerShape::Default;
    bool enabledWhenShown = true;
    PointerShape pointerWhenShown = PointerShape::Default;
};

QWidget* g_mainWindow = nullptr;
BusySeen g_seen;

} // namespace

// A ledger view as the openers see it: it gives itself a caption when it
// loads and has an Audit flag and a scroll bar.
class StandInView : public QWidget {
    Q_OBJECT
public:
    StandInView()
    {
        // The caption and the scroll bar have to exist once the constructor ends, because the
        // set-up callable works on the built view: SetUpReconciliationView puts "Reconciled " in
        // front of this caption and colours the bar.
        setWindowTitle(QStringLiteral("General Journal..."));
        JJournal = new KelVerticalScroll(this);
        if (g_mainWindow) {
            g_seen.enabledWhileBuilt = g_mainWindow->isEnabled();
            g_seen.pointerWhileBuilt = WindowPointer(g_mainWindow);
        }
    }
    bool Audit = false;
    KelVerticalScroll* JJournal = nullptr;

protected:
    void showEvent(QShowEvent* event) override
    {
        QWidget::showEvent(event);
        if (g_mainWindow) {
            g_seen.enabledWhenShown = g_mainWindow->isEnabled();
            g_seen.pointerWhenShown = WindowPointer(g_mainWindow);
        }
    }
};

class StandInCalculator : public QWidget {
    Q_OBJECT
};

namespace {

class Openers : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_mainWindow = &mainWindow;
        g_seen = {};
    }
    void TearDown() override
    {
        // mainWindow dies with the fixture, so its address must not stay behind in the global.
        g_mainWindow = nullptr;
        CloseBookWindows();
        // CloseBookWindows leaves payroll windows open, so they need an unload of their own.
        OpenWindowLists().PayrollWindows.unloadAll();
        flushDeletes();
    }
    // These tests run no event loop, so deferred deletes wait until they are sent by hand; the
    // null receiver means those of every object.
    static void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    QWidget mainWindow;
};

} // namespace

TEST_F(Openers, ABusyOpenerKeepsTheMainWindowDisabledUntilTheWindowShows)
{
    WindowList list;
    for (Busy busy : {Busy::Yes, Busy::No}) {
        g_seen = {};
        StandInView* view = OpenInList<StandInView>(&mainWindow, list, busy);
        const bool isBusy = busy == Busy::Yes;
        EXPECT_EQ(g_seen.enabledWhileBuilt, !isBusy);
        EXPECT_EQ(g_seen.pointerWhileBuilt, isBusy ? PointerShape::Hourglass : PointerShape::Default);
        EXPECT_EQ(g_seen.enabledWhenShown, !isBusy);
        EXPECT_EQ(g_seen.pointerWhenShown, isBusy ? PointerShape::Hourglass : PointerShape::Default);
        // In the busy pass the view still saw the hourglass in its showEvent, so the busy state
        // has to end after the show and before OpenInList returns.
        EXPECT_TRUE(mainWindow.isEnabled());
        EXPECT_EQ(WindowPointer(&mainWindow), PointerShape::Default);
        EXPECT_TRUE(view->isVisible());
        EXPECT_EQ(view->parentWidget(), nullptr) << "shown without owner";
    }
    list.unloadAll();
    flushDeletes();
}

TEST_F(Openers, AWindowThatFailsToBuildEndsTheBusyDisplayAndIsNotCounted)
{
    WindowList list;
    // The callable gets a view whose constructor has finished, so this is a failure halfway
    // through opening. The exception must reach the caller with the busy state already undone.
    EXPECT_THROW(OpenInList<StandInView>(&mainWindow, list, Busy::Yes,
                                         [](StandInView&) { throw std::runtime_error("no memory"); }),
                 std::runtime_error);
    EXPECT_TRUE(mainWindow.isEnabled());
    EXPECT_EQ(WindowPointer(&mainWindow), PointerShape::Default);
    EXPECT_EQ(list.count(), 0);
}

TEST_F(Openers, BusyDisplayLeavesHelpModeAlone)
{
    SetHelpMode(true);
    {
        // The block ends the busy display before the checks below it. The hourglass belongs to the
        // main window and the help pointer to the screen, so undoing the first must not touch the
        // second.
        BusyDisplay busy(&mainWindow, BusyDisplay::Order::DisableFirst);
        EXPECT_FALSE(mainWindow.isEnabled());
        EXPECT_EQ(WindowPointer(&mainWindow), PointerShape::Hourglass);
    }
    EXPECT_TRUE(HelpModeOn());
    EXPECT_EQ(ScreenPointer(), PointerShape::Help);
    // Help mode is not part of the fixture and TearDown does not reset it, so it would carry over
    // into later tests.
    SetHelpMode(false);
}

TEST_F(Openers, ListsGrowInOrderAndKeepThePlacesOfClosedWindows)
{
    WindowLists& lists = OpenWindowLists();
    // Places of closed windows stay counted, so earlier tests may have left some. With running at
    // 2, the three views take places 2 to 4, the fourth takes 5, and place 6 reads null.
    const std::int32_t running = lists.RunningWindows.count();
    const std::int32_t tAccounts = lists.TAccountWindows.count();
    StandInView* opened[3] = {};
    for (StandInView*& view : opened)
        view = OpenInList<StandInView>(&mainWindow, lists.RunningWindows, Busy::Yes);
    EXPECT_EQ(lists.RunningWindows.count(), running + 3);
    EXPECT_EQ(lists.TAccountWindows.count(), tAccounts);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(lists.RunningWindows.at<StandInView>(running + i), opened[i]) << i;

    opened[1]->close(); // the user closes the middle one
    flushDeletes();
    EXPECT_EQ(lists.RunningWindows.at(running + 1), nullptr) << "its guarded place reads empty";
    EXPECT_EQ(lists.RunningWindows.count(), running + 3);
    StandInView* fourth = OpenInList<StandInView>(&mainWindow, lists.RunningWindows, Busy::Yes);
    EXPECT_EQ(lists.RunningWindows.at<StandInView>(running + 3), fourth) << "no place is reused";
    EXPECT_EQ(lists.RunningWindows.at(running + 4), nullptr);
    EXPECT_EQ(lists.RunningWindows.at(-1), nullptr);
}

// The style's pictures drawn for a window, cached under its palettes, go
// when the window does: they would never be drawn again.
TEST_F(Openers, AClosedWindowTakesThePicturesCachedForItAlong)
{
    WindowList list;
    StandInView* view = OpenInList<StandInView>(&mainWindow, list, Busy::No);
    const QPixmapCache::Key drawn = QPixmapCache::insert(QPixmap(16, 16));
    QPixmap found;
    // Without this check a failed insert would let the last expectation pass for the wrong reason.
    ASSERT_TRUE(QPixmapCache::find(drawn, &found));
    view->close();
    flushDeletes();
    EXPECT_FALSE(QPixmapCache::find(drawn, &found));
}

TEST_F(Openers, AReconciliationViewLeavesReconciledLinesOutAndSaysSo)
{
    WindowList list;
    StandInView* view = OpenInList<StandInView>(&mainWindow, list, Busy::Yes, [](StandInView& v) {
        SetUpReconciliationView(v, v.JJournal);
    });
    EXPECT_TRUE(view->Audit);
    // One colour in two byte orders: QColor takes red E0, green E0, blue FF, while BackColor holds
    // blue in its high byte, giving FFE0E0.
    EXPECT_EQ(view->palette().color(QPalette::Window), QColor(0xE0, 0xE0, 0xFF));
    EXPECT_TRUE(view->autoFillBackground());
    EXPECT_EQ(view->JJournal->BackColor(), 0xFFE0E0u);
    EXPECT_EQ(view->windowTitle(), "Reconciled General Journal...");
    EXPECT_EQ(list.count(), 1);
    list.unloadAll();
    flushDeletes();
}

TEST_F(Openers, ClosingTheBooksWindowsReachesEveryPlaceAndTheSearchWindows)
{
    WindowLists& lists = OpenWindowLists();
    const std::int32_t journals = lists.JournalWindows.count();
    for (int i = 0; i < 25; ++i) // more than the 21 places the old loader reached
        OpenInList<StandInView>(&mainWindow, lists.JournalWindows, Busy::No);
    OpenInList<StandInView>(&mainWindow, lists.BalanceWindows, Busy::No);
    auto* payroll = OpenInList<StandInCalculator>(&mainWindow, lists.PayrollWindows, Busy::No);
    // Registered with Book scope, this window must go with the book; the calculator below is given
    // no scope and must survive.
    auto* search = SingleWindows().instance<StandInView>(QStringLiteral("SearchJournal"), WindowRegistry::Scope::Book);
    auto* calculator = SingleWindows().instance<StandInCalculator>();

    CloseBookWindows();
    flushDeletes();
    // liveCount leaves out places whose window is gone, while count still includes them.
    EXPECT_EQ(lists.JournalWindows.liveCount(), 0);
    EXPECT_EQ(lists.BalanceWindows.liveCount(), 0);
    EXPECT_EQ(lists.JournalWindows.count(), journals + 25) << "the lists keep their places";
    EXPECT_FALSE(SingleWindows().isLoaded(QStringLiteral("SearchJournal")));
    EXPECT_NE(SingleWindows().instance<StandInView>(QStringLiteral("SearchJournal")), search)
        << "the next use builds it afresh";
    EXPECT_EQ(lists.PayrollWindows.at<StandInCalculator>(lists.PayrollWindows.count() - 1), payroll)
        << "calculators never show the book";
    EXPECT_EQ(SingleWindows().instance<StandInCalculator>(), calculator);
    // The calculator has just survived CloseBookWindows, so TearDown would not remove it from the
    // registry either.
    SingleWindows().unload<StandInCalculator>();
    SingleWindows().unload(QStringLiteral("SearchJournal"));
}

#include "OpenersTest.moc"
