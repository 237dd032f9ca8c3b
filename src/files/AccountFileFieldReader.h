#pragma once
// Reads the fields of an account file with the checks that keep a damaged
// file from being half-read: the first short read, impossible count, wrong
// kind of tagged value or impossible date refuses the file, and every later
// read returns zero or empty. Counts are checked against the bytes that
// remain before anything is allocated for them.

#include "core/Book.h"
#include "files/AccountFileVersion5.h"
#include "platform/BinaryReader.h"

#include <array>
#include <vector>

class AccountFileFieldReader {
public:
    explicit AccountFileFieldReader(BinaryReader in) : m_in(std::move(in)) {}

    bool ok() const { return m_refusal.isEmpty() && m_in.ok(); }
    // Why the file was refused; "" while it has not been.
    QString error() const { return m_refusal.isEmpty() ? m_in.error() : m_refusal; }
    // Refuses the file with a reason, unless it was refused already.
    void refuse(const QString& reason);
    // Refuses the file with this reason in place of any given before.
    void refuseInstead(const QString& reason) { m_refusal = reason; }
    qsizetype remaining() const { return m_in.remaining(); }

    std::uint8_t readByte() { return m_in.readByte(); }
    std::int16_t readI16() { return m_in.readI16(); }
    std::int32_t readI32() { return m_in.readI32(); }
    Currency readCurrency() { return Currency::fromRaw(m_in.readCurrency()); }
    QString readCountedText() { return m_in.readCountedText(); }
    TaggedValue readTagged() { return m_in.readTagged(); }

    // False (and the file refused) when `count` items of at least
    // `minBytesEach` bytes each cannot be there: a negative count, or more
    // than the remaining bytes could hold. `what` names the items.
    bool checkCount(std::int64_t count, int minBytesEach, const char* what);
    // A text setting: an empty tagged value is a setting never given a
    // value, a text is the value, a number gives its text (numberText);
    // a null value or an impossible date refuses the file.
    TaggedText readTextSetting(const char* what);
    // A date; a value that is not a day of the years 100 to 9999 refuses the file.
    DateValue readDate(const char* what);
    // An entry number, kept as the file's bytes.
    EntryNumber readEntryNumber();
    // The entry number of the next journal line, for `ids`: the lines of an
    // entry share its record, and a run of them is appended at once when a
    // line has another number or by finishEntryNumbers after the last line.
    void readEntryNumberOfLine(std::vector<EntryNumber>& ids);
    void finishEntryNumbers(std::vector<EntryNumber>& ids);
    // The entry number of the journal line read last.
    const EntryNumber& lineNumber() const { return m_runNumber; }
    FixedText<GroupNameLength> readGroupName();
    EntryLine readEntryLine();
    // The same into a line in place, as a journal of millions of lines is read.
    void readEntryLine(EntryLine& line);
    OldEntryLine readOldEntryLine();

private:
    void skip(int byteCount);

    BinaryReader m_in;
    QString m_refusal;
    NoteCopies m_noNote{NoteText(QStringLiteral("_"))}; // shared by every line noted "_"
    // The number last read: the lines of an entry share its record.
    EntryNumber m_lastNumber;
    // The number of the journal lines read but not yet appended, its bytes and its lines.
    EntryNumber m_runNumber;
    std::array<char, LineIdLength> m_runBytes{};
    std::size_t m_runLines = 0;
};
