#pragma once
// Reads a window coordinate kept in the per-user settings store as a text
// of twips, which anyone can edit: only a finite number that lands within
// the range of screen coordinates is taken.

#include <QString>

#include <optional>

// The coordinate in pixels, rounded; nothing when the text is no number,
// is not finite or lies outside the 16-bit range of screen coordinates.
std::optional<int> StoredPlaceCoordinate(const QString& storedTwips);
