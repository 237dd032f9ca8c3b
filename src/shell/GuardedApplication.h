#pragma once
// The application object of the program and its tests: every event it
// dispatches (a key, a click, a paint, a timer, a scroll bar's repeat) runs
// inside the out-of-memory guard, so that memory running out in a handler no
// command guard covers says "out of memory" (7) and the program goes on with
// the book it holds, instead of ending with the unsaved book lost. The
// commands' own guard (CommandGuard.h) catches first, inside the command.

#include <QApplication>

class GuardedApplication : public QApplication {
public:
    GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

    bool notify(QObject* receiver, QEvent* event) override;
};
