// The trial balance window's computation, drawing and commands: mainLOAD
// under the wait window and the statement guard, the redraw on the
// window's picture, printing, and the document commands.

#include "statements/Trial_Balance.h"

#include "controls/CalanderForm.h"
#include "core/AmountFormat.h"
#include "core/DateStyle.h"
#include "core/Tmain.h"
#include "core/WaitScreen.h"
#include "files/PrintformerProtocol.h"
#include "platform/Messages.h"
#include "platform/SystemLocale.h"
#include "statements/StatementGuard.h"

void Trial_Balance::mainLOAD()
{
    StatementComputation guard(this);
    if (!guard.started())
        return;
    {
        ScopedWaitScreen wait(this);
        TrialBalanceQuery query;
        query.asAt = ParseEntryDate(ISCalander->Text());
        query.showSubAccounts = ShowSubAccounts;
        query.progressStep = Shared().ProgressStep;
        query.progress = [] { StepProgress(); };
        try {
            m_statement = ComputeTrialBalance(TheBook(), query);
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
    layout.textScale = onWindow ? 1.0 : Shared().PrintTextScale;
    layout.onWindow = onWindow;
    layout.dpiScale = Shared().DpiScale;
    const TrialBalanceDrawn drawn =
        ::PrintTrialBalance(target, TheBook(), m_statement, layout, LocaleNumberChars(SystemLocale::current()));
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
    return ISCalander->Text();
}

void Trial_Balance::PrintAccount_Click()
{
    if (StatementHandlersBlocked())
        return;
    PrintWithSetup(this, windowTitle(), [this](Canvas& printer) { PrintTrialBalance(printer, false); });
    paintToolBand();
}

// The clipboard copy, the export and the e-mail draft are the statement
// documents' (RTF, text, HTML page, Excel sheet); until they are built
// these commands leave the clipboard, the files and the drafts alone.
void Trial_Balance::CopyTrialBalance_Click()
{
}

void Trial_Balance::SaveTrialBal_Click()
{
}

void Trial_Balance::EmailTrialBalance()
{
}
