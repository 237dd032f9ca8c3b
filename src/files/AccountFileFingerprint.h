#pragma once
// The fingerprint of an account file on disk, taken when the program wrote
// it, and whether another program has written the file since this copy
// read or wrote it.

#include "core/FileFingerprint.h"

#include <QByteArray>
#include <QString>

// The file at `path` that now holds exactly `bytes`.
FileFingerprint FingerprintOfWrittenFile(const QString& path, const QByteArray& bytes);

// The modification time of the file, in milliseconds since 1970 (UTC).
qint64 FileModifiedMs(const QString& path);

// True when the file is no longer the one the fingerprint describes: its
// size or time differ, or (both the same) its bytes. A fingerprint that
// knows nothing, a file that is gone or one that cannot be read is no
// change: nothing another program wrote is lost by writing there.
bool FileChangedSince(const QString& path, const FileFingerprint& known);
