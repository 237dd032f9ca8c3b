#include "files/AccountFileFingerprint.h"

#include <QFile>
#include <QFileInfo>

#include <vector>

bool FileChangedSince(const QString& path, const FileFingerprint& known)
{
    if (!known.isKnown())
        return false;
    const QFileInfo info(path);
    if (!info.exists())
        return false;
    if (info.size() != known.size)
        return true;
    // The same size: the bytes tell. The time does not: a time kept only to
    // the second (or set back) can hide a write, and a file only touched
    // holds the same book.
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
