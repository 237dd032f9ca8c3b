// The main window's opener of the income statement: Income Statement...
// (F5 and toolbar icon 7). It opens the statement afresh for the journal's
// whole date range.

#include "journal/TAcount.h"

#include "core/BusyDisplay.h"
#include "core/Tmain.h"
#include "journal/HelpTopics.h"
#include "statements/Income_Statement.h"

#include <QAction>

void TAcount::connectIncomeStatement()
{
    QAction* income = menuItem(QStringLiteral("IncomeStatement"));
    income->setEnabled(true);
    connect(income, &QAction::triggered, this, &TAcount::IncomeStatement_Click);
}

void TAcount::IncomeStatement_Click()
{
    if (helpModeTopic(HelpTopic::IncomeStatement))
        return;
    if (TheBook().LastLine <= 0)
        return;
    BusyDisplay busy(this);
    Income_Statement::Unload();
    Income_Statement* statement = Income_Statement::DefaultInstance(ProgramSession());
    statement->Form_Activate2();
    statement->show();
}
