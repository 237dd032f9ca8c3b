// The T-account window's commands: the build (the combo's Click and every
// rebuild), the rebuild after an entry was deleted, the two options of the
// Accounts menu and printing.

#include "views/Report.h"

#include "controls/CalanderForm.h"
#include "controls/KelVerticalScroll.h"
#include "core/EntryFieldNumbers.h"
#include "core/DateStyle.h"
#include "core/Lookups.h"
#include "shell/HelpMode.h"
#include "shell/WaitScreen.h"
#include "core/BookSession.h"
#include "files/PrintformerProtocol.h"
#include "ledger/LedgerAmounts.h"
#include "ledger/LedgerFolios.h"
#include "platform/DoEvents.h"
#include "platform/Messages.h"
#include "platform/Pointer.h"
#include "reports/TAccountPrint.h"
#include "views/LedgerSelectorBar.h"
#include "views/RowLabel.h"

#include <QComboBox>
#include <QLineEdit>

#include <optional>

namespace {

// Holds off a second build while one runs (its wait window lets pending
// events run at every step).
class BuildGuard {
public:
    explicit BuildGuard(bool& flag) : m_flag(flag), m_entered(!flag) { m_flag = true; }
    ~BuildGuard()
    {
        if (m_entered)
            m_flag = false;
    }
    bool entered() const { return m_entered; }

private:
    bool& m_flag;
    bool m_entered;
};

} // namespace

void Report::tReportAcc_Click()
{
    const BuildGuard guard(m_building);
    if (!guard.entered())
        return;
    Selectors->acceptDates();
    DateTyped = 0;
    for (int r = 0; r <= LastVisibleRow && r < int(DateR.size()); ++r) {
        for (auto* labels : {&DateR, &DebitR, &MoneyR, &DateR2, &CreditR, &CMoneyR})
            (*labels)[std::size_t(r)]->setCaption(QString());
    }
    const TAccountQuery query{tReportAcc->currentText(), LedgerStartDate, LedgerEndDate, Audit, Subsee->isChecked(),
                              Selectors->chosenFolio()};
    {
        std::optional<ScopedWaitScreen> wait(std::in_place, m_session, this);
        m_ledger = BuildTAccount(m_session.book(), query,
                                 {m_session.state().ProgressStep, [this] { StepProgress(m_session); }});
        m_built = true;
        m_builtFolioText = LedgerFolioText(m_ledger.ChosenFolio, CurrentEntryTextRules(m_session));
        FolioChoiceTx->setText(m_builtFolioText);
        if (m_ledger.stop == TAccountStop::OutOfMemory) {
            wait.reset();
            MsgBox(QStringLiteral("Out of Memory..."), MsgBoxStyle::OKOnly);
        } else if (m_ledger.stop == TAccountStop::ProcessingError) {
            MsgBox(QStringLiteral("Stopping due to Processing error"), MsgBoxStyle::OKOnly);
        }
    }
    showTotals();
    Vs->setValue(0);
    applyScrollSetting();
    VS_Change();
    ClearBusyScreenPointer();
}

void Report::showTotals()
{
    const AmountStyle style = TAccountScreenStyle(m_session.book().Settings.TAccountDecimals);
    const QString broughtDown = BroughtDownCaption(FormatAmount(m_ledger.carriedDown, style, CurrentNumberChars(m_session.state())));
    MoneyR[std::size_t(TotalsRow + 1)]->setCaption(
        m_ledger.carriedDownSide == TAccountSideKind::Credit ? broughtDown : QString());
    CMoneyR[std::size_t(TotalsRow + 1)]->setCaption(
        m_ledger.carriedDownSide == TAccountSideKind::Debit ? broughtDown : QString());
    const QString total = TAccountTotalCaption(FormatAmount(m_ledger.shownTotal(), style, CurrentNumberChars(m_session.state())));
    MoneyR[std::size_t(TotalsRow)]->setCaption(total);
    CMoneyR[std::size_t(TotalsRow)]->setCaption(total);
}

void Report::Form_Activate()
{
    if (m_session.state().ChangeCount == SeenChangeCount)
        return;
    SeenChangeCount = m_session.state().ChangeCount;
    tReportAcc_Click();
}

void Report::Subsee_Click()
{
    Selectors->commitAccountBox(); // the rebuild reads the account box
    Subsee->setChecked(!Subsee->isChecked());
    tReportAcc_Click();
}

void Report::SortE_Click()
{
    SetScreenPointer(PointerShape::Hourglass);
    SortTAccountByDate(m_ledger);
    Vs->setValue(0);
    ClearBusyScreenPointer();
}

void Report::Print_Account_Click()
{
    // A name, folio and dates typed and not yet taken (the focus still in
    // their box) are the account and period the user means to print: built,
    // or refused and put back.
    if (!Selectors->commitBoxes())
        return;
    const PrintSetupAnswer answer = AskPrintSetup(m_session, this);
    if (answer.copies <= 0)
        return;
    DoEvents();
    TAccountPrintout printout;
    printout.ledger = &m_ledger;
    printout.businessName = m_session.book().Settings.BusinessName.text();
    // Named by the account the rows were built for.
    printout.accountName = m_built ? AccountNameByFolio(m_session.book(), m_ledger.ChosenFolio) : QString();
    printout.folioText = m_builtFolioText;
    // Headed by the period the rows were built for, not by what the boxes
    // show since.
    const bool built = m_ledger.LedgerStartDate != 0 || m_ledger.LedgerEndDate != 0;
    printout.startText = built ? FormatDocumentDate(m_ledger.LedgerStartDate, m_session) : DateSearch[0]->Text();
    printout.endText = built ? FormatDocumentDate(m_ledger.LedgerEndDate, m_session) : DateSearch[1]->Text();
    printout.totalCaption = MoneyR[std::size_t(TotalsRow)]->text();
    printout.debitBroughtDown = MoneyR[std::size_t(TotalsRow + 1)]->text();
    printout.creditBroughtDown = CMoneyR[std::size_t(TotalsRow + 1)]->text();
    printout.debitTextLeft = 76;
    printout.fontName = m_session.book().Settings.AppFontName.text();
    if (printout.fontName.isEmpty())
        printout.fontName = QStringLiteral("Arial");
    printout.fontCharset = m_session.book().Settings.AppFontCharset;
    printout.decimals = m_session.book().Settings.TAccountDecimals;
    printout.dateStyle = m_session.book().Settings.DateStyleIndex;
    printout.chars = CurrentNumberChars(m_session.state());
    printout.twipsPerPixel = 15 * m_session.state().DpiScale;
    PrintDocumentCopies(m_session, answer, windowTitle(), [&answer, &printout](Canvas& canvas) {
        printout.textScale = answer.textScale; // the text size chosen, while the copies print
        DrawTAccountDocument(canvas, printout);
    });
}
