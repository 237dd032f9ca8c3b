#include "controls/MenuShortcuts.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace {

class MenuShortcutPriority : public QObject {
public:
    explicit MenuShortcutPriority(QWidget* window) : QObject(window), m_window(window)
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::ShortcutOverride || !watched->isWidgetType())
            return false;
        if (static_cast<QWidget*>(watched)->window() != m_window)
            return false;
        // Kept from the field, the key stays unclaimed and the shortcut acts.
        const QKeySequence key(static_cast<QKeyEvent*>(event)->keyCombination());
        const QList<QAction*> actions = m_window->findChildren<QAction*>();
        for (const QAction* action : actions) {
            if (action->shortcuts().contains(key))
                return true;
        }
        return false;
    }

private:
    QWidget* m_window;
};

} // namespace

void GiveMenuShortcutsPriority(QWidget* window)
{
    new MenuShortcutPriority(window);
}
