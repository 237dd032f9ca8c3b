// The main window's openers of the ledger views: Journals Entries (F1),
// T-Accounts Ledger (F2 and its toolbar icon) and Running Balance Ledger (F3
// and its icon), and the reconciliation menu's views of all three (Ctrl+J,
// Ctrl+T, Ctrl+R), each a new window kept in JournalWindows, TAccountWindows
// or RunningWindows.

#include "journal/TAcount.h"

#include "shell/OpenWindows.h"
#include "journal/HelpTopics.h"
#include "journal/Openers.h"
#include "views/GeneralJournal.h"
#include "views/Report.h"
#include "views/Running_Balance.h"

#include <QAction>

void TAcount::connectViewOpeners()
{
    QAction* journals = menuItem(QStringLiteral("ShowJournals"));
    journals->setEnabled(true);
    connect(journals, &QAction::triggered, this, &TAcount::ShowJournals_Click);
    QAction* reconciledJournal = menuItem(QStringLiteral("RA1"), 0);
    reconciledJournal->setEnabled(true);
    connect(reconciledJournal, &QAction::triggered, this, [this] { RA1_Click(0); });
    QAction* tAccounts = menuItem(QStringLiteral("ShowTaccount"));
    tAccounts->setEnabled(true);
    connect(tAccounts, &QAction::triggered, this, &TAcount::ShowTaccount_Click);
    QAction* reconciled = menuItem(QStringLiteral("RA1"), 2);
    reconciled->setEnabled(true);
    connect(reconciled, &QAction::triggered, this, [this] { RA1_Click(2); });
    QAction* running = menuItem(QStringLiteral("Rb_MenuItem"));
    running->setEnabled(true);
    connect(running, &QAction::triggered, this, &TAcount::Rb_MenuItem_Click);
    QAction* reconciledRunning = menuItem(QStringLiteral("RA1"), 3);
    reconciledRunning->setEnabled(true);
    connect(reconciledRunning, &QAction::triggered, this, [this] { RA1_Click(3); });
}

void TAcount::Rb_MenuItem_Click()
{
    if (helpModeTopic(HelpTopic::RunningBalanceLedgers))
        return;
    OpenInList<Running_Balance>(this, OpenWindowLists().RunningWindows, Busy::Yes);
}

void TAcount::ShowJournals_Click()
{
    if (helpModeTopic(HelpTopic::JournalEntries))
        return;
    OpenInList<GeneralJournal>(this, OpenWindowLists().JournalWindows, Busy::Yes);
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
    if (Index == 0) {
        OpenInList<GeneralJournal>(this, OpenWindowLists().JournalWindows, Busy::Yes,
                                   [](GeneralJournal& view) { SetUpReconciliationView(view, view.JJournal); });
    }
    if (Index == 2) {
        OpenInList<Report>(this, OpenWindowLists().TAccountWindows, Busy::Yes,
                           [](Report& view) { SetUpReconciliationView(view, view.Vs); });
    } else if (Index == 3) {
        OpenInList<Running_Balance>(this, OpenWindowLists().RunningWindows, Busy::Yes,
                                    [](Running_Balance& view) { SetUpReconciliationView(view, view.VScroll1); });
    }
}
