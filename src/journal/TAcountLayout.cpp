// The main window's layout when it is resized (the entry editor stretches
// with the window above a minimum size) and the hover effect that the
// pointer switches off when it leaves the toolbar icons.

#include "journal/TAcount.h"

#include "controls/ButtonUd.h"
#include "controls/KelVerticalScroll.h"
#include "journal/EntryEditor.h"
#include "controls/ImageControl.h"
#include "controls/ToolbarBand.h"
#include "platform/Twips.h"
#include "journal/WindowLayout.h"

#include <QEvent>
#include <QLabel>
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
    in.statusWidth = Twips(StatusLabel->width());
    in.groupBuWidth = Twips(GroupBu->width());
    Editor->describeForResize(in);
    in.helpButtonWidth = Twips(Help_Button[0]->width());
    const ResizePositions p = ComputeResizePositions(in);

    ScrollAcc->setGeometry(Pixels(p.scrollAccLeft), ScrollAcc->y(), ScrollAcc->width(), Pixels(p.scrollAccHeight));
    SetWidth(ButtonBar, p.bandWidth);
    Command1->move(Pixels(p.command1Left), Pixels(p.command1Top));
    GroupBu->move(Pixels(p.groupBuLeft), Pixels(p.groupBuTop));
    StatusLabel->move(Pixels(p.statusLeft), Pixels(p.statusTop));
    for (ImageControl* help : Help_Button)
        MoveX(help, p.helpButtonLeft);

    Editor->applyResize(p, isVisible());
}

bool TAcount::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Form && event->type() == QEvent::Resize)
        Form_Resize();
    else if (watched == Form && event->type() == QEvent::MouseMove)
        Form_MouseMove();
    return QMainWindow::eventFilter(watched, event);
}

void TAcount::Form_MouseMove()
{
    ButtonBorderOver->hide();
}
