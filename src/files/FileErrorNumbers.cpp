/*
 * Picks an error number by testing the path first, as it is at the time of the call, and only then
 * the kind of failure Qt gave.
 */
#include "files/FileErrorNumbers.h"

#include "core/FileErrors.h"

#include <QFileInfo>

int FileErrorNumber(QFileDevice::FileError error, FileAccess access, const QString& path)
{
    const QFileInfo file(path);
    // A write may create its file, so a missing one counts only when reading.
    if (access == FileAccess::Read && !file.exists())
        return ErrFileNotFound;
    if (!QFileInfo(file.absolutePath()).isDir())
        return ErrPathNotFound;
    if (file.isDir())
        return ErrPathFileAccess;
    if (access == FileAccess::Read) {
        if (!file.isReadable())
            return ErrPermissionDenied;
    } else if (IsReadOnlyFile(path) || !QFileInfo(file.absolutePath()).isWritable()) {
        return ErrPathFileAccess;
    }
    switch (error) {
    case QFileDevice::ResourceError: // no space left on writing; too many open files on reading
        return access == FileAccess::Write ? ErrDiskFull : ErrDeviceIO;
    // Reached on writing only when the path looks writable, so even NoError is taken as a full
    // disk.
    case QFileDevice::NoError:
    case QFileDevice::WriteError: // a write that stopped short: the drive (or the size allowed) is full
        return access == FileAccess::Write ? ErrDiskFull : ErrDeviceIO;
    case QFileDevice::OpenError:
    case QFileDevice::RenameError:
    case QFileDevice::RemoveError:
    case QFileDevice::CopyError:
    case QFileDevice::PermissionsError:
        return ErrPathFileAccess;
    default:
        return ErrDeviceIO;
    }
}

bool IsReadOnlyFile(const QString& path)
{
    const QFileInfo file(path);
    if (!file.exists() || file.isDir())
        return false;
    // The owner bit is tested too because isWritable can be true for a privileged user whatever
    // the permissions say.
    return !file.isWritable() || !file.permissions().testFlag(QFileDevice::WriteOwner);
}
