// Drill-down from a statement row into a ledger window.

#include "statements/StatementDrillDown.h"

#include "controls/CalanderForm.h"
#include "views/LedgerSelectorBar.h"
#include "views/Report.h"
#include "views/Running_Balance.h"

#include <QComboBox>

namespace {

// Works for both ledger windows because it uses only members that Report and Running_Balance
// share. The end date and the account are set before tReportAcc_Click, so the ledger is built from
// both, and the window comes to the front only once it is built.
template <class Ledger>
void OpenLedger(Ledger* ledger, Currency folio, const std::optional<QString>& endDateText)
{
    if (endDateText)
        ledger->DateSearch[1]->setText(*endDateText);
    ledger->Selectors->showAccount(folio);
    ledger->tReportAcc_Click();
    ledger->show();
    ledger->raise();
    ledger->activateWindow();
}

} // namespace

void DrillDownToLedger(BookSession& session, Qt::MouseButton button, Currency folio,
                       const std::optional<QString>& endDateText, bool rolledUpSubAccounts)
{
    // Tested before the plain left-button case, which would otherwise take these clicks and open
    // Running_Balance.
    if (button == Qt::LeftButton && rolledUpSubAccounts)
        OpenLedger(Report::DefaultInstance(session), folio, endDateText);
    else if (button == Qt::LeftButton)
        OpenLedger(Running_Balance::DefaultInstance(session), folio, endDateText);
    else if (button == Qt::RightButton)
        OpenLedger(Report::DefaultInstance(session), folio, endDateText);
}
