// The checksum that tells whether an account file is still the one a copy
// of the program read or wrote.

#include "core/FileFingerprint.h"

#include <QByteArray>
#include <gtest/gtest.h>

namespace {

quint64 ChecksumInPieces(const QByteArray& bytes, qint64 piece)
{
    FileChecksum checksum;
    for (qint64 at = 0; at < bytes.size(); at += piece)
        checksum.add(bytes.constData() + at, std::min(piece, bytes.size() - at));
    return checksum.value();
}

} // namespace

TEST(FileChecksum, IsTheSameWhateverThePiecesAndChangesWithAnyByte)
{
    QByteArray bytes;
    for (int i = 0; i < 1000; ++i)
        bytes.append(char(i * 7 + 3));
    const quint64 whole = ChecksumInPieces(bytes, bytes.size());
    for (const qint64 piece : {1, 3, 7, 8, 9, 64, 999})
        EXPECT_EQ(ChecksumInPieces(bytes, piece), whole) << piece << "-byte pieces";

    const struct {
        const char* what;
        QByteArray changed;
    } cases[] = {
        {"one byte changed", QByteArray(bytes).replace(500, 1, "\x01")},
        {"two bytes swapped", QByteArray(bytes).replace(10, 2, QByteArray(1, bytes[11]) + bytes[10])},
        {"a zero byte added", bytes + QByteArray(1, '\0')},
        {"the last byte gone", bytes.left(bytes.size() - 1)},
        {"a line moved", bytes.mid(16) + bytes.left(16)},
    };
    for (const auto& c : cases)
        EXPECT_NE(ChecksumInPieces(c.changed, 5), whole) << c.what;
    EXPECT_NE(ChecksumInPieces(QByteArray(), 1), ChecksumInPieces(QByteArray(8, '\0'), 8));
}

// The fingerprint a save takes of the bytes as it writes them, piece by
// piece, is the one a load or a check takes of the whole file.
TEST(FileChecksum, ItsFingerprintIsTheWholeBytesFingerprint)
{
    QByteArray bytes;
    for (int i = 0; i < 5000; ++i)
        bytes.append(char(i * 13 + 1));
    for (const qint64 piece : {1, 7, 256, 4999, 5000}) {
        FileChecksum checksum;
        for (qint64 at = 0; at < bytes.size(); at += piece)
            checksum.add(bytes.constData() + at, std::min(piece, bytes.size() - at));
        const FileChecksum copied = checksum;
        EXPECT_EQ(checksum.fingerprint(), FingerprintOfBytes(bytes)) << piece << "-byte pieces";
        EXPECT_EQ(copied.fingerprint(), FingerprintOfBytes(bytes)) << "a copy, " << piece << "-byte pieces";
    }
    EXPECT_EQ(FileChecksum().fingerprint(), FingerprintOfBytes(QByteArray()));
}
