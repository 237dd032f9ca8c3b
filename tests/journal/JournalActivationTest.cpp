// A general journal lists its entries when it is activated, once the event
// loop is idle. A journal unloaded in between (the loader closes the book's
// windows before it reads a file) must list nothing: its listing loads the
// wait window, whose load lets the event loop run, and that destroys the
// unloaded journal under its own listing. Every journal the main window's
// menus open is tried, found by running each command of the menus.

#include "MainWindowFixture.h"

#include "shell/OpenWindows.h"
#include "shell/WaitScreen.h"
#include "platform/Messages.h"
#include "support/JournalBuilder.h"
#include "views/GeneralJournal.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QMenuBar>
#include <QPointer>

namespace {

QList<GeneralJournal*> ShownJournals()
{
    QList<GeneralJournal*> journals;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (auto* journal = qobject_cast<GeneralJournal*>(top); journal && journal->isVisible())
            journals << journal;
    }
    return journals;
}

} // namespace

using JournalActivation = EveryWindowTest;

TEST_F(JournalActivation, AJournalTheMenusOpenListsNothingWhenItsActivationComesAfterItWasUnloaded)
{
    TAcount& w = openActive();
    BookBuilder book(LedgerChartBook());
    for (int i = 1; i <= 50; ++i)
        book.entry(QString::number(i), Jan(3), {Dr(110, 10), Cr(400, 10)});
    showBook(book.build(), 0);
    QList<QPointer<QAction>> commands;
    for (QAction* command : MenuCommands(w.menuBar()))
        commands << command;
    QStringList opening;
    for (const QPointer<QAction>& command : commands) {
        if (!command || !command->isEnabled())
            continue;
        const QString name = command->objectName();
        SCOPED_TRACE(name.toStdString());
        const QList<GeneralJournal*> before = ShownJournals();
        MessageSeam::clear();
        command->trigger();
        for (GeneralJournal* opened : ShownJournals()) {
            if (before.contains(opened))
                continue;
            opening << name;
            QPointer<GeneralJournal> journal(opened);
            int listed = 0;
            QObject::connect(opened, &GeneralJournal::pageDrawn, [&listed] { ++listed; });
            // Activated, with its listing waiting for the event loop; then
            // unloaded with the book's windows before the loop runs.
            QEvent activate(QEvent::WindowActivate);
            QCoreApplication::sendEvent(opened, &activate);
            CloseBookWindows();
            QCoreApplication::processEvents();
            EXPECT_EQ(listed, 0) << "the unloaded journal listed the entries";
            EXPECT_FALSE(WaitScreen::IsLoaded());
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_FALSE(journal) << "the unloaded journal stayed";
        }
        // Exit and the carry-over leave the main window as the test wants it.
        w.show();
        QApplication::setActiveWindow(&w);
    }
    // The journal entries, their reconciliation view and the unbalanced entries.
    EXPECT_GE(opening.size(), 3) << opening.join(u' ').toStdString();
}
