#pragma once
// Reads a worksheet back for the spreadsheet tests in two independent ways: with
// xlrd (Debian's python3-xlrd, through read_xls.py beside this file) for the
// cells as a spreadsheet program sees them, and record by record for what
// xlrd does not show (page header and footer, rows past 16,384).

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

// What xlrd found, as comparable lines.
struct XlrdSheet {
    QString failure;   // empty when the file was read
    QJsonObject sheet; // the sheet's own line: its name, rows and columns
    QStringList fonts; // "font I NAME HEIGHT bB iI uU sS" (height in twentieths of a point)
    QStringList widths; // "col C width W" (column from 1, width in 1/256 of a character)
    QStringList cells;  // XlrdCell lines, row by row
    QStringList numberFormats; // "RrCc FORMAT" for each number cell, row by row
};

XlrdSheet ReadSheetWithXlrd(const QString& file);

// A cell line as XlrdSheet lists it; rows and columns from 1.
QString XlrdCell(int row, int column, const QString& type, const QString& value, int font, int align,
                 const QString& borders, bool locked);
QString XlrdNumber(double number);
QString XlrdFont(int index, const QString& name, int twentieths, bool bold, bool italic, bool underlined, bool struck);
QString XlrdWidth(int column, int width);

// One BIFF record: its number and its data.
struct SheetRecord {
    std::uint16_t number = 0;
    QByteArray data;

    // The little-endian 16-bit field at that offset of the data (0 past its end).
    std::uint16_t u16(qsizetype at) const { return std::uint16_t(byte(at) | byte(at + 1) << 8); }
    int byte(qsizetype at) const { return at >= 0 && at < data.size() ? std::uint8_t(data.at(at)) : 0; }
};

// The records of a sheet file, in order; empty when the file cannot be read
// or a record runs past its end.
QList<SheetRecord> ReadSheetRecords(const QString& file);
