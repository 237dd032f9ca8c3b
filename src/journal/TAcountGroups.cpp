// The entry groups from the main window: the Include button beside New
// Entry shows and hides the chooser of the ten groups on a press of any
// mouse button; in help mode it writes its topic instead.

#include "journal/TAcount.h"

#include "chart/Group_Entries.h"
#include "controls/EventHook.h"
#include "core/BookSession.h"
#include "journal/HelpTopics.h"

#include <QPushButton>

void TAcount::connectEntryGroups()
{
    GroupBu->setEnabled(true);
    EventHook::Install(GroupBu, [this](QEvent* event) {
        if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick)
            return false;
        GroupBu_MouseDown();
        return true;
    });
}

void TAcount::GroupBu_MouseDown()
{
    if (helpModeTopic(HelpTopic::EntryGroups))
        return;
    Group_Entries::Toggle(m_session, this);
}
