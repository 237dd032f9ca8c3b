// The main window's commands that open a window or close the period: one
// table of {action, help topic, guard, opener}. Every such command first
// tests help mode as its row says, then its guard, then opens.

#include "journal/TAcount.h"
#include "shell/CommandGuard.h"

#include "core/BookSession.h"
#include "core/DateStyle.h"
#include "journal/HelpTopics.h"
#include "journal/WindowOpeners.h"
#include "ledger/PeriodClose.h"

#include <QAction>
#include <QScopedValueRollback>

struct TAcount::WindowCommand {
    // What help mode does with the command.
    enum class HelpRule {
        Stops,    // shows the topic instead of running the command
        GoesOn,   // shows the topic and runs the command all the same
        NotAsked, // the command asks help mode itself in its turn, or never
    };
    // What the command needs before it opens.
    enum class Guard {
        None,
        SomeLines,  // a journal beyond the first line
        TwoEntries, // a journal beyond its first entry
        Gate,       // the administrator gate passed
    };

    MainAction action;
    HelpTopic topic;
    HelpRule help;
    Guard guard;
    void (*open)(TAcount& main);
};

std::span<const TAcount::WindowCommand> TAcount::windowCommands()
{
    using A = MainAction;
    using H = HelpTopic;
    using HelpRule = WindowCommand::HelpRule;
    using Guard = WindowCommand::Guard;
    static const WindowCommand commands[] = {
        {A::JournalEntries, H::JournalEntries, HelpRule::Stops, Guard::None, &OpenJournalEntries},
        {A::TAccountLedger, H::TAccountLedgers, HelpRule::Stops, Guard::None, &OpenTAccountLedger},
        {A::RunningBalanceLedger, H::RunningBalanceLedgers, HelpRule::Stops, Guard::None, &OpenRunningBalanceLedger},
        // In help mode the reconciliation items show the reconcile topic.
        {A::ReconciledJournal, H::Reconcile, HelpRule::Stops, Guard::None, &OpenReconciledJournal},
        {A::ReconciledTAccounts, H::Reconcile, HelpRule::Stops, Guard::None, &OpenReconciledTAccounts},
        {A::ReconciledRunningBalance, H::Reconcile, HelpRule::Stops, Guard::None, &OpenReconciledRunningBalance},
        {A::TrialBalance, H::TrialBalance, HelpRule::Stops, Guard::SomeLines, &OpenTrialBalance},
        {A::IncomeStatement, H::IncomeStatement, HelpRule::Stops, Guard::SomeLines, &OpenIncomeStatement},
        {A::ComparativeStatement, H::ComparativeSheets, HelpRule::Stops, Guard::None, &OpenComparativeStatement},
        {A::BalanceSheet, H::BalanceSheet, HelpRule::Stops, Guard::SomeLines, &OpenBalanceSheet},
        {A::RollingCalculator, H::RollingCalculator, HelpRule::Stops, Guard::None, &OpenRollingCalculator},
        {A::PayrollCalculator, H::PayrollCalculator, HelpRule::Stops, Guard::None, &OpenPayrollCalculator},
        {A::DepreciationCalculator, H::DepreciationCalculator, HelpRule::GoesOn, Guard::None,
         &OpenDepreciationCalculator},
        {A::AccountSettings, H::AccountSettings, HelpRule::Stops, Guard::Gate, &OpenAccountSettings},
        {A::MoveAccount, H::MoveAccount, HelpRule::Stops, Guard::Gate, &OpenMoveAccount},
        // The book settings clear the password typed before and after their gate.
        {A::FileConfigurations, H::FileConfigurations, HelpRule::Stops, Guard::None, &OpenFileConfigurations},
        {A::PrintInvoice, H::PrintInvoice, HelpRule::Stops, Guard::None, &PrintShownInvoice},
        {A::EmailInvoice, H::PrintInvoice, HelpRule::NotAsked, Guard::None, &EmailShownInvoice},
        // The period close asks help mode after its own first steps.
        {A::BroughtForward, H::BroughtForward, HelpRule::NotAsked, Guard::TwoEntries,
         [](TAcount& main) {
             // No balance anywhere: the journal starts again from one empty entry.
             main.closePeriod(HelpTopic::BroughtForward, EmptyClose::NewStart,
                              [&main] { return BringBalancesForward(main.m_session.book(), TodayDate()); });
         }},
        {A::CarriedOver, H::CarriedOver, HelpRule::NotAsked, Guard::None,
         [](TAcount& main) {
             // Nothing to write: the journal stays as it was.
             const bool closed = main.closePeriod(HelpTopic::CarriedOver, EmptyClose::KeepJournal, [&main] {
                 // Set while the net of every line is taken, and false again on every way out.
                 const QScopedValueRollback<bool> carrying(main.m_session.state().CarryForwardRun, true);
                 return CarryAccountsOver(main.m_session.book());
             });
             if (closed)
                 main.m_session.state().NetProfit = Currency();
         }},
    };
    return commands;
}

std::vector<MainAction> TAcount::windowCommandActions()
{
    std::vector<MainAction> actions;
    for (const WindowCommand& command : windowCommands())
        actions.push_back(command.action);
    return actions;
}

void TAcount::connectWindowCommands()
{
    for (const WindowCommand& command : windowCommands()) {
        QAction* item = action(command.action);
        item->setEnabled(true);
        const MainAction which = command.action;
        ConnectCommand(item, this, [this, which] { runWindowCommand(which); });
    }
}

void TAcount::runWindowCommand(MainAction which)
{
    using HelpRule = WindowCommand::HelpRule;
    using Guard = WindowCommand::Guard;
    for (const WindowCommand& command : windowCommands()) {
        if (command.action != which)
            continue;
        if (command.help == HelpRule::Stops && helpModeTopic(command.topic))
            return;
        if (command.help == HelpRule::GoesOn)
            helpModeTopic(command.topic);
        switch (command.guard) {
        case Guard::None:
            break;
        case Guard::SomeLines:
            if (m_session.book().LastLine <= 0)
                return;
            break;
        case Guard::TwoEntries:
            if (m_session.book().LastLine < 2)
                return;
            break;
        case Guard::Gate:
            if (!AdministratorGate())
                return;
            break;
        }
        command.open(*this);
        return;
    }
}
