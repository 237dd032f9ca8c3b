#pragma once
// Help mode: one program-wide state in which the commands and fields that
// take part write their title and explanation into the help window instead
// of acting. The help pointer (the arrow with a question mark) is its sign;
// the state is kept here and never read back from the pointer, so a busy
// pointer shown and removed meanwhile does not end it.

#include <QString>

bool HelpModeOn();

// Switches help mode on or off and shows its sign: the help pointer, or the
// default pointer.
void SetHelpMode(bool on);

// Removes a busy screen pointer: the help pointer comes back in help mode,
// the default pointer otherwise.
void ClearBusyScreenPointer();

// The help rule: in help mode writes the title and explanation into the help
// window (loading it, without showing it) and returns true; otherwise
// returns false and the caller carries out its command.
bool WriteHelpTopicInHelpMode(const QString& title, const QString& explanation);
