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
#include "journal/LayoutTwips.h"
#include "journal/WindowLayout.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>

// Runs for each resize of Form, through eventFilter, and once directly from Form_Load. It measures
// the controls in twips, lets ComputeResizePositions work out the places and converts these back
// to pixels.
void TAcount::Form_Resize()
{
    if (isMinimized())
        return;
    const QSize least(TwipsToPixels(MinimumWindowWidthTwips), TwipsToPixels(MinimumWindowHeightTwips));
    // Each side grows on its own: a window that is wide enough but too low keeps its width and
    // gains only height.
    if (width() < least.width() || height() < least.height()) {
        resize(std::max(width(), least.width()), std::max(height(), least.height()));
        return; // the resize comes back here
    }

    ResizeInput in;
    in.innerWidth = PixelsToTwips(Form->width());
    in.innerHeight = PixelsToTwips(Form->height());
    in.outerWidth = PixelsToTwips(width());
    in.scrollAccWidth = PixelsToTwips(ScrollAcc->width());
    in.statusWidth = PixelsToTwips(StatusLabel->width());
    in.groupBuWidth = PixelsToTwips(GroupBu->width());
    // The editor adds its own measurements, so this call must come before the positions are
    // computed.
    Editor->describeForResize(in);
    in.helpButtonWidth = PixelsToTwips(Help_Button[0]->width());
    const ResizePositions p = ComputeResizePositions(in);

    ScrollAcc->setGeometry(TwipsToPixels(p.scrollAccLeft), ScrollAcc->y(), ScrollAcc->width(), TwipsToPixels(p.scrollAccHeight));
    SetWidthTwips(ButtonBar, p.bandWidth);
    Command1->move(TwipsToPixels(p.command1Left), TwipsToPixels(p.command1Top));
    GroupBu->move(TwipsToPixels(p.groupBuLeft), TwipsToPixels(p.groupBuTop));
    StatusLabel->move(TwipsToPixels(p.statusLeft), TwipsToPixels(p.statusTop));
    // The width of the first help button stands for the whole set, since all of them get the same
    // left edge.
    for (ImageControl* help : Help_Button)
        MoveLeftTwips(help, p.helpButtonLeft);

    // During Form_Load the window is not yet shown, so the editor is passed false here.
    Editor->applyResize(p, isVisible());
}

bool TAcount::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Form && event->type() == QEvent::Resize)
        Form_Resize();
    else if (watched == Form && event->type() == QEvent::MouseMove)
        Form_MouseMove();
    // The event is only observed and goes on to the base class, so Form still handles it itself.
    return QMainWindow::eventFilter(watched, event);
}

void TAcount::Form_MouseMove()
{
    ButtonBorderOver->hide();
}
