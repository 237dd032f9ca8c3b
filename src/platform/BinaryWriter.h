#pragma once
// Writes the fields of a little-endian binary file into memory, the
// counterpart of BinaryReader. A text that does not fit its 16-bit count is
// not written and marks the writer failed, so that a caller writing many
// fields can check once at the end.

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>

class BinaryWriter {
public:
    static constexpr int MaxCountedBytes = 0xFFFF;

    void writeByte(std::uint8_t value);
    void writeI16(std::int16_t value);
    void writeU16(std::uint16_t value);
    void writeI32(std::int32_t value);
    void writeI64(std::int64_t value);
    void writeDouble(double value);
    void writeSingle(float value);
    // A currency as its raw count of ten-thousandths.
    void writeCurrency(std::int64_t raw) { writeI64(raw); }
    // A 16-bit byte count, then the text in Windows-1252; false (nothing
    // written, the writer failed) when the encoded text exceeds 65535 bytes.
    bool writeCountedText(const QString& text);
    // Exactly `width` bytes: the encoded text cut, or padded with spaces.
    void writeFixedText(const QString& text, int width);
    // A tagged text value (type 8); false as for writeCountedText.
    bool writeTaggedText(const QString& text);
    // An empty tagged value (type 0): the two bytes 0, 0.
    void writeTaggedEmpty();

    bool ok() const { return m_error.isEmpty(); }
    const QString& error() const { return m_error; }
    const QByteArray& data() const { return m_data; }

private:
    template <typename T> void writeLittleEndian(T value);
    // The encoded text, or nothing (and the writer failed) when it does not fit a 16-bit count.
    std::optional<QByteArray> countedBytes(const QString& text);
    void appendCounted(const QByteArray& bytes);

    QByteArray m_data;
    QString m_error;
};
