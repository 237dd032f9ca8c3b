#pragma once
// The commands of the main window's menus and toolbar, by name: the menu
// design names the command of each item, and the window keeps one action
// per command.

#include <cstddef>

enum class MainAction {
    None = -1, // a menu, submenu or separator: no command
    Open,
    Save,
    SaveAs,
    PrintInvoice,
    InsertEntries,
    Exit,
    NewEntry,
    CopyEntry,
    PasteEntry,
    DeleteEntry,
    SearchEntryNumbers,
    SearchEntryNotes,
    JournalEntries,
    TAccountLedger,
    RunningBalanceLedger,
    ReconciledJournal,
    ReconciledTAccounts,
    ReconciledRunningBalance,
    TrialBalance,
    IncomeStatement,
    ComparativeStatement,
    BalanceSheet,
    AccountSettings,
    FileConfigurations,
    RollingCalculator,
    PayrollCalculator,
    DepreciationCalculator,
    MoveAccount,
    BalancePoint,
    UnbalancedEntries,
    CarriedOver,
    BroughtForward,
    HelpContents,
    About,
    EmailInvoice,
    // Keys of a button or a picture, with no menu item (CommandKeys.h).
    IncludeGroups,
    ReconcileEntry,
    SumEntry,
    Count
};

constexpr std::size_t MainActionCount = std::size_t(MainAction::Count);
