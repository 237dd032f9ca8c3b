/*
 * Makes window actions from a key and a command; each is added to its window because Qt matches a
 * shortcut only for an action that belongs to a widget.
 */
#include "controls/KeyCommands.h"
#include "shell/CommandGuard.h"

#include <QAction>
#include <QKeySequence>
#include <QWidget>

QString TipWithKey(const QString& tip, const QKeySequence& key)
{
    return QStringLiteral("%1 (%2)").arg(tip, key.toString(QKeySequence::NativeText));
}

QAction* AddKeyCommand(QWidget* window, const QString& name, const QKeySequence& key, std::function<void()> command)
{
    auto* action = new QAction(window);
    action->setObjectName(name);
    action->setShortcut(key);
    ConnectCommand(action, window, std::move(command));
    window->addAction(action);
    return action;
}
