#pragma once
// What a copy of the program knows of the account file it opened or last
// saved: its size and a checksum of its bytes, so that a save can tell
// whether another program has written other bytes into the file since.

#include <QByteArray>
#include <QtGlobal>

struct FileFingerprint {
    qint64 size = -1;     // -1: nothing known (no file, or one not read whole)
    quint64 checksum = 0; // FileChecksum of the bytes

    bool isKnown() const { return size >= 0; }
    friend bool operator==(const FileFingerprint&, const FileFingerprint&) = default;
};

// A checksum of bytes fed in pieces of any size: the same value whatever
// the pieces, and a different value for nearly any change of the bytes.
class FileChecksum {
public:
    void add(const char* data, qint64 count);
    quint64 value() const;

private:
    void mix(quint64 word);

    quint64 m_state = 0x6a09e667f3bcc908ULL;
    quint64 m_partial = 0; // bytes of a word not yet complete, first byte lowest
    int m_partialBytes = 0;
    quint64 m_length = 0;
};

// The fingerprint of a file that holds exactly these bytes.
FileFingerprint FingerprintOfBytes(const QByteArray& bytes);
