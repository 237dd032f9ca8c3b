// The chart of accounts from the main window: Account Settings opens the
// chart editor and Move Account the window that rebooks an account's
// lines, both behind the administrator gate.

#include "journal/TAcount.h"

#include "chart/ConfigAccounts.h"
#include "chart/MoveAccounts.h"
#include "journal/HelpTopics.h"

#include <QAction>

void TAcount::connectChartCommands()
{
    QAction* settings = menuItem(QStringLiteral("EditAccounts"));
    settings->setEnabled(true);
    connect(settings, &QAction::triggered, this, &TAcount::EditAccounts_Click);
    QAction* move = menuItem(QStringLiteral("ReplaceAccountsMenu"));
    move->setEnabled(true);
    connect(move, &QAction::triggered, this, &TAcount::ReplaceAccountsMenu_Click);
}

void TAcount::EditAccounts_Click()
{
    if (helpModeTopic(HelpTopic::AccountSettings) || !AdministratorGate())
        return;
    ConfigAccounts::Open(this);
}

void TAcount::ReplaceAccountsMenu_Click()
{
    if (helpModeTopic(HelpTopic::MoveAccount) || !AdministratorGate())
        return;
    MoveAccounts::Ask();
    // Whatever was done in the window, the book counts as changed.
    markBookChanged();
}
