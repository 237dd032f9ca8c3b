/*
 * Appends fields to a growing byte array, numbers in little-endian order and texts encoded through
 * CodePage. Counted and tagged texts are encoded and measured by countedBytes before anything is
 * appended, so a text that is too long leaves the output unchanged and records an error.
 */
#include "platform/BinaryWriter.h"

#include "platform/CodePage.h"
#include "platform/TaggedValue.h"

#include <QtEndian>
#include <bit>

template <typename T> void BinaryWriter::writeLittleEndian(T value)
{
    char bytes[sizeof(T)];
    qToLittleEndian<T>(value, bytes);
    m_data.append(bytes, sizeof(T));
}

void BinaryWriter::writeByte(std::uint8_t value)
{
    m_data.append(char(value));
}

void BinaryWriter::writeI16(std::int16_t value)
{
    writeLittleEndian(value);
}

void BinaryWriter::writeU16(std::uint16_t value)
{
    writeLittleEndian(value);
}

void BinaryWriter::writeI32(std::int32_t value)
{
    writeLittleEndian(value);
}

void BinaryWriter::writeI64(std::int64_t value)
{
    writeLittleEndian(value);
}

void BinaryWriter::writeDouble(double value)
{
    writeLittleEndian(std::bit_cast<std::uint64_t>(value));
}

void BinaryWriter::writeSingle(float value)
{
    writeLittleEndian(std::bit_cast<std::uint32_t>(value));
}

std::optional<QByteArray> BinaryWriter::countedBytes(const QString& text)
{
    // The limit applies to the encoded bytes, not to the characters of the text, so encoding comes
    // first.
    QByteArray bytes = CodePage::encode(text);
    if (bytes.size() <= MaxCountedBytes)
        return bytes;
    // A later text that is too long does not replace the first error.
    if (ok())
        m_error = QStringLiteral("A text of %1 bytes is longer than the %2 a counted text can hold.")
                      .arg(bytes.size())
                      .arg(MaxCountedBytes);
    return std::nullopt;
}

// Takes only bytes that countedBytes let through: the cast would cut a longer size and the count
// would no longer match the data.
void BinaryWriter::appendCounted(const QByteArray& bytes)
{
    writeU16(std::uint16_t(bytes.size()));
    m_data.append(bytes);
}

bool BinaryWriter::writeCountedText(const QString& text)
{
    const auto bytes = countedBytes(text);
    if (!bytes)
        return false;
    appendCounted(*bytes);
    return true;
}

void BinaryWriter::writeFixedText(const QString& text, int width)
{
    if (width <= 0)
        return;
    QByteArray bytes = CodePage::encode(text);
    // Cuts without an error, unlike the counted texts. At width 5, "abcdefg" goes out as "abcde"
    // and "abc" as "abc" with two spaces.
    bytes.truncate(width);
    m_data.append(bytes);
    m_data.append(width - bytes.size(), ' ');
}

bool BinaryWriter::writeTaggedText(const QString& text)
{
    // The type code goes out only with a text that fits.
    const auto bytes = countedBytes(text);
    if (!bytes)
        return false;
    writeU16(TaggedType::Text);
    appendCounted(*bytes);
    return true;
}

void BinaryWriter::writeTaggedEmpty()
{
    writeU16(TaggedType::Empty);
}
