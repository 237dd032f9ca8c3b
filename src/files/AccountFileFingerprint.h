#pragma once
// Whether another program has written an account file since this copy of
// the program read or wrote it.

#include "core/FileFingerprint.h"

#include <QString>

// True when the file no longer holds the bytes the fingerprint describes:
// its size differs, or the checksum of its bytes. A file only touched (the
// same bytes at a new time) is the same book. A fingerprint that knows
// nothing, a file that is gone or one that cannot be read is no change:
// nothing another program wrote is lost by writing there.
bool FileChangedSince(const QString& path, const FileFingerprint& known);
