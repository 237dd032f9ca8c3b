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

// What a character that continues no item's name does: nothing (the key
// is consumed), or it is typed into the box as it is, so that the box shows
// a name of no account which Enter can refuse.
enum class UnmatchedKey { Dropped, Typed };

// Called from the box's key-press handler with the character code; on
// return the key has been consumed (keyAscii is 0) except for Enter (13)
// and Backspace (8), which reach the box as usual, and an unmatched
// character the box types.
void ComboAutoComplete(QComboBox* combo, std::int16_t& keyAscii, UnmatchedKey unmatched = UnmatchedKey::Dropped);
