#pragma once
// The administrator gate: with an administrator password set, a command that
// can damage the book in bulk goes on only when the user types exactly that
// password into the prompt; with none set it goes on at once, without a
// prompt and whatever password was typed before. Free of widgets: the
// prompt is passed in. (The read-only rule for old entries is applied by
// the entry display through ComputeFirstEditableLine.)

#include <QString>
#include <functional>

// askFor shows the prompt for the expected password and tells whether it was
// typed. True when the command may go on.
bool PassAdministratorGate(const QString& adminPassword, const std::function<bool(const QString&)>& askFor);
