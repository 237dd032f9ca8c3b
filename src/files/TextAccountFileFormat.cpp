#include "files/TextAccountFileFormat.h"

#include "core/DateStyle.h"
#include "platform/CodePage.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <limits>

namespace {

bool isBlankChar(char c)
{
    return c == ' ' || c == '\t';
}

QByteArrayView trimBlanks(QByteArrayView text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && isBlankChar(text[first]))
        ++first;
    while (last > first && isBlankChar(text[last - 1]))
        --last;
    return text.sliced(first, last - first);
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

void appendUnsigned(QByteArray& out, std::uint64_t value)
{
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr - buffer);
}

bool isLineBreak(QChar c)
{
    return c == QLatin1Char('\r') || c == QLatin1Char('\n');
}

// Without leading and trailing blanks (spaces only, as the files trim).
QString trimSpaces(const QString& text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first) == QLatin1Char(' '))
        ++first;
    while (last > first && text.at(last - 1) == QLatin1Char(' '))
        --last;
    return first == 0 && last == text.size() ? text : text.mid(first, last - first);
}

} // namespace

FileBookResult FileBookResult::refused(const QString& error, int line)
{
    FileBookResult result;
    result.error = error;
    result.line = line;
    return result;
}

FileBookResult RefuseLine(int line, const LineRefusal& refusal)
{
    if (refusal.stop)
        return FileBookResult::refused(refusal.message, line);
    return FileBookResult::refused(QStringLiteral("Line %1 of the file cannot be read. %2").arg(line).arg(refusal.message),
                                   line);
}

bool TextLineReader::next(QByteArrayView& line)
{
    const char* data = m_bytes.constData();
    const qsizetype size = m_bytes.size();
    while (m_pos < size) {
        const qsizetype start = m_pos;
        qsizetype end = start;
        while (end < size && data[end] != '\n' && data[end] != '\r')
            ++end;
        m_pos = end;
        if (m_pos < size) {
            if (data[m_pos] == '\r' && m_pos + 1 < size && data[m_pos + 1] == '\n')
                ++m_pos;
            ++m_pos;
        }
        ++m_lineNumber;
        if (end - start > MaxTextLineBytes) {
            m_tooLong = true;
            m_pos = size;
            return false;
        }
        line = QByteArrayView(data + start, end - start);
        if (!IsBlankField(line))
            return true;
    }
    return false;
}

FileBookResult TextLineReader::tooLongResult() const
{
    return FileBookResult::refused(
        QStringLiteral("Line %1 of the file is longer than 1 MiB: the file is not an account file the program can read.")
            .arg(m_lineNumber),
        m_lineNumber);
}

qsizetype CountLineBreaks(const QByteArray& bytes)
{
    const qsizetype feeds = bytes.count('\n');
    return (feeds > 0 ? feeds : bytes.count('\r')) + 1;
}

bool IsRuleLine(QByteArrayView line)
{
    return !line.isEmpty() && std::all_of(line.begin(), line.end(), [](char c) { return c == '-'; });
}

bool IsBlankField(QByteArrayView field)
{
    return std::all_of(field.begin(), field.end(), isBlankChar);
}

int SplitFields(QByteArrayView line, QByteArrayView* fields, int maxFields)
{
    int count = 0;
    qsizetype start = 0;
    while (count + 1 < maxFields) {
        const qsizetype comma = line.indexOf(',', start);
        if (comma < 0)
            break;
        fields[count++] = line.sliced(start, comma - start);
        start = comma + 1;
    }
    fields[count++] = line.sliced(start);
    return count;
}

std::optional<Currency> ParseFileNumber(QByteArrayView text)
{
    const QByteArrayView t = trimBlanks(text);
    qsizetype i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == '-' || t[i] == '+'))
        negative = t[i++] == '-';

    constexpr std::uint64_t wholeLimit = std::uint64_t(std::numeric_limits<std::int64_t>::max()) / Currency::Scale + 1;
    std::uint64_t whole = 0;
    int digits = 0;
    for (; i < t.size() && isDigit(t[i]); ++i, ++digits) {
        whole = whole * 10 + std::uint64_t(t[i] - '0');
        if (whole > wholeLimit)
            return std::nullopt;
    }
    std::uint64_t fraction = 0; // the first four decimals
    int places = 0;             // how many decimals the text gives, counted up to five
    int roundingDigit = 0;      // the fifth
    bool beyondHalf = false;    // a non-zero digit after the fifth
    if (i < t.size() && t[i] == '.') {
        for (++i; i < t.size() && isDigit(t[i]); ++i, ++digits) {
            const int digit = t[i] - '0';
            if (places < 4) {
                fraction = fraction * 10 + std::uint64_t(digit);
                ++places;
            } else if (places == 4) {
                roundingDigit = digit;
                ++places;
            } else if (digit != 0) {
                beyondHalf = true;
            }
        }
    }
    for (int p = places; p < 4; ++p)
        fraction *= 10;
    if (digits == 0 || i != t.size())
        return std::nullopt;

    std::uint64_t magnitude = whole * std::uint64_t(Currency::Scale) + fraction;
    if (roundingDigit > 5 || (roundingDigit == 5 && (beyondHalf || magnitude % 2 != 0)))
        ++magnitude;
    constexpr std::uint64_t highest = std::uint64_t(std::numeric_limits<std::int64_t>::max());
    if (magnitude > highest + (negative ? 1 : 0))
        return std::nullopt;
    return Currency::fromRaw(negative ? std::int64_t(std::uint64_t(0) - magnitude) : std::int64_t(magnitude));
}

std::optional<int> ParseFileWholeNumber(QByteArrayView text)
{
    const QByteArrayView t = trimBlanks(text);
    if (t.isEmpty() || t.size() > 9 || !std::all_of(t.begin(), t.end(), isDigit))
        return std::nullopt;
    int value = 0;
    for (char c : t)
        value = value * 10 + (c - '0');
    return value;
}

void AppendPlainDecimal(QByteArray& out, Currency value)
{
    const std::int64_t raw = value.raw();
    const bool negative = raw < 0;
    // The unsigned magnitude, so that the lowest value has no overflow.
    const std::uint64_t magnitude = negative ? std::uint64_t(0) - std::uint64_t(raw) : std::uint64_t(raw);
    if (negative)
        out.append('-');
    appendUnsigned(out, magnitude / Currency::Scale);
    std::uint64_t fraction = magnitude % Currency::Scale;
    if (fraction == 0)
        return;
    char digits[4];
    for (int i = 3; i >= 0; --i, fraction /= 10)
        digits[i] = char('0' + fraction % 10);
    int length = 4;
    while (digits[length - 1] == '0')
        --length;
    out.append('.');
    out.append(digits, length);
}

void AppendPrintedAmount(QByteArray& out, Currency value)
{
    if (value.raw() >= 0)
        out.append(' ');
    AppendPlainDecimal(out, value);
    out.append(' ');
}

QString CleanFileText(const QString& text, bool removeCommas)
{
    const bool clean = std::none_of(text.begin(), text.end(), [&](QChar c) {
        return isLineBreak(c) || c.isNull() || (removeCommas && c == QLatin1Char(','));
    });
    if (clean)
        return text;
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (isLineBreak(c)) {
            // CR LF is one line break.
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            out += QLatin1Char(' ');
        } else if (!c.isNull() && !(removeCommas && c == QLatin1Char(','))) {
            out += c;
        }
    }
    return out;
}

QString CleanFileNote(const QString& note)
{
    const QString cleaned = trimSpaces(CleanFileText(note, true));
    if (cleaned.isEmpty() && !note.isEmpty())
        return QStringLiteral("_");
    return cleaned;
}

QByteArray FileEntryNumber(const EntryNumber& id)
{
    return CodePage::encode(trimSpaces(CleanFileText(id.trimmed(), true)));
}

QString QuotedExcerpt(QByteArrayView field)
{
    constexpr qsizetype longest = 40;
    const QString text = CodePage::decode(field.first(std::min(field.size(), longest)));
    return QLatin1Char('"') + text + (field.size() > longest ? QStringLiteral("...\"") : QStringLiteral("\""));
}

std::optional<DateValue> FileDateReader::read(QByteArrayView text)
{
    if (m_hasLast && text == QByteArrayView(m_lastText))
        return m_lastValue;
    const QString dateText = CodePage::decode(text).trimmed();
    DateValue value = ParseEntryDate(dateText, m_style, m_locale);
    // 0 also stands for "not a date": the text of day 0 itself is a date.
    if (value == 0 && (dateText.isEmpty() || dateText != FormatEntryDate(0, m_style, m_locale)))
        return std::nullopt;
    m_lastText = text.toByteArray();
    m_lastValue = value;
    m_hasLast = true;
    return value;
}

void FileDateWriter::append(QByteArray& out, DateValue date)
{
    if (!m_hasLast || date != m_lastValue) {
        m_lastText = CodePage::encode(FormatEntryDate(date, m_style, m_locale));
        m_lastValue = date;
        m_hasLast = true;
    }
    out.append(m_lastText);
}

void JournalFieldWriter::appendEntryNumber(QByteArray& out, const EntryNumber& id)
{
    if (!m_hasLastId || !(id == m_lastId)) {
        m_lastIdText = FileEntryNumber(id);
        m_lastId = id;
        m_hasLastId = true;
    }
    out.append(m_lastIdText);
}

void JournalFieldWriter::appendAmountsAndNote(QByteArray& out, const EntryLine& line)
{
    if (line.LineKind == DebitLine)
        AppendPrintedAmount(out, line.LineAmount);
    out.append(',');
    if (line.LineKind == CreditLine)
        AppendPrintedAmount(out, line.LineAmount);
    out.append(',');
    if (!line.LineNote.isEmpty())
        out.append(CodePage::encode(CleanFileNote(line.LineNote)));
}

std::int32_t LastWrittenLine(const Book& book)
{
    const auto arrays = std::min(book.Lines.size(), book.LineId.size());
    return std::min<std::int32_t>(book.LastLine, std::int32_t(arrays) - 1);
}

const EntryNumber& FileEntryNumberReader::read(QByteArrayView text)
{
    if (!m_hasLast || text != QByteArrayView(m_lastText)) {
        m_last = CodePage::decode(text);
        m_lastText = text.toByteArray();
        m_hasLast = true;
    }
    return m_last;
}

void FileChart::add(Currency folio, const QString& name, std::uint8_t type)
{
    folios.push_back(folio);
    names.push_back(name);
    types.push_back(type);
}

void CopySettingsAndGroups(const Book& open, Book& book)
{
    book.GroupNames = open.GroupNames;
    book.GroupNLines = open.GroupNLines;
    book.GroupLines = open.GroupLines;
    book.GroupEditIndex = open.GroupEditIndex;
    book.Settings = open.Settings;
}

void SetChartFromFile(Book& book, FileChart&& chart)
{
    const int count = chart.size();
    book.resizeChart(std::int16_t(count - 1));
    std::move(chart.folios.begin(), chart.folios.end(), book.AccFolio.begin());
    std::move(chart.types.begin(), chart.types.end(), book.AccType.begin());
    book.AccountList.clear();
    book.AccountList.reserve(count);
    for (int i = 0; i < count; ++i) {
        book.AccountList.append(chart.names[std::size_t(i)]);
        book.AccName[std::size_t(i)] = std::move(chart.names[std::size_t(i)]);
    }
}
