// The main window's calculator commands: the rolling and payroll
// calculators open a new window each, kept in their lists; the
// depreciation calculator is one window, brought back as it was left.

#include "journal/TAcount.h"

#include "calculators/Depreciation.h"
#include "calculators/PayRoll.h"
#include "calculators/Rolling_Caculator.h"
#include "core/OpenWindows.h"
#include "core/Tmain.h"
#include "journal/HelpTopics.h"
#include "journal/Openers.h"

#include <QAction>
#include <QLabel>

void TAcount::connectCalculators()
{
    QAction* rolling = menuItem(QStringLiteral("Rolling_Calculator_Menu"));
    rolling->setEnabled(true);
    connect(rolling, &QAction::triggered, this, &TAcount::Rolling_Calculator_Menu_Click);
    QAction* payroll = menuItem(QStringLiteral("PayCalc"));
    payroll->setEnabled(true);
    connect(payroll, &QAction::triggered, this, &TAcount::PayCalc_Click);
    QAction* depreciation = menuItem(QStringLiteral("Depreciation_Menu"));
    depreciation->setEnabled(true);
    connect(depreciation, &QAction::triggered, this, &TAcount::Depreciation_Menu_Click);
}

void TAcount::Rolling_Calculator_Menu_Click()
{
    if (helpModeTopic(HelpTopic::RollingCalculator))
        return;
    OpenInList<Rolling_Caculator>(this, OpenWindowLists().RollingWindows, Busy::No);
}

void TAcount::PayCalc_Click()
{
    if (helpModeTopic(HelpTopic::PayrollCalculator))
        return;
    const QString currencyCaption = GL[8]->text();
    OpenInList<PayRoll>(this, OpenWindowLists().PayrollWindows, Busy::No,
                        [&](PayRoll& window) { window.Form_Load(currencyCaption); });
}

void TAcount::Depreciation_Menu_Click()
{
    // In help mode the topic shows and the calculator opens all the same.
    helpModeTopic(HelpTopic::DepreciationCalculator);
    Depreciation* window = SingleWindows().instance<Depreciation>(ProgramSession());
    window->show();
    window->raise();
    window->activateWindow();
}
