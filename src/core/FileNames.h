#pragma once
// File-name helpers.

#include <QString>

// The name without its extension: everything before the last "." of the
// file name, the part after the last path separator ("/" or "\"). A file
// name without one is returned whole (old.files/book stays as it is), and
// so is one whose only dots begin it (dir/.hidden; dir/.hidden.acc gives
// dir/.hidden).
QString StripExtension(const QString& name);
