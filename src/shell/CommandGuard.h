#pragma once
// The dispatch of every command: each menu item, key and button runs its
// command inside the out-of-memory guard. Memory that runs out anywhere in
// the command (the checks before a write and the steps after it included)
// stops the command there, the file-error message says "out of memory" (7)
// and the program goes on with the book it holds. The book's changes and
// the writers keep the book and the target whole until their last step, so
// a command stopped part way leaves nothing half done. A command connected
// through here is guarded by being a command: nothing needs to guard it again.
//
// The same dispatch names what the command's output lost: text written in
// the files' code page (a file, the book's own file, the clipboard, an
// e-mail) has "?" for each character the page lacks (CodePage::encode notes
// them), and after the command the user is told once which characters
// those were (LostTextNotice), whatever wrote them. A write that failed
// wrote nothing: its file-error message forgets what it noted. A command
// run from inside another is part of it, named with it once.

#include <QAbstractButton>
#include <QAction>
#include <QObject>
#include <QString>

#include <functional>
#include <type_traits>

// Runs the command in the guard; false when the memory ran out in it (and
// the message was shown).
bool RunCommand(const std::function<void()>& command);

// The message after a command whose output could not hold these characters
// and has "?" in their place; empty when none was lost.
QString LostTextNotice(const QString& characters);

namespace CommandGuardDetail {
// Calls a handler given as a member function of the receiver or as a
// function with or without the signal's checked mark.
template <class Receiver, class Handler>
void Call(Receiver* receiver, Handler& handler, bool checked)
{
    if constexpr (std::is_member_function_pointer_v<Handler>) {
        if constexpr (std::is_invocable_v<Handler, Receiver*, bool>)
            (receiver->*handler)(checked);
        else
            (receiver->*handler)();
    } else if constexpr (std::is_invocable_v<Handler&, bool>) {
        handler(checked);
    } else {
        handler();
    }
}
} // namespace CommandGuardDetail

// Runs `handler` (on `receiver`, which ends the connection when it goes) in
// the guard each time the menu item or key is chosen.
template <class Receiver, class Handler>
QMetaObject::Connection ConnectCommand(QAction* item, Receiver* receiver, Handler handler)
{
    return QObject::connect(item, &QAction::triggered, receiver, [receiver, handler](bool checked) mutable {
        RunCommand([&] { CommandGuardDetail::Call(receiver, handler, checked); });
    });
}

// The same for each click of a button (the mouse, Space, Return).
template <class Receiver, class Handler>
QMetaObject::Connection ConnectCommand(QAbstractButton* button, Receiver* receiver, Handler handler)
{
    return QObject::connect(button, &QAbstractButton::clicked, receiver, [receiver, handler](bool checked) mutable {
        RunCommand([&] { CommandGuardDetail::Call(receiver, handler, checked); });
    });
}
