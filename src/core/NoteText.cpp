#include "core/NoteText.h"

#include "platform/CodePage.h"

#include <QVarLengthArray>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {

// Notes are written one after another into blocks of this size, aligned to
// it, so that the block of a note is found from the note's own address.
constexpr std::size_t BlockBytes = 64 * 1024;
// A note larger than this gets a block of its own.
constexpr std::size_t LargeRecord = BlockBytes / 4;

constexpr std::uint32_t WideFlag = 1;
constexpr std::uint32_t BlankFlag = 2;
constexpr int LengthShift = 2;

struct BlockHead {
    std::atomic<std::uint32_t> notes; // notes pointing into the block, plus one while it is being filled
    std::size_t used;
    std::size_t capacity;
};

BlockHead* blockOf(const char* record)
{
    return reinterpret_cast<BlockHead*>(reinterpret_cast<std::uintptr_t>(record) & ~std::uintptr_t(BlockBytes - 1));
}

BlockHead* newBlock(std::size_t bytes)
{
    const std::size_t rounded = (bytes + BlockBytes - 1) / BlockBytes * BlockBytes;
    void* memory = std::aligned_alloc(BlockBytes, rounded);
    if (!memory)
        throw std::bad_alloc();
    return new (memory) BlockHead{{1}, sizeof(BlockHead), rounded};
}

void release(BlockHead* block)
{
    if (block->notes.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        block->~BlockHead();
        std::free(block);
    }
}

// The block this thread is filling; it keeps the block alive while it fills it.
struct FillingBlock {
    BlockHead* block = nullptr;
    ~FillingBlock()
    {
        if (block)
            release(block);
    }
};
thread_local FillingBlock filling;

// Room for a record of `bytes` bytes; the record's block counts it.
char* allocateRecord(std::size_t bytes)
{
    if (bytes > LargeRecord) {
        BlockHead* own = newBlock(sizeof(BlockHead) + bytes);
        return reinterpret_cast<char*>(own) + sizeof(BlockHead); // its count of 1 is this note's
    }
    BlockHead*& block = filling.block;
    if (!block || block->capacity - block->used < bytes) {
        BlockHead* next = newBlock(BlockBytes);
        if (block)
            release(block);
        block = next;
    }
    char* record = reinterpret_cast<char*>(block) + block->used;
    block->used += bytes;
    block->notes.fetch_add(1, std::memory_order_relaxed);
    return record;
}

std::uint32_t headerOf(const char* record)
{
    std::uint32_t header;
    std::memcpy(&header, record, sizeof header);
    return header;
}

const char* charsOf(const char* record) { return record + sizeof(std::uint32_t); }

qsizetype lengthOf(const char* record) { return qsizetype(headerOf(record) >> LengthShift); }

bool isWide(const char* record) { return (headerOf(record) & WideFlag) != 0; }

const char* writeRecord(const char* chars, qsizetype length, bool wide, bool blank)
{
    const std::size_t charBytes = std::size_t(length) * (wide ? 2 : 1);
    char* record = allocateRecord(sizeof(std::uint32_t) + charBytes);
    const std::uint32_t header =
        (std::uint32_t(length) << LengthShift) | (wide ? WideFlag : 0) | (blank ? BlankFlag : 0);
    std::memcpy(record, &header, sizeof header);
    std::memcpy(record + sizeof header, chars, charBytes);
    return record;
}

} // namespace

NoteText::NoteText(const QString& text)
{
    if (text.isEmpty())
        return;
    const bool blank = std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.isSpace(); });
    QVarLengthArray<char, 256> bytes(text.size());
    if (CodePage::encodeExactly(text, bytes.data()))
        m_record = writeRecord(bytes.constData(), text.size(), false, blank);
    else
        m_record = writeRecord(reinterpret_cast<const char*>(text.constData()), text.size(), true, blank);
}

NoteText NoteText::fromCodePage(QByteArrayView bytes)
{
    NoteText note;
    if (!bytes.isEmpty())
        note.m_record = writeRecord(bytes.data(), bytes.size(), false, CodePage::isBlank(bytes));
    return note;
}

NoteText::NoteText(const NoteText& other) noexcept : m_record(other.m_record)
{
    if (m_record)
        blockOf(m_record)->notes.fetch_add(1, std::memory_order_relaxed);
}

NoteText& NoteText::operator=(const NoteText& other) noexcept
{
    NoteText copy(other);
    std::swap(m_record, copy.m_record);
    return *this;
}

NoteText& NoteText::operator=(NoteText&& other) noexcept
{
    std::swap(m_record, other.m_record);
    return *this;
}

NoteText::~NoteText()
{
    if (m_record)
        release(blockOf(m_record));
}

QString NoteText::toString() const
{
    if (!m_record)
        return {};
    const qsizetype length = lengthOf(m_record);
    if (!isWide(m_record))
        return CodePage::decode(QByteArrayView(charsOf(m_record), length));
    QString text(length, Qt::Uninitialized);
    decodeInto(reinterpret_cast<char16_t*>(text.data()));
    return text;
}

void NoteText::decodeInto(char16_t* out) const
{
    if (!m_record)
        return;
    const qsizetype length = lengthOf(m_record);
    const char* chars = charsOf(m_record);
    if (isWide(m_record)) {
        std::memcpy(out, chars, std::size_t(length) * 2);
        return;
    }
    for (qsizetype i = 0; i < length; ++i)
        out[i] = CodePage::charOfByte(static_cast<unsigned char>(chars[i])).unicode();
}

qsizetype NoteText::size() const
{
    return m_record ? lengthOf(m_record) : 0;
}

bool NoteText::isBlank() const
{
    return !m_record || (headerOf(m_record) & BlankFlag) != 0;
}

bool NoteText::isCodePage() const
{
    return !m_record || !isWide(m_record);
}

QByteArrayView NoteText::codePageBytes() const
{
    if (!m_record || isWide(m_record))
        return {};
    return QByteArrayView(charsOf(m_record), lengthOf(m_record));
}

bool NoteText::equals(const NoteText& a, const NoteText& b)
{
    if (a.m_record == b.m_record)
        return true;
    if (!a.m_record || !b.m_record || headerOf(a.m_record) >> LengthShift != headerOf(b.m_record) >> LengthShift)
        return false;
    if (isWide(a.m_record) != isWide(b.m_record))
        return false; // a wide note holds a character no code-page note has
    const std::size_t bytes = std::size_t(lengthOf(a.m_record)) * (isWide(a.m_record) ? 2 : 1);
    return std::memcmp(charsOf(a.m_record), charsOf(b.m_record), bytes) == 0;
}

bool NoteText::equals(const NoteText& a, QStringView b)
{
    if (a.size() != b.size())
        return false;
    if (!a.m_record)
        return true;
    const char* chars = charsOf(a.m_record);
    if (isWide(a.m_record))
        return std::memcmp(chars, b.data(), std::size_t(b.size()) * 2) == 0;
    for (qsizetype i = 0; i < b.size(); ++i) {
        if (CodePage::charOfByte(static_cast<unsigned char>(chars[i])) != b[i])
            return false;
    }
    return true;
}

bool NoteText::equals(const NoteText& a, QLatin1StringView b)
{
    return a == QStringView(QString(b));
}
