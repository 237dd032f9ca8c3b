/*
 * Each call has its record built and checked by the functions of ExcelFileChecks, then gathers the
 * bytes in m_pending, which flush hands to the CheckedSaveFile in blocks. CreateFile must come
 * first: without an open file, calls that return a number give ErrBadFileNameOrNumber and the two
 * property writes do nothing. Refused arguments go through refuse and are only counted, while
 * failed writes go through fail and stop CloseFile from committing.
 */
#include "files/ExcelFile.h"

#include "core/FileErrors.h"
#include "files/CheckedSaveFile.h"

#include <algorithm>

namespace {

// Records gather in memory and go to the file in blocks of about this size.
constexpr qsizetype FlushSize = 64 * 1024;

} // namespace

ExcelFile::ExcelFile() = default;

ExcelFile::~ExcelFile()
{
    discard();
}

int ExcelFile::CreateFile(const QString& FileName)
{
    if (m_file)
        return ErrFileAlreadyOpen;
    m_pending.clear();
    // The extra 1024 bytes give room for the record that crosses FlushSize before the flush.
    m_pending.reserve(FlushSize + 1024);
    // The counts are reset here and not in discard, so an export can still read them after
    // CloseFile.
    m_firstError = 0;
    m_refusedCalls = 0;
    m_formats = 0;
    m_lastRowOffered = 0;
    if (FileName.isEmpty())
        return ErrBadFileNameOrNumber;
    auto file = std::make_unique<CheckedSaveFile>(FileName);
    // On failure m_file stays null, so the object counts as not open and CreateFile can be tried
    // again.
    if (const int error = file->open())
        return error;
    m_file = std::move(file);
    BiffRecord::appendBof(m_pending);
    BiffRecord::appendCodePage(m_pending);
    return 0;
}

int ExcelFile::CloseFile()
{
    if (!m_file)
        return ErrBadFileNameOrNumber;
    int error = m_firstError;
    if (!error) {
        BiffRecord::appendEof(m_pending);
        error = flush();
    }
    if (!error)
        error = m_file->commit();
    // Runs after success too: it frees the object for another CreateFile.
    discard();
    return error;
}

int ExcelFile::WriteValue(int ValueType, int CellFontUsed, int Alignment, int HiddenLocked, std::int32_t lrow,
                          std::int32_t lcol, const TaggedValue& Value, int FormatIndex)
{
    if (!m_file)
        return ErrBadFileNameOrNumber;
    // With two formats added, 0 and 1 pass and 2 is refused; 0 passes even when none was added.
    if (FormatIndex != 0 && FormatIndex >= m_formats)
        return refuse(ExcelError::InvalidArgument);
    const CheckedCell cell =
        CellRecord(ValueType, CellFontUsed, Alignment, HiddenLocked, lrow, lcol, Value, FormatIndex);
    if (cell.error)
        return refuse(cell.error);
    // Only the furthest row is kept, so several cells of one row count once in rowsLeftOut.
    if (cell.beyondLastRow()) {
        m_lastRowOffered = std::max(m_lastRowOffered, cell.row);
        return 0;
    }
    return append(cell.bytes);
}

int ExcelFile::AddNumberFormat(const QString& FormatText)
{
    // The 64th format gets index 63, the highest that CellRecord takes. With no file open the test
    // is skipped and write returns the error.
    if (m_file && m_formats > 63)
        return refuse(ExcelError::InvalidArgument);
    const int error = write(FormatRecord(FormatText));
    if (!error)
        ++m_formats;
    return error;
}

int ExcelFile::SetMargin(int Margin, double MarginValue)
{
    return write(MarginRecord(Margin, MarginValue));
}

int ExcelFile::SetColumnWidth(int FirstColumn, int LastColumn, int WidthValue)
{
    return write(ColumnWidthRecord(FirstColumn, LastColumn, WidthValue));
}

int ExcelFile::SetFont(const QString& FontName, int FontHeight, int FontFormat)
{
    return write(FontRecord(FontName, FontHeight, FontFormat));
}

int ExcelFile::SetHeader(const QString& HeaderText)
{
    return write(HeaderRecord(HeaderText));
}

int ExcelFile::SetFooter(const QString& FooterText)
{
    return write(FooterRecord(FooterText));
}

void ExcelFile::PrintGridLines(bool newvalue)
{
    QByteArray record;
    BiffRecord::appendPrintGridLines(record, newvalue);
    (void)write(CheckedRecord{0, record});
}

void ExcelFile::ProtectSpreadsheet(bool newvalue)
{
    QByteArray record;
    BiffRecord::appendProtect(record, newvalue);
    (void)write(CheckedRecord{0, record});
}

int ExcelFile::write(const CheckedRecord& record)
{
    if (!m_file)
        return ErrBadFileNameOrNumber;
    if (record.error)
        return refuse(record.error);
    return append(record.bytes);
}

int ExcelFile::append(const QByteArray& bytes)
{
    m_pending.append(bytes);
    return m_pending.size() >= FlushSize ? flush() : 0;
}

int ExcelFile::refuse(int error)
{
    ++m_refusedCalls;
    return error;
}

// The first failure is the one kept for CloseFile; the caller still gets its own.
int ExcelFile::fail(int error)
{
    if (!m_firstError)
        m_firstError = error;
    return error;
}

int ExcelFile::flush()
{
    if (m_pending.isEmpty())
        return 0;
    const int error = m_file->write(m_pending.constData(), m_pending.size());
    // Emptied after a failed write as well, since the file will not be committed anyway.
    m_pending.resize(0); // keeps the buffer's memory for the next records
    return error ? fail(error) : 0;
}

void ExcelFile::discard()
{
    m_file.reset(); // an uncommitted file goes; the target stays
    m_pending.clear();
}
