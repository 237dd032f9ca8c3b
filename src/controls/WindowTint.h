#pragma once
// Tints a window's background with a colour given in the Windows layout
// (0x00BBGGRR): the pale tints of the ledger views.

#include <cstdint>

class QWidget;

void TintWindow(QWidget* window, std::uint32_t windowsColour);

// Another copy of the program running (&HC0FFFF) and a reconciliation view (&HFFE0E0).
inline constexpr std::uint32_t SecondCopyTint = 0xC0FFFF;
inline constexpr std::uint32_t ReconciliationTint = 0xFFE0E0;
