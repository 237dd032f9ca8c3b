#pragma once
// Two window operations that the openers and the loaders share: unloading a
// window (it disappears at once and is destroyed when the event loop next
// runs, so a window may unload itself from its own handler) and showing a
// window modeless over an owner (it stays above the owner, is hidden with
// it and destroyed with it).

class QWidget;

void UnloadWindow(QWidget* window);

void ShowOwned(QWidget* window, QWidget* owner);
