// The chart of accounts and the book settings from the main window: Account
// Settings opens the chart editor, Move Account the window that rebooks an
// account's lines and File Configurations the book settings, all behind the
// administrator gate.

#include "journal/TAcount.h"

#include "chart/ConfigAccounts.h"
#include "chart/MoveAccounts.h"
#include "chart/NVMainsettings.h"
#include "core/BookSession.h"
#include "journal/HelpTopics.h"
#include "platform/DoEvents.h"

#include <QAction>

void TAcount::connectChartCommands()
{
    QAction* settings = action(MainAction::AccountSettings);
    settings->setEnabled(true);
    connect(settings, &QAction::triggered, this, &TAcount::EditAccounts_Click);
    QAction* move = action(MainAction::MoveAccount);
    move->setEnabled(true);
    connect(move, &QAction::triggered, this, &TAcount::ReplaceAccountsMenu_Click);
    QAction* bookSettings = action(MainAction::FileConfigurations);
    bookSettings->setEnabled(true);
    connect(bookSettings, &QAction::triggered, this, &TAcount::SoftwareSettings_Click);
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
    m_session.markChanged(BookSession::Part::Entries);
}

void TAcount::SoftwareSettings_Click()
{
    if (helpModeTopic(HelpTopic::FileConfigurations))
        return;
    m_session.state().EnteredPassword.clear();
    const bool passed = AdministratorGate();
    setCursor(Qt::WaitCursor);
    DoEvents();
    if (passed)
        NVMainsettings::Open(this);
    m_session.state().EnteredPassword.clear();
    unsetCursor();
}
