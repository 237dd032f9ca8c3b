// The main window's openers of the statements: Trial Balance... (F4 and
// its toolbar icon) opens the one trial balance window afresh for today.

#include "journal/TAcount.h"

#include "controls/CalanderForm.h"
#include "core/BusyDisplay.h"
#include "core/DateStyle.h"
#include "core/OpenWindows.h"
#include "core/Tmain.h"
#include "journal/HelpTopics.h"
#include "statements/Trial_Balance.h"

#include <QAction>

void TAcount::connectStatementOpeners()
{
    QAction* trialBalance = menuItem(QStringLiteral("TrialBalance"));
    trialBalance->setEnabled(true);
    connect(trialBalance, &QAction::triggered, this, &TAcount::TrialBalance_Click);
}

void TAcount::TrialBalance_Click()
{
    if (helpModeTopic(HelpTopic::TrialBalance))
        return;
    if (TheBook().LastLine <= 0)
        return;
    BusyDisplay busy(this);
    SingleWindows().unload<Trial_Balance>();
    Trial_Balance* window = Trial_Balance::DefaultInstance(ProgramSession());
    window->ISCalander->setText(FormatEntryDate(TodayDate()));
    window->mainLOAD();
    window->show();
}
