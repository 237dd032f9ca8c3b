// The balance of the shown entry and of the whole journal in the status
// label, and the Sum button that fills in the missing side of an entry.

#include "journal/EntryEditor.h"

#include "core/BookSession.h"
#include "core/EntryBalance.h"
#include "journal/HelpTopics.h"
#include "controls/ImageControl.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace {

void ApplySumButton(ImageControl* sumButton, BalanceStatus::SumButtonChange change)
{
    if (change == BalanceStatus::Show)
        sumButton->show();
    else if (change == BalanceStatus::Hide)
        sumButton->hide();
}

} // namespace

void EntryEditor::SumEntry()
{
    const std::optional<EntryTotals> totals = SumEntryTotals(m_session.book(), m_shownEntry);
    if (totals) {
        DebitTotal = totals->debit;
        CreditTotal = totals->credit;
    }
    const BalanceStatus status = EntryBalanceStatus(totals, !rowShown(DebitAccName, 1), !rowShown(CreditAccName, 1),
                                                    CurrentNumberChars(m_session.state()));
    setStatus(status.caption, status.warning);
    ApplySumButton(CalcCompound, status.sumButton);
}

void EntryEditor::iSBalance()
{
    const BalanceStatus status =
        JournalBalanceStatus(SumJournalTotals(m_session.book()), CurrentNumberChars(m_session.state()).decimal);
    setStatus(status.caption, status.warning);
    if (JournalID->isEnabled())
        JournalID->setFocus();
}

void EntryEditor::CalcCompound_Click()
{
    commitFieldBeingEdited();
    if (helpModeTopic(HelpTopic::CalculatesEntry))
        return;
    // An entry shown read-only has its amount boxes disabled: nothing is
    // written into it, although a new layout may have shown the button.
    if (!DebitAmountText[0]->isEnabled() || !CreditAmountText[0]->isEnabled())
        return;
    // The totals are taken afresh: those of the last SumEntry may belong to
    // an entry shown before this one.
    const std::optional<EntryTotals> totals = SumEntryTotals(m_session.book(), m_shownEntry);
    if (!totals)
        return;
    const SumFill fill =
        SumButtonFill(rowShown(DebitAccName, 1), rowShown(CreditAccName, 1), DebitAmountText[0]->text(),
                      CreditAmountText[0]->text(), *totals, CurrentNumberChars(m_session.state()).decimal);
    if (fill.side == SumFill::None)
        return;
    const bool debit = fill.side == SumFill::Debit;
    QLineEdit* box = debit ? DebitAmountText[0] : CreditAmountText[0];
    box->setText(fill.text);
    commitAmount(debit, 0);
    box->setFocus();
}
