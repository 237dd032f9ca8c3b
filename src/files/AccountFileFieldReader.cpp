#include "files/AccountFileFieldReader.h"

#include <cmath>
#include <cstring>

namespace {

// The day numbers of 1 January 100 and of the day after 31 December 9999.
constexpr double FirstDay = -657434.0;
constexpr double EndDay = 2958466.0;

} // namespace

AccountFileFieldReader::AccountFileFieldReader(const QByteArray& bytes) : m_bytes(bytes), m_in(bytes) {}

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
    if (value.type != TaggedType::Text) {
        refuse(QStringLiteral("%1 is stored as a value of type %2 instead of a text.")
                   .arg(QLatin1String(what))
                   .arg(value.type));
        return {};
    }
    return TaggedText(value.text);
}

DateValue AccountFileFieldReader::readDate(const char* what)
{
    const double value = m_in.readDouble();
    if (!(value >= FirstDay && value < EndDay)) { // also false for NaN
        refuse(QStringLiteral("%1 holds the impossible date value %2.").arg(QLatin1String(what)).arg(value));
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
    const qsizetype at = m_in.position();
    if (ok() && m_entryNumberAt >= 0 && m_in.remaining() >= LineIdLength
        && std::memcmp(m_bytes.constData() + at, m_bytes.constData() + m_entryNumberAt, LineIdLength) == 0) {
        skip(LineIdLength);
    } else {
        m_entryNumber = EntryNumber(m_in.readFixedText(LineIdLength));
    }
    m_entryNumberAt = at;
    return m_entryNumber;
}

FixedText<GroupNameLength> AccountFileFieldReader::readGroupName()
{
    return FixedText<GroupNameLength>(m_in.readFixedText(GroupNameLength));
}

EntryLine AccountFileFieldReader::readEntryLine()
{
    EntryLine line;
    line.LineDate = readDate("A line");
    line.LineKind = m_in.readByte();
    line.LineFolio = readCurrency();
    line.LineAmount = readCurrency();
    line.LineNote = m_in.readCountedText();
    if (line.LineNote == m_noNote)
        line.LineNote = m_noNote;
    line.LineReconciled = m_in.readByte();
    return line;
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
