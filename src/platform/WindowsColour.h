#pragma once
// Colours in the Windows layout 0x00BBGGRR (red in the low byte), the way
// the toolbar's gradient table, the scroll bars' BackColor and the window
// tints keep them, and their conversion to and from Qt's colours.

#include <QColor>

#include <cstdint>

// The colour's red, green and blue as 0x00BBGGRR (alpha is dropped).
std::uint32_t WindowsColour(const QColor& colour);
// The opaque colour of the low 24 bits; the top byte is no colour.
QColor QtColour(std::uint32_t windowsColour);
