#include "core/FolioCheck.h"

#include <algorithm>
#include <bit>

namespace {

const ChartFolios& chartOf(const Book& book, std::optional<ChartFolios>& chart)
{
    if (!chart)
        chart.emplace(book);
    return *chart;
}

// The entry's lines and numbers as bytes: equal keys are the same entry.
QByteArray entryKey(const Book& book, EntryBounds entry)
{
    QByteArray key;
    for (std::int32_t i = entry.first; i <= entry.last; ++i) {
        const EntryLine& line = book.Lines[std::size_t(i)];
        const std::int64_t fields[] = {std::bit_cast<std::int64_t>(double(line.LineDate)), line.LineFolio.raw(),
                                       line.LineAmount.raw(), line.LineKind, line.LineReconciled};
        key.append(reinterpret_cast<const char*>(fields), sizeof fields);
        const QString note = line.LineNote.toString();
        const QString number = book.LineId[std::size_t(i)].text();
        for (const QString& text : {note, number}) {
            const qsizetype size = text.size();
            key.append(reinterpret_cast<const char*>(&size), sizeof size);
            key.append(reinterpret_cast<const char*>(text.utf16()), size * qsizetype(sizeof(char16_t)));
        }
    }
    return key;
}

// Calls `failing` with each entry holding a line that fails the check, in
// journal order, until it returns false.
template <typename Use>
void forEachFailingEntry(const Book& book, Use failing)
{
    std::optional<ChartFolios> chart;
    for (std::int32_t i = 0; i <= book.LastLine; ++i) {
        const EntryLine& line = book.Lines[std::size_t(i)];
        if (line.LineFolio.isZero() && line.LineAmount.isZero())
            continue; // an empty line passes without a look at the chart
        if (!NamesNoAccount(chartOf(book, chart), line))
            continue;
        const EntryBounds entry = FindEntryBounds(book, i);
        if (!failing(entry))
            return;
        i = entry.last;
    }
}

} // namespace

ChartFolios::ChartFolios(const Book& book)
{
    const int slotCount = std::min(int(book.AccFolio.size()), int(book.AccountTop) + 1);
    for (int slot = 0; slot < slotCount; ++slot) {
        if (book.AccFolio[std::size_t(slot)] > Currency())
            m_sorted.push_back(book.AccFolio[std::size_t(slot)].raw());
    }
    std::ranges::sort(m_sorted);
}

bool ChartFolios::has(Currency folio) const
{
    return folio > Currency() && std::ranges::binary_search(m_sorted, folio.raw());
}

bool NamesNoAccount(const ChartFolios& chart, const EntryLine& line)
{
    if (line.LineFolio.isZero())
        return !line.LineAmount.isZero();
    return !chart.has(line.LineFolio);
}

FolioBaseline::FolioBaseline(const Book& book)
{
    forEachFailingEntry(book, [&](EntryBounds entry) {
        ++m_entries[entryKey(book, entry)];
        return true;
    });
}

bool FolioBaseline::holds(const Book& book, EntryBounds entry) const
{
    if (m_entries.empty() || entry.first < 0 || entry.last > book.LastLine || entry.first > entry.last)
        return false;
    return m_entries.contains(entryKey(book, entry));
}

std::optional<EntryBounds> FirstChangedFolioFault(const Book& book, const FolioBaseline& baseline)
{
    std::map<QByteArray, int> unchanged = baseline.m_entries;
    std::optional<EntryBounds> fault;
    forEachFailingEntry(book, [&](EntryBounds entry) {
        const auto found = unchanged.find(entryKey(book, entry));
        if (found != unchanged.end() && found->second > 0) {
            --found->second;
            return true;
        }
        fault = entry;
        return false;
    });
    return fault;
}

std::optional<std::size_t> FirstFolioFault(const Book& book, std::span<const EntryLine> lines)
{
    const ChartFolios chart(book);
    const auto found = std::ranges::find_if(lines, [&](const EntryLine& line) { return NamesNoAccount(chart, line); });
    if (found == lines.end())
        return std::nullopt;
    return std::size_t(found - lines.begin());
}

QString FolioFaultText(const EntryLine& line, const EntryTextRules& rules)
{
    if (line.LineFolio.isZero())
        return QStringLiteral("a line of %1 has no account").arg(line.LineAmount.toPlainText(rules.decimalChar));
    const QString folio = line.LineFolio > Currency() ? FolioText(line.LineFolio, rules)
                                                      : line.LineFolio.toPlainText(rules.decimalChar);
    return QStringLiteral("%1 is not in the chart").arg(folio);
}

std::int32_t FirstFailingLine(const Book& book, EntryBounds entry)
{
    const std::span<const EntryLine> lines(book.Lines.data() + entry.first, std::size_t(entry.last - entry.first + 1));
    return entry.first + std::int32_t(FirstFolioFault(book, lines).value_or(0));
}

namespace {

// "Entry 7", or where an entry without a number stands.
QString EntryName(const Book& book, EntryBounds entry)
{
    const QString number = entry.first >= 0 && entry.first <= book.LastLine
                               ? book.LineId[std::size_t(entry.first)].trimmed()
                               : QString();
    return number.isEmpty() ? QStringLiteral("The entry without a number on line %1 of the journal").arg(entry.first + 1)
                            : QStringLiteral("Entry %1").arg(number);
}

} // namespace

QString EntryFolioFaultMessage(const Book& book, EntryBounds entry, const EntryTextRules& rules)
{
    const EntryLine& bad = book.Lines[std::size_t(FirstFailingLine(book, entry))];
    return QStringLiteral("%1: %2. Mend the folio or choose the account, then save.")
        .arg(EntryName(book, entry), FolioFaultText(bad, rules));
}

QString MarkedBoxText(const QString& boxText, bool folio)
{
    const QString shown = QLatin1Char('"') + boxText.trimmed() + QLatin1Char('"');
    return folio ? QStringLiteral("%1 is not a folio").arg(shown)
                 : QStringLiteral("%1 is not an amount the book can keep (at most four decimals)").arg(shown);
}

QString EntryMarkedBoxMessage(const Book& book, EntryBounds entry, const QString& boxText, bool folio)
{
    return QStringLiteral("%1: %2. Mend the box first.").arg(EntryName(book, entry), MarkedBoxText(boxText, folio));
}
