#include "shell/WindowOps.h"

#include <QWidget>

void UnloadWindow(QWidget* window)
{
    if (!window)
        return;
    window->hide();
    window->deleteLater();
}

void ShowOwned(QWidget* window, QWidget* owner)
{
    if (!window)
        return;
    if (owner && window->parentWidget() != owner) {
        // Taking an owner must not move the window or embed it in the owner.
        const QPoint place = window->pos();
        window->setParent(owner, window->windowFlags() | Qt::Window);
        window->move(place);
    }
    window->show();
    window->raise();
}
