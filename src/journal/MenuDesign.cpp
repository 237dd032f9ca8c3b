#include "journal/MenuDesign.h"

#include "platform/StringTable.h"

namespace {

using K = MenuItemDesign;
using A = MainAction;

constexpr MenuItemDesign Design[] = {
    {K::Menu, 0, "Filemenu", -1, 110},
    {K::Command, 1, "LoadFile", -1, 111, "", "Ctrl+O", A::Open},
    {K::Separator, 1, "Sep1"},
    {K::Command, 1, "SaveFile", 0, 112, "", "Ctrl+S", A::Save},
    {K::Command, 1, "SaveFile", 1, 113, "", "", A::SaveAs},
    {K::Separator, 1, "Sep2"},
    {K::Command, 1, "Invoice", -1, 114, "", "", A::PrintInvoice},
    {K::Separator, 1, "Sep3"},
    {K::Command, 1, "InsertEntries", -1, 115, "", "", A::InsertEntries},
    {K::Separator, 1, "Sep4"},
    {K::Command, 1, "Exitit", -1, 116, "", "Ctrl+Q", A::Exit},

    {K::Menu, 0, "EditAccountsItems", -1, 117},
    {K::Command, 1, "NewEntryMenu", -1, 118, "", "Ctrl+N", A::NewEntry},
    {K::Command, 1, "CopyTheEntry", -1, 119, "", "Ctrl+W", A::CopyEntry},
    {K::Command, 1, "PageTheEntry", -1, 120, "", "Ctrl+E", A::PasteEntry},
    {K::Separator, 1, "SpacerDummy"},
    {K::Submenu, 1, "Delete_Entree", -1, 121},
    {K::Command, 2, "ArUshore", -1, 122, "", "Ctrl+D", A::DeleteEntry},
    {K::Separator, 1, "SepA"},
    {K::Command, 1, "SearchMenu", 0, 123, "", "Ctrl+F", A::SearchEntryNumbers},
    {K::Command, 1, "SearchMenu", 1, 124, "", "Ctrl+G", A::SearchEntryNotes},

    {K::Menu, 0, "AReport", -1, 128},
    {K::Command, 1, "ShowJournals", -1, 129, "", "F1", A::JournalEntries},
    {K::Separator, 1, "Stage1"},
    {K::Command, 1, "ShowTaccount", -1, 130, "", "F2", A::TAccountLedger},
    {K::Command, 1, "Rb_MenuItem", -1, 131, "", "F3", A::RunningBalanceLedger},
    {K::Separator, 1, "Stage5"},
    {K::Submenu, 1, "Renc", -1, 132},
    {K::Command, 2, "RA1", 0, 129, "", "Ctrl+J", A::ReconciledJournal},
    {K::Separator, 2, "RA1", 1},
    {K::Command, 2, "RA1", 2, 130, "", "Ctrl+T", A::ReconciledTAccounts},
    {K::Command, 2, "RA1", 3, 131, "", "Ctrl+R", A::ReconciledRunningBalance},
    {K::Separator, 1, "Stage2"},
    {K::Command, 1, "TrialBalance", -1, 133, "", "F4", A::TrialBalance},
    {K::Separator, 1, "Stage4"},
    {K::Command, 1, "IncomeStatement", -1, 134, "", "F5", A::IncomeStatement},
    {K::Command, 1, "CashFlowMenu", -1, 135, "", "F6", A::ComparativeStatement},
    {K::Separator, 1, "Stage3"},
    {K::Command, 1, "Show_Balance", -1, 136, "", "F7", A::BalanceSheet},

    {K::Menu, 0, "EditA", -1, 137},
    {K::Command, 1, "EditAccounts", -1, 139, "", "", A::AccountSettings},
    {K::Command, 1, "SoftwareSettings", -1, 141, "", "", A::FileConfigurations},

    {K::Menu, 0, "Account_Tools", -1, 0, "Tools"},
    {K::Command, 1, "Rolling_Calculator_Menu", -1, 126, "", "", A::RollingCalculator},
    {K::Command, 1, "PayCalc", -1, 295, "", "", A::PayrollCalculator},
    {K::Command, 1, "Depreciation_Menu", -1, 127, "", "", A::DepreciationCalculator},
    {K::Separator, 1, "dm"},
    {K::Command, 1, "ReplaceAccountsMenu", -1, 125, "", "", A::MoveAccount},
    {K::Separator, 1, "dm2"},
    {K::Command, 1, "SearchMenu2", 0, 308, "", "", A::BalancePoint},
    {K::Command, 1, "SearchMenu2", 1, 304, "", "", A::UnbalancedEntries},
    {K::Separator, 1, "Axcse"},
    {K::Submenu, 1, "COAccs", -1, 140},
    {K::Command, 2, "BalBForword", -1, 122, "", "", A::CarriedOver},
    {K::Submenu, 1, "BForward", -1, 272},
    {K::Command, 2, "Brought_Forward", -1, 122, "", "", A::BroughtForward},

    {K::Menu, 0, "HelpContents", -1, 142},
    {K::Command, 1, "HelpSelect", -1, 143, "", "", A::HelpContents},
    {K::Separator, 1, "Samples", 0},
    {K::Separator, 1, "HelpSpacer"},
    {K::Command, 1, "AboutMenu", -1, 144, "", "", A::About},
};

} // namespace

std::span<const MenuItemDesign> MainMenuDesign()
{
    return Design;
}

QString MenuCaption(const MenuItemDesign& item)
{
    if (item.stringId == 0)
        return QString::fromLatin1(item.fixedCaption);
    return LoadResString(item.stringId);
}
