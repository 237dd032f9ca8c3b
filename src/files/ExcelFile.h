#pragma once
// Writes one Excel 2.1 (BIFF2) worksheet, record by record, in the order of
// the calls: the one spreadsheet writer of every export. The file replaces
// its target only when CloseFile finishes it; until then, and whenever it
// fails, an old file of that name stays as it was.
//
// Every member returns a runtime error number (0 = done) and writes nothing
// when it fails. A call refused for its arguments leaves the object usable:
// the rest of the sheet is written, and refusedCalls() counts what was left
// out, so that the export can say so. A failure to write the file is kept:
// CloseFile then leaves the target alone and returns it, so that an export
// that checks only CloseFile still reports it.

#include "files/ExcelFileChecks.h"
#include "platform/TaggedValue.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <memory>

class CheckedSaveFile;

class ExcelFile {
public:
    ExcelFile();
    // An object whose file is still open discards it: the target is left as it was.
    ~ExcelFile();
    ExcelFile(const ExcelFile&) = delete;
    ExcelFile& operator=(const ExcelFile&) = delete;

    // Starts the file (BOF and the code page of its texts). 55 when this
    // object's file is already open; 52 for an empty name; 76 when the
    // folder does not exist; 75 when the file cannot be written there.
    [[nodiscard]] int CreateFile(const QString& FileName);
    // Ends the file (EOF) and puts it in place of the target.
    [[nodiscard]] int CloseFile();

    // One cell (see CellRecord). A cell below the sheet's last row is not
    // written and is not a failure: rowsLeftOut() counts those rows.
    // FormatIndex names a format added by AddNumberFormat (0 when none was).
    [[nodiscard]] int WriteValue(int ValueType, int CellFontUsed, int Alignment, int HiddenLocked,
                                 std::int32_t lrow, std::int32_t lcol, const TaggedValue& Value,
                                 int FormatIndex = 0);
    // Adds the next number format (see FormatRecord), before the cells: the
    // first added is format 0, which cells without a format of their own
    // take; at most 64.
    [[nodiscard]] int AddNumberFormat(const QString& FormatText);
    [[nodiscard]] int SetMargin(int Margin, double MarginValue);
    [[nodiscard]] int SetColumnWidth(int FirstColumn, int LastColumn, int WidthValue);
    [[nodiscard]] int SetFont(const QString& FontName, int FontHeight, int FontFormat);
    [[nodiscard]] int SetHeader(const QString& HeaderText);
    [[nodiscard]] int SetFooter(const QString& FooterText);
    // Property writes: their failure has no result of its own but is kept for CloseFile.
    void PrintGridLines(bool newvalue);
    void ProtectSpreadsheet(bool newvalue);

    bool isOpen() const { return m_file != nullptr; }
    // The failure to write the file that CloseFile will return; 0 while none.
    int writeError() const { return m_firstError; }
    // Calls refused for their arguments since CreateFile: each wrote nothing.
    int refusedCalls() const { return m_refusedCalls; }
    // Rows past ExcelLastRow that cells were offered for since CreateFile.
    std::int32_t rowsLeftOut() const { return m_lastRowOffered > ExcelLastRow ? m_lastRowOffered - ExcelLastRow : 0; }

private:
    int write(const CheckedRecord& record);
    int append(const QByteArray& bytes);
    int refuse(int error);
    int fail(int error);
    int flush();
    void discard();

    std::unique_ptr<CheckedSaveFile> m_file;
    QByteArray m_pending;
    int m_firstError = 0; // the first failure to write the file
    int m_refusedCalls = 0;
    int m_formats = 0; // number formats added since CreateFile
    std::int32_t m_lastRowOffered = 0;
};

// Values for WriteValue.
inline TaggedValue CellText(const QString& text)
{
    return TaggedValue{TaggedType::Text, text, 0, 0};
}
inline TaggedValue CellNumber(double number)
{
    return TaggedValue{TaggedType::Double, {}, number, 0};
}
inline TaggedValue CellInteger(std::int32_t integer)
{
    return TaggedValue{TaggedType::Int32, {}, double(integer), 0};
}
