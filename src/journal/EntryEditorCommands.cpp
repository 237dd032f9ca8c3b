// The entry commands of the entry editor: New Entry, a further debit or
// credit line for a compound entry, Delete Entry behind the administrator
// gate, and checking an entry off (Reconcile). Each changes the journal and
// shows the result through the entry scroller.

#include "journal/EntryEditor.h"

#include "controls/CalanderForm.h"
#include "controls/KelVerticalScroll.h"
#include "core/DateStyle.h"
#include "core/BookSession.h"
#include "journal/BookEdit.h"
#include "core/EntryEdits.h"
#include "journal/HelpTopics.h"
#include "controls/ImageControl.h"
#include "platform/Twips.h"
#include "platform/DoEvents.h"
#include "platform/Pointer.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

// A click on an image: the button released over it.
void OnClick(ImageControl* image, QObject* context, std::function<void()> handler)
{
    QObject::connect(image, &ImageControl::MouseUp, context, [image, handler = std::move(handler)](double x, double y) {
        if (x >= 0 && y >= 0 && x < image->width() && y < image->height())
            handler();
    });
}

} // namespace

void EntryEditor::connectEntryCommands()
{
    for (int i = 1; i <= 2; ++i)
        OnClick(CompoundEntry[std::size_t(i)], this, [this, i] { CompoundEntry_Click(i); });
    for (int i = 0; i <= 1; ++i) {
        OnClick(Reconcile[std::size_t(i)], this, [this, i] {
            int Index = i;
            Reconcile_Click(Index);
        });
    }
    OnClick(CalcCompound, this, [this] { CalcCompound_Click(); });
}

void EntryEditor::Command1_Click()
{
    // What is being typed goes into the shown entry first, so that an entry
    // typed in is never taken for an untouched blank one.
    commitFieldBeingEdited();
    CalcCompound->hide();
    if (helpModeTopic(HelpTopic::NewEntry) || !shownEntryMayGo())
        return;
    auto change = m_session.changeEntries();
    Book& book = *change;
    SharedState& shared = m_session.state();
    shared.FirstEditableLine = ComputeFirstEditableLine(book);

    // An empty or unreadable date field dates the entry today.
    const DateValue date = EntryDateOrToday(Datetext->Text(), m_session);
    Datetext->setText(FormatEntryDate(date, m_session));
    const EntryBounds added = AppendEntry(book, GroupTemplate(), date, book.Settings.AutoIncrementId == 1);
    shared.CurrentLine = shared.EntryFirst = added.first;
    shared.EntryLast = added.last;
    ScrollAcc->setValueMax(book.LastLine);
    ScrollAcc->setValue(added.first);
    JournalID->setCursorPosition(int(JournalID->text().size()));

    DrCrArrange();
    iSBalance();
    // The new entry ends the journal: lines can be added to it.
    CompoundEntry[1]->show();
    CompoundEntry[2]->show();
}

void EntryEditor::CompoundEntry_Click(int Index)
{
    commitFieldBeingEdited();
    CalcCompound->hide();
    // The entry is shown afresh with its new line.
    if (helpModeTopic(HelpTopic::CompoundEntries) || !shownEntryMayGo())
        return;
    const Book& book = m_session.book();
    const bool debit = Index == 1;
    // Lines are added only to the journal's last entry while it takes input,
    // and never beyond the 31 rows of a side.
    const int sideRows = (debit ? LastDebitRow : LastCreditRow) + 1;
    if ((Index != 1 && Index != 2) || m_shownEntry.last != book.LastLine || !DebitFolio[0]->isEnabled()
        || sideRows >= RowsPerSide)
        return;
    if (rowShown(DebitAccName, 29))
        CompoundEntry[1]->hide();
    if (rowShown(CreditAccName, 29))
        CompoundEntry[2]->hide();

    m_shownEntry = AddCompoundLine(*m_session.changeEntries(), m_shownEntry, debit ? DebitLine : CreditLine);
    m_session.state().EntryLast = m_shownEntry.last;
    if (EntryBoxOffset > 0)
        EntryBoxOffset += CompoundRowOffsetStep;
    DrCrArrange();

    const ScrollerAfterNewLine scroller =
        CompoundScrollerAfterNewLine(PixelsToTwips(eBox->height()), NextRowTop, EntryBoxOffset);
    EntryBoxOffset = scroller.entryBoxOffset;
    if (scroller.show) {
        EScroll->show();
        EScroll->setValueMax(scroller.maximum);
        EScroll->Refresh();
    } else {
        EScroll->hide();
    }
    (debit ? DebitFolio[std::size_t(LastDebitRow)] : CreditFolio[std::size_t(LastCreditRow)])->setFocus();
    Rec1();
}

void EntryEditor::ArUshore_Click()
{
    if (helpModeTopic(HelpTopic::DeleteEntry) || !shownEntryMayGo())
        return;
    if (!AdministratorGate())
        return;
    auto change = m_session.changeEntries();
    Book& book = *change;
    ++m_session.state().ChangeCount;
    SetWindowPointer(window(), PointerShape::Hourglass);
    DoEvents();

    const RemovedEntry removed = RemoveEntry(book, m_shownEntry);
    if (removed.journalEmptied)
        NewStart();
    SetWindowPointer(window(), PointerShape::Default);
    m_session.state().CurrentLine = removed.showLine;
    ScrollAcc->setValueMax(book.LastLine);
    ScrollAcc->setValue(removed.showLine);
    if (removed.journalEmptied) {
        // The fresh entry ends the journal: lines can be added to it.
        CompoundEntry[1]->show();
        CompoundEntry[2]->show();
    }
}

void EntryEditor::reconcileByKey()
{
    int Index = Reconcile[1]->isVisibleTo(this) ? 1 : 0;
    Reconcile_Click(Index);
}

void EntryEditor::sumByKey()
{
    if (CalcCompound->isVisibleTo(eBox))
        CalcCompound_Click();
}

void EntryEditor::Reconcile_Click(int& Index)
{
    commitFieldBeingEdited();
    if (helpModeTopic(HelpTopic::Reconcile))
        return;
    Index = Index == 1 ? 0 : 1;
    Reconcile[1]->setVisible(Index == 1);
    EditEntries(m_session, [&](Book& book) { return SetEntryReconciled(book, m_shownEntry, std::uint8_t(Index)); });
}
