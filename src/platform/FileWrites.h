#pragma once
// Writing to and closing a file descriptor with the system's own reason for
// each failure, so that a caller can tell a full drive from a failing disk.

#include <QtGlobal>

// Writes all `size` bytes, again for the rest after a write that stopped
// short. Returns 0, or the errno of the failure (0 turned into ENOSPC when
// the system took nothing and gave no reason).
int WriteAllBytes(int fd, const char* data, qint64 size);

// Closes the descriptor; returns 0 or the errno of a close that failed (a
// network drive may report a lost write only here).
int CloseReportingError(int fd);

// Closes a second descriptor of the file, so that a failure the closing
// reports (a network drive's lost write) is known while the file stays
// open. Returns 0 or the errno.
int CheckClosing(int fd);

// Syncs the file's data to the disk; returns 0 or the errno of a sync that
// failed (a write the disk lost after taking it). A file that cannot be
// synced (EINVAL: a pipe, a special file) counts as synced.
int SyncReportingError(int fd);

// Syncs the folder, so that the names made, renamed or removed in it are on
// the disk. A folder that cannot be synced takes nothing back: nothing is reported.
void SyncFolder(const char* folder);

// The test seam: makes the writes, syncs and closes above fail with an errno as a
// failing disk would (0: they work).
namespace FileWriteSeam {
void failWritesWith(int errnoValue);
void failClosesWith(int errnoValue);
void failSyncsWith(int errnoValue);
} // namespace FileWriteSeam
