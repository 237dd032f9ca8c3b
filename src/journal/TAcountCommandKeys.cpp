// The keys of the main window's commands that have a button or a picture
// but no menu item: Include, the reconcile mark and the Sum button. Each
// acts as a click on its control would, from whatever field has the focus.

#include "journal/TAcount.h"

#include "controls/KeyCommands.h"
#include "journal/CommandKeys.h"
#include "journal/EntryEditor.h"

#include <QAction>
#include <QKeySequence>

void TAcount::connectCommandKeys()
{
    const struct {
        MainAction command;
        const char* name;
        const char* key;
        std::function<void()> run;
    } commands[] = {
        {MainAction::IncludeGroups, "IncludeKey", IncludeKey, [this] { GroupBu_MouseDown(); }},
        {MainAction::ReconcileEntry, "ReconcileKey", ReconcileKey, [this] { Editor->reconcileByKey(); }},
        {MainAction::SumEntry, "SumKey", SumKey, [this] { Editor->sumByKey(); }},
    };
    for (const auto& c : commands)
        m_actions[std::size_t(c.command)] =
            AddKeyCommand(this, QString::fromLatin1(c.name), QKeySequence(QString::fromLatin1(c.key)), c.run);
}
