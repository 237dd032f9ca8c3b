#include "shell/WindowList.h"
#include "shell/WindowRegistry.h"
#include "support/TestSupport.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QTimer>
#include <QDialog>
#include <QPointer>
#include <gtest/gtest.h>

class SingleStandIn : public QDialog {
    Q_OBJECT
public:
    // A new window starts at 0, so reading back a test's own value proves the old instance and 0
    // proves a fresh one.
    int setting = 0; // something the user set in the window
};

class OtherStandIn : public QWidget {
    Q_OBJECT
};

// A dialog with an unload event that may refuse, and a close it may refuse.
class UnloadingStandIn : public QDialog {
    Q_OBJECT
public:
    // Run by the registry's unload, not by closing the window. Returning false makes that unload
    // fail and keeps the window loaded.
    bool Form_Unload()
    {
        ++unloads;
        // Asks during the event itself whether the name is still taken. Without a registry the
        // test short-circuits to false.
        stillRegistered = registry && registry->isLoaded(QStringLiteral("UnloadingStandIn"));
        return !refusesUnload;
    }
    // Static, so the count can still be read after the window that raised it has been destroyed.
    static inline int unloads = 0;
    static inline bool stillRegistered = false;
    // Points at a registry local to one test, which must set it back to null before that registry
    // goes out of scope.
    static inline WindowRegistry* registry = nullptr;
    bool refusesUnload = false;
    bool refusesClose = false;

protected:
    void closeEvent(QCloseEvent* event) override
    {
        // Ignoring the event makes close() leave the window visible. Otherwise QDialog's own
        // handler runs and rejects a visible dialog.
        if (refusesClose)
            event->ignore();
        else
            QDialog::closeEvent(event);
    }
};

namespace {

void FlushDeletes()
{
    // Deferred deletions wait for an event loop, and none is running here. Naming the event type
    // delivers them now, and the null receiver means for all objects.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

TEST(WindowRegistry, CreatesOnFirstUseAndReusesTheInstance)
{
    WindowRegistry registry;
    EXPECT_FALSE(registry.isLoaded(QStringLiteral("SingleStandIn")));
    SingleStandIn* first = registry.instance<SingleStandIn>();
    ASSERT_NE(first, nullptr);
    first->setting = 7;
    EXPECT_EQ(registry.instance<SingleStandIn>(), first);
    EXPECT_EQ(registry.find(QStringLiteral("SingleStandIn")), first) << "the default name is the class name";

    first->hide(); // hiding keeps the window as it is
    EXPECT_EQ(registry.instance<SingleStandIn>()->setting, 7);
    registry.unload<SingleStandIn>();
    FlushDeletes();
}

TEST(WindowRegistry, UnloadingOrClosingDestroysAndTheNextUseStartsAfresh)
{
    WindowRegistry registry;
    // Two ways to end a window. In the second the registry is not called at all, so it has to
    // notice the close by itself.
    const struct {
        const char* name;
        void (*end)(WindowRegistry&, SingleStandIn*);
    } cases[] = {
        {"unloaded", [](WindowRegistry& r, SingleStandIn*) { r.unload<SingleStandIn>(); }},
        {"closed by the user", [](WindowRegistry&, SingleStandIn* w) { w->close(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A QPointer turns null when its object is destroyed, so it can still be read after the
        // flush.
        QPointer<SingleStandIn> old = registry.instance<SingleStandIn>();
        old->show();
        old->setting = 3;
        c.end(registry, old);
        // The window may already be destroyed or merely hidden until the flush, and either passes.
        EXPECT_FALSE(old && old->isVisible()) << "gone from the screen at once";
        FlushDeletes();
        EXPECT_TRUE(old.isNull()) << "destroyed";
        EXPECT_FALSE(registry.isLoaded(QStringLiteral("SingleStandIn")));
        SingleStandIn* fresh = registry.instance<SingleStandIn>();
        EXPECT_EQ(fresh->setting, 0);
        registry.unload<SingleStandIn>();
        FlushDeletes();
    }
    registry.unload(QStringLiteral("never loaded")); // nothing to do
}

TEST(WindowRegistry, UnloadingBeforeTheOldInstanceIsGoneStillCreatesANewOne)
{
    WindowRegistry registry;
    SingleStandIn* old = registry.instance<SingleStandIn>();
    registry.unload<SingleStandIn>();
    SingleStandIn* fresh = registry.instance<SingleStandIn>();
    // The old window still occupies its memory here, so the addresses must differ. After a flush
    // the allocator could have reused the address. The old pointer is compared but not
    // dereferenced.
    EXPECT_NE(fresh, old);
    FlushDeletes();
    // The late destruction of the old window must not remove the entry that the new one now holds
    // under the same name.
    EXPECT_EQ(registry.instance<SingleStandIn>(), fresh);
    registry.unload<SingleStandIn>();
    FlushDeletes();
}

TEST(WindowRegistry, OnlyWindowsRegisteredForTheBookCloseWithIt)
{
    WindowRegistry registry;
    QPointer<SingleStandIn> program = registry.instance<SingleStandIn>();
    QPointer<SingleStandIn> search =
        registry.instance<SingleStandIn>(QStringLiteral("SearchJournal"), WindowRegistry::Scope::Book);
    // No name is given, so this one goes under its class name, but with the book's scope.
    QPointer<OtherStandIn> results = registry.instance<OtherStandIn>(WindowRegistry::Scope::Book);
    EXPECT_NE(program, search) << "two names, two instances of one class";

    registry.unloadBookWindows();
    FlushDeletes();
    EXPECT_TRUE(search.isNull());
    EXPECT_TRUE(results.isNull());
    EXPECT_FALSE(program.isNull());
    // The program's window was registered without a scope, so it survives, and its entry still
    // leads to the same object.
    EXPECT_EQ(registry.instance<SingleStandIn>(), program);
    registry.unload<SingleStandIn>();
    FlushDeletes();
}

TEST(WindowRegistry, TheClosingPolicySaysWhetherClosingOrAnsweringUnloadsOrHides)
{
    using Closing = WindowRegistry::Closing;
    WindowRegistry registry;
    const struct {
        const char* name;
        Closing closing;
        void (*close)(QDialog*);
        bool unloads;
    } cases[] = {
        {"close box, unloading", Closing::Unloads, [](QDialog* d) { d->close(); }, true},
        {"answered, unloading", Closing::Unloads, [](QDialog* d) { d->accept(); }, true},
        {"cancelled, unloading", Closing::Unloads, [](QDialog* d) { d->reject(); }, true},
        {"close box, hiding", Closing::Hides, [](QDialog* d) { d->close(); }, false},
        {"answered, hiding", Closing::Hides, [](QDialog* d) { d->accept(); }, false},
        {"cancelled, hiding", Closing::Hides, [](QDialog* d) { d->reject(); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QPointer<SingleStandIn> window = registry.instance<SingleStandIn>(c.closing);
        window->setting = 5;
        window->show();
        c.close(window);
        EXPECT_FALSE(window && window->isVisible());
        // Checked before the flush, so the answer cannot depend on the window's destructor having
        // run.
        EXPECT_EQ(registry.isLoaded<SingleStandIn>(), !c.unloads) << "decided at once, not when destroyed";
        if (c.unloads) {
            // This call also creates the window whose setting is read after the flush.
            EXPECT_NE(registry.instance<SingleStandIn>(), window.data()) << "a fresh one even before the old is gone";
        }
        FlushDeletes();
        EXPECT_EQ(window.isNull(), c.unloads);
        // After an unloading close this is the fresh window with 0. After a hiding one it is the
        // original, still holding 5.
        EXPECT_EQ(registry.instance<SingleStandIn>()->setting, c.unloads ? 0 : 5) << "a hidden window keeps its state";
        // An explicit unload also ends a window that merely hides when closed, so the next case
        // starts with nothing loaded.
        registry.unload<SingleStandIn>();
        FlushDeletes();
    }
}

TEST(WindowRegistry, UnloadingRunsTheUnloadEventOnceWhichMayRefuse)
{
    WindowRegistry registry;
    UnloadingStandIn::registry = &registry;
    UnloadingStandIn::unloads = 0;

    QPointer<UnloadingStandIn> window = registry.instance<UnloadingStandIn>();
    window->refusesUnload = true;
    // The count goes to 1 although the unload fails, since the event has to run before it can
    // refuse.
    EXPECT_FALSE(registry.unload<UnloadingStandIn>());
    EXPECT_EQ(UnloadingStandIn::unloads, 1);
    EXPECT_EQ(registry.instance<UnloadingStandIn>(), window.data()) << "refused: still loaded";

    window->refusesUnload = false;
    EXPECT_TRUE(registry.unload<UnloadingStandIn>());
    EXPECT_EQ(UnloadingStandIn::unloads, 2);
    // The registry had already let go of the name while the event ran, yet after a refusal the
    // same window is found again.
    EXPECT_FALSE(UnloadingStandIn::stillRegistered) << "the unload event may load the window afresh";
    EXPECT_TRUE(registry.unload<UnloadingStandIn>()) << "unloading an unloaded window does nothing";
    EXPECT_EQ(UnloadingStandIn::unloads, 2);
    FlushDeletes();
    EXPECT_TRUE(window.isNull());
    UnloadingStandIn::registry = nullptr;
}

TEST(WindowRegistry, AClosingTheWindowRefusesKeepsItAndItsCloseEventDoesItsOwnUnloadWork)
{
    WindowRegistry registry;
    UnloadingStandIn::unloads = 0;
    QPointer<UnloadingStandIn> window = registry.instance<UnloadingStandIn>();
    window->show();
    window->refusesClose = true;
    window->close();
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(registry.isLoaded<UnloadingStandIn>());

    window->refusesClose = false;
    window->close();
    EXPECT_FALSE(registry.isLoaded<UnloadingStandIn>());
    EXPECT_EQ(UnloadingStandIn::unloads, 0) << "a close is the window's own to handle";
    FlushDeletes();
    EXPECT_TRUE(window.isNull());
}

TEST(WindowRegistry, ADialogUnloadedInItsModalLoopAnswersAsCancelled)
{
    WindowRegistry registry;
    QPointer<SingleStandIn> dialog = registry.instance<SingleStandIn>(WindowRegistry::Closing::Hides);
    dialog->setResult(QDialog::Accepted); // the answer of an earlier use
    // Queued before exec blocks. The zero timer fires once the modal loop runs, so the unload
    // happens inside it.
    QTimer::singleShot(0, [&registry] { registry.unload<SingleStandIn>(); });
    EXPECT_EQ(dialog->exec(), QDialog::Rejected);
    FlushDeletes();
    EXPECT_TRUE(dialog.isNull());
}

TEST(WindowList, HoldsGuardedPlacesThatOnlyGrow)
{
    WindowList list;
    EXPECT_EQ(list.count(), 0);
    // A position past the end reads as null.
    EXPECT_EQ(list.at(0), nullptr);
    auto* a = new SingleStandIn;
    auto* b = new OtherStandIn;
    list.append(a);
    list.append(b);
    EXPECT_EQ(list.count(), 2);
    EXPECT_EQ(list.at<SingleStandIn>(0), a);
    // The typed lookup gives null when the window at that place is of another class, the same
    // answer as for an empty place.
    EXPECT_EQ(list.at<SingleStandIn>(1), nullptr) << "another kind of window";
    EXPECT_EQ(list.at<OtherStandIn>(1), b);

    delete a;
    EXPECT_EQ(list.at(0), nullptr) << "a destroyed window reads empty";
    // The place of the destroyed window stays, so the other window keeps index 1.
    EXPECT_EQ(list.count(), 2);
    EXPECT_EQ(list.liveCount(), 1);

    list.unloadAll();
    FlushDeletes();
    EXPECT_EQ(list.liveCount(), 0);
    EXPECT_EQ(list.count(), 2);
    list.unloadAll(); // the empty places are passed over
}

#include "WindowRegistryTest.moc"
