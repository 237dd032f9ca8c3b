#pragma once
// The toolbar band's colour gradient: from the window's background colour
// the band darkens by one step every two pixel rows, downwards, and ends in
// a light-grey line. Other windows paint their banded backgrounds with the
// same colours (GradientColours). Colours are in the Windows layout
// 0x00BBGGRR (red in the low byte).

#include <QImage>

#include <array>
#include <cstdint>
#include <vector>

using GradientTable = std::array<std::uint32_t, 37>;

// Colour of pixel row y = 1 .. innerHeight: each component of the background
// less y / 2, rounded (halves to even) and kept within 0..255. Index 0 holds
// the background itself.
std::vector<std::uint32_t> BandGradientRows(std::uint32_t background, int innerHeight);

// Writes rows 1 .. min(rows - 1, 36) into the table; entry 0 and entries
// beyond the rows are left as they are.
void StoreGradientColours(GradientTable& table, const std::vector<std::uint32_t>& rows);

// The band's picture: row 0 the background, rows 1 .. height - 1 the
// gradient, and the last row light grey.
QImage DrawBandPicture(int width, int innerHeight, std::uint32_t background);
