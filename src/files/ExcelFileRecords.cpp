#include "files/ExcelFileRecords.h"

#include "files/ExportText.h"

#include <QtEndian>
#include <bit>

namespace BiffRecord {

namespace {

// The sheet opens with a BOF of type 0x0010 (a worksheet) and a code-page
// record. Spreadsheet programs such as LibreOffice read a sheet without
// either, but readers such as xlrd refuse a BOF of type 0x000A and, without
// the code page, cannot read the accented characters of the texts, so both
// are written for every reader's sake.
constexpr std::uint16_t WorksheetVersion = 2;
constexpr std::uint16_t WorksheetType = 0x0010;
constexpr std::uint16_t Windows1252 = 0x8001;

void appendU16(QByteArray& out, std::uint16_t value)
{
    char bytes[2];
    qToLittleEndian<std::uint16_t>(value, bytes);
    out.append(bytes, 2);
}

void appendByte(QByteArray& out, std::uint8_t value)
{
    out.append(char(value));
}

void appendDouble(QByteArray& out, double value)
{
    char bytes[8];
    qToLittleEndian<std::uint64_t>(std::bit_cast<std::uint64_t>(value), bytes);
    out.append(bytes, 8);
}

void appendHead(QByteArray& out, std::uint16_t recordNumber, qsizetype bodyLength)
{
    appendU16(out, recordNumber);
    appendU16(out, std::uint16_t(bodyLength));
}

// The row, column and attributes that open every cell record (7 bytes).
void appendCellHead(QByteArray& out, std::uint16_t recordNumber, qsizetype valueLength, CellPlace place,
                    CellAttributes attributes)
{
    appendHead(out, recordNumber, 7 + valueLength);
    appendU16(out, place.row);
    appendU16(out, place.column);
    appendByte(out, attributes.hiddenLocked);
    appendByte(out, attributes.fontUsed);
    appendByte(out, attributes.alignment);
}

// A one-byte count, then the bytes.
void appendCounted(QByteArray& out, QByteArrayView text)
{
    Q_ASSERT(text.size() <= MaxTextBytes);
    appendByte(out, std::uint8_t(text.size()));
    out.append(text.data(), text.size());
}

void appendCountedRecord(QByteArray& out, std::uint16_t recordNumber, QByteArrayView text)
{
    appendHead(out, recordNumber, 1 + text.size());
    appendCounted(out, text);
}

void appendFlag(QByteArray& out, std::uint16_t recordNumber, bool on)
{
    appendHead(out, recordNumber, 2);
    appendU16(out, on ? 1 : 0);
}

} // namespace

QByteArray SheetText(const QString& text)
{
    // Every character is one byte in this code page, so cutting the bytes
    // cuts between characters.
    QByteArray bytes = EncodeExportText(text.size() > 2 * MaxTextBytes ? text.left(2 * MaxTextBytes) : text);
    if (bytes.size() > MaxTextBytes)
        bytes.truncate(MaxTextBytes);
    return bytes;
}

void appendBof(QByteArray& out)
{
    appendHead(out, Bof, 4);
    appendU16(out, WorksheetVersion);
    appendU16(out, WorksheetType);
}

void appendCodePage(QByteArray& out)
{
    appendHead(out, CodePage, 2);
    appendU16(out, Windows1252);
}

void appendEof(QByteArray& out)
{
    appendHead(out, Eof, 0);
}

void appendInteger(QByteArray& out, CellPlace place, CellAttributes attributes, std::uint16_t value)
{
    appendCellHead(out, Integer, 2, place, attributes);
    appendU16(out, value);
}

void appendNumber(QByteArray& out, CellPlace place, CellAttributes attributes, double value)
{
    appendCellHead(out, Number, 8, place, attributes);
    appendDouble(out, value);
}

void appendLabel(QByteArray& out, CellPlace place, CellAttributes attributes, QByteArrayView text)
{
    appendCellHead(out, Label, 1 + text.size(), place, attributes);
    appendCounted(out, text);
}

void appendMargin(QByteArray& out, std::uint16_t recordNumber, double inches)
{
    appendHead(out, recordNumber, 8);
    appendDouble(out, inches);
}

void appendColumnWidth(QByteArray& out, std::uint8_t firstColumn, std::uint8_t lastColumn, std::uint16_t width)
{
    appendHead(out, ColWidth, 4);
    appendByte(out, firstColumn);
    appendByte(out, lastColumn);
    appendU16(out, width);
}

void appendFont(QByteArray& out, std::uint16_t height, std::uint8_t style, QByteArrayView name)
{
    appendHead(out, Font, 4 + 1 + name.size());
    appendU16(out, height);
    appendByte(out, style);
    appendByte(out, 0);
    appendCounted(out, name);
}

void appendFormat(QByteArray& out, QByteArrayView format)
{
    appendCountedRecord(out, Format, format);
}

void appendHeader(QByteArray& out, QByteArrayView text)
{
    appendCountedRecord(out, Header, text);
}

void appendFooter(QByteArray& out, QByteArrayView text)
{
    appendCountedRecord(out, Footer, text);
}

void appendPrintGridLines(QByteArray& out, bool print)
{
    appendFlag(out, PrintGridLines, print);
}

void appendProtect(QByteArray& out, bool protect)
{
    appendFlag(out, Protect, protect);
}

} // namespace BiffRecord
