// The main window's opener of the balance sheet: every request opens a new
// sheet, kept in BalanceWindows, computed before it shows.

#include "journal/TAcount.h"

#include "core/Book.h"
#include "shell/OpenWindows.h"
#include "core/Tmain.h"
#include "journal/HelpTopics.h"
#include "journal/Openers.h"
#include "statements/Balance_Sheet.h"

#include <QAction>
#include <QCoreApplication>

void TAcount::connectBalanceSheet()
{
    QAction* balance = menuItem(QStringLiteral("Show_Balance"));
    balance->setEnabled(true);
    connect(balance, &QAction::triggered, this, &TAcount::Show_Balance_Click);
}

void TAcount::Show_Balance_Click()
{
    if (helpModeTopic(HelpTopic::BalanceSheet))
        return;
    if (TheBook().LastLine <= 0)
        return;
    OpenInList<Balance_Sheet>(this, OpenWindowLists().BalanceWindows, Busy::Yes,
                              [](Balance_Sheet& sheet) {
                                  sheet.BalanceMainLOAD();
                                  // The wait window, unloaded and still the sheet's child, goes
                                  // now: showing the sheet draws it, and a drawing that lets
                                  // events run must not delete a child while the show walks them.
                                  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                              });
}
