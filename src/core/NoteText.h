#pragma once
// A journal line's note, kept compactly. The characters live in large
// blocks shared by many notes: one byte each when the Windows-1252 code page
// holds them all (as every note read from a file), two otherwise. A note is
// one 32-bit handle (SharedRecords), so a journal line keeps it in 4 bytes;
// copies share the characters, and a block is freed when the last note in
// it goes. A note never changes in place: assigning writes the
// new value once more.

#include "core/SharedRecords.h"

#include <QByteArrayView>
#include <QLatin1StringView>
#include <QString>
#include <QStringView>
#include <QVarLengthArray>
#include <cstdint>

// How a note's record is laid out. It begins with its header: the flags in
// bits 0 and 1, then the length. A note of up to 31 characters (most of
// them) has a header of one byte; a longer one has 4 bytes, little-endian,
// marked in bit 2.
namespace NoteRecord {
constexpr std::uint32_t WideFlag = 1;
constexpr std::uint32_t BlankFlag = 2;
constexpr std::uint32_t LongHeader = 4;
constexpr int LengthShift = 3;
constexpr qsizetype MostShortLength = 31;
constexpr std::size_t LongHeaderBytes = 4;
} // namespace NoteRecord

class NoteText {
public:
    NoteText() = default;
    NoteText(const QString& text); // NOLINT: converts like an assignment
    NoteText(QLatin1StringView text) : NoteText(QString(text)) {} // NOLINT
    NoteText(const char16_t* text) : NoteText(QString::fromUtf16(text)) {} // NOLINT
    NoteText(const NoteText& other) noexcept;
    NoteText(NoteText&& other) noexcept : m_handle(other.m_handle) { other.m_handle = 0; }
    NoteText& operator=(const NoteText& other) noexcept;
    NoteText& operator=(NoteText&& other) noexcept;
    ~NoteText();

    // A note from the Windows-1252 bytes a file stores, kept as they are.
    static NoteText fromCodePage(QByteArrayView bytes);

    QString toString() const;
    operator QString() const { return toString(); } // NOLINT: reads like the text it holds
    bool isEmpty() const { return m_handle == 0; }
    // The number of characters.
    qsizetype size() const;
    // Whether the note holds nothing but white space (true when empty).
    bool isBlank() const;
    QString trimmed() const { return toString().trimmed(); }
    // Calls `use` with the note as a view that lives only during the call,
    // without building a QString: searches read every note of a journal.
    template <typename Use>
    decltype(auto) withView(Use&& use) const
    {
        QVarLengthArray<char16_t, 256> chars(size());
        decodeInto(chars.data());
        return use(QStringView(chars.data(), chars.size()));
    }
    void clear() { *this = NoteText(); }

    // Whether the note is kept as code-page bytes (then codePageBytes() is
    // the note as a file stores it).
    bool isCodePage() const;
    // Inline for the short header most notes have: a save asks for every
    // journal line's note.
    QByteArrayView codePageBytes() const
    {
        if (!m_handle)
            return {};
        const char* record = this->record();
        const auto header = static_cast<unsigned char>(record[0]);
        if ((header & NoteRecord::LongHeader) != 0)
            return longCodePageBytes(record);
        if ((header & NoteRecord::WideFlag) != 0)
            return {};
        return QByteArrayView(record + 1, qsizetype(header >> NoteRecord::LengthShift));
    }

    // Found only through a note operand: a comparison visible to ordinary
    // lookup would make QString == QStringView ambiguous, since a QString
    // converts to a note.
    friend bool operator==(const NoteText& a, const NoteText& b) { return equals(a, b); }
    friend bool operator==(const NoteText& a, QStringView b) { return equals(a, b); }
    friend bool operator==(const NoteText& a, const QString& b) { return equals(a, QStringView(b)); }
    friend bool operator==(const NoteText& a, QLatin1StringView b) { return equals(a, b); }
    friend bool operator==(const NoteText& a, const char16_t* b) { return equals(a, QStringView(b)); }

private:
    static bool equals(const NoteText& a, const NoteText& b);
    static bool equals(const NoteText& a, QStringView b);
    static bool equals(const NoteText& a, QLatin1StringView b);

    // Writes the size() characters to `out`.
    void decodeInto(char16_t* out) const;

    // The record: a header of 1 or 4 bytes (length and flags), then the characters.
    const char* record() const { return SharedRecords::bytesOf(m_handle); }
    static QByteArrayView longCodePageBytes(const char* record);

    std::uint32_t m_handle = 0; // a SharedRecords handle; 0 when empty

    friend class NoteCopies;
};

// Hands out copies of one note with their holds taken a batch at a time,
// and gives back those not handed out when it goes: a loader gives the
// same note to most of a million lines.
class NoteCopies {
public:
    explicit NoteCopies(NoteText note) : m_note(std::move(note)) {}
    NoteCopies(const NoteCopies&) = delete;
    NoteCopies& operator=(const NoteCopies&) = delete;
    ~NoteCopies();

    const NoteText& note() const { return m_note; }
    // A copy of the note.
    NoteText copy();

private:
    NoteText m_note;
    std::uint32_t m_held = 0; // holds taken for copies not yet handed out
};
