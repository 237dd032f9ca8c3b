/*
 * Turns the system's mounted volumes into a short list of places to browse and finds which of them
 * a path belongs to. SystemDrives copies Qt's records into plain VolumeInfo values, so that
 * BuildDriveList works on data alone: it filters them, sorts them by cleaned root and drops
 * repeats. DriveOfPath then searches such a list, comparing whole path components.
 */
#include "files/LoadSaveDrives.h"

#include <QDir>
#include <QStorageInfo>

#include <algorithm>

namespace {

const QString rootFolder = QStringLiteral("/");

bool isUnder(const QString& path, const QString& folder)
{
    // The root needs its own case: adding a slash to "/" would give "//", which a cleaned path
    // below it does not begin with.
    if (folder == rootFolder)
        return path.startsWith(rootFolder);
    // The added slash keeps a mere common prefix out: "/media/disk2" is not under "/media/disk".
    return path == folder || path.startsWith(folder + QLatin1Char('/'));
}

bool isNetworkType(const QString& type)
{
    static const QStringList network = {
        QStringLiteral("nfs"), QStringLiteral("nfs4"), QStringLiteral("cifs"), QStringLiteral("smb3"),
        QStringLiteral("smbfs"), QStringLiteral("fuse.sshfs"), QStringLiteral("9p"),
    };
    return network.contains(type);
}

bool isSystemArea(const QString& root)
{
    static const QStringList areas = {
        QStringLiteral("/boot"), QStringLiteral("/snap"), QStringLiteral("/proc"), QStringLiteral("/sys"),
        QStringLiteral("/dev"), QStringLiteral("/var/lib"), QStringLiteral("/var/snap"),
    };
    return std::any_of(areas.begin(), areas.end(), [&](const QString& area) { return isUnder(root, area); });
}

QString cleanRoot(const QString& path)
{
    return QDir::cleanPath(path);
}

} // namespace

bool IsUserVolume(const VolumeInfo& volume)
{
    if (!volume.isValid || !volume.isReady || volume.rootPath.isEmpty())
        return false;
    if (isSystemArea(cleanRoot(volume.rootPath)))
        return false;
    // Shares are accepted before the device test, because their device is a server name or the
    // like and would fail the "/dev/" prefix.
    if (isNetworkType(volume.fileSystemType))
        return true;
    return volume.device.startsWith(QLatin1String("/dev/")) && volume.fileSystemType != QLatin1String("squashfs");
}

QList<DriveEntry> BuildDriveList(const QString& homePath, const QList<VolumeInfo>& volumes)
{
    QList<DriveEntry> drives{{rootFolder, rootFolder}};
    const auto listed = [&](const QString& root) {
        return std::any_of(drives.begin(), drives.end(), [&](const DriveEntry& d) { return d.root == root; });
    };
    const QString home = homePath.isEmpty() ? QString() : cleanRoot(homePath);
    if (!home.isEmpty() && !listed(home))
        drives.append({home, home});

    QList<VolumeInfo> user;
    for (const VolumeInfo& volume : volumes) {
        if (IsUserVolume(volume))
            user.append(volume);
    }
    std::sort(user.begin(), user.end(),
              [](const VolumeInfo& a, const VolumeInfo& b) { return cleanRoot(a.rootPath) < cleanRoot(b.rootPath); });
    for (const VolumeInfo& volume : user) {
        const QString root = cleanRoot(volume.rootPath);
        // A volume mounted on the home folder is already listed by then, so the home entry and its
        // plain label stay.
        if (listed(root))
            continue;
        const QString label = volume.name.isEmpty() ? root : QStringLiteral("%1 (%2)").arg(volume.name, root);
        drives.append({root, label});
    }
    return drives;
}

QString DriveOfPath(const QList<DriveEntry>& drives, const QString& path)
{
    const QString clean = path.isEmpty() ? QString() : QDir::cleanPath(path);
    QString best;
    for (const DriveEntry& drive : drives) {
        // Roots can nest, so the longest match wins: "/home/u/x" lies under both "/" and
        // "/home/u", and 7 characters beat 1. An empty path lies under neither.
        if (isUnder(clean, drive.root) && drive.root.size() > best.size())
            best = drive.root;
    }
    return best;
}

QList<DriveEntry> SystemDrives()
{
    QList<VolumeInfo> volumes;
    const QList<QStorageInfo> mounted = QStorageInfo::mountedVolumes();
    for (const QStorageInfo& info : mounted) {
        volumes.append({info.rootPath(), info.name(), QString::fromUtf8(info.fileSystemType()),
                        QString::fromUtf8(info.device()), info.isValid(), info.isReady()});
    }
    return BuildDriveList(QDir::homePath(), volumes);
}
