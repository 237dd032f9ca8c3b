// Moving from entry to entry in the main window: the arrows of the toolbar,
// and Up and Down on the entry scroller or where no field takes them.

#include "journal/TAcount.h"

#include "controls/ImageControl.h"
#include "controls/KelVerticalScroll.h"
#include "journal/EntryEditor.h"

#include <QKeyEvent>

namespace {

constexpr std::int16_t UpKey = 38;
constexpr std::int16_t DownKey = 40;

} // namespace

void TAcount::PNPag_Grey_MouseDown(int Index)
{
    Editor->commitFieldBeingEdited();
    PNPage[std::size_t(Index)]->show();
    // Refused, the cursor stays in the red box it was put in.
    if (!Editor->shownEntryMayGo())
        return;
    ScrollAcc->setValue(Index == 0 ? Editor->shownEntry().first - 1 : Editor->shownEntry().last + 1);
    Editor->focusEntryNumber();
}

void TAcount::PNPage_MouseMove(int Index)
{
    // The grey arrow under the mouse shows and takes the click.
    PNPage[std::size_t(1 - Index)]->show();
    PNPage[std::size_t(Index)]->hide();
}

void TAcount::ScrollAcc_KeyDown(std::int16_t& KeyCode)
{
    Form_KeyDown(KeyCode);
    KeyCode = 0;
}

void TAcount::Form_KeyDown(int KeyCode)
{
    Editor->moveByKey(KeyCode);
}

void TAcount::keyPressEvent(QKeyEvent* event)
{
    // Up and Down that no field took move between entries.
    if (event->key() == Qt::Key_Up && event->modifiers() == Qt::NoModifier)
        Form_KeyDown(UpKey);
    else if (event->key() == Qt::Key_Down && event->modifiers() == Qt::NoModifier)
        Form_KeyDown(DownKey);
    else
        QMainWindow::keyPressEvent(event);
}
