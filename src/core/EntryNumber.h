#pragma once
// An entry number as the journal keeps it: exactly 14 characters, padded
// with spaces on the right, held as the 14 Windows-1252 bytes the account
// file stores. A character the code page lacks is kept as "?", as a save
// writes it. A number never assigned holds 14 NUL characters.

#include <QString>
#include <QStringView>
#include <array>
#include <cstddef>

constexpr int LineIdLength = 14;

class EntryNumber {
public:
    EntryNumber() { m_bytes.fill('\0'); }
    EntryNumber(const QString& value) { assign(value); } // NOLINT: converts like an assignment
    EntryNumber& operator=(const QString& value)
    {
        assign(value);
        return *this;
    }
    // The number from its 14 bytes in a file, as they are.
    static EntryNumber fromCodePage(const char* bytes);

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
    // The 14 bytes as the file stores them.
    const char* bytes() const { return m_bytes.data(); }

    friend bool operator==(const EntryNumber&, const EntryNumber&) = default;

private:
    void assign(const QString& value);
    QStringView decodeTrimmed(std::array<char16_t, LineIdLength>& chars) const;

    std::array<char, LineIdLength> m_bytes;
};
