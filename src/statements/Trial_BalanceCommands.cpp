// The trial balance window's computation, drawing and commands: mainLOAD
// under the wait window and the statement guard, the redraw on the
// window's picture, printing, and the document commands.

#include "statements/Trial_Balance.h"

#include "controls/CalanderForm.h"
#include "core/AmountFormat.h"
#include "core/DateStyle.h"
#include "core/EntryFieldNumbers.h"
#include "shell/WaitScreen.h"
#include "core/BookSession.h"
#include "files/PrintformerProtocol.h"
#include "platform/Messages.h"
#include "platform/SystemLocale.h"
#include "reports/TrialBalanceFiles.h"
#include "reports/TrialBalanceRows.h"
#include "statements/StatementGuard.h"
#include "statements/TrialBalanceExport.h"

void Trial_Balance::mainLOAD()
{
    StatementComputation guard(this);
    if (!guard.started())
        return;
    // A text that is no date says so and keeps the date of the statement
    // shown (today before the first), so that no statement is headed or
    // computed as at the day number 0.
    DateValue asAt = ParseEntryDate(ISCalander->Text(), m_session);
    if (asAt == 0) {
        MsgBox(QStringLiteral("Invalid Date"), MsgBoxStyle::OKOnly);
        asAt = m_statement.AsAtDate != 0 ? m_statement.AsAtDate : TodayDate();
        ISCalander->setText(FormatEntryDate(asAt, m_session));
    }
    {
        ScopedWaitScreen wait(m_session, this);
        TrialBalanceQuery query;
        query.asAt = asAt;
        query.showSubAccounts = ShowSubAccounts;
        query.progressStep = m_session.state().ProgressStep;
        query.progress = [this] { StepProgress(m_session); };
        try {
            m_statement = ComputeTrialBalance(m_session.book(), query);
        } catch (const CurrencyOverflow&) {
            // The window keeps the statement it showed.
            MsgBox(QStringLiteral("Stopping due to Processing error"), MsgBoxStyle::OKOnly);
        }
    }
    Form_Resize();
}

void Trial_Balance::PrintTrialBalance(Canvas& target, bool onWindow)
{
    TrialBalanceLayout layout;
    layout.drawTop = onWindow ? DrawTop : 0;
    layout.textScale = onWindow ? 1.0 : PrintingTextScale(m_session);
    layout.onWindow = onWindow;
    layout.dpiScale = m_session.state().DpiScale;
    const TrialBalanceDrawn drawn =
        ::PrintTrialBalance(target, m_session.book(), m_statement, layout, LocaleNumberChars(SystemLocale::current()));
    if (onWindow) {
        RowTop = drawn.RowTop;
        ContentHeight = drawn.ContentHeight;
    }
}

void Trial_Balance::drawStatement(Canvas& window)
{
    PrintTrialBalance(window, true);
}

Currency Trial_Balance::rowFolio(int i) const
{
    return i < m_statement.ListedCount ? m_statement.ListedFolio[std::size_t(i)] : Currency();
}

std::optional<QString> Trial_Balance::drillDownEndDate() const
{
    // The ledger ends where the figure clicked was taken.
    return m_statement.AsAtDate != 0 ? FormatEntryDate(m_statement.AsAtDate, m_session) : ISCalander->Text();
}

TrialBalanceDocument Trial_Balance::document() const
{
    return MakeTrialBalanceDocument(m_session.book(), m_statement, CurrentNumberChars(m_session.state()));
}

void Trial_Balance::PrintAccount_Click()
{
    if (StatementHandlersBlocked())
        return;
    PrintTrialBalanceCopies(m_session, this, windowTitle(),
                            [this](Canvas& printer) { PrintTrialBalance(printer, false); });
    paintToolBand();
}

void Trial_Balance::CopyTrialBalance_Click()
{
    if (StatementHandlersBlocked())
        return;
    const StatementCopy copy = ::CopyTrialBalance(document());
    StatementRtf = copy.rtf;
    StatementText = copy.text;
}

void Trial_Balance::SaveTrialBal_Click()
{
    if (StatementHandlersBlocked())
        return;
    StatementCopy copy{StatementRtf, StatementText};
    SaveTrialBalance(m_session, this, document(), copy);
    StatementRtf = copy.rtf;
    StatementText = copy.text;
}

void Trial_Balance::EmailTrialBalance()
{
    if (StatementHandlersBlocked())
        return;
    lastDraft = ::EmailTrialBalance(document());
}
