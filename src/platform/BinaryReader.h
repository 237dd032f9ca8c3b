#pragma once
// Reads the fields of a little-endian binary file, held in memory or read
// from its source as the fields are taken. A read past the end, or a tagged
// value of an unknown type, puts the reader into a failed state: that read
// and every later one returns zero or empty and ok() turns false with the
// reason. Nothing is allocated for a length before the bytes it counts are
// known to be there.

#include "platform/TaggedValue.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <cstdint>
#include <functional>

// Reads up to `count` bytes into `into`; gives how many, 0 at the end of
// the source and less than 0 when it fails.
using ByteSource = std::function<qint64(char* into, qint64 count)>;

class BinaryReader {
public:
    explicit BinaryReader(QByteArray data);
    // Reads the `total` bytes of `source` as they are taken, holding only a
    // window of them: a large file is never in memory whole. A source that
    // ends early or fails fails the read that meets it.
    BinaryReader(ByteSource source, qint64 total);

    std::uint8_t readByte()
    {
        const char* byte = take(1);
        return byte ? std::uint8_t(*byte) : 0;
    }
    std::int16_t readI16();
    std::uint16_t readU16();
    std::int32_t readI32();
    std::int64_t readI64();
    double readDouble();
    float readSingle();
    // A currency as its raw count of ten-thousandths.
    std::int64_t readCurrency() { return readI64(); }
    // A 16-bit byte count (0..65535), then that many bytes of Windows-1252 text.
    QString readCountedText();
    // The same field's bytes undecoded; they stay valid until the next read.
    QByteArrayView readCountedBytes();
    // The next `count` bytes undecoded; they stay valid until the next read.
    QByteArrayView readBytes(qsizetype count)
    {
        const char* bytes = take(count);
        return bytes ? QByteArrayView(bytes, count) : QByteArrayView();
    }
    // Exactly `width` bytes of Windows-1252 text, padding included.
    QString readFixedText(int width);
    // A 16-bit type code, then the data of that type.
    TaggedValue readTagged();

    bool ok() const { return m_error.isEmpty(); }
    // Why the reader failed; "" while it has not.
    const QString& error() const { return m_error; }
    qsizetype position() const { return m_pos; }
    qsizetype remaining() const { return m_total - m_pos; }
    bool atEnd() const { return remaining() == 0; }

private:
    // The next `count` bytes, consumed; nullptr (and the reader failed) when
    // fewer remain or the reader already failed. Inline for the common case,
    // bytes already in the window: a journal takes a few fields per line.
    const char* take(qsizetype count)
    {
        const qsizetype at = m_pos - m_dataStart;
        if (count >= 0 && count <= m_data.size() - at && m_error.isEmpty()) {
            m_pos += count;
            return m_data.constData() + at;
        }
        return takeOutsideWindow(count);
    }
    const char* takeOutsideWindow(qsizetype count);
    void fail(const QString& reason);
    template <typename T> T readLittleEndian();

    // Makes the next `count` bytes stand in the window; false when the source
    // cannot give them.
    bool fill(qsizetype count);

    QByteArray m_data;          // the bytes from position m_dataStart on
    qsizetype m_dataStart = 0;
    qsizetype m_pos = 0;
    qsizetype m_total = 0;
    ByteSource m_source;
    QString m_error;
};
