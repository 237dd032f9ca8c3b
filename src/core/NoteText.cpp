/*
 * Turns note text into shared records and back. A QString and raw code-page bytes both end in
 * writeRecord(), which packs length and flags into a header ahead of the characters; the readers
 * take it apart again through headerOf(), charsOf() and isWide(). An empty note has no record, so
 * handle 0 is tested before a record is looked up. A note with a handle owns one hold on its
 * record: copying retains, destroying releases, and moving passes the hold on.
 */
#include "core/NoteText.h"

#include "core/SharedRecords.h"
#include "platform/CodePage.h"

#include <QVarLengthArray>

#include <algorithm>
#include <cstring>

namespace {

using namespace NoteRecord;

bool hasLongHeader(const char* record) { return (static_cast<unsigned char>(record[0]) & LongHeader) != 0; }

// The length and the flags, as (length << LengthShift) | flags.
std::uint32_t headerOf(const char* record)
{
    if (!hasLongHeader(record))
        return static_cast<unsigned char>(record[0]);
    std::uint32_t header = 0;
    // Records follow one another without padding, so a header may start at any address and is put
    // together byte by byte.
    for (std::size_t i = 0; i < LongHeaderBytes; ++i)
        header |= std::uint32_t(static_cast<unsigned char>(record[i])) << (8 * i);
    return header;
}

const char* charsOf(const char* record) { return record + (hasLongHeader(record) ? LongHeaderBytes : 1); }

qsizetype lengthOf(const char* record) { return qsizetype(headerOf(record) >> LengthShift); }

bool isWide(const char* record) { return (headerOf(record) & WideFlag) != 0; }

// The header is length * 8 plus the flags: 5 code-page characters, not blank, give the single byte
// 40 and a 6-byte record; 40 wide ones give 320 + 1 + 4 = 325, stored as 69, 1, 0, 0 before 80
// bytes of characters. The handle returned carries the hold create() took, which the caller takes
// over.
SharedRecords::Handle writeRecord(const char* chars, qsizetype length, bool wide, bool blank)
{
    const std::size_t charBytes = std::size_t(length) * (wide ? 2 : 1);
    const bool longHeader = length > MostShortLength;
    const std::size_t headerBytes = longHeader ? LongHeaderBytes : 1;
    char* record = nullptr;
    const SharedRecords::Handle handle = SharedRecords::create(headerBytes + charBytes, &record);
    const std::uint32_t header = (std::uint32_t(length) << LengthShift) | (wide ? WideFlag : 0)
                                 | (blank ? BlankFlag : 0) | (longHeader ? LongHeader : 0);
    for (std::size_t i = 0; i < headerBytes; ++i)
        record[i] = char((header >> (8 * i)) & 0xFF);
    std::memcpy(record + headerBytes, chars, charBytes);
    return handle;
}

} // namespace

NoteText::NoteText(const QString& text)
{
    if (text.isEmpty())
        return;
    const bool blank = std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.isSpace(); });
    QVarLengthArray<char, 256> bytes(text.size());
    if (CodePage::encodeExactly(text, bytes.data()))
        m_handle = writeRecord(bytes.constData(), text.size(), false, blank);
    else
        m_handle = writeRecord(reinterpret_cast<const char*>(text.constData()), text.size(), true, blank);
}

NoteText NoteText::fromCodePage(QByteArrayView bytes)
{
    NoteText note;
    if (!bytes.isEmpty())
        note.m_handle = writeRecord(bytes.data(), bytes.size(), false, CodePage::isBlank(bytes));
    return note;
}

NoteCopies::~NoteCopies()
{
    // m_note is destroyed after this body, so its own hold keeps the record alive during the
    // release.
    if (m_note.m_handle)
        SharedRecords::release(m_note.m_handle, m_held);
}

NoteText NoteCopies::copy()
{
    constexpr std::uint32_t HoldsPerBatch = 4096;
    NoteText copy;
    if (!m_note.m_handle)
        return copy;
    if (m_held == 0) {
        SharedRecords::retain(m_note.m_handle, HoldsPerBatch);
        m_held = HoldsPerBatch;
    }
    // The copy takes over a hold already counted, so no retain is made for it. For 5000 copies two
    // batches take 8192 holds, and the destructor gives back the 3192 left.
    --m_held;
    copy.m_handle = m_note.m_handle;
    return copy;
}

NoteText::NoteText(const NoteText& other) noexcept : m_handle(other.m_handle)
{
    if (m_handle)
        SharedRecords::retain(m_handle);
}

NoteText& NoteText::operator=(const NoteText& other) noexcept
{
    // The new record is retained before the temporary releases the old one, so assigning a note to
    // itself cannot drop its last hold.
    NoteText copy(other);
    std::swap(m_handle, copy.m_handle);
    return *this;
}

NoteText& NoteText::operator=(NoteText&& other) noexcept
{
    // The old record is released when `other` is destroyed or assigned again.
    std::swap(m_handle, other.m_handle);
    return *this;
}

NoteText::~NoteText()
{
    if (m_handle)
        SharedRecords::release(m_handle);
}

QString NoteText::toString() const
{
    if (!m_handle)
        return {};
    const char* record = this->record();
    const qsizetype length = lengthOf(record);
    if (!isWide(record))
        return CodePage::decode(QByteArrayView(charsOf(record), length));
    QString text(length, Qt::Uninitialized);
    decodeInto(reinterpret_cast<char16_t*>(text.data()));
    return text;
}

void NoteText::decodeInto(char16_t* out) const
{
    if (!m_handle)
        return;
    const char* record = this->record();
    const qsizetype length = lengthOf(record);
    const char* chars = charsOf(record);
    if (isWide(record)) {
        // Copied as bytes because wide characters may begin at an odd address, as after a one-byte
        // header.
        std::memcpy(out, chars, std::size_t(length) * 2);
        return;
    }
    for (qsizetype i = 0; i < length; ++i)
        out[i] = CodePage::charOfByte(static_cast<unsigned char>(chars[i])).unicode();
}

qsizetype NoteText::size() const
{
    return m_handle ? lengthOf(record()) : 0;
}

bool NoteText::isBlank() const
{
    // The flag was set when the record was written, so the characters are not scanned again.
    return !m_handle || (headerOf(record()) & BlankFlag) != 0;
}

bool NoteText::isCodePage() const
{
    return !m_handle || !isWide(record());
}

QByteArrayView NoteText::longCodePageBytes(const char* record)
{
    if (isWide(record))
        return {};
    return QByteArrayView(charsOf(record), lengthOf(record));
}

bool NoteText::equals(const NoteText& a, const NoteText& b)
{
    // Equal texts built separately have different handles, so only a match settles the question
    // here.
    if (a.m_handle == b.m_handle)
        return true;
    if (!a.m_handle || !b.m_handle)
        return false;
    const char* ra = a.record();
    const char* rb = b.record();
    // The shift drops the flags; equal lengths also keep memcmp() within both records.
    if (headerOf(ra) >> LengthShift != headerOf(rb) >> LengthShift)
        return false;
    if (isWide(ra) != isWide(rb))
        return false; // a wide note holds a character no code-page note has
    const std::size_t bytes = std::size_t(lengthOf(ra)) * (isWide(ra) ? 2 : 1);
    return std::memcmp(charsOf(ra), charsOf(rb), bytes) == 0;
}

bool NoteText::equals(const NoteText& a, QStringView b)
{
    if (a.size() != b.size())
        return false;
    if (!a.m_handle)
        return true;
    const char* record = a.record();
    const char* chars = charsOf(record);
    if (isWide(record))
        return std::memcmp(chars, b.data(), std::size_t(b.size()) * 2) == 0;
    for (qsizetype i = 0; i < b.size(); ++i) {
        if (CodePage::charOfByte(static_cast<unsigned char>(chars[i])) != b[i])
            return false;
    }
    return true;
}

bool NoteText::equals(const NoteText& a, QLatin1StringView b)
{
    // The temporary QString lives until the comparison has returned, so the view stays valid.
    return a == QStringView(QString(b));
}
