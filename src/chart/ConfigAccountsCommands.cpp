// The chart editor's commands: the account type, Insert, Delete, the
// sub-account separator, the generated chart, Copy All, Print and the
// closing. The computations are in the ledger layer; these read the
// selection, call them, show their messages and redraw.

#include "chart/ConfigAccounts.h"

#include "chart/ChartHelp.h"
#include "chart/ChartPrint.h"
#include "chart/ChartSurface.h"
#include "controls/AmountBoxMark.h"
#include "core/FolioCheck.h"
#include "core/EntryFieldNumbers.h"
#include "shell/HelpMode.h"
#include "shell/MainWindowLink.h"
#include "core/BookSession.h"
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

#include <algorithm>

void ConfigAccounts::CurrentAsset_Click(int Index)
{
    const ChartHelpText help = AccountTypeHelp(Index);
    WriteHelpTopicInHelpMode(help.title, help.text); // and the click goes on
    setSelectedType(Index);
    RenameAccount[std::size_t(SelectedRow)]->setFocus(Qt::OtherFocusReason);
}

void ConfigAccounts::Insert_Account_Click()
{
    if (!markedFoliosPass(MendFolioFirst()))
        return; // the rows are filled afresh with the new account
    std::optional<int> inserted;
    {
        auto change = m_session.changeChart();
        inserted = ChartInsertAfter(*change, SelectedAccountIndex);
        if (!inserted)
            change.keepUnmarked();
    }
    if (!inserted) {
        MsgBox(ChartLimitMessage(), MsgBoxStyle::OKOnly);
        return;
    }
    const Book& book = m_session.book();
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
    if (!markedFoliosPass(MendFolioFirst()))
        return;
    const Book& book = m_session.book();
    const QChar decimal = CurrentNumberChars(m_session.state()).decimal;
    if (const std::optional<ChartDeleteRefusal> refusal = CheckChartDelete(book, SelectedAccountIndex, decimal)) {
        if (!refusal->beyondChart)
            MsgBox(refusal->message, MsgBoxStyle::OKOnly | MsgBoxStyle::Exclamation);
        return; // a blank row below a short chart: there is nothing to delete
    }
    ChartDelete(*m_session.changeChart(), SelectedAccountIndex);
    if (book.AccountTop >= MinChartTop)
        setScrollMaximum(book.AccountTop - (Rows - 1));
    ScrollAcc_Change();
}

void ConfigAccounts::Dsh_Click()
{
    const ChartHelpText help = SeparatorHelp();
    WriteHelpTopicInHelpMode(help.title, help.text); // and the click goes on
    // The folios are shown afresh in the other form.
    if (!markedFoliosPass(MendFolioFirst())) {
        Dsh->setChecked(!Dsh->isChecked());
        return;
    }
    const std::int16_t chosen = Dsh->isChecked() ? -1 : 0;
    if (m_session.book().Settings.FolioDash != chosen)
        m_session.changeChart()->Settings.FolioDash = chosen;
    ScrollAcc_Change();
}

void ConfigAccounts::GChatA_Click()
{
    const Book& book = m_session.book();
    const GenerateCheck check = CheckGenerate(book, CurrentNumberChars(m_session.state()).decimal);
    if (check.kind == GenerateCheck::Refuse) {
        MsgBox(check.message, MsgBoxStyle::OKOnly | MsgBoxStyle::Exclamation);
        return;
    }
    if (check.kind == GenerateCheck::Ask
        && MsgBox(check.message, MsgBoxStyle::YesNo | MsgBoxStyle::Question) != vbYes)
        return;
    GenerateDefaultChart(*m_session.changeChart());
    setScrollMaximum(book.AccountTop - (Rows - 1));
    ScrollAcc_Change();
}

void ConfigAccounts::Copy_All_Click()
{
    const Book& book = m_session.book();
    const AccountTypeCaptions captions = LoadAccountTypeCaptions();
    const QChar decimal = CurrentNumberChars(m_session.state()).decimal;
    Clipboard::setTextAndRtf(ChartCopyText(book, captions, decimal), ChartCopyRtf(book, captions, decimal));
}

void ConfigAccounts::PrintAccounts_Click()
{
    PrintChartOfAccounts(m_session.book(), CurrentNumberChars(m_session.state()).decimal);
}

bool ConfigAccounts::markedFoliosPass(const QString& then)
{
    QLineEdit* box = FirstMarkedBox(Shapes);
    if (!box)
        return true;
    const auto row = int(std::ranges::find(Folio, box) - Folio.begin());
    const QString name = row < Rows ? m_session.book().AccName[std::size_t(slotOfRow(row))].trimmed() : QString();
    const QString account = name.isEmpty() ? QStringLiteral("The account without a name in row %1").arg(row + 1)
                                           : QStringLiteral("Account \"%1\"").arg(name);
    MsgBox(QStringLiteral("%1: %2. %3").arg(account, MarkedBoxText(box->text(), true), then),
           MsgBoxStyle::OKOnly | MsgBoxStyle::Exclamation);
    box->setFocus(Qt::OtherFocusReason);
    box->selectAll();
    return false;
}

bool ConfigAccounts::Form_Unload()
{
    // A folio box whose text is no folio stored nothing: its account is not
    // what the box shows, and the editor stays open on it.
    if (!markedFoliosPass(QStringLiteral("Mend the folio, then close.")))
        return false;
    FlaggedAccount = -1;
    std::optional<ChartProblem> problem;
    {
        // Raising the chart's top and publishing the names tidy the book:
        // they mark it only when the chart was changed while the editor was
        // open, so that opening and closing it changes nothing to save.
        auto change = m_session.changeChart();
        Book& book = *change;
        const bool topRaised = RaiseChartTop(book);
        problem = CheckChart(book, m_missingAtOpen, CurrentNumberChars(m_session.state()).decimal);
        if (!problem) {
            QStringList names = PublishedAccountList(book);
            const bool listChanged = names != book.AccountList;
            book.AccountList = std::move(names);
            if (!m_chartChangedSinceOpen || (!topRaised && !listChanged))
                change.keepUnmarked();
        } else {
            change.keepUnmarked();
        }
    }
    if (problem) {
        const int style = MsgBoxStyle::OKOnly | (problem->critical ? MsgBoxStyle::Critical : 0);
        MsgBox(problem->message, style, problem->title.isEmpty() ? AppTitle() : problem->title);
        FlaggedAccount = problem->flaggedSlot;
        setScrollMaximum(m_session.book().AccountTop - (Rows - 1));
        ScrollAcc_Change();
        return false;
    }
    if (MainWindowLink* main = MainWindow()) {
        main->refillAccountLists();
        main->showJournalLine(0);
    }
    return true;
}
