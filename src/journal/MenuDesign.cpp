/*
 * Holds the main menu as one constant table and hands it out for reading, with a function that
 * finds the caption of a row. The table runs in display order, and a row's number after its kind
 * tells how deep it sits: 0 for a menu of the bar, 1 for what is in it, 2 for what is in a
 * submenu. Captions are kept as string ids and become text when MenuCaption is called, which lets
 * the table itself be built at compile time.
 */
#include "journal/MenuDesign.h"

#include "platform/StringIds.h"
#include "platform/StringTable.h"

namespace {

using K = MenuItemDesign;
using A = MainAction;

// The order of the rows carries the nesting: a row belongs to the nearest row above it that is one
// level higher, so moving a Menu or Submenu row without its followers hands them to another
// parent. "Ctrl+D", for example, sits at level 2 under "Delete_Entree", which is at level 1 under
// "EditAccountsItems". Rows that share a name are told apart by the number after it; in "RA1" the
// separator uses up 1, so the ledgers are 2 and 3. Captions repeat ("are you sure" serves three
// commands), so the action, not the caption, identifies a command. Each shortcut stands in one row
// only.
constexpr MenuItemDesign Design[] = {
    {K::Menu, 0, "Filemenu", -1, StringId::File},
    {K::Command, 1, "LoadFile", -1, StringId::OpenProjectEllipsis, "", "Ctrl+O", A::Open},
    {K::Separator, 1, "Sep1"},
    {K::Command, 1, "SaveFile", 0, StringId::SaveProjectEllipsis, "", "Ctrl+S", A::Save},
    {K::Command, 1, "SaveFile", 1, StringId::SaveProjectAsEllipsis, "", "", A::SaveAs},
    {K::Separator, 1, "Sep2"},
    {K::Command, 1, "Invoice", -1, StringId::PrintInvoiceEllipsis, "", "", A::PrintInvoice},
    {K::Command, 1, "EmailInvoice", -1, 0, "E-&mail Invoice...", "Ctrl+M", A::EmailInvoice},
    {K::Separator, 1, "Sep3"},
    {K::Command, 1, "InsertEntries", -1, StringId::InsertEntriesEllipsis, "", "", A::InsertEntries},
    {K::Separator, 1, "Sep4"},
    {K::Command, 1, "Exitit", -1, StringId::Exit, "", "Ctrl+Q", A::Exit},

    {K::Menu, 0, "EditAccountsItems", -1, StringId::Edit},
    {K::Command, 1, "NewEntryMenu", -1, StringId::NewEntryEllipsis, "", "Ctrl+N", A::NewEntry},
    {K::Command, 1, "CopyTheEntry", -1, StringId::CopyEntryEllipsis, "", "Ctrl+W", A::CopyEntry},
    {K::Command, 1, "PageTheEntry", -1, StringId::PasteEntryEllipsis, "", "Ctrl+E", A::PasteEntry},
    {K::Separator, 1, "SpacerDummy"},
    {K::Submenu, 1, "Delete_Entree", -1, StringId::DeleteEntryEllipsis},
    {K::Command, 2, "ArUshore", -1, StringId::AreYouSureQuestion, "", "Ctrl+D", A::DeleteEntry},
    {K::Separator, 1, "SepA"},
    {K::Command, 1, "SearchMenu", 0, StringId::SearchEntriesNoEllipsis, "", "Ctrl+F", A::SearchEntryNumbers},
    {K::Command, 1, "SearchMenu", 1, StringId::SearchEntriesNotesEllipsis, "", "Ctrl+G", A::SearchEntryNotes},

    {K::Menu, 0, "AReport", -1, StringId::Display},
    {K::Command, 1, "ShowJournals", -1, StringId::JournalsEntriesEllipsis, "", "F1", A::JournalEntries},
    {K::Separator, 1, "Stage1"},
    {K::Command, 1, "ShowTaccount", -1, StringId::TAccountsLedgerEllipsis, "", "F2", A::TAccountLedger},
    {K::Command, 1, "Rb_MenuItem", -1, StringId::RunningBalanceLedgerEllipsis, "", "F3", A::RunningBalanceLedger},
    {K::Separator, 1, "Stage5"},
    {K::Submenu, 1, "Renc", -1, StringId::ReconciliationEllipsis},
    {K::Command, 2, "RA1", 0, StringId::JournalsEntriesEllipsis, "", "Ctrl+J", A::ReconciledJournal},
    {K::Separator, 2, "RA1", 1},
    {K::Command, 2, "RA1", 2, StringId::TAccountsLedgerEllipsis, "", "Ctrl+T", A::ReconciledTAccounts},
    {K::Command, 2, "RA1", 3, StringId::RunningBalanceLedgerEllipsis, "", "Ctrl+R", A::ReconciledRunningBalance},
    {K::Separator, 1, "Stage2"},
    {K::Command, 1, "TrialBalance", -1, StringId::TrialBalanceEllipsis, "", "F4", A::TrialBalance},
    {K::Separator, 1, "Stage4"},
    {K::Command, 1, "IncomeStatement", -1, StringId::IncomeStatementEllipsis, "", "F5", A::IncomeStatement},
    {K::Command, 1, "CashFlowMenu", -1, StringId::ComparativeStatementEllipsis, "", "F6", A::ComparativeStatement},
    {K::Separator, 1, "Stage3"},
    {K::Command, 1, "Show_Balance", -1, StringId::BalanceSheetEllipsis, "", "F7", A::BalanceSheet},

    {K::Menu, 0, "EditA", -1, StringId::Settings},
    {K::Command, 1, "EditAccounts", -1, StringId::AccountSettingsEllipsis, "", "", A::AccountSettings},
    {K::Command, 1, "SoftwareSettings", -1, StringId::FileConfigurationsEllipsis, "", "", A::FileConfigurations},

    {K::Menu, 0, "Account_Tools", -1, 0, "Tools"},
    {K::Command, 1, "Rolling_Calculator_Menu", -1, StringId::RunningCalculatorEllipsis, "", "", A::RollingCalculator},
    {K::Command, 1, "PayCalc", -1, StringId::PayrollCalculatorEllipsis, "", "", A::PayrollCalculator},
    {K::Command, 1, "Depreciation_Menu", -1, StringId::DepreciationCalculatorEllipsis, "", "",
     A::DepreciationCalculator},
    {K::Separator, 1, "dm"},
    {K::Command, 1, "ReplaceAccountsMenu", -1, StringId::MoveAccountEllipsis, "", "", A::MoveAccount},
    {K::Separator, 1, "dm2"},
    {K::Command, 1, "SearchMenu2", 0, StringId::BalancePointEllipsis, "", "", A::BalancePoint},
    {K::Command, 1, "SearchMenu2", 1, StringId::UnbalancedEntriesEllipsis, "", "", A::UnbalancedEntries},
    {K::Separator, 1, "Axcse"},
    {K::Submenu, 1, "COAccs", -1, StringId::CarriedOverAccountsEllipsis},
    {K::Command, 2, "BalBForword", -1, StringId::AreYouSureQuestion, "", "", A::CarriedOver},
    {K::Submenu, 1, "BForward", -1, StringId::BalanceBroughtForward},
    {K::Command, 2, "Brought_Forward", -1, StringId::AreYouSureQuestion, "", "", A::BroughtForward},

    {K::Menu, 0, "HelpContents", -1, StringId::Help},
    {K::Command, 1, "HelpSelect", -1, StringId::ContentsEllipsis, "", "", A::HelpContents},
    {K::Separator, 1, "Samples", 0},
    {K::Separator, 1, "HelpSpacer"},
    {K::Command, 1, "AboutMenu", -1, StringId::AboutEllipsis, "", "", A::About},
};

} // namespace

// The span points straight at the table, which has static storage, so it stays valid for the whole
// run and nobody has to free it.
std::span<const MenuItemDesign> MainMenuDesign()
{
    return Design;
}

QString MenuCaption(const MenuItemDesign& item)
{
    // Id 0 means the row brings its own text, as "Tools" and "E-&mail Invoice..." do; those
    // captions read the same in every language, and the & marks the letter that Qt underlines as
    // the mnemonic.
    if (item.stringId == 0)
        return QString::fromLatin1(item.fixedCaption);
    // Looked up afresh at each call, as nothing is cached here.
    return LoadResString(item.stringId);
}
