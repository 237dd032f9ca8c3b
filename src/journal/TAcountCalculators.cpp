// The main window's calculator commands: each opens a new calculator
// window of its own, kept in its window list.

#include "journal/TAcount.h"

#include "calculators/Rolling_Caculator.h"
#include "core/OpenWindows.h"
#include "journal/HelpTopics.h"
#include "journal/Openers.h"

#include <QAction>

void TAcount::connectCalculators()
{
    QAction* rolling = menuItem(QStringLiteral("Rolling_Calculator_Menu"));
    rolling->setEnabled(true);
    connect(rolling, &QAction::triggered, this, &TAcount::Rolling_Calculator_Menu_Click);
}

void TAcount::Rolling_Calculator_Menu_Click()
{
    if (helpModeTopic(HelpTopic::RollingCalculator))
        return;
    OpenInList<Rolling_Caculator>(this, OpenWindowLists().RollingWindows, Busy::No);
}
