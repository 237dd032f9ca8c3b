/*
 * Finds journal entries with a line whose folio is missing from the chart, and tells those already
 * failing when a baseline was taken from those added or changed since. Chart folios are copied
 * into a hash table, and failing entries are reduced to 64-bit keys, which the baseline keeps
 * sorted in buckets. A later scan makes the keys afresh and stops at the first entry that no
 * unused baseline key matches. Table and baseline are snapshots that do not follow later changes
 * of the book.
 */
#include "core/FolioCheck.h"

#include <algorithm>
#include <bit>

namespace {

// Both constants are odd, so multiplying by either modulo 2^64 is reversible and merges no two
// words.
constexpr std::uint64_t Prime1 = 0x9E3779B185EBCA87ULL;
constexpr std::uint64_t Prime2 = 0xC2B2AE3D27D4EB4FULL;

// A 64-bit fingerprint of a run of words: equal runs give equal
// fingerprints, and two different runs share one with a chance of about
// one in 2^64.
class Fingerprint {
public:
    void add(std::uint64_t word) { m_state = std::rotl(m_state ^ (word * Prime2), 31) * Prime1; }
    void add(QStringView text)
    {
        // The length goes in first, so that "ab" then "c" differs from "a" then "bc", and a short
        // last word from one that ends in NULs.
        add(std::uint64_t(text.size()));
        const char16_t* chars = text.utf16();
        qsizetype i = 0;
        for (; i + 4 <= text.size(); i += 4)
            add(std::uint64_t(chars[i]) | std::uint64_t(chars[i + 1]) << 16 | std::uint64_t(chars[i + 2]) << 32
                | std::uint64_t(chars[i + 3]) << 48);
        std::uint64_t rest = 0;
        for (int shift = 0; i < text.size(); ++i, shift += 16)
            rest |= std::uint64_t(chars[i]) << shift;
        add(rest);
    }
    std::uint64_t value() const
    {
        std::uint64_t h = m_state;
        // Spreads the state's bits over the whole word, which matters because the baseline picks
        // buckets by the top bits of this value.
        h = (h ^ (h >> 30)) * 0xBF58476D1CE4E5B9ULL;
        h = (h ^ (h >> 27)) * 0x94D049BB133111EBULL;
        return h ^ (h >> 31);
    }

private:
    std::uint64_t m_state = 0x27D4EB2F165667C5ULL;
};

// The fingerprint of the entry's lines and numbers: equal entries have equal keys.
std::uint64_t entryKey(const Book& book, EntryBounds entry)
{
    // The entry's position is left out, so an entry that only moved within the journal keeps its
    // key.
    Fingerprint key;
    key.add(std::uint64_t(entry.last - entry.first));
    for (std::int32_t i = entry.first; i <= entry.last; ++i) {
        const EntryLine& line = book.Lines[std::size_t(i)];
        key.add(std::bit_cast<std::uint64_t>(double(line.LineDate)));
        key.add(std::uint64_t(line.LineFolio.raw()));
        key.add(std::uint64_t(line.LineAmount.raw()));
        key.add(std::uint64_t(line.LineKind) | std::uint64_t(line.LineReconciled) << 8);
        line.LineNote.withView([&](QStringView note) { key.add(note); });
        const char* number = book.LineId[std::size_t(i)].bytes();
        for (std::size_t at = 0; at < EntryNumber::size(); at += 7) {
            std::uint64_t word = 0;
            // Where char is signed, the unsigned cast keeps a byte of 0x80 or more from filling
            // the bits above it with ones.
            for (std::size_t k = at; k < std::min(at + 7, EntryNumber::size()); ++k)
                word = word << 8 | std::uint8_t(number[k]);
            key.add(word);
        }
    }
    return key.value();
}

// Calls `failing` with each entry holding a line that fails the check, in
// journal order, until it returns false.
template <typename Use>
void forEachFailingEntry(const Book& book, Use failing)
{
    const ChartFolios table(book);
    const ChartFolios::Probe chart(table);
    const EntryLine* lines = book.Lines.data();
    const std::int32_t lastLine = book.LastLine;
    for (std::int32_t i = 0; i <= lastLine; ++i) {
        // The rule of NamesNoAccount, written out for the loop over millions
        // of lines: a folio above 0 passes when the chart has it, folio 0
        // when the line books nothing.
        const Currency folio = lines[i].LineFolio;
        // True means that the line passes. A negative folio reaches the second half and fails
        // there, since it is not zero.
        if (folio > Currency() ? chart.has(folio) : folio.isZero() && lines[i].LineAmount.isZero())
            continue;
        const EntryBounds entry = FindEntryBounds(book, i);
        if (!failing(entry))
            return;
        // Skips the entry's other lines, so that an entry with several bad ones is reported once.
        i = entry.last;
    }
}

// The number of top bits that index a table of at least `count` slots.
int indexBits(std::size_t count)
{
    // Starts at 1 because callers shift a 64-bit value by 64 minus this, and a shift by 64 is
    // undefined; a count of 5 gives 3 bits.
    int bits = 1;
    while ((std::size_t(1) << bits) < count)
        ++bits;
    return bits;
}

} // namespace

ChartFolios::ChartFolios(const Book& book)
{
    const int slotCount = std::min(int(book.AccFolio.size()), int(book.AccountTop) + 1);
    // At most a quarter of the table is used, so that nearly every look-up
    // ends at its first slot.
    const int bits = indexBits(4 * std::size_t(std::max(slotCount, 1)));
    m_shift = 64 - bits;
    m_slots.assign(std::size_t(1) << bits, 0);
    const std::size_t mask = m_slots.size() - 1;
    for (int slot = 0; slot < slotCount; ++slot) {
        const Currency folio = book.AccFolio[std::size_t(slot)];
        // A raw value of 0 marks a free place, so folio 0 cannot be stored.
        if (folio <= Currency())
            continue;
        // On a collision the search goes to the next place, wrapping at the end; it stops because
        // at least three quarters of the places are free.
        for (std::size_t at = SlotOf(folio.raw(), m_shift);; at = (at + 1) & mask) {
            if (m_slots[at] == folio.raw())
                break;
            if (m_slots[at] == 0) {
                m_slots[at] = folio.raw();
                break;
            }
        }
    }
}

bool NamesNoAccount(const ChartFolios& chart, const EntryLine& line)
{
    if (line.LineFolio.isZero())
        return !line.LineAmount.isZero();
    return !chart.has(line.LineFolio);
}

FolioBaseline::FolioBaseline(const Book& book)
{
    std::vector<std::uint64_t> keys;
    forEachFailingEntry(book, [&](EntryBounds entry) {
        // Equal entries each leave a key, because the number of copies counts later.
        keys.push_back(entryKey(book, entry));
        return true;
    });
    // The bucket members are not filled in then; positionsOf tests for empty keys before using
    // them.
    if (keys.empty())
        return;
    // The keys are spread evenly: placed by their top bits into about one
    // bucket each, a bucket holds a handful, sorted in place.
    const int bits = indexBits(keys.size());
    m_bucketShift = 64 - bits;
    m_bucketStart.assign((std::size_t(1) << bits) + 1, 0);
    // Counting one place up makes the running sum yield the bucket starts: keys in buckets 0, 2
    // and 2 of four count as 0, 1, 0, 2, 0 and sum to 0, 1, 1, 3, 3, so bucket 2 holds positions 1
    // and 2.
    for (const std::uint64_t key : keys)
        ++m_bucketStart[std::size_t(key >> m_bucketShift) + 1];
    for (std::size_t b = 1; b < m_bucketStart.size(); ++b)
        m_bucketStart[b] += m_bucketStart[b - 1];
    m_keys.resize(keys.size());
    // A copy serves as the write positions, so that the starts themselves stay intact.
    std::vector<std::uint32_t> next(m_bucketStart.begin(), m_bucketStart.end() - 1);
    for (const std::uint64_t key : keys)
        m_keys[next[std::size_t(key >> m_bucketShift)]++] = key;
    keys = {};
    next = {};
    // The binary search in positionsOf needs each bucket sorted.
    for (std::size_t b = 0; b + 1 < m_bucketStart.size(); ++b)
        std::sort(m_keys.begin() + m_bucketStart[b], m_keys.begin() + m_bucketStart[b + 1]);
}

std::pair<std::size_t, std::size_t> FolioBaseline::positionsOf(std::uint64_t key) const
{
    if (m_keys.empty())
        return {0, 0};
    const std::size_t bucket = std::size_t(key >> m_bucketShift);
    const auto first = m_keys.begin() + m_bucketStart[bucket];
    const auto last = m_keys.begin() + m_bucketStart[bucket + 1];
    const auto [from, to] = std::equal_range(first, last, key);
    return {std::size_t(from - m_keys.begin()), std::size_t(to - m_keys.begin())};
}

bool FolioBaseline::holds(const Book& book, EntryBounds entry) const
{
    if (m_keys.empty() || entry.first < 0 || entry.last > book.LastLine || entry.first > entry.last)
        return false;
    const auto [from, to] = positionsOf(entryKey(book, entry));
    return from != to;
}

std::optional<EntryBounds> FirstChangedFolioFault(const Book& book, const FolioBaseline& baseline)
{
    // Each entry of the baseline lets one copy of itself through.
    std::vector<bool> used(baseline.m_keys.size());
    std::optional<EntryBounds> fault;
    forEachFailingEntry(book, [&](EntryBounds entry) {
        auto [at, to] = baseline.positionsOf(entryKey(book, entry));
        // Copies of a key stand side by side: with two in the baseline, a third equal entry finds
        // both used and is the fault.
        while (at != to && used[at])
            ++at;
        if (at != to) {
            used[at] = true;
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
    // Expects a line that already failed the check, so a zero folio here implies an amount.
    if (line.LineFolio.isZero())
        return QStringLiteral("a line of %1 has no account").arg(line.LineAmount.toPlainText(rules.decimalChar));
    const QString folio = line.LineFolio > Currency() ? FolioText(line.LineFolio, rules)
                                                      : line.LineFolio.toPlainText(rules.decimalChar);
    return QStringLiteral("%1 is not in the chart").arg(folio);
}

std::int32_t FirstFailingLine(const Book& book, EntryBounds entry)
{
    const std::span<const EntryLine> lines(book.Lines.data() + entry.first, std::size_t(entry.last - entry.first + 1));
    // Falls back to the entry's first line when none fails; the bounds must lie in the journal.
    return entry.first + std::int32_t(FirstFolioFault(book, lines).value_or(0));
}

namespace {

// "Entry 7", or where an entry without a number stands.
QString EntryName(const Book& book, EntryBounds entry)
{
    // An entry outside the journal is treated as having no number, so LineId is not read out of
    // range.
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
    // One call fills both places, so that a "%2" in the entry number is left as it stands instead
    // of taking the box text.
    return QStringLiteral("%1: %2. Mend the box first.").arg(EntryName(book, entry), MarkedBoxText(boxText, folio));
}
