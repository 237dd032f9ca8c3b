/*
 * Packs and unpacks by shift and mask: red 1, green 2, blue 3 becomes 0x00030201 and comes back
 * opaque.
 */
#include "platform/WindowsColour.h"

std::uint32_t WindowsColour(const QColor& colour)
{
    return std::uint32_t(colour.red()) | (std::uint32_t(colour.green()) << 8) | (std::uint32_t(colour.blue()) << 16);
}

QColor QtColour(std::uint32_t windowsColour)
{
    return QColor(int(windowsColour & 0xFF), int((windowsColour >> 8) & 0xFF), int((windowsColour >> 16) & 0xFF));
}
