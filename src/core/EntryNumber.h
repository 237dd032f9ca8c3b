#pragma once
// An entry number as the journal keeps it: exactly 14 characters, padded
// with spaces on the right, held as the 14 Windows-1252 bytes the account
// file stores. A character the code page lacks is kept as "?", as a save
// writes it. A number never assigned holds 14 NUL characters.
//
// The bytes live in a shared record (SharedRecords) and the number is its
// 4-byte handle: copies share the record, so the lines of an entry that
// are read or copied together keep their number once.

#include "core/SharedRecords.h"

#include <QString>
#include <QStringView>
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

constexpr int LineIdLength = 14;

class EntryNumber {
public:
    EntryNumber() = default;
    EntryNumber(const QString& value) { assign(value); } // NOLINT: converts like an assignment
    EntryNumber(const EntryNumber& other) noexcept;
    EntryNumber(EntryNumber&& other) noexcept : m_record(other.m_record) { other.m_record = 0; }
    EntryNumber& operator=(const EntryNumber& other) noexcept;
    EntryNumber& operator=(EntryNumber&& other) noexcept;
    EntryNumber& operator=(const QString& value)
    {
        assign(value);
        return *this;
    }
    ~EntryNumber();

    // The number from its 14 bytes in a file, as they are.
    static EntryNumber fromCodePage(const char* bytes);

    // Appends `count` copies of `number` to `into` (the last is `number`
    // itself), their holds taken at once: the lines of an entry in a file.
    static void appendCopies(std::vector<EntryNumber>& into, EntryNumber number, std::size_t count);

    static constexpr std::size_t size() { return LineIdLength; }

    // All 14 characters, padding included.
    QString text() const;
    // Without leading and trailing spaces and NULs: the value readers compare.
    QString trimmed() const;
    // Without the trailing spaces and NULs only.
    QString trimmedRight() const;
    // Whether the trimmed number equals `target`, letters compared without case.
    bool equalsIgnoringCase(QStringView target) const;
    // Calls `use` with the trimmed number as a view that lives only during the call.
    template <typename Use>
    decltype(auto) withTrimmed(Use&& use) const
    {
        std::array<char16_t, LineIdLength> chars;
        const QStringView view = decodeTrimmed(chars);
        return use(view);
    }
    // The 14 bytes as the file stores them; they live as long as the number.
    // Inline: a save asks for every journal line's number.
    const char* bytes() const { return m_record ? SharedRecords::bytesOf(m_record) : NeverAssignedBytes; }

    friend bool operator==(const EntryNumber& a, const EntryNumber& b) { return a.equals(b); }

private:
    static constexpr char NeverAssignedBytes[LineIdLength] = {};

    void assign(const QString& value);
    bool equals(const EntryNumber& other) const;
    QStringView decodeTrimmed(std::array<char16_t, LineIdLength>& chars) const;

    std::uint32_t m_record = 0; // a SharedRecords handle of 14 bytes; 0: the 14 NULs
};
