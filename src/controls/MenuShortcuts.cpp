#include "controls/MenuShortcuts.h"
#include "shell/CommandGuard.h"

#include "controls/EventHook.h"
#include "controls/MenuAccessKeys.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QWidget>

namespace {

bool TypedWithAlt(const QKeyEvent& key)
{
    const Qt::KeyboardModifiers held = key.modifiers();
    if (!(held & Qt::AltModifier) || (held & (Qt::ControlModifier | Qt::MetaModifier)))
        return false;
    const QString text = key.text();
    return text.size() == 1 && text.at(0).isPrint();
}

class MenuShortcutPriority : public QObject {
public:
    explicit MenuShortcutPriority(QWidget* window) : QObject(window), m_window(window)
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if ((type != QEvent::ShortcutOverride && type != QEvent::KeyPress) || !watched->isWidgetType())
            return false;
        if (static_cast<QWidget*>(watched)->window() != m_window)
            return false;
        // Alt with a letter that is no menu's key types nothing into a field,
        // as it does in every desktop program: it is meant for the menus.
        if (type == QEvent::KeyPress)
            return TypedWithAlt(*static_cast<QKeyEvent*>(event));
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

void MakeMenusKeyboardReady(QMainWindow* window)
{
    QMenuBar* bar = window->menuBar();
    GiveMenusAccessKeys(bar);
    // Captions set after the menus were built (from the string table when
    // the window loads) get their keys when the window shows.
    EventHook::Install(window, QEvent::Show, [bar] { GiveMenusAccessKeys(bar); });
    auto* openBar = new QAction(window);
    openBar->setObjectName(QStringLiteral("OpenMenuBar"));
    openBar->setShortcut(QKeySequence(Qt::Key_F10));
    ConnectCommand(openBar, bar, [bar] {
        for (QAction* title : bar->actions()) {
            if (title->isVisible() && title->isEnabled() && title->menu()) {
                bar->setActiveAction(title);
                return;
            }
        }
    });
    window->addAction(openBar);
    GiveMenuShortcutsPriority(window);
}

void CloseOnEscape(QWidget* window)
{
    auto* close = new QAction(window);
    close->setObjectName(QStringLiteral("CloseOnEscape"));
    close->setShortcut(QKeySequence(Qt::Key_Escape));
    ConnectCommand(close, window, &QWidget::close);
    window->addAction(close);
}
