// The main window's openers of the ledger views: T-Accounts Ledger (F2 and
// its toolbar icon) and the reconciliation menu's T-account view (Ctrl+T),
// each a new window kept in TAccountWindows.

#include "journal/TAcount.h"

#include "core/OpenWindows.h"
#include "journal/HelpTopics.h"
#include "journal/Openers.h"
#include "views/Report.h"

#include <QAction>

void TAcount::connectViewOpeners()
{
    QAction* tAccounts = menuItem(QStringLiteral("ShowTaccount"));
    tAccounts->setEnabled(true);
    connect(tAccounts, &QAction::triggered, this, &TAcount::ShowTaccount_Click);
    QAction* reconciled = menuItem(QStringLiteral("RA1"), 2);
    reconciled->setEnabled(true);
    connect(reconciled, &QAction::triggered, this, [this] { RA1_Click(2); });
}

void TAcount::ShowTaccount_Click()
{
    if (helpModeTopic(HelpTopic::TAccountLedgers))
        return;
    OpenInList<Report>(this, OpenWindowLists().TAccountWindows, Busy::Yes);
}

void TAcount::RA1_Click(int Index)
{
    // In help mode the reconciliation items show the reconcile topic.
    if (helpModeTopic(HelpTopic::Reconcile))
        return;
    if (Index == 2) {
        OpenInList<Report>(this, OpenWindowLists().TAccountWindows, Busy::Yes,
                           [](Report& view) { SetUpReconciliationView(view, view.Vs); });
    }
}
