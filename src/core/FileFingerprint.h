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

// A checksum of bytes fed in pieces of any size (xxHash's XXH3, 64 bits):
// the same value whatever the pieces, and a different value for nearly any
// change of the bytes. It counts the bytes too, for the fingerprint.
class FileChecksum {
public:
    FileChecksum();
    FileChecksum(const FileChecksum& other);
    FileChecksum& operator=(const FileChecksum& other);

    void add(const char* data, qint64 count);
    quint64 value() const;
    // The bytes added so far, with their checksum.
    FileFingerprint fingerprint() const;

private:
    // The library's state, kept in place (no allocation, so making a
    // checksum never fails); its size is checked where it is used.
    alignas(64) unsigned char m_state[640];
    qint64 m_length = 0;
};

// The fingerprint of a file that holds exactly these bytes.
FileFingerprint FingerprintOfBytes(const QByteArray& bytes);
