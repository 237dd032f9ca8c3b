// The chart editor's commands: the account type, Insert, Delete, the
// sub-account separator, the generated chart, Copy All, Print and the
// closing. The computations are in the ledger layer; these read the
// selection, call them, show their messages and redraw.

#include "chart/ConfigAccounts.h"

#include "chart/ChartHelp.h"
#include "chart/ChartPrint.h"
#include "chart/ChartSurface.h"
#include "core/EntryFieldNumbers.h"
#include "shell/HelpMode.h"
#include "shell/MainWindowLink.h"
#include "core/Tmain.h"
#include "reports/ChartCopy.h"
#include "ledger/ChartEditing.h"
#include "ledger/ChartValidation.h"
#include "ledger/DefaultChart.h"
#include "platform/Clipboard.h"
#include "platform/Messages.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>

void ConfigAccounts::CurrentAsset_Click(int Index)
{
    const ChartHelpText help = AccountTypeHelp(Index);
    WriteHelpTopicInHelpMode(help.title, help.text); // and the click goes on
    if (SetChartType(TheBook(), SelectedAccountIndex, Index))
        markChanged();
    showSelectedType();
    RenameAccount[std::size_t(SelectedRow)]->setFocus(Qt::OtherFocusReason);
}

void ConfigAccounts::Insert_Account_Click()
{
    Book& book = TheBook();
    const std::optional<int> inserted = ChartInsertAfter(book, SelectedAccountIndex);
    if (!inserted) {
        MsgBox(ChartLimitMessage(), MsgBoxStyle::OKOnly);
        return;
    }
    markChanged();
    setScrollMaximum(book.AccountTop - (Rows - 1));
    if (*inserted == book.AccountTop) {
        SelectedAccountIndex = book.AccountTop;
        scrollTo(ScrollAcc->maximum());
    } else {
        scrollTo(ScrollAcc->value() + 1);
    }
}

void ConfigAccounts::Delete_Account_Click()
{
    Book& book = TheBook();
    const QChar decimal = CurrentNumberChars().decimal;
    if (const std::optional<ChartDeleteRefusal> refusal = CheckChartDelete(book, SelectedAccountIndex, decimal)) {
        if (!refusal->beyondChart)
            MsgBox(refusal->message, MsgBoxStyle::OKOnly | MsgBoxStyle::Exclamation);
        return; // a blank row below a short chart: there is nothing to delete
    }
    ChartDelete(book, SelectedAccountIndex);
    markChanged();
    if (book.AccountTop >= MinChartTop)
        setScrollMaximum(book.AccountTop - (Rows - 1));
    ScrollAcc_Change();
}

void ConfigAccounts::Dsh_Click()
{
    const ChartHelpText help = SeparatorHelp();
    WriteHelpTopicInHelpMode(help.title, help.text); // and the click goes on
    std::int16_t& folioDash = TheBook().Settings.FolioDash;
    const std::int16_t chosen = Dsh->isChecked() ? -1 : 0;
    if (folioDash != chosen) {
        folioDash = chosen;
        markChanged();
    }
    ScrollAcc_Change();
}

void ConfigAccounts::GChatA_Click()
{
    Book& book = TheBook();
    const GenerateCheck check = CheckGenerate(book, CurrentNumberChars().decimal);
    if (check.kind == GenerateCheck::Refuse) {
        MsgBox(check.message, MsgBoxStyle::OKOnly | MsgBoxStyle::Exclamation);
        return;
    }
    if (check.kind == GenerateCheck::Ask
        && MsgBox(check.message, MsgBoxStyle::YesNo | MsgBoxStyle::Question) != vbYes)
        return;
    GenerateDefaultChart(book);
    markChanged();
    setScrollMaximum(book.AccountTop - (Rows - 1));
    ScrollAcc_Change();
}

void ConfigAccounts::Copy_All_Click()
{
    const Book& book = TheBook();
    const AccountTypeCaptions captions = LoadAccountTypeCaptions();
    const QChar decimal = CurrentNumberChars().decimal;
    Clipboard::setTextAndRtf(ChartCopyText(book, captions, decimal), ChartCopyRtf(book, captions, decimal));
}

void ConfigAccounts::PrintAccounts_Click()
{
    PrintChartOfAccounts(TheBook());
}

bool ConfigAccounts::Form_Unload()
{
    Book& book = TheBook();
    FlaggedAccount = -1;
    const bool topRaised = RaiseChartTop(book);
    if (const std::optional<ChartProblem> problem = CheckChart(book, m_missingAtOpen, CurrentNumberChars().decimal)) {
        const int style = MsgBoxStyle::OKOnly | (problem->critical ? MsgBoxStyle::Critical : 0);
        MsgBox(problem->message, style, problem->title.isEmpty() ? AppTitle() : problem->title);
        FlaggedAccount = problem->flaggedSlot;
        setScrollMaximum(book.AccountTop - (Rows - 1));
        ScrollAcc_Change();
        return false;
    }

    QStringList names = PublishedAccountList(book);
    const bool listChanged = names != book.AccountList;
    book.AccountList = std::move(names);
    if (MainWindowLink* main = MainWindow()) {
        main->refillAccountLists();
        if (topRaised || listChanged)
            main->markBookChanged();
        main->showJournalLine(0);
    }
    return true;
}
