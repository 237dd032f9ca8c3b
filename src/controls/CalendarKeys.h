#pragma once
// The key arguments a date field hands its host: the Windows virtual-key
// code and Shift state of a key, the character code of a typed key, and the
// key event that types a character a host put in place of the typed one.

#include <QKeyEvent>

#include <cstdint>

// Windows virtual-key code (0 when the key has none): letters, digits,
// function and navigation keys, the keypad digits (96..105) and the
// punctuation keys a date is typed with ("-" 189, "/" 191, "." 190, ...).
std::int16_t DateBoxKeyCode(const QKeyEvent& event);
// 1 Shift, 2 Ctrl, 4 Alt.
std::int16_t DateBoxShiftState(const QKeyEvent& event);
// Character code of the typed key: 8 Backspace, 13 Enter, 27 Escape, the
// control characters of Ctrl+letter, or the printable character typed; 0
// when the key types nothing (arrows, Delete, function keys).
std::int16_t DateBoxKeyAscii(const QKeyEvent& event);
// A key press that types the character keyAscii.
QKeyEvent KeyEventForAscii(std::int16_t keyAscii, Qt::KeyboardModifiers modifiers);
