// The entry editor's part of the window's layout on resize (the rows
// stretch with the window) and the hover effect of the compound buttons,
// which the pointer switches off when it leaves them.

#include "journal/EntryEditor.h"

#include "controls/ImageControl.h"
#include "controls/KelVerticalScroll.h"
#include "journal/HelpTopics.h"
#include "journal/WindowLayout.h"
#include "platform/Twips.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>

namespace {

int TwipsOf(int pixels)
{
    return PixelsToTwips(pixels);
}

int PixelsOf(int twips)
{
    return TwipsToPixels(twips);
}

void MoveLeft(QWidget* widget, int twips)
{
    widget->move(PixelsOf(twips), widget->y());
}

void SetWidthTwips(QWidget* widget, int twips)
{
    widget->resize(PixelsOf(twips), widget->height());
}

} // namespace

void EntryEditor::describeForResize(ResizeInput& in) const
{
    in.debitAccNameLeft = TwipsOf(DebitAccName[0]->x());
    in.creditAccNameLeft = TwipsOf(CreditAccName[0]->x());
    in.debitAmountWidth = TwipsOf(DebitAmountText[0]->width());
    in.creditAmountWidth = TwipsOf(CreditAmountText[0]->width());
    in.debitCurrencyWidth = TwipsOf(GL[8]->width());
    in.creditCurrencyWidth = TwipsOf(GL[9]->width());
}

void EntryEditor::applyResize(const ResizePositions& p, bool windowVisible)
{
    resize(PixelsOf(p.frameWidth), PixelsOf(p.frameHeight));
    eBox->resize(PixelsOf(p.eBoxWidth), PixelsOf(p.eBoxHeight));
    CELablel->setGeometry(PixelsOf(p.counterLeft), CELablel->y(), PixelsOf(EntryCounterWidthTwips), CELablel->height());
    fitEntryCounter();
    // Rows made later take their places from the first row.
    for (std::size_t k = 0; k < m_rowsMade; ++k) {
        SetWidthTwips(DebitAccName[k], p.debitAccNameWidth);
        MoveLeft(DebitAmountText[k], p.debitAmountLeft);
        SetWidthTwips(CreditAccName[k], p.creditAccNameWidth);
        MoveLeft(CreditAmountText[k], p.creditAmountLeft);
    }
    MoveLeft(GL[8], p.debitCurrencyLeft);
    MoveLeft(GL[9], p.creditCurrencyLeft);
    SetWidthTwips(AccNote, p.accNoteWidth);
    EScroll->setGeometry(PixelsOf(p.eScrollLeft), EScroll->y(), EScroll->width(), PixelsOf(p.eScrollHeight));
    MoveLeft(CompoundEntry[2], p.compoundCreditLeft);
    MoveLeft(CompoundEntry[1], p.compoundDebitLeft);

    const int boxHeight = TwipsOf(eBox->height());
    const CompoundScrollerPlan plan = CompoundScrollerOnResize(boxHeight, NextRowTop, EntryBoxOffset);
    if (plan.rowsFit) {
        if (windowVisible) {
            EScroll->setValue(0); // lays the rows out again at the top
            EScroll->setValueMax(CompoundScrollerOnResize(boxHeight, NextRowTop, 0).maximum);
        }
        EScroll->hide();
    } else {
        EScroll->show();
        EScroll->setValueMax(plan.maximum);
    }
}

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

void EntryEditor::CompoundEntry_MouseMove(int Index)
{
    CompShadow->move(CompoundEntry[std::size_t(Index)]->pos());
    CompShadow->show();
}

void EntryEditor::CompoundEntry_MouseUp(int)
{
    CompShadow->hide();
}

void EntryEditor::CalcCompound_MouseMove()
{
    CompShadow->hide();
}

void EntryEditor::EScroll_GotFocus()
{
    helpModeTopic(HelpTopic::CompoundScroller);
}
