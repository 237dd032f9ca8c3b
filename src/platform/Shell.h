#pragma once
// Hands a file to the desktop's default program for its type, as the shell
// verb "open" does (an e-mail draft goes to the mail program).

#include <QString>
#include <QStringList>

#include <functional>

// Asks the desktop to open the file; true when the request was accepted.
// Where the desktop's opener (xdg-open) runs, it tells only once it has
// looked for a program: `notTaken` runs later, from the event loop, when it
// found none or the program failed to start (not when true was returned
// at once and a program took the file).
bool ShellOpen(const QString& path, std::function<void()> notTaken = {});

// The test seam: while recording, requests are only noted (and succeed,
// unless refused: then they fail as where no desktop program takes them).
namespace ShellSeam {
void setRecording(bool on);
void setRefusing(bool on);
const QStringList& opened(); // the paths asked for while recording, in order
void clear();
} // namespace ShellSeam
