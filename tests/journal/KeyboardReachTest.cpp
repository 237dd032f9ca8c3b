// Every window's menus by keyboard alone: each window that the main
// window's menus open carries an access key on every menu title and item,
// unique within its menu, and F10 opens its menu bar.

#include "MainWindowFixture.h"

#include "chart/RecurringEntries.h"
#include "shell/OpenWindows.h"
#include "support/JournalBuilder.h"
#include "support/MenuKeys.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPointer>
#include <QTest>

namespace {

using KeyboardReach = EveryWindowTest;

} // namespace

// Opens all the windows first and then goes through the application's top-level widgets, so that
// each window is checked while the others are open too.
TEST_F(KeyboardReach, EveryWindowsMenusCarryUniqueAccessKeysAndF10OpensThem)
{
    TAcount& w = openActive();
    Book book = LedgerChartBook();
    AppendEntry(book, "1", {{DebitLine, 110, 10}, {CreditLine, 400, 10}}, "_", Jan(3));
    showBook(book, 0);
    for (MainAction opener : {MainAction::JournalEntries, MainAction::TAccountLedger, MainAction::RunningBalanceLedger,
                              MainAction::TrialBalance, MainAction::IncomeStatement, MainAction::ComparativeStatement,
                              MainAction::BalanceSheet, MainAction::AccountSettings, MainAction::FileConfigurations,
                              MainAction::RollingCalculator}) {
        QAction* item = w.action(opener);
        ASSERT_NE(item, nullptr) << int(opener);
        item->trigger();
    }
    // The entry-group editor opens from the entry-group chooser.
    ASSERT_NE(RecurringEntries::OpenGroup(session(), 0, &w), nullptr);

    QStringList checked;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        auto* main = qobject_cast<QMainWindow*>(top);
        // QMainWindow::menuBar() creates an empty bar where there is none, so a window without
        // menus is recognised by its bar having no actions.
        if (!main || !main->isVisible() || main->menuBar()->actions().isEmpty())
            continue;
        SCOPED_TRACE(main->windowTitle().toStdString());
        checked << QString::fromLatin1(main->metaObject()->className());
        EXPECT_EQ(MenuKeyProblems(main->menuBar()), QString());

        // The key goes to the native window, as a real key press would, and the window has to be
        // active for F10 to reach its own menu bar.
        QApplication::setActiveWindow(main);
        ASSERT_TRUE(QTest::qWaitForWindowActive(main));
        QTest::keyClick(main->windowHandle(), Qt::Key_F10);
        QWidget* popup = QApplication::activePopupWidget();
        EXPECT_NE(popup, nullptr) << "F10 opened no menu";
        // A popup left open would take the keys meant for the next window.
        if (popup)
            popup->close();
    }
    // The order of topLevelWidgets() is not fixed, so the names are sorted before they are
    // compared. The twelve are the ten windows opened from the menus, the entry-group editor and
    // the main window itself. A window that fails to open, or opens twice, changes the list.
    checked.sort();
    EXPECT_EQ(checked, (QStringList{"Balance_Sheet", "CashFlow", "ConfigAccounts", "GeneralJournal", "Income_Statement",
                                    "NVMainsettings", "RecurringEntries", "Report", "Rolling_Caculator", "Running_Balance",
                                    "TAcount", "Trial_Balance"}));
}
