#pragma once
// The string table's ids by name: one constant for each text the code asks
// LoadResString for, named from its English text (resources/strings/1033.txt)
// by scripts/name_string_ids.py's rule: the words in CamelCase, "Caps" for
// a text in capitals, and "Ellipsis", "Label", "Question" or "Dash" for a
// closing "...", ":", "?" or "-". A text the table holds twice, or one too
// long to name whole, is named by hand. Ids the code counts through (a base
// plus an index) have a named base and stay arithmetic.

namespace StringId {

// The main window's menus
inline constexpr int File = 110; // "File"
inline constexpr int OpenProjectEllipsis = 111; // "Open Project..."
inline constexpr int SaveProjectEllipsis = 112; // "Save Project..."
inline constexpr int SaveProjectAsEllipsis = 113; // "Save Project As..."
inline constexpr int PrintInvoiceEllipsis = 114; // "Print Invoice..."
inline constexpr int InsertEntriesEllipsis = 115; // "Insert Entries..."
inline constexpr int Exit = 116; // "Exit"
inline constexpr int Edit = 117; // "Edit"
inline constexpr int NewEntryEllipsis = 118; // "New Entry..."
inline constexpr int CopyEntryEllipsis = 119; // "Copy Entry..."
inline constexpr int PasteEntryEllipsis = 120; // "Paste Entry..."
inline constexpr int DeleteEntryEllipsis = 121; // "Delete Entry..."
inline constexpr int AreYouSureQuestion = 122; // "Are you sure ?"
inline constexpr int SearchEntriesNoEllipsis = 123; // "Search Entries No..."
inline constexpr int SearchEntriesNotesEllipsis = 124; // "Search Entries Notes..."
inline constexpr int MoveAccountEllipsis = 125; // "Move Account..."
inline constexpr int RunningCalculatorEllipsis = 126; // "Running Calculator..."
inline constexpr int DepreciationCalculatorEllipsis = 127; // "Depreciation Calculator..."
inline constexpr int Display = 128; // "Display"
inline constexpr int JournalsEntriesEllipsis = 129; // "Journals Entries..."
inline constexpr int TAccountsLedgerEllipsis = 130; // "T-Accounts Ledger..."
inline constexpr int RunningBalanceLedgerEllipsis = 131; // "Running Balance Ledger..."
inline constexpr int ReconciliationEllipsis = 132; // "Reconciliation..."
inline constexpr int TrialBalanceEllipsis = 133; // "Trial Balance..."
inline constexpr int IncomeStatementEllipsis = 134; // "Income Statement..."
inline constexpr int ComparativeStatementEllipsis = 135; // "Comparative Statement..."
inline constexpr int BalanceSheetEllipsis = 136; // "Balance Sheet..."
inline constexpr int Settings = 137; // "Settings"
inline constexpr int IncludeEntriesEllipsis = 138; // "Include Entries..."
inline constexpr int AccountSettingsEllipsis = 139; // "Account Settings..."
inline constexpr int CarriedOverAccountsEllipsis = 140; // "Carried Over Accounts..."
inline constexpr int FileConfigurationsEllipsis = 141; // "File Configurations..."
inline constexpr int Help = 142; // "Help"
inline constexpr int ContentsEllipsis = 143; // "&Contents..."
inline constexpr int AboutEllipsis = 144; // "About..."
inline constexpr int BalanceBroughtForward = 272; // "Balance Brought / Forward"
inline constexpr int PayrollCalculatorEllipsis = 295; // "Payroll Calculator..."
inline constexpr int UnbalancedEntriesEllipsis = 304; // "Unbalanced Entries..."
inline constexpr int BalancePointEllipsis = 308; // "Balance Point..."

// The report windows' menus and buttons
inline constexpr int PrintEllipsis = 157; // "Print..."
inline constexpr int CopyEllipsis = 158; // "Copy..."
inline constexpr int ExportEllipsis = 159; // "Export..."
inline constexpr int IncludeSubAccounts = 160; // "Include Sub Accounts"
inline constexpr int Refresh = 161; // "Refresh"
inline constexpr int Save = 165; // "Save"
inline constexpr int SaveAsEllipsis = 166; // "Save As..."
inline constexpr int UnmaskedSubAccountsEllipsis = 178; // "Unmasked Sub Accounts..."
inline constexpr int SortEntriesByDateEllipsis = 179; // "Sort Entries by Date..."
inline constexpr int StandardAccountingDisplayEllipsis = 256; // "Standard Accounting Display..."
inline constexpr int SendEllipsis = 319; // "Send..."

// The entry form
inline constexpr int GoToNoLabel = 145; // "Go to No :"
inline constexpr int Reconcile = 147; // "Reconcile"
inline constexpr int DateLabel = 148; // "Date :"
inline constexpr int NoLabel = 149; // "No :"
inline constexpr int DebitLabel = 150; // "Debit :"
inline constexpr int CreditLabel = 151; // "Credit :"
inline constexpr int NotesLabel = 152; // "Notes :"
inline constexpr int NewEntry = 153; // "New Entry"
inline constexpr int Entry = 183; // "Entry"
inline constexpr int AddEntryEllipsis = 317; // "Add Entry..."
inline constexpr int Include = 331; // "Include"

// Columns, headings and titles of the journals, ledgers and reports
inline constexpr int TrialBalanceDash = 154; // "Trial Balance -"
inline constexpr int Balance = 155; // "Balance"
inline constexpr int Accounts = 156; // "Accounts"
inline constexpr int Debit = 162; // "Debit"
inline constexpr int Credit = 163; // "Credit"
inline constexpr int TotalsCaps = 164; // "TOTALS"
inline constexpr int TrialBalanceAs = 167; // "Trial Balance as"
inline constexpr int Total = 168; // "Total"
inline constexpr int JournalEntry = 169; // "Journal Entry"
inline constexpr int Folio = 170; // "Folio"
inline constexpr int DatedFrom = 173; // "Dated from"
inline constexpr int NoDot = 174; // "No."
inline constexpr int Date = 175; // "Date"
inline constexpr int Account = 176; // "Account"
inline constexpr int Page = 177; // "Page"
inline constexpr int AllCaps = 207; // "ALL"
inline constexpr int ToThe = 209; // "to the"
inline constexpr int Reconciled = 288; // "Reconciled"
inline constexpr int GeneralJournal = 303; // "General Journal"

// The income statement
inline constexpr int ExpensesCaps = 200; // "EXPENSES"
inline constexpr int RevenueCaps = 201; // "REVENUE"
inline constexpr int LessCostOfGoodsSold = 202; // "Less Cost of Goods Sold"
inline constexpr int NetProfit = 203; // "Net Profit"
inline constexpr int ProfitLossCaps = 204; // "PROFIT / LOSS"
inline constexpr int IncomeStatementEnding = 205; // "Income Statement Ending"
inline constexpr int GrossProfit = 206; // "Gross Profit"
inline constexpr int GrossLoss = 305; // "Gross Loss"
inline constexpr int NetLoss = 306; // "Net Loss"

// The balance sheet: the total-assets layout's lines, then the working-capital
// layout's (four of its texts repeat the other layout's under their own ids)
inline constexpr int FinancialPositionEnding = 257; // "Financial Position Ending"
inline constexpr int TotalAssetsCaps = 258; // "TOTAL ASSETS"
inline constexpr int NonCurrentAssetsCaps = 259; // "NON CURRENT ASSETS"
inline constexpr int CurrentLiabilitiesCaps = 260; // "CURRENT LIABILITIES"
inline constexpr int NonCurrentLiabilitiesCaps = 261; // "NON CURRENT LIABILITIES"
inline constexpr int TotalLiabilitiesCaps = 262; // "TOTAL LIABILITIES"
inline constexpr int NetAssetsCaps = 263; // "NET ASSETS"
inline constexpr int CurrentAssetsCaps = 264; // "CURRENT ASSETS"
inline constexpr int CurrentLiabilitiesCapsWorking = 265; // "CURRENT LIABILITIES"
inline constexpr int WorkingCapitalCaps = 266; // "WORKING CAPITAL"
inline constexpr int NonCurrentAssetsCapsWorking = 267; // "NON CURRENT ASSETS"
inline constexpr int NonCurrentLiabilitiesCapsWorking = 268; // "NON CURRENT LIABILITIES"
inline constexpr int NetAssetsCapsWorking = 269; // "NET ASSETS"
inline constexpr int CapitalEquityCaps = 270; // "CAPITAL / EQUITY"
inline constexpr int ReturnOnEquity = 307; // "Return on Equity"

// The cash flow statement; its period list runs from Monthly to Yearly.
inline constexpr int Monthly = 246; // "Monthly"
inline constexpr int Yearly = 249; // "Yearly"
inline constexpr int InflowsLabel = 250; // "Inflows:"
inline constexpr int TotalInflowsLabel = 251; // "Total Inflows:"
inline constexpr int OutflowsLabel = 252; // "Outflows:"
inline constexpr int TotalOutflowsLabel = 253; // "Total Outflows:"
inline constexpr int BeginningBalanceLabel = 254; // "Beginning Balance:"
inline constexpr int EndingBalanceLabel = 255; // "Ending Balance:"

// The account types' names (AccountTypeStringId gives a type code's)
inline constexpr int Revenue = 237; // "Revenue"
inline constexpr int Expense = 238; // "Expense"
inline constexpr int CostOfGoodsSold = 239; // "Cost of Goods Sold"
inline constexpr int CurrentAsset = 240; // "Current Asset"
inline constexpr int NonCurrentAsset = 241; // "Non Current Asset"
inline constexpr int CurrentLiability = 242; // "Current Liability"
inline constexpr int NonCurrentLiability = 243; // "Non Current Liability"
inline constexpr int CapitalEquity = 244; // "Capital / Equity"
inline constexpr int Other = 245; // "Other"

// The file, find, move-account and password windows
inline constexpr int PasswordRequired = 185; // "Password Required"
inline constexpr int MoveAccountToAccount = 186; // "Move Account to Account"
inline constexpr int MoveAccountLabel = 187; // "Move Account :"
inline constexpr int ToAccountLabel = 188; // "To Account :"
inline constexpr int Move = 189; // "Move"
inline constexpr int FileNameLabel = 190; // "File Name:"
inline constexpr int DirectoriesLabel = 191; // "Directories:"
inline constexpr int ListFilesOfTypeLabel = 192; // "List Files of Type:"
inline constexpr int DrivesLabel = 193; // "Drives:"
inline constexpr int Cancel = 194; // "Cancel"
inline constexpr int SaveAccountAsEllipsis = 195; // "Save Account As..."
inline constexpr int SaveCSVAsEllipsis = 196; // "Save CSV As..."
inline constexpr int SaveExcel21AsEllipsis = 197; // "Save Excel 2.1 As..."
inline constexpr int SaveAccountTextAsEllipsis = 198; // "Save Account Text As..."
inline constexpr int InsertFileEllipsis = 283; // "Insert File..."
inline constexpr int Insert = 284; // "Insert"
inline constexpr int Open = 285; // "Open"
inline constexpr int FindWhatLabel = 210; // "Find What :"
inline constexpr int Find = 211; // "&Find"
inline constexpr int FindEntryEllipsis = 212; // "Find Entry..."

// The settings and chart windows
inline constexpr int BusinessNameLabel = 219; // "Business Name :"
inline constexpr int DecimalPlacesLabel = 220; // "Decimal Places :"
inline constexpr int DateStyleLabel = 221; // "Date Style :"
inline constexpr int BusinessAddressDetailsLabel = 222; // "Business Address / Details :"
inline constexpr int FontStyleLabel = 223; // "Font Style :"
inline constexpr int PasswordLabel = 224; // "Password :"
inline constexpr int AdminPasswordLabel = 225; // "Admin Password :"
inline constexpr int GenerateTrackingNumbersEllipsis = 227; // "Generate Tracking Numbers... "
inline constexpr int JournalsLabel = 228; // "Journals :"
// The settings window's five decimal-places frames count from here, in the
// order journals, T-accounts, trial balance, income statement, balance sheet.
inline constexpr int DecimalFamilyTitles = JournalsLabel;
inline constexpr int DeleteEllipsis = 233; // "Delete..."
inline constexpr int InsertEllipsis = 234; // "Insert..."
inline constexpr int SelectedAccountDetails = 236; // "Selected Account Details"

// The calculators
inline constexpr int ReducingBalanceLabel = 213; // "Reducing Balance :"
inline constexpr int CostOfAsset = 214; // "Cost of Asset"
inline constexpr int Years = 215; // "Years"
inline constexpr int ReducingBalanceDepreciation = 216; // "Reducing Balance Depreciation"
inline constexpr int Calculate = 217; // "Calculate"
inline constexpr int Year = 218; // "Year"
inline constexpr int Period = 294; // "Period"
inline constexpr int StartTime = 296; // "Start Time"
inline constexpr int EndTime = 297; // "End Time"
inline constexpr int Lunch = 298; // "Lunch"
inline constexpr int Rate = 299; // "Rate"
inline constexpr int Gross = 300; // "Gross"
inline constexpr int Deductions = 301; // "Deductions"
inline constexpr int Net = 302; // "Net"

// The invoice
inline constexpr int DateOfIssueLabel = 280; // "Date of Issue :"
inline constexpr int ReferenceNoLabel = 281; // "Reference No :"

// The period close
inline constexpr int ProfitLossDistribution = 273; // "Profit / Loss Distribution"
inline constexpr int AccountsNotBalanced = 274; // "Accounts Not Balanced."

// Messages and progress
inline constexpr int CreditAccountsOutOfBalanceBy = 275; // "Credit Accounts are out of balance by"
inline constexpr int DebitAccountsOutOfBalanceBy = 276; // "Debit Accounts are out of balance by"
inline constexpr int AccountsBalanced = 277; // "The Accounts are balanced"
inline constexpr int ExitWithoutSavingQuestion = 279; // "Do you want to exit without saving ?"
inline constexpr int FileNotFound = 282; // "file not found"
inline constexpr int EntryNumberNotFound = 286; // "Entry number ? not found..."
inline constexpr int SavingEntriesEllipsis = 287; // "Saving Entries..."
inline constexpr int Saving = 289; // "Saving"
inline constexpr int AccountDoesNotExist = 291; // "This account does not exists..."
inline constexpr int PrinterError = 292; // "Printer Error, Please Check the Printer..."
inline constexpr int OutOfMemory = 309; // "Out of Memory, (Time to Upgrade to 64bit)"
inline constexpr int DriveFailed = 310; // "Drive Failed, Cannot read or write"
inline constexpr int DriveFull = 311; // "The current drive is full"
// "The device you are trying to access either is not online or does not exist"
inline constexpr int DeviceNotOnline = 312;
inline constexpr int FileInUse = 313; // "File is already been used by another program"
inline constexpr int NoDiskInSelectedDrive = 314; // "No disk in selected drive"
// "Cannot write file to the current protected read-only file, drive or directory"
inline constexpr int CannotWriteReadOnly = 315;

// The language
inline constexpr int CharacterSetNumber = 330; // "0"

// Every plain constant above, for the test that each names a text of the table.
inline constexpr int EveryNamedId[] = {
    File,
    OpenProjectEllipsis,
    SaveProjectEllipsis,
    SaveProjectAsEllipsis,
    PrintInvoiceEllipsis,
    InsertEntriesEllipsis,
    Exit,
    Edit,
    NewEntryEllipsis,
    CopyEntryEllipsis,
    PasteEntryEllipsis,
    DeleteEntryEllipsis,
    AreYouSureQuestion,
    SearchEntriesNoEllipsis,
    SearchEntriesNotesEllipsis,
    MoveAccountEllipsis,
    RunningCalculatorEllipsis,
    DepreciationCalculatorEllipsis,
    Display,
    JournalsEntriesEllipsis,
    TAccountsLedgerEllipsis,
    RunningBalanceLedgerEllipsis,
    ReconciliationEllipsis,
    TrialBalanceEllipsis,
    IncomeStatementEllipsis,
    ComparativeStatementEllipsis,
    BalanceSheetEllipsis,
    Settings,
    IncludeEntriesEllipsis,
    AccountSettingsEllipsis,
    CarriedOverAccountsEllipsis,
    FileConfigurationsEllipsis,
    Help,
    ContentsEllipsis,
    AboutEllipsis,
    GoToNoLabel,
    Reconcile,
    DateLabel,
    NoLabel,
    DebitLabel,
    CreditLabel,
    NotesLabel,
    NewEntry,
    TrialBalanceDash,
    Balance,
    Accounts,
    PrintEllipsis,
    CopyEllipsis,
    ExportEllipsis,
    IncludeSubAccounts,
    Refresh,
    Debit,
    Credit,
    TotalsCaps,
    Save,
    SaveAsEllipsis,
    TrialBalanceAs,
    Total,
    JournalEntry,
    Folio,
    DatedFrom,
    NoDot,
    Date,
    Account,
    Page,
    UnmaskedSubAccountsEllipsis,
    SortEntriesByDateEllipsis,
    Entry,
    PasswordRequired,
    MoveAccountToAccount,
    MoveAccountLabel,
    ToAccountLabel,
    Move,
    FileNameLabel,
    DirectoriesLabel,
    ListFilesOfTypeLabel,
    DrivesLabel,
    Cancel,
    SaveAccountAsEllipsis,
    SaveCSVAsEllipsis,
    SaveExcel21AsEllipsis,
    SaveAccountTextAsEllipsis,
    ExpensesCaps,
    RevenueCaps,
    LessCostOfGoodsSold,
    NetProfit,
    ProfitLossCaps,
    IncomeStatementEnding,
    GrossProfit,
    AllCaps,
    ToThe,
    FindWhatLabel,
    Find,
    FindEntryEllipsis,
    ReducingBalanceLabel,
    CostOfAsset,
    Years,
    ReducingBalanceDepreciation,
    Calculate,
    Year,
    BusinessNameLabel,
    DecimalPlacesLabel,
    DateStyleLabel,
    BusinessAddressDetailsLabel,
    FontStyleLabel,
    PasswordLabel,
    AdminPasswordLabel,
    GenerateTrackingNumbersEllipsis,
    JournalsLabel,
    DeleteEllipsis,
    InsertEllipsis,
    SelectedAccountDetails,
    Revenue,
    Expense,
    CostOfGoodsSold,
    CurrentAsset,
    NonCurrentAsset,
    CurrentLiability,
    NonCurrentLiability,
    CapitalEquity,
    Other,
    Monthly,
    Yearly,
    InflowsLabel,
    TotalInflowsLabel,
    OutflowsLabel,
    TotalOutflowsLabel,
    BeginningBalanceLabel,
    EndingBalanceLabel,
    StandardAccountingDisplayEllipsis,
    FinancialPositionEnding,
    TotalAssetsCaps,
    NonCurrentAssetsCaps,
    CurrentLiabilitiesCaps,
    NonCurrentLiabilitiesCaps,
    TotalLiabilitiesCaps,
    NetAssetsCaps,
    CurrentAssetsCaps,
    CurrentLiabilitiesCapsWorking,
    WorkingCapitalCaps,
    NonCurrentAssetsCapsWorking,
    NonCurrentLiabilitiesCapsWorking,
    NetAssetsCapsWorking,
    CapitalEquityCaps,
    BalanceBroughtForward,
    ProfitLossDistribution,
    AccountsNotBalanced,
    CreditAccountsOutOfBalanceBy,
    DebitAccountsOutOfBalanceBy,
    AccountsBalanced,
    ExitWithoutSavingQuestion,
    DateOfIssueLabel,
    ReferenceNoLabel,
    FileNotFound,
    InsertFileEllipsis,
    Insert,
    Open,
    EntryNumberNotFound,
    SavingEntriesEllipsis,
    Reconciled,
    Saving,
    AccountDoesNotExist,
    PrinterError,
    Period,
    PayrollCalculatorEllipsis,
    StartTime,
    EndTime,
    Lunch,
    Rate,
    Gross,
    Deductions,
    Net,
    GeneralJournal,
    UnbalancedEntriesEllipsis,
    GrossLoss,
    NetLoss,
    ReturnOnEquity,
    BalancePointEllipsis,
    OutOfMemory,
    DriveFailed,
    DriveFull,
    DeviceNotOnline,
    FileInUse,
    NoDiskInSelectedDrive,
    CannotWriteReadOnly,
    AddEntryEllipsis,
    SendEllipsis,
    CharacterSetNumber,
    Include,
};

} // namespace StringId
