#pragma once
// The drives of the file dialog on a system without drive letters: the
// file-system roots a user has, that is the root "/", the home folder and
// the mounted volumes that hold files (disks, removable media, network
// shares), and the drive a path lies on.

#include <QList>
#include <QString>

// A mounted volume as the system reports it.
struct VolumeInfo {
    QString rootPath;
    QString name;
    QString fileSystemType;
    QString device;
    bool isValid = false;
    bool isReady = false;
};

// One entry of the drive list: the folder it stands for and its label.
struct DriveEntry {
    QString root;
    QString label;
    friend bool operator==(const DriveEntry&, const DriveEntry&) = default;
};

// True for a volume worth listing: valid and ready, on a block device or a
// network share, and neither a system area (boot, snaps, the kernel's own
// file systems) nor a read-only image of a package.
bool IsUserVolume(const VolumeInfo& volume);

// The drive list: "/" first, then the home folder (unless it is "/"), then
// the user volumes in order of their paths, each root once.
QList<DriveEntry> BuildDriveList(const QString& homePath, const QList<VolumeInfo>& volumes);

// The drive a path lies on: the longest root that is the path itself or one
// of its parent folders; "" when none is.
QString DriveOfPath(const QList<DriveEntry>& drives, const QString& path);

// The drives of this system, read now.
QList<DriveEntry> SystemDrives();
