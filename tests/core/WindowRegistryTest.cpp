/*
 * Checks that a window is created on first use, found again by name, and made afresh once it has
 * been unloaded or closed. Destruction is deferred: unloading frees the name at once, but the
 * object may live on until FlushDeletes runs, so the tests flush before they expect it gone.
 * WindowList is checked too; it keeps windows by place and leaves an empty place where one was
 * destroyed.
 */
#include "core/WindowList.h"
#include "core/WindowRegistry.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QDialog>
#include <QPointer>
#include <gtest/gtest.h>

// Q_OBJECT gives the class its own name in Qt's meta-object system; without it the class would be
// reported as QDialog. Having it in a .cpp file is what calls for the .moc include at the end.
class SingleStandIn : public QDialog {
    Q_OBJECT
public:
    int setting = 0; // something the user set in the window
};

class OtherStandIn : public QWidget {
    Q_OBJECT
};

namespace {

// A deferred delete is only a posted event, and no event loop runs in these tests to deliver it;
// the null receiver carries out the pending deletes of all objects.
void FlushDeletes()
{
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
    const struct {
        const char* name;
        void (*end)(WindowRegistry&, SingleStandIn*);
    } cases[] = {
        {"unloaded", [](WindowRegistry& r, SingleStandIn*) { r.unload<SingleStandIn>(); }},
        {"closed by the user", [](WindowRegistry&, SingleStandIn* w) { w->close(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A QPointer turns null when its window is destroyed, so it can be tested afterwards; a
        // plain pointer would dangle.
        QPointer<SingleStandIn> old = registry.instance<SingleStandIn>();
        old->show();
        old->setting = 3;
        c.end(registry, old);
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
    // The old window still waits for its delete, so its memory cannot have been reused and the two
    // addresses must differ.
    EXPECT_NE(fresh, old);
    FlushDeletes();
    // The late destruction of the old window must not clear the place the new one has taken under
    // the same name.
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
    QPointer<OtherStandIn> results = registry.instance<OtherStandIn>(WindowRegistry::Scope::Book);
    EXPECT_NE(program, search) << "two names, two instances of one class";

    registry.unloadBookWindows();
    FlushDeletes();
    EXPECT_TRUE(search.isNull());
    EXPECT_TRUE(results.isNull());
    EXPECT_FALSE(program.isNull());
    EXPECT_EQ(registry.instance<SingleStandIn>(), program);
    registry.unload<SingleStandIn>();
    FlushDeletes();
}

TEST(WindowList, HoldsGuardedPlacesThatOnlyGrow)
{
    WindowList list;
    EXPECT_EQ(list.count(), 0);
    EXPECT_EQ(list.at(0), nullptr);
    auto* a = new SingleStandIn;
    auto* b = new OtherStandIn;
    list.append(a);
    list.append(b);
    EXPECT_EQ(list.count(), 2);
    EXPECT_EQ(list.at<SingleStandIn>(0), a);
    EXPECT_EQ(list.at<SingleStandIn>(1), nullptr) << "another kind of window";
    EXPECT_EQ(list.at<OtherStandIn>(1), b);

    // Deleted directly, not through the list; place 0 stays, so the window at 1 keeps its number.
    delete a;
    EXPECT_EQ(list.at(0), nullptr) << "a destroyed window reads empty";
    EXPECT_EQ(list.count(), 2);
    EXPECT_EQ(list.liveCount(), 1);

    list.unloadAll();
    FlushDeletes();
    EXPECT_EQ(list.liveCount(), 0);
    EXPECT_EQ(list.count(), 2);
    list.unloadAll(); // the empty places are passed over
}

#include "WindowRegistryTest.moc"
