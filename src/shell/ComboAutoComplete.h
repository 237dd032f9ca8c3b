#pragma once
// Type-ahead for the account-name boxes: a typed character grows the text
// into the first list item that begins with what was typed, selecting the
// completed tail; a character that matches no item changes nothing. The
// box's list shows while the user types and never takes the keyboard, so
// Enter commits the account whose name the box shows; Ctrl+A selects the
// box's text; Escape and the other control keys close the list and change
// nothing.

#include <cstdint>

class QComboBox;

// Called from the box's key-press handler with the character code; on
// return the key has been consumed (keyAscii is 0) except for Enter (13)
// and Backspace (8), which reach the box as usual.
void ComboAutoComplete(QComboBox* combo, std::int16_t& keyAscii);
