/*
 * Keeps each entry number as a counted handle to a shared 14-byte record. Every non-zero handle
 * owns one hold on its record: copying takes another, destruction gives it back, and a move passes
 * it on without touching the count. No method writes into a record that is already in use;
 * assigning text makes a new one, so other numbers sharing the old bytes keep their value. Padding
 * stays in the stored bytes and is dropped only by the readers that trim.
 */
#include "core/EntryNumber.h"

#include "core/FieldPadding.h"
#include "core/SharedRecords.h"
#include "platform/CodePage.h"

#include <algorithm>
#include <cstring>

namespace {

// A record holding the 14 bytes.
SharedRecords::Handle numberRecord(const char* bytes)
{
    // The new record comes with one hold, which passes to the caller along with the handle.
    char* record = nullptr;
    const SharedRecords::Handle handle = SharedRecords::create(LineIdLength, &record);
    std::memcpy(record, bytes, LineIdLength);
    return handle;
}

char16_t asciiLower(char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c; }

QString decoded(const char* bytes, std::size_t count)
{
    return CodePage::decode(QByteArrayView(bytes, qsizetype(count)));
}

} // namespace

EntryNumber::EntryNumber(const EntryNumber& other) noexcept : m_record(other.m_record)
{
    if (m_record)
        SharedRecords::retain(m_record);
}

EntryNumber& EntryNumber::operator=(const EntryNumber& other) noexcept
{
    // The copy takes its hold before the old record is let go, and its destructor then releases
    // the old one. Assigning a number to itself therefore leaves the count as it was.
    EntryNumber copy(other);
    std::swap(m_record, copy.m_record);
    return *this;
}

EntryNumber& EntryNumber::operator=(EntryNumber&& other) noexcept
{
    // The old record moves into the source and is released when the source is destroyed or
    // assigned again, so a moved-from number is not necessarily empty here.
    std::swap(m_record, other.m_record);
    return *this;
}

EntryNumber::~EntryNumber()
{
    if (m_record)
        SharedRecords::release(m_record);
}

// Reads exactly 14 bytes, with no terminator expected; NULs and spaces are kept as they come.
EntryNumber EntryNumber::fromCodePage(const char* bytes)
{
    EntryNumber number;
    number.m_record = numberRecord(bytes);
    return number;
}

void EntryNumber::appendCopies(std::vector<EntryNumber>& into, EntryNumber number, std::size_t count)
{
    if (count == 0)
        return;
    // The room comes first, so that no hold is taken for a copy that
    // could not be placed.
    if (into.capacity() - into.size() < count)
        into.reserve(std::max(into.size() + count, into.size() * 2));
    // The argument already owns one hold, so a count of 3 takes two more: two for the copies made
    // in the loop and its own for the last element. Changing either count alone would leak the
    // record or free it early.
    if (number.m_record && count > 1)
        SharedRecords::retain(number.m_record, std::uint32_t(count - 1));
    for (std::size_t i = 1; i < count; ++i) {
        EntryNumber copy;
        // Sets the handle without a retain, as the hold was taken above; the move then empties the
        // local copy so that its destructor releases nothing.
        copy.m_record = number.m_record;
        into.push_back(std::move(copy));
    }
    into.push_back(std::move(number));
}

bool EntryNumber::equals(const EntryNumber& other) const
{
    // Compares stored bytes, so case and padding count: a number never assigned (14 NULs) differs
    // from one assigned "" (14 spaces), though both trim to nothing.
    return m_record == other.m_record || std::memcmp(bytes(), other.bytes(), LineIdLength) == 0;
}

void EntryNumber::assign(const QString& value)
{
    const QByteArray encoded = CodePage::encodeUnnoted(value);
    std::array<char, LineIdLength> bytes;
    // Longer text is cut to its first 14 bytes, and shorter text is filled up: "JE-12" becomes
    // five bytes and nine spaces.
    const std::size_t n = std::min<std::size_t>(LineIdLength, std::size_t(encoded.size()));
    std::memcpy(bytes.data(), encoded.constData(), n);
    std::fill(bytes.begin() + std::ptrdiff_t(n), bytes.end(), ' ');
    const SharedRecords::Handle record = numberRecord(bytes.data());
    if (m_record)
        SharedRecords::release(m_record);
    m_record = record;
}

QString EntryNumber::text() const
{
    return decoded(bytes(), LineIdLength);
}

QString EntryNumber::trimmed() const
{
    const char* b = bytes();
    const auto [first, last] = UnpaddedRange(b, LineIdLength);
    return decoded(b + first, last - first);
}

QString EntryNumber::trimmedRight() const
{
    const char* b = bytes();
    return decoded(b, UnpaddedEnd(b, LineIdLength));
}

// The view points into the caller's array, which must outlive it. The characters are moved to the
// front of the array, whatever the leading padding.
QStringView EntryNumber::decodeTrimmed(std::array<char16_t, LineIdLength>& chars) const
{
    const char* b = bytes();
    const auto [first, last] = UnpaddedRange(b, LineIdLength);
    for (std::size_t i = first; i < last; ++i)
        chars[i - first] = CodePage::charOfByte(static_cast<unsigned char>(b[i])).unicode();
    return QStringView(chars.data(), qsizetype(last - first));
}

// The target must come already trimmed, since its length is compared with that of the unpadded
// number.
bool EntryNumber::equalsIgnoringCase(QStringView target) const
{
    const char* b = bytes();
    const auto [first, last] = UnpaddedRange(b, LineIdLength);
    if (qsizetype(last - first) != target.size())
        return false; // one character per byte, one UTF-16 unit per character
    // Go-to compares every number of the journal: settle ASCII here, and
    // leave any other character to the full comparison.
    for (std::size_t i = first; i < last; ++i) {
        const auto byte = static_cast<unsigned char>(b[i]);
        const char16_t wanted = target[qsizetype(i - first)].unicode();
        // Hands the whole number, not just the rest, to Qt's comparison, which can fold letters
        // beyond ASCII such as "É" and "é".
        if (byte >= 0x80 || wanted >= 0x80)
            return withTrimmed([&](QStringView number) { return number.compare(target, Qt::CaseInsensitive) == 0; });
        if (asciiLower(byte) != asciiLower(wanted))
            return false;
    }
    return true;
}
