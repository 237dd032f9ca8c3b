/*
 * Cuts the raw bytes of an account file into lines and fields, gathers the accounts it lists and
 * puts them into a book. TextLineReader hands out views into the caller's bytes, and TrimBlanks
 * and SplitFields narrow such views without copying, so the bytes must outlive them all. Accounts
 * collect in a FileChart, where nameClash has to be asked before add, and SetChartFromFile then
 * moves them into the book. A failure travels as a FileBookResult without a book.
 */
#include "files/TextAccountFileFormat.h"

#include "core/StoredNames.h"
#include "platform/CodePage.h"

#include <algorithm>

namespace {

bool isBlankChar(char c)
{
    return c == ' ' || c == '\t';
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
    // A stop message is passed on word for word, but its line number is still kept in the result.
    if (refusal.stop)
        return FileBookResult::refused(refusal.message, line);
    return FileBookResult::refused(
        QStringLiteral("Line %1 of the file cannot be read. %2").arg(line).arg(refusal.message), line);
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
            // CR LF is taken as one break. Otherwise "a", CR LF, "b" would count an empty line
            // between the two and every later line number would be wrong.
            if (data[m_pos] == '\r' && m_pos + 1 < size && data[m_pos + 1] == '\n')
                ++m_pos;
            ++m_pos;
        }
        // Counted before the length and blank checks, so that blank lines count and tooLongResult
        // names the line that was too long.
        ++m_lineNumber;
        if (end - start > MaxTextLineBytes) {
            m_tooLong = true;
            // Jumping to the end makes each further call return false as well.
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
        QStringLiteral(
            "Line %1 of the file is longer than 1 MiB: the file is not an account file the program can read.")
            .arg(m_lineNumber),
        m_lineNumber);
}

qsizetype PossibleJournalLines(QByteArrayView bytes, int fields)
{
    const qsizetype feeds = bytes.count('\n');
    const qsizetype lines = (feeds > 0 ? feeds : bytes.count('\r')) + 1;
    // With 6 fields a journal line has 5 commas: 4 lines holding 12 commas give min(4, 12 / 5) =
    // 2. The inner max keeps the divisor from being 0 for a single field.
    return std::min(lines, bytes.count(',') / std::max(fields - 1, 1));
}

bool IsRuleLine(QByteArrayView line)
{
    // all_of is true for an empty range, so the empty line has to be ruled out first.
    return !line.isEmpty() && std::all_of(line.begin(), line.end(), [](char c) { return c == '-'; });
}

bool IsBlankField(QByteArrayView field)
{
    return std::all_of(field.begin(), field.end(), isBlankChar);
}

QByteArrayView TrimBlanks(QByteArrayView text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && isBlankChar(text[first]))
        ++first;
    while (last > first && isBlankChar(text[last - 1]))
        --last;
    return text.sliced(first, last - first);
}

int SplitFields(QByteArrayView line, QByteArrayView* fields, int maxFields)
{
    int count = 0;
    qsizetype start = 0;
    // Stops one short of maxFields to leave room for the rest of the line: "a,b,c,d" with
    // maxFields 3 gives "a", "b" and "c,d". The array needs maxFields places, and an empty line
    // still gives one empty field.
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

QString QuotedExcerpt(QByteArrayView field)
{
    constexpr qsizetype longest = 40;
    const QString text = CodePage::decode(field.first(std::min(field.size(), longest)));
    return QLatin1Char('"') + text + (field.size() > longest ? QStringLiteral("...\"") : QStringLiteral("\""));
}

void FileChart::add(Currency folio, const QString& name, std::uint8_t type)
{
    accounts.push_back({.folio = folio, .name = name, .type = type});
    if (name.isEmpty() || folio.isZero())
        return;
    const QString stored = StoredName(name);
    // The first folio listed under a name stays; nameClash compares later ones with it.
    if (!m_folioByName.contains(stored))
        m_folioByName.insert(stored, folio);
}

QString FileChart::nameClash(Currency folio, const QString& name) const
{
    if (name.isEmpty() || folio.isZero())
        return {};
    const auto found = m_folioByName.constFind(StoredName(name));
    // The same name under the same folio is let through, so a repeated account line is no clash.
    if (found == m_folioByName.constEnd() || *found == folio)
        return {};
    return AccountNameClashMessage(*found, folio, name);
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
    book.AccountList.clear();
    book.AccountList.reserve(count);
    for (int i = 0; i < count; ++i) {
        // The name is copied before the slot is moved from on the next line; the other way round
        // the list could receive an emptied name.
        book.AccountList.append(chart.accounts[std::size_t(i)].name);
        WriteChartSlot(book, i, std::move(chart.accounts[std::size_t(i)]));
    }
}
