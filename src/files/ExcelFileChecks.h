#pragma once
// The checks of the worksheet writer's arguments: each function takes the
// arguments of one ExcelFile member and gives either the record they make
// or the runtime error number that refuses them (nothing is half written).

#include "files/ExcelFileRecords.h"
#include "platform/TaggedValue.h"

#include <QByteArray>
#include <QString>
#include <cstdint>

// Error numbers of the classic runtime that the checks give.
namespace ExcelError {
constexpr int InvalidArgument = 5;
constexpr int Overflow = 6;
constexpr int TypeMismatch = 13;
constexpr int InvalidUseOfNull = 94;
} // namespace ExcelError

// The kinds of cell WriteValue writes.
enum ExcelValueType : int { ExcelInteger = 0, ExcelNumber = 1, ExcelText = 2 };

// The page margins SetMargin sets, by their record numbers.
enum ExcelMargin : int { LeftMargin = 38, RightMargin = 39, TopMargin = 40, BottomMargin = 41 };

// Rows and columns count from 1.
constexpr std::int32_t ExcelLastRow = 65536;
constexpr std::int32_t ExcelLastColumn = 256;

// A record, or the error number (not 0) that refused its arguments.
struct CheckedRecord {
    int error = 0;
    QByteArray bytes;
};

// A cell record. A cell that passes its checks but lies below the sheet's
// last row, or has a value type that writes nothing, has no bytes.
struct CheckedCell {
    int error = 0;
    std::int32_t row = 0;
    QByteArray bytes;

    bool beyondLastRow() const { return error == 0 && row > ExcelLastRow; }
};

// ValueType 0: an integer (rounded half to even; a negative one goes into a
// number cell, since spreadsheet programs read integer cells unsigned);
// 1: a number; 2: a text, cut after 255 characters; any other: nothing.
// The attribute bytes are written as given; the low six bits of the first
// two must be 0. FormatIndex, 0 to 63, goes into the low six bits of the
// second: the number format of the cell (0 when the sheet sets none).
CheckedCell CellRecord(int ValueType, int CellFontUsed, int Alignment, int HiddenLocked, std::int32_t lrow,
                       std::int32_t lcol, const TaggedValue& Value, int FormatIndex = 0);

// Margin: one of ExcelMargin; MarginValue: inches, not negative.
CheckedRecord MarginRecord(int Margin, double MarginValue);
// Columns from 1 to 256, first not after last; WidthValue: characters, 0 to 127.
CheckedRecord ColumnWidthRecord(int FirstColumn, int LastColumn, int WidthValue);
// FontHeight: points, 1 to 1638; FontFormat: style bits 0 to 255; the name cut after 255 characters.
CheckedRecord FontRecord(const QString& FontName, int FontHeight, int FontFormat);
// A number format in the spreadsheet's notation ("#,##0.00;(#,##0.00)"),
// of 1 to 255 characters of the code page.
CheckedRecord FormatRecord(const QString& FormatText);
// The text cut after 255 characters.
CheckedRecord HeaderRecord(const QString& HeaderText);
CheckedRecord FooterRecord(const QString& FooterText);
