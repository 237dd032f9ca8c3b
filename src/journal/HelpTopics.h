#pragma once
// The help topics of the main window's commands and fields: the title and
// the explanation that each one writes into the help window in help mode.

#include <QString>

enum class HelpTopic {
    // Fields
    EntryDate,
    EntryNumber,
    Notes,
    AccountFolio,
    AccountName,
    Amount,
    GoToNumber,
    EntryScroller,
    CompoundScroller,
    Reconcile,
    // Entry commands
    NewEntry,
    CompoundEntries,
    CalculatesEntry,
    DeleteEntry,
    // File menu
    OpeningFile,
    SaveProject,
    SaveProjectAs,
    PrintInvoice,
    InsertEntries,
    // Searches
    SearchEntryNumbers,
    SearchEntryNotes,
    BalancePoint,
    UnbalancedEntries,
    // Windows the main window opens
    JournalEntries,
    TAccountLedgers,
    RunningBalanceLedgers,
    TrialBalance,
    IncomeStatement,
    ComparativeSheets,
    BalanceSheet,
    AccountSettings,
    FileConfigurations,
    MoveAccount,
    RollingCalculator,
    PayrollCalculator,
    DepreciationCalculator,
    EntryGroups,
    // Period close
    BroughtForward,
    CarriedOver,
};

inline constexpr int HelpTopicCount = int(HelpTopic::CarriedOver) + 1;

struct HelpTopicText {
    QString title;
    QString explanation; // paragraphs separated by an empty line (CR LF twice)
};

// A topic's title and explanation; titles that name a menu item are that
// item's caption in the user-interface language.
HelpTopicText HelpTopicFor(HelpTopic topic);
