// The entry editor's part of the window's layout on resize (the rows
// stretch with the window) and the hover effect of the compound buttons,
// which the pointer switches off when it leaves them.

#include "journal/EntryEditor.h"

#include "controls/ImageControl.h"
#include "controls/KelVerticalScroll.h"
#include "journal/EntryLayout.h"
#include "journal/HelpTopics.h"
#include "journal/LayoutTwips.h"
#include "journal/WindowLayout.h"
#include "platform/Twips.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>

// Measures the first row as the sample for every row, since applyResize gives all made rows the
// same widths and lefts. All values go out in twips.
void EntryEditor::describeForResize(ResizeInput& in) const
{
    in.debitAccNameLeft = PixelsToTwips(DebitAccName[0]->x());
    in.creditAccNameLeft = PixelsToTwips(CreditAccName[0]->x());
    in.debitAmountWidth = PixelsToTwips(DebitAmountText[0]->width());
    in.creditAmountWidth = PixelsToTwips(CreditAmountText[0]->width());
    in.debitCurrencyWidth = PixelsToTwips(GL[8]->width());
    in.creditCurrencyWidth = PixelsToTwips(GL[9]->width());
    // eBox->y() counts from the editor's own top, so the editor's y() is added to it.
    in.entryBoxTop = PixelsToTwips(y() + eBox->y());
}

// Takes positions in twips and sets them in pixels. Rows are stretched here but not laid out
// again, except through the scroller's return to 0 below.
void EntryEditor::applyResize(const ResizePositions& p, bool windowVisible)
{
    resize(TwipsToPixels(p.frameWidth), TwipsToPixels(p.frameHeight));
    eBox->resize(TwipsToPixels(p.eBoxWidth), TwipsToPixels(p.eBoxHeight));
    // The designed width is set first because fitEntryCounter keeps the right edge it finds: a
    // counter widened earlier would otherwise shift that edge.
    CELablel->setGeometry(TwipsToPixels(p.counterLeft), CELablel->y(), TwipsToPixels(EntryCounterWidthTwips), CELablel->height());
    fitEntryCounter();
    // Rows made later take their places from the first row.
    for (std::size_t k = 0; k < m_rowsMade; ++k) {
        SetWidthTwips(DebitAccName[k], p.debitAccNameWidth);
        MoveLeftTwips(DebitAmountText[k], p.debitAmountLeft);
        SetWidthTwips(CreditAccName[k], p.creditAccNameWidth);
        MoveLeftTwips(CreditAmountText[k], p.creditAmountLeft);
    }
    MoveLeftTwips(GL[8], p.debitCurrencyLeft);
    MoveLeftTwips(GL[9], p.creditCurrencyLeft);
    SetWidthTwips(AccNote, p.accNoteWidth);
    EScroll->setGeometry(TwipsToPixels(p.eScrollLeft), EScroll->y(), EScroll->width(), TwipsToPixels(p.eScrollHeight));
    MoveLeftTwips(CompoundEntry[2], p.compoundCreditLeft);
    MoveLeftTwips(CompoundEntry[1], p.compoundDebitLeft);
    // placeSumButton reads the places of the compound buttons and the scroller, so it runs after
    // they have moved. It also shows the button, hence the check that it is already showing.
    if (CalcCompound->isVisibleTo(eBox))
        placeSumButton();

    const int boxHeight = PixelsToTwips(eBox->height());
    EScroll->setValueLargeChange(CompoundPageTwips(boxHeight));
    const CompoundScrollerPlan plan = CompoundScrollerOnResize(boxHeight, NextRowTop, EntryBoxOffset);
    if (plan.rowsFit) {
        if (windowVisible) {
            EScroll->setValue(0); // lays the rows out again at the top
            // Laying out at offset 0 renews NextRowTop, so the maximum is worked out afresh; plan
            // still rests on the old offset.
            EScroll->setValueMax(CompoundScrollerOnResize(boxHeight, NextRowTop, 0).maximum);
        }
        EScroll->hide();
    } else {
        EScroll->show();
        EScroll->setValueMax(plan.maximum);
    }
}

// Only hides the hover effect; the event itself still goes on to the base class.
bool EntryEditor::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseMove) {
        if (watched == this)
            xFrame1_MouseMove();
        else if (watched == eBox)
            eBox_MouseMove();
        else
            CompShadow->hide(); // an amount box
    }
    return EtchedFrame::eventFilter(watched, event);
}

void EntryEditor::xFrame1_MouseMove()
{
    emit pointerMovedOverPanel();
    CompShadow->hide();
}

void EntryEditor::eBox_MouseMove()
{
    CompShadow->hide();
}

// Index is 1 for the debit side's button and 2 for the credit side's.
void EntryEditor::CompoundEntry_MouseMove(int Index)
{
    CompShadow->move(CompoundEntry[std::size_t(Index)]->pos());
    CompShadow->show();
}

// DrCrArrange moves the compound buttons but not CompShadow, so a shadow left showing could stay
// behind at the old place.
void EntryEditor::CompoundEntry_MouseUp(int)
{
    CompShadow->hide();
}

// The Sum button can stand right beside a compound button, so the pointer may pass straight from
// one to the other.
void EntryEditor::CalcCompound_MouseMove()
{
    CompShadow->hide();
}

void EntryEditor::EScroll_GotFocus()
{
    helpModeTopic(HelpTopic::CompoundScroller);
}
