#pragma once
// A text that always holds exactly N characters: shorter values are padded
// with spaces on the right, longer ones are cut. A value never assigned
// holds N NUL characters, as the account file stores it.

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
        std::size_t first = 0;
        std::size_t last = N;
        while (first < last && isBlank(m_chars[first]))
            ++first;
        while (last > first && isBlank(m_chars[last - 1]))
            --last;
        return QStringView(m_chars.data() + first, qsizetype(last - first));
    }
    // Without the trailing spaces and NULs only.
    QString trimmedRight() const
    {
        std::size_t last = N;
        while (last > 0 && isBlank(m_chars[last - 1]))
            --last;
        return QString(reinterpret_cast<const QChar*>(m_chars.data()), int(last));
    }

    friend bool operator==(const FixedText&, const FixedText&) = default;

private:
    static bool isBlank(char16_t c) { return c == u' ' || c == u'\0'; }

    void assign(const QString& value)
    {
        const std::size_t n = std::min<std::size_t>(N, std::size_t(value.size()));
        for (std::size_t i = 0; i < n; ++i)
            m_chars[i] = value.at(int(i)).unicode();
        std::fill(m_chars.begin() + n, m_chars.end(), u' ');
    }

    std::array<char16_t, N> m_chars;
};
