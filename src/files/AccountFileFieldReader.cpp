#include "files/AccountFileFieldReader.h"

#include "core/DateStyle.h"
#include "platform/SystemLocale.h"

#include <QLocale>
#include <QtEndian>

#include <bit>
#include <cmath>
#include <cstring>
#include <optional>

namespace {

// The day numbers just before 1 January 100 and of the day after 31
// December 9999. A date's whole part is its day and its fraction the time
// of day, counted away from zero below day 0: -657434.5 is noon of
// 1 January 100.
constexpr double BeforeFirstDay = -657435.0;
constexpr double EndDay = 2958466.0;

bool isDay(double value)
{
    return value > BeforeFirstDay && value < EndDay; // also false for NaN
}

// A value read as its shortest exact text: -657434.5, never -657435.
QString valueText(double value)
{
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

// The text of a number stored where a text belongs: whole numbers in
// digits, other numbers in up to the digits their type holds with "." as
// the decimal point, True or False, a date as the system's short date.
std::optional<QString> numberText(const TaggedValue& value)
{
    switch (value.type) {
    case TaggedType::Int16:
    case TaggedType::Int32:
    case TaggedType::Byte: return QString::number(qint64(value.number));
    case TaggedType::Boolean: return value.number != 0 ? QStringLiteral("True") : QStringLiteral("False");
    case TaggedType::Single: return QString::number(value.number, 'g', 7);
    case TaggedType::Double: return QString::number(value.number, 'g', 15);
    case TaggedType::Currency: return Currency::fromRaw(value.currencyRaw).toPlainText();
    case TaggedType::Date:
        return isDay(value.number) ? std::optional<QString>(FormatEntryDate(value.number, 0, SystemLocale::current()))
                                   : std::nullopt;
    default: return std::nullopt;
    }
}

} // namespace


void AccountFileFieldReader::refuse(const QString& reason)
{
    if (ok())
        m_refusal = reason;
}

bool AccountFileFieldReader::checkCount(std::int64_t count, int minBytesEach, const char* what)
{
    if (!ok())
        return false;
    if (count < 0) {
        refuse(QStringLiteral("%1 has a negative count (%2).").arg(QLatin1String(what)).arg(count));
        return false;
    }
    if (count > remaining() / minBytesEach) {
        refuse(QStringLiteral("%1 claims %2 items, more than the %3 bytes left in the file can hold.")
                   .arg(QLatin1String(what))
                   .arg(count)
                   .arg(remaining()));
        return false;
    }
    return true;
}

TaggedText AccountFileFieldReader::readTextSetting(const char* what)
{
    const TaggedValue value = m_in.readTagged();
    if (!ok() || value.type == TaggedType::Empty)
        return {};
    if (value.type == TaggedType::Text)
        return TaggedText(value.text);
    // The layout lets any tagged value stand in a text field.
    const std::optional<QString> number = numberText(value);
    if (!number) {
        refuse(QStringLiteral("%1 is stored as a value of type %2 instead of a text.")
                   .arg(QLatin1String(what))
                   .arg(value.type));
        return {};
    }
    return TaggedText(*number);
}

DateValue AccountFileFieldReader::readDate(const char* what)
{
    const double value = m_in.readDouble();
    if (!isDay(value)) {
        refuse(QStringLiteral("%1 holds the impossible date value %2.").arg(QLatin1String(what), valueText(value)));
        return 0;
    }
    return value;
}

// Passes over bytes already known; the reader has no skip of its own, so
// they are read as numbers and dropped.
void AccountFileFieldReader::skip(int byteCount)
{
    for (; byteCount >= 8; byteCount -= 8)
        m_in.readI64();
    for (; byteCount > 0; --byteCount)
        m_in.readByte();
}

EntryNumber AccountFileFieldReader::readEntryNumber()
{
    const QByteArrayView bytes = m_in.readBytes(LineIdLength);
    if (bytes.isEmpty())
        return EntryNumber(QString());
    if (std::memcmp(m_lastNumber.bytes(), bytes.data(), LineIdLength) != 0)
        m_lastNumber = EntryNumber::fromCodePage(bytes.data());
    return m_lastNumber;
}

void AccountFileFieldReader::readEntryNumberOfLine(std::vector<EntryNumber>& ids)
{
    const QByteArrayView bytes = m_in.readBytes(LineIdLength);
    if (bytes.isEmpty())
        return; // the file is refused and its book dropped
    if (std::memcmp(m_runBytes.data(), bytes.data(), LineIdLength) == 0) {
        ++m_runLines;
        return;
    }
    finishEntryNumbers(ids);
    std::memcpy(m_runBytes.data(), bytes.data(), LineIdLength);
    m_runNumber = EntryNumber::fromCodePage(bytes.data());
    m_runLines = 1;
}

void AccountFileFieldReader::finishEntryNumbers(std::vector<EntryNumber>& ids)
{
    // The run's last line takes the reader's own hold on the record.
    EntryNumber::appendCopies(ids, std::move(m_runNumber), m_runLines);
    m_runNumber = EntryNumber();
    m_runLines = 0;
}

FixedText<GroupNameLength> AccountFileFieldReader::readGroupName()
{
    return FixedText<GroupNameLength>(m_in.readFixedText(GroupNameLength));
}

EntryLine AccountFileFieldReader::readEntryLine()
{
    EntryLine line;
    readEntryLine(line);
    return line;
}

void AccountFileFieldReader::readEntryLine(EntryLine& line)
{
    // The fields before the note have fixed widths and are taken in one
    // read: a journal holds millions of lines.
    constexpr qsizetype DateAt = 0, KindAt = 8, FolioAt = 9, AmountAt = 17, NoteLengthAt = 25, HeadBytes = 27;
    const QByteArrayView head = m_in.readBytes(HeadBytes);
    if (head.isEmpty())
        return;
    const double date = std::bit_cast<double>(qFromLittleEndian<std::uint64_t>(head.data() + DateAt));
    if (!isDay(date)) {
        refuse(QStringLiteral("A line holds the impossible date value %1.").arg(valueText(date)));
        return;
    }
    line.LineDate = date;
    line.LineKind = std::uint8_t(head[KindAt]);
    line.LineFolio = Currency::fromRaw(qFromLittleEndian<std::int64_t>(head.data() + FolioAt));
    line.LineAmount = Currency::fromRaw(qFromLittleEndian<std::int64_t>(head.data() + AmountAt));
    const QByteArrayView note = m_in.readBytes(qFromLittleEndian<std::uint16_t>(head.data() + NoteLengthAt));
    line.LineNote = note == QByteArrayView("_") ? m_noNote.copy() : NoteText::fromCodePage(note);
    line.LineReconciled = m_in.readByte();
}

OldEntryLine AccountFileFieldReader::readOldEntryLine()
{
    OldEntryLine old;
    old.OldLineDate = readDate("An old line");
    old.OldDebitAmount = readCurrency();
    old.OldCreditAmount = readCurrency();
    old.OldDebitFolio = readCurrency();
    old.OldCreditFolio = readCurrency();
    old.OldLineNote = m_in.readCountedText();
    old.OldLineReconciled = m_in.readByte();
    return old;
}
