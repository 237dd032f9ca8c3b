// Help mode in the chart editor: "Setting Up Accounts..." switches the
// program-wide help mode (its check mark follows that mode, whichever window
// switched it), and the boxes write their topics into the help window.

#include "chart/ConfigAccounts.h"

#include "chart/ChartHelp.h"
#include "shell/HC.h"
#include "shell/HelpMode.h"

#include <QAction>

void ConfigAccounts::HelpSelect_Click()
{
    if (HelpModeOn()) {
        HelpSelect->setChecked(false);
        HC::Unload();
        SetHelpMode(false);
        return;
    }
    HC::Unload();
    HelpSelect->setChecked(true);
    SetHelpMode(true);
    const ChartHelpText help = ChartOfAccountsHelp();
    HC* window = HC::Instance();
    window->SetTopic(help.title, help.text);
    window->ShowFor(this);
}

void ConfigAccounts::RenameAccount_Click()
{
    const ChartHelpText help = AccountNameHelp();
    WriteHelpTopicInHelpMode(help.title, help.text);
}

void ConfigAccounts::Folio_Click()
{
    const ChartHelpText help = FolioHelp();
    WriteHelpTopicInHelpMode(help.title, help.text);
}

void ConfigAccounts::ANote_Click()
{
    const ChartHelpText help = DetailsHelp();
    WriteHelpTopicInHelpMode(help.title, help.text);
}
