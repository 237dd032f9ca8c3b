#pragma once
// Reading and writing a file in one piece, with each failure given as the
// classic error number ShowFileError reports. A write goes to a temporary
// file beside the target, which takes the target's place only when it is
// complete and synced (CheckedSaveFile): a failed write leaves the file that
// was there as it was.

#include <QByteArray>
#include <QString>
#include <functional>

class CheckedSaveFile;

// Called as each part of a file is read or written (the wait window's bar
// takes one step); a file is handled in at most 100 parts.
using FileProgress = std::function<void()>;

struct WholeFileRead {
    QByteArray bytes;
    int errorNumber = 0; // 0 when the whole file was read

    bool ok() const { return errorNumber == 0; }
};

WholeFileRead ReadWholeFile(const QString& path, const FileProgress& progress = {});

// Returns 0 when the file now holds exactly `bytes`. A file that may not be
// written (IsReadOnlyFile) is refused, not replaced; a write the drive takes
// only in part is 61, the drive being full.
int WriteWholeFile(const QString& path, const QByteArray& bytes, const FileProgress& progress = {});

// Opens the save file and writes `bytes` into it, stepping the progress as
// WriteWholeFile does; the caller commits it. Returns 0 or the error number,
// after which the save file holds nothing.
int WriteIntoSaveFile(CheckedSaveFile& file, const QByteArray& bytes, const FileProgress& progress = {});
