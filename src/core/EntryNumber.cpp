#include "core/EntryNumber.h"

#include "core/FieldPadding.h"
#include "platform/CodePage.h"

#include <algorithm>
#include <cstring>

namespace {

char16_t asciiLower(char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c; }

QString decoded(const char* bytes, std::size_t count)
{
    return CodePage::decode(QByteArrayView(bytes, qsizetype(count)));
}

} // namespace

EntryNumber EntryNumber::fromCodePage(const char* bytes)
{
    EntryNumber number;
    std::memcpy(number.m_bytes.data(), bytes, LineIdLength);
    return number;
}

void EntryNumber::assign(const QString& value)
{
    const QByteArray encoded = CodePage::encode(value);
    const std::size_t n = std::min<std::size_t>(LineIdLength, std::size_t(encoded.size()));
    std::memcpy(m_bytes.data(), encoded.constData(), n);
    std::fill(m_bytes.begin() + std::ptrdiff_t(n), m_bytes.end(), ' ');
}

QString EntryNumber::text() const
{
    return decoded(m_bytes.data(), LineIdLength);
}

QString EntryNumber::trimmed() const
{
    const auto [first, last] = UnpaddedRange(m_bytes);
    return decoded(m_bytes.data() + first, last - first);
}

QString EntryNumber::trimmedRight() const
{
    return decoded(m_bytes.data(), UnpaddedEnd(m_bytes));
}

QStringView EntryNumber::decodeTrimmed(std::array<char16_t, LineIdLength>& chars) const
{
    const auto [first, last] = UnpaddedRange(m_bytes);
    for (std::size_t i = first; i < last; ++i)
        chars[i - first] = CodePage::charOfByte(static_cast<unsigned char>(m_bytes[i])).unicode();
    return QStringView(chars.data(), qsizetype(last - first));
}

bool EntryNumber::equalsIgnoringCase(QStringView target) const
{
    const auto [first, last] = UnpaddedRange(m_bytes);
    if (qsizetype(last - first) != target.size())
        return false; // one character per byte, one UTF-16 unit per character
    // Go-to compares every number of the journal: settle ASCII here, and
    // leave any other character to the full comparison.
    for (std::size_t i = first; i < last; ++i) {
        const auto byte = static_cast<unsigned char>(m_bytes[i]);
        const char16_t wanted = target[qsizetype(i - first)].unicode();
        if (byte >= 0x80 || wanted >= 0x80)
            return withTrimmed([&](QStringView number) { return number.compare(target, Qt::CaseInsensitive) == 0; });
        if (asciiLower(byte) != asciiLower(wanted))
            return false;
    }
    return true;
}
