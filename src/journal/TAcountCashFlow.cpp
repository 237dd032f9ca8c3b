// The main window's opener of the comparative statement (F6): the default
// window is unloaded and loaded afresh, whole book by month, while the main
// window shows the busy display.

#include "journal/TAcount.h"

#include "core/BusyDisplay.h"
#include "core/Tmain.h"
#include "journal/HelpTopics.h"
#include "statements/CashFlow.h"

#include <QAction>

void TAcount::connectCashFlowOpener()
{
    QAction* item = menuItem(QStringLiteral("CashFlowMenu"));
    item->setEnabled(true);
    connect(item, &QAction::triggered, this, &TAcount::CashFlowMenu_Click);
}

void TAcount::CashFlowMenu_Click()
{
    if (helpModeTopic(HelpTopic::ComparativeSheets))
        return;
    CashFlow* window = nullptr;
    {
        BusyDisplay busy(this, BusyDisplay::Order::DisableFirst);
        CashFlow::Unload();
        window = CashFlow::DefaultInstance(ProgramSession());
    }
    window->show();
    window->raise();
    window->activateWindow();
}
