/*
 * Turns a run of bytes into typed fields, moving one position forward with each read. Every read
 * goes through take, which serves bytes already in the window and otherwise hands over to
 * takeOutsideWindow; that one checks the length, refills the window from the source where needed,
 * or records a failure. The first failure stops all later reads, so a caller may read a whole
 * group of fields and test ok() once afterwards.
 */
#include "platform/BinaryReader.h"

#include "platform/CodePage.h"

#include <QtEndian>
#include <algorithm>
#include <bit>
#include <cstring>

BinaryReader::BinaryReader(QByteArray data) : m_data(std::move(data)), m_total(m_data.size()) {}

BinaryReader::BinaryReader(ByteSource source, qint64 total) : m_total(qsizetype(total)), m_source(std::move(source))
{
}

// Needs count to be no more than remaining(), as takeOutsideWindow checks first; otherwise wanted
// could fall below count. Moving the window overwrites its bytes, which is why views handed out
// earlier end with the next read.
bool BinaryReader::fill(qsizetype count)
{
    // The bytes not yet taken move to the front; the rest of the window is
    // read afresh. A window this size holds any field, notes included.
    constexpr qsizetype WindowBytes = qsizetype(1) << 20;
    const qsizetype kept = m_dataStart + m_data.size() - m_pos;
    if (kept > 0)
        std::memmove(m_data.data(), m_data.constData() + (m_pos - m_dataStart), std::size_t(kept));
    m_dataStart = m_pos;
    const qsizetype wanted = std::min(std::max(count, WindowBytes), m_total - m_pos);
    m_data.resize(wanted);
    qsizetype have = kept;
    // A source may give fewer bytes than asked for, so it is asked again until the window is full
    // or it ends or fails.
    while (have < wanted) {
        const qint64 got = m_source(m_data.data() + have, wanted - have);
        if (got <= 0)
            break;
        have += qsizetype(got);
    }
    m_data.resize(have);
    return have >= count;
}

void BinaryReader::fail(const QString& reason)
{
    // Only the first reason is kept; later ones merely follow from it.
    if (ok())
        m_error = reason;
}

const char* BinaryReader::takeOutsideWindow(qsizetype count)
{
    if (!ok())
        return nullptr;
    if (count < 0) {
        fail(QStringLiteral("A negative length %1 at offset %2.").arg(count).arg(m_pos));
        return nullptr;
    }
    if (count > remaining()) {
        fail(QStringLiteral("The file ends early: %1 bytes wanted at offset %2, %3 left.")
                 .arg(count)
                 .arg(m_pos)
                 .arg(remaining()));
        return nullptr;
    }
    // Data held in memory has no source, but its window spans the whole total, so the check above
    // already caught any overrun.
    if (m_pos + count > m_dataStart + m_data.size() && (!m_source || !fill(count))) {
        fail(QStringLiteral("The file ends early: %1 bytes wanted at offset %2, fewer could be read.")
                 .arg(count)
                 .arg(m_pos));
        return nullptr;
    }
    const char* bytes = m_data.constData() + (m_pos - m_dataStart);
    m_pos += count;
    return bytes;
}

template <typename T> T BinaryReader::readLittleEndian()
{
    const char* bytes = take(sizeof(T));
    return bytes ? qFromLittleEndian<T>(bytes) : T(0);
}

std::int16_t BinaryReader::readI16()
{
    return readLittleEndian<std::int16_t>();
}

std::uint16_t BinaryReader::readU16()
{
    return readLittleEndian<std::uint16_t>();
}

std::int32_t BinaryReader::readI32()
{
    return readLittleEndian<std::int32_t>();
}

std::int64_t BinaryReader::readI64()
{
    return readLittleEndian<std::int64_t>();
}

double BinaryReader::readDouble()
{
    return std::bit_cast<double>(readLittleEndian<std::uint64_t>());
}

float BinaryReader::readSingle()
{
    return std::bit_cast<float>(readLittleEndian<std::uint32_t>());
}

QString BinaryReader::readCountedText()
{
    const std::uint16_t length = readU16();
    const char* bytes = take(length);
    // When the length could not be read it is 0, yet take still gives nullptr because the reader
    // has failed.
    return bytes ? CodePage::decode(QByteArrayView(bytes, length)) : QString();
}

QByteArrayView BinaryReader::readCountedBytes()
{
    return readBytes(readU16());
}

QString BinaryReader::readFixedText(int width)
{
    const char* bytes = take(width);
    return bytes ? CodePage::decode(QByteArrayView(bytes, width)) : QString();
}

TaggedValue BinaryReader::readTagged()
{
    // Kept for the message below, since m_pos has moved past the type code by then.
    const qsizetype start = m_pos;
    TaggedValue value;
    value.type = readU16();
    switch (value.type) {
    case TaggedType::Empty:
    case TaggedType::Null: break;
    case TaggedType::Text: value.text = readCountedText(); break;
    case TaggedType::Int16:
    case TaggedType::Boolean: value.number = readI16(); break;
    case TaggedType::Int32: value.number = readI32(); break;
    case TaggedType::Single: value.number = readSingle(); break;
    case TaggedType::Double:
    case TaggedType::Date: value.number = readDouble(); break;
    case TaggedType::Currency:
        value.currencyRaw = readCurrency();
        // A raw 12345 gives 1.2345 here; currencyRaw keeps the exact figure.
        value.number = double(value.currencyRaw) / 10000.0;
        break;
    case TaggedType::Byte: value.number = readByte(); break;
    default:
        fail(QStringLiteral("Unknown type %1 of the tagged value at offset %2.").arg(value.type).arg(start));
        break;
    }
    // Drops a half-read value, so a failure never leaves a type without its data.
    if (!ok())
        return TaggedValue();
    return value;
}
