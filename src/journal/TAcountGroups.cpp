// The entry groups from the main window: the Include button beside New
// Entry shows and hides the chooser of the ten groups on a press of any
// mouse button, and on Space or Enter while it has the focus; in help mode
// it writes its topic instead.

#include "journal/TAcount.h"
#include "shell/CommandGuard.h"

#include "chart/Group_Entries.h"
#include "controls/EventHook.h"
#include "core/BookSession.h"
#include "journal/HelpTopics.h"

#include <QKeyEvent>
#include <QPushButton>

void TAcount::connectEntryGroups()
{
    GroupBu->setEnabled(true);
    EventHook::Install(GroupBu, [this](QEvent* event) {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key != Qt::Key_Return && key != Qt::Key_Enter)
                return false;
        } else if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick) {
            return false;
        }
        GroupBu_MouseDown();
        return true;
    });
    // Space clicks the button (the mouse never does: its press is taken above).
    ConnectCommand(GroupBu, this, &TAcount::GroupBu_MouseDown);
}

void TAcount::GroupBu_MouseDown()
{
    if (helpModeTopic(HelpTopic::EntryGroups))
        return;
    Group_Entries::Toggle(m_session, this);
}
