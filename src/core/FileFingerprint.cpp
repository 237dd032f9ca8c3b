#include "core/FileFingerprint.h"

#define XXH_STATIC_LINKING_ONLY // the state's layout, so that it can be kept in place
#include <xxhash.h>
#if defined(__x86_64__) && __has_include(<xxh_x86dispatch.h>)
// The same XXH3 values, worked out with the widest vector unit the
// processor has (the library picks it once) rather than the SSE2 of its
// default build: a save checksums every byte it writes.
#include <xxh_x86dispatch.h>
#endif

#include <new>

namespace {

static_assert(sizeof(XXH3_state_t) <= 640 && alignof(XXH3_state_t) <= 64,
              "FileChecksum keeps the XXH3 state in place");

XXH3_state_t* stateIn(unsigned char* bytes)
{
    return reinterpret_cast<XXH3_state_t*>(bytes);
}

const XXH3_state_t* stateIn(const unsigned char* bytes)
{
    return reinterpret_cast<const XXH3_state_t*>(bytes);
}

} // namespace

FileChecksum::FileChecksum()
{
    XXH3_64bits_reset(new (m_state) XXH3_state_t);
}

FileChecksum::FileChecksum(const FileChecksum& other) : m_length(other.m_length)
{
    XXH3_copyState(new (m_state) XXH3_state_t, stateIn(other.m_state));
}

FileChecksum& FileChecksum::operator=(const FileChecksum& other)
{
    XXH3_copyState(stateIn(m_state), stateIn(other.m_state));
    m_length = other.m_length;
    return *this;
}

void FileChecksum::add(const char* data, qint64 count)
{
    if (count <= 0)
        return;
    XXH3_64bits_update(stateIn(m_state), data, std::size_t(count));
    m_length += count;
}

quint64 FileChecksum::value() const
{
    return XXH3_64bits_digest(stateIn(m_state));
}

FileFingerprint FileChecksum::fingerprint() const
{
    return {m_length, value()};
}

FileFingerprint FingerprintOfBytes(const QByteArray& bytes)
{
    return {bytes.size(), XXH3_64bits(bytes.constData(), std::size_t(bytes.size()))};
}
