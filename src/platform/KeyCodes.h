#pragma once
// The key arguments a control hands its host, as Windows gives them: the
// virtual-key code and Shift state of a pressed or released key, and the
// character code of a typed one.

#include <QKeyEvent>

#include <cstdint>

// Windows virtual-key code of a Qt key, 0 when it has none: letters 65..90,
// digits 48..57 (96..105 on the keypad), F1.. 112.., the editing and
// navigation keys (8 Backspace, 13 Enter, 33 PageUp .. 40 Down, 46 Delete,
// ...) and the punctuation keys ("-" 189, "." 190, "/" 191, ...).
std::int16_t WindowsKeyCode(int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
std::int16_t WindowsKeyCode(const QKeyEvent& event);
// The Shift argument: 1 Shift, 2 Ctrl, 4 Alt, added together.
std::int16_t WindowsShiftState(Qt::KeyboardModifiers modifiers);
// Character code of a typed key: 8 Backspace, 13 Enter, 27 Escape, the
// control characters of Ctrl+letter, or the printable character typed; 0
// when the key types nothing (arrows, Delete, function keys, and Tab, which
// moves the focus instead of typing into a one-line box).
std::int16_t WindowsKeyAscii(const QKeyEvent& event);
// Tab and Shift+Tab: they move the focus between the controls of a window,
// and the controls raise no key events of their own for them.
bool MovesFocus(const QKeyEvent& event);
