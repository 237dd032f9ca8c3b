// The chart of accounts and the book settings from the main window: Account
// Settings opens the chart editor, Move Account the window that rebooks an
// account's lines and File Configurations the book settings, all behind the
// administrator gate.

#include "journal/TAcount.h"

#include "chart/ConfigAccounts.h"
#include "chart/MoveAccounts.h"
#include "chart/NVMainsettings.h"
#include "core/Tmain.h"
#include "journal/HelpTopics.h"
#include "platform/DoEvents.h"

#include <QAction>

void TAcount::connectChartCommands()
{
    QAction* settings = menuItem(QStringLiteral("EditAccounts"));
    settings->setEnabled(true);
    connect(settings, &QAction::triggered, this, &TAcount::EditAccounts_Click);
    QAction* move = menuItem(QStringLiteral("ReplaceAccountsMenu"));
    move->setEnabled(true);
    connect(move, &QAction::triggered, this, &TAcount::ReplaceAccountsMenu_Click);
    QAction* bookSettings = menuItem(QStringLiteral("SoftwareSettings"));
    bookSettings->setEnabled(true);
    connect(bookSettings, &QAction::triggered, this, &TAcount::SoftwareSettings_Click);
}

void TAcount::EditAccounts_Click()
{
    if (helpModeTopic(HelpTopic::AccountSettings) || !AdministratorGate())
        return;
    ConfigAccounts::Open(ProgramSession(), this);
}

void TAcount::ReplaceAccountsMenu_Click()
{
    if (helpModeTopic(HelpTopic::MoveAccount) || !AdministratorGate())
        return;
    MoveAccounts::Ask(ProgramSession());
    // Whatever was done in the window, the book counts as changed.
    markBookChanged();
}

void TAcount::SoftwareSettings_Click()
{
    if (helpModeTopic(HelpTopic::FileConfigurations))
        return;
    Shared().EnteredPassword.clear();
    const bool passed = AdministratorGate();
    setCursor(Qt::WaitCursor);
    DoEvents();
    if (passed)
        NVMainsettings::Open(ProgramSession(), this);
    Shared().EnteredPassword.clear();
    unsetCursor();
}
