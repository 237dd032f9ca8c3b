#include "files/AccountFileFingerprint.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <vector>

FileFingerprint FingerprintOfWrittenFile(const QString& path, const QByteArray& bytes)
{
    FileChecksum checksum;
    checksum.add(bytes.constData(), bytes.size());
    return {bytes.size(), FileModifiedMs(path), checksum.value()};
}

qint64 FileModifiedMs(const QString& path)
{
    return QFileInfo(path).lastModified().toMSecsSinceEpoch();
}

bool FileChangedSince(const QString& path, const FileFingerprint& known)
{
    if (!known.isKnown())
        return false;
    const QFileInfo info(path);
    if (!info.exists())
        return false;
    if (info.size() != known.size || FileModifiedMs(path) != known.modifiedMs)
        return true;
    // The same size and time: the bytes tell, as a time kept only to the
    // second (or set back) can hide a write.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    FileChecksum checksum;
    std::vector<char> piece(1 << 20);
    for (;;) {
        const qint64 read = file.read(piece.data(), qint64(piece.size()));
        if (read < 0)
            return false;
        if (read == 0)
            break;
        checksum.add(piece.data(), read);
    }
    return checksum.value() != known.checksum;
}
