#include "core/FileFingerprint.h"

namespace {

constexpr quint64 WordFactor = 0x9e3779b97f4a7c15ULL;
constexpr quint64 StateFactor = 0xbf58476d1ce4e5b9ULL;

quint64 rotateLeft(quint64 value, int bits)
{
    return (value << bits) | (value >> (64 - bits));
}

quint64 littleEndianWord(const char* data)
{
    quint64 word = 0;
    for (int i = 7; i >= 0; --i)
        word = (word << 8) | quint64(static_cast<unsigned char>(data[i]));
    return word;
}

} // namespace

void FileChecksum::mix(quint64 word)
{
    m_state = rotateLeft(m_state ^ (word * WordFactor), 29) * StateFactor;
}

void FileChecksum::add(const char* data, qint64 count)
{
    if (count <= 0)
        return;
    m_length += quint64(count);
    qint64 at = 0;
    while (m_partialBytes > 0 && at < count) {
        m_partial |= quint64(static_cast<unsigned char>(data[at++])) << (8 * m_partialBytes);
        if (++m_partialBytes == 8) {
            mix(m_partial);
            m_partial = 0;
            m_partialBytes = 0;
        }
    }
    for (; count - at >= 8; at += 8)
        mix(littleEndianWord(data + at));
    for (; at < count; ++at)
        m_partial |= quint64(static_cast<unsigned char>(data[at])) << (8 * m_partialBytes++);
}

quint64 FileChecksum::value() const
{
    FileChecksum last = *this;
    if (last.m_partialBytes > 0)
        last.mix(last.m_partial ^ (quint64(last.m_partialBytes) << 56));
    // The length goes in last, so that trailing zero bytes count.
    quint64 h = last.m_state ^ last.m_length;
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdULL;
    h ^= h >> 33;
    h *= 0xc4ceb93fe5bb3c4bULL;
    h ^= h >> 33;
    return h;
}

FileFingerprint FingerprintOfBytes(const QByteArray& bytes)
{
    FileChecksum checksum;
    checksum.add(bytes.constData(), bytes.size());
    return {bytes.size(), checksum.value()};
}
