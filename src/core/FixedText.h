#pragma once
// A text that always holds exactly N characters: shorter values are padded
// with spaces on the right, longer ones are cut. A value never assigned
// holds N NUL characters, as the account file stores it.

#include "core/FieldPadding.h"

#include <QString>
#include <QStringView>
#include <algorithm>
#include <array>
#include <cstddef>

template <std::size_t N>
class FixedText {
public:
    FixedText() { m_chars.fill(u'\0'); }
    FixedText(const QString& value) { assign(value); } // NOLINT: converts like an assignment

    FixedText& operator=(const QString& value)
    {
        assign(value);
        return *this;
    }

    static constexpr std::size_t size() { return N; }

    // All N characters, padding included.
    QString text() const { return QString(reinterpret_cast<const QChar*>(m_chars.data()), int(N)); }
    // Without leading and trailing spaces and NULs: the value readers compare.
    QString trimmed() const { return trimmedView().toString(); }
    // The same characters, read in place without a copy.
    QStringView trimmedView() const
    {
        const auto [first, last] = UnpaddedRange(m_chars);
        return QStringView(m_chars.data() + first, qsizetype(last - first));
    }
    // Without the trailing spaces and NULs only.
    QString trimmedRight() const
    {
        return QString(reinterpret_cast<const QChar*>(m_chars.data()), int(UnpaddedEnd(m_chars)));
    }

    friend bool operator==(const FixedText&, const FixedText&) = default;

private:
    void assign(const QString& value)
    {
        const std::size_t n = std::min<std::size_t>(N, std::size_t(value.size()));
        for (std::size_t i = 0; i < n; ++i)
            m_chars[i] = value.at(int(i)).unicode();
        std::fill(m_chars.begin() + n, m_chars.end(), u' ');
    }

    std::array<char16_t, N> m_chars;
};
