#pragma once
// Commands of a window's buttons and pictures by key: the key acts wherever
// the focus is in the window, ahead of the focused field's own use of it,
// and the control's tool tip names the key.

#include <QString>

#include <functional>

class QAction;
class QKeySequence;
class QWidget;

// The tool tip with the key after it, in the desktop's key names:
// "Include Entries... (Alt+I)".
QString TipWithKey(const QString& tip, const QKeySequence& key);

// An action of the window, named `name`, that runs `command` on the key.
QAction* AddKeyCommand(QWidget* window, const QString& name, const QKeySequence& key, std::function<void()> command);
