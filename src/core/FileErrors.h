#pragma once
// The classic error numbers of failed file operations and the text that
// reports each (shown by shell/FileErrorBox.h).

#include <QString>

// Error numbers in the classic runtime's numbering.
enum FileErrorNumber : int {
    ErrOutOfMemory = 7,
    ErrDeviceIO = 57,
    ErrBadFileNameOrNumber = 52,
    ErrFileNotFound = 53,
    ErrFileAlreadyOpen = 55,
    ErrDeviceUnavailable = 68,
    ErrDiskFull = 61,
    ErrInputPastEnd = 62,
    ErrPermissionDenied = 70,
    ErrDiskNotReady = 71,
    ErrPathFileAccess = 75,
    ErrPathNotFound = 76,
    ErrDriveFailed = 56,
    // Not a classic number: the chosen name is a link the writers do not
    // follow (RefusedLink() names it); nothing was written.
    ErrRefusedLink = 10075,
};

// The link the last refused write named, which the message for
// ErrRefusedLink shows.
void NoteRefusedLink(const QString& link);
QString RefusedLink();

// The message ShowFileError shows for the number.
QString FileErrorMessage(int errNumber);

// The classic error number of a failed write, sync or close, by its errno:
// no room left (a full drive, a used-up quota, the file-size limit, a write
// that stopped short) 61, a read-only volume or a refused write 75, any
// other (the disk reporting an input/output error) 57.
int WriteErrorNumber(int errnoValue);
