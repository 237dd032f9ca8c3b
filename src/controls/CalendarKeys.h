#pragma once
// The key event that types a character a date field's host put in place of
// the typed one. (The key arguments the field hands its host come from
// platform/KeyCodes.h.)

#include <QKeyEvent>

#include <cstdint>

// A key press that types the character keyAscii.
QKeyEvent KeyEventForAscii(std::int16_t keyAscii, Qt::KeyboardModifiers modifiers);
