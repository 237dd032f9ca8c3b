// The main window's layout when it is resized (the entry grid stretches with
// the window above a minimum size) and the hover effects that the pointer
// switches off when it leaves the toolbar icons or the compound buttons.

#include "journal/TAcount.h"

#include "controls/ButtonUd.h"
#include "controls/KelVerticalScroll.h"
#include "controls/EtchedFrame.h"
#include "controls/ImageControl.h"
#include "controls/ToolbarBand.h"
#include "platform/Twips.h"
#include "journal/WindowLayout.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

int Twips(int pixels)
{
    return PixelsToTwips(pixels);
}

int Pixels(int twips)
{
    return TwipsToPixels(twips);
}

void MoveX(QWidget* widget, int twips)
{
    widget->move(Pixels(twips), widget->y());
}

void SetWidth(QWidget* widget, int twips)
{
    widget->resize(Pixels(twips), widget->height());
}

} // namespace

void TAcount::Form_Resize()
{
    if (isMinimized())
        return;
    const QSize least(Pixels(MinimumWindowWidthTwips), Pixels(MinimumWindowHeightTwips));
    if (width() < least.width() || height() < least.height()) {
        resize(std::max(width(), least.width()), std::max(height(), least.height()));
        return; // the resize comes back here
    }

    ResizeInput in;
    in.innerWidth = Twips(Form->width());
    in.innerHeight = Twips(Form->height());
    in.outerWidth = Twips(width());
    in.scrollAccWidth = Twips(ScrollAcc->width());
    in.statusWidth = Twips(GL[7]->width());
    in.groupBuWidth = Twips(GroupBu->width());
    in.debitAccNameLeft = Twips(DebitAccName[0]->x());
    in.creditAccNameLeft = Twips(CreditAccName[0]->x());
    in.debitAmountWidth = Twips(DebitAmountText[0]->width());
    in.creditAmountWidth = Twips(CreditAmountText[0]->width());
    in.helpButtonWidth = Twips(Help_Button[0]->width());
    in.debitCurrencyWidth = Twips(GL[8]->width());
    in.creditCurrencyWidth = Twips(GL[9]->width());
    const ResizePositions p = ComputeResizePositions(in);

    ScrollAcc->setGeometry(Pixels(p.scrollAccLeft), ScrollAcc->y(), ScrollAcc->width(), Pixels(p.scrollAccHeight));
    xFrame1->resize(Pixels(p.frameWidth), Pixels(p.frameHeight));
    eBox->resize(Pixels(p.eBoxWidth), Pixels(p.eBoxHeight));
    SetWidth(ButtonBar, p.bandWidth);
    CELablel->setGeometry(Pixels(p.counterLeft), CELablel->y(), Pixels(EntryCounterWidthTwips), CELablel->height());
    fitEntryCounter();
    Command1->move(Pixels(p.command1Left), Pixels(p.command1Top));
    GroupBu->move(Pixels(p.groupBuLeft), Pixels(p.groupBuTop));
    GL[7]->move(Pixels(p.statusLeft), Pixels(p.statusTop));
    // Rows made later take their places from the first row.
    for (std::size_t k = 0; k < m_rowsMade; ++k) {
        SetWidth(DebitAccName[k], p.debitAccNameWidth);
        MoveX(DebitAmountText[k], p.debitAmountLeft);
        SetWidth(CreditAccName[k], p.creditAccNameWidth);
        MoveX(CreditAmountText[k], p.creditAmountLeft);
    }
    MoveX(GL[8], p.debitCurrencyLeft);
    MoveX(GL[9], p.creditCurrencyLeft);
    SetWidth(AccNote, p.accNoteWidth);
    EScroll->setGeometry(Pixels(p.eScrollLeft), EScroll->y(), EScroll->width(), Pixels(p.eScrollHeight));
    MoveX(CompoundEntry[2], p.compoundCreditLeft);
    MoveX(CompoundEntry[1], p.compoundDebitLeft);
    for (ImageControl* help : Help_Button)
        MoveX(help, p.helpButtonLeft);

    const int boxHeight = Twips(eBox->height());
    const CompoundScrollerPlan plan = CompoundScrollerOnResize(boxHeight, NextRowTop, EntryBoxOffset);
    if (plan.rowsFit) {
        if (isVisible()) {
            EScroll->setValue(0); // lays the rows out again at the top
            EScroll->setValueMax(CompoundScrollerOnResize(boxHeight, NextRowTop, 0).maximum);
        }
        EScroll->hide();
    } else {
        EScroll->show();
        EScroll->setValueMax(plan.maximum);
    }
}

bool TAcount::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Form && event->type() == QEvent::Resize) {
        Form_Resize();
    } else if (event->type() == QEvent::MouseMove) {
        if (watched == Form)
            Form_MouseMove();
        else if (watched == xFrame1)
            xFrame1_MouseMove();
        else if (watched == eBox)
            eBox_MouseMove();
        else
            CompShadow->hide(); // an amount box
    }
    return QMainWindow::eventFilter(watched, event);
}

void TAcount::Form_MouseMove()
{
    ButtonBorderOver->hide();
}

void TAcount::xFrame1_MouseMove()
{
    ButtonBorderOver->hide();
    CompShadow->hide();
}

void TAcount::eBox_MouseMove()
{
    CompShadow->hide();
}

void TAcount::CompoundEntry_MouseMove(int Index)
{
    CompShadow->move(CompoundEntry[std::size_t(Index)]->pos());
    CompShadow->show();
}

void TAcount::CompoundEntry_MouseUp(int)
{
    CompShadow->hide();
}

void TAcount::CalcCompound_MouseMove()
{
    CompShadow->hide();
}
