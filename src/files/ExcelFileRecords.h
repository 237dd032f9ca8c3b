#pragma once
// The bytes of the records of an Excel 2.1 (BIFF2) worksheet. Each function
// appends one record to a buffer; the values are already in range (the
// checks are in ExcelFileChecks). Nothing here touches a file.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <cstdint>

namespace BiffRecord {

// Record numbers.
enum : std::uint16_t {
    Bof = 0x0009,
    Eof = 0x000A,
    Integer = 0x0002,
    Number = 0x0003,
    Label = 0x0004,
    Protect = 0x0012,
    Header = 0x0014,
    Footer = 0x0015,
    ColWidth = 0x0024,
    LeftMargin = 0x0026,
    RightMargin = 0x0027,
    TopMargin = 0x0028,
    BottomMargin = 0x0029,
    PrintGridLines = 0x002B,
    Format = 0x001E,
    Font = 0x0031,
    CodePage = 0x0042,
};

// The most bytes a text of a record holds (its count is one byte).
constexpr int MaxTextBytes = 255;

// The three cell-attribute bytes, written as given.
struct CellAttributes {
    std::uint8_t hiddenLocked = 0; // 64 locked, 128 hidden
    std::uint8_t fontUsed = 0;     // font number in bits 6-7
    std::uint8_t alignment = 0;    // alignment in bits 0-2, borders and shading above
};

// A cell's place in the records: row and column counted from 0.
struct CellPlace {
    std::uint16_t row = 0;
    std::uint16_t column = 0;
};

// Text as the records hold it: Windows-1252, one byte per character ("?"
// for a character the code page lacks, the no-break space for a space it
// lacks), cut after MaxTextBytes characters.
QByteArray SheetText(const QString& text);

// BOF of a worksheet (version 2, type 0x0010).
void appendBof(QByteArray& out);
// The code page of the texts: Windows-1252 (0x8001 in this version).
void appendCodePage(QByteArray& out);
void appendEof(QByteArray& out);

void appendInteger(QByteArray& out, CellPlace place, CellAttributes attributes, std::uint16_t value);
void appendNumber(QByteArray& out, CellPlace place, CellAttributes attributes, double value);
// text: at most MaxTextBytes bytes, as SheetText gives it.
void appendLabel(QByteArray& out, CellPlace place, CellAttributes attributes, QByteArrayView text);

// recordNumber: LeftMargin .. BottomMargin.
void appendMargin(QByteArray& out, std::uint16_t recordNumber, double inches);
// Columns counted from 0; width in 1/256 of a character.
void appendColumnWidth(QByteArray& out, std::uint8_t firstColumn, std::uint8_t lastColumn, std::uint16_t width);
// height in twentieths of a point; style: 1 bold, 2 italic, 4 underlined, 8 struck out.
void appendFont(QByteArray& out, std::uint16_t height, std::uint8_t style, QByteArrayView name);
// A number format ("#,##0.00"); the formats of a sheet are numbered from 0
// in the order of their records, and a cell names its format by that number.
void appendFormat(QByteArray& out, QByteArrayView format);
void appendHeader(QByteArray& out, QByteArrayView text);
void appendFooter(QByteArray& out, QByteArrayView text);
void appendPrintGridLines(QByteArray& out, bool print);
void appendProtect(QByteArray& out, bool protect);

} // namespace BiffRecord
