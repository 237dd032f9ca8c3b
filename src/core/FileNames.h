#pragma once
// File-name helpers.

#include <QString>

// The name without its extension: everything before the last "." that
// stands after the last path separator ("/" or "\"); a name without one is
// returned whole (old.files/book stays as it is).
QString StripExtension(const QString& name);
