/*
 * Turns a chosen command into an open window, a printed invoice or an e-mail. Windows that may be
 * open several times go through OpenInList with the list that keeps them, and a callback does any
 * extra set-up; the trial balance, income and comparative statements drop their former instance
 * before asking for one. Apart from the book settings, which run the administrator gate here, no
 * opener checks whether its command is allowed.
 */
#include "journal/WindowOpeners.h"

#include "calculators/Depreciation.h"
#include "calculators/PayRoll.h"
#include "calculators/Rolling_Caculator.h"
#include "chart/ConfigAccounts.h"
#include "chart/MoveAccounts.h"
#include "chart/NVMainsettings.h"
#include "controls/CalanderForm.h"
#include "core/BookSession.h"
#include "shell/BusyDisplay.h"
#include "core/DateStyle.h"
#include "shell/OpenWindows.h"
#include "files/InvoiceEmail.h"
#include "files/InvoicePrint.h"
#include "journal/EntryEditor.h"
#include "journal/Openers.h"
#include "journal/TAcount.h"
#include "platform/DoEvents.h"
#include "statements/Balance_Sheet.h"
#include "statements/CashFlow.h"
#include "statements/Income_Statement.h"
#include "statements/Trial_Balance.h"
#include "views/GeneralJournal.h"
#include "views/Report.h"
#include "views/Running_Balance.h"

#include <QCoreApplication>

void OpenJournalEntries(TAcount& main)
{
    OpenInList<GeneralJournal>(main.session(), &main, OpenWindowLists().JournalWindows, Busy::Yes);
}

void OpenTAccountLedger(TAcount& main)
{
    OpenInList<Report>(main.session(), &main, OpenWindowLists().TAccountWindows, Busy::Yes);
}

void OpenRunningBalanceLedger(TAcount& main)
{
    OpenInList<Running_Balance>(main.session(), &main, OpenWindowLists().RunningWindows, Busy::Yes);
}

void OpenReconciledJournal(TAcount& main)
{
    // Only this callback sets the opener apart from the plain one: it hands over the view with its
    // own JJournal, as the next two reconciled openers do with Vs and VScroll1.
    OpenInList<GeneralJournal>(main.session(), &main, OpenWindowLists().JournalWindows, Busy::Yes,
                               [](GeneralJournal& view) { SetUpReconciliationView(view, view.JJournal); });
}

void OpenReconciledTAccounts(TAcount& main)
{
    OpenInList<Report>(main.session(), &main, OpenWindowLists().TAccountWindows, Busy::Yes,
                       [](Report& view) { SetUpReconciliationView(view, view.Vs); });
}

void OpenReconciledRunningBalance(TAcount& main)
{
    OpenInList<Running_Balance>(main.session(), &main, OpenWindowLists().RunningWindows, Busy::Yes,
                                [](Running_Balance& view) { SetUpReconciliationView(view, view.VScroll1); });
}

void OpenTrialBalance(TAcount& main)
{
    BusyDisplay busy(&main);
    // Unloading first keeps DefaultInstance from handing back a window with older figures. The
    // date text is in place before mainLOAD runs, and the window is shown only after that.
    SingleWindows().unload<Trial_Balance>();
    Trial_Balance* window = Trial_Balance::DefaultInstance(main.session());
    window->ISCalander->setText(FormatEntryDate(TodayDate(), main.session()));
    window->mainLOAD();
    window->show();
}

void OpenIncomeStatement(TAcount& main)
{
    BusyDisplay busy(&main);
    Income_Statement::Unload();
    Income_Statement* statement = Income_Statement::DefaultInstance(main.session());
    statement->Form_Activate2();
    statement->show();
}

void OpenComparativeStatement(TAcount& main)
{
    // Declared outside the block so that the busy display ends at the closing brace, before the
    // window is shown and activated.
    CashFlow* window = nullptr;
    {
        BusyDisplay busy(&main, BusyDisplay::Order::DisableFirst);
        CashFlow::Unload();
        window = CashFlow::DefaultInstance(main.session());
    }
    window->show();
    window->raise();
    window->activateWindow();
}

void OpenBalanceSheet(TAcount& main)
{
    OpenInList<Balance_Sheet>(main.session(), &main, OpenWindowLists().BalanceWindows, Busy::Yes,
                              [](Balance_Sheet& sheet) {
                                  // The load comes first so that deletions it posts are already
                                  // queued for the call below. That call has a null receiver, so
                                  // it takes in deferred deletions of other objects on this
                                  // thread, not just the sheet's children.
                                  sheet.BalanceMainLOAD();
                                  // The wait window, unloaded and still the sheet's child, goes
                                  // now: showing the sheet draws it, and a drawing that lets
                                  // events run must not delete a child while the show walks them.
                                  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                              });
}

void OpenRollingCalculator(TAcount& main)
{
    OpenInList<Rolling_Caculator>(&main, OpenWindowLists().RollingWindows, Busy::No);
}

void OpenPayrollCalculator(TAcount& main)
{
    // The callback captures this local by reference, so it must run before this function returns.
    const QString currencyCaption = main.editor().currencyCaption();
    OpenInList<PayRoll>(main.session(), &main, OpenWindowLists().PayrollWindows, Busy::No,
                        [&](PayRoll& window) { window.Form_Load(currencyCaption); });
}

void OpenDepreciationCalculator(TAcount& main)
{
    // Nothing is unloaded here, so a window already open comes back; show does nothing to a
    // visible window, hence raise and activateWindow.
    Depreciation* window = SingleWindows().instance<Depreciation>(main.session());
    window->show();
    window->raise();
    window->activateWindow();
}

void OpenAccountSettings(TAcount& main)
{
    ConfigAccounts::Open(main.session(), &main);
}

void OpenMoveAccount(TAcount& main)
{
    MoveAccounts::Ask(main.session());
    // Whatever was done in the window, the book counts as changed.
    main.session().markChanged(BookSession::Part::Entries);
}

void OpenFileConfigurations(TAcount& main)
{
    // The command's table row has no guard, so the gate runs here and starts from an empty
    // password.
    main.session().state().EnteredPassword.clear();
    const bool passed = main.AdministratorGate();
    main.setCursor(Qt::WaitCursor);
    DoEvents();
    // A refused gate skips only the opening. An early return here would leave the password
    // uncleared and the wait cursor on.
    if (passed)
        NVMainsettings::Open(main.session(), &main);
    main.session().state().EnteredPassword.clear();
    main.unsetCursor();
}

void PrintShownInvoice(TAcount& main)
{
    // Lasts until the function returns, so it covers both finding the entry and printing it.
    const BusyDisplay busy(&main);
    const EntryBounds entry = main.editor().shownEntry();
    PrintInvoice(main.session().book(), entry.first, entry.last);
}

void EmailShownInvoice(TAcount& main)
{
    const BusyDisplay busy(&main);
    const EntryBounds entry = main.editor().shownEntry();
    EmailInvoice(main.session().book(), entry.first, entry.last, main.windowTitle());
}
