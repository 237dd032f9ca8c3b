/*
 * Turns the book into finished byte arrays, one per file, so that a book that does not fit is
 * found before a byte reaches the disk. Each builder checks what it is about to index or cast,
 * writes through a BinaryWriter and asks its ok() for texts too long for their count. A refusal
 * carries only a reason and no bytes. Field order and widths must match the constants of
 * EditionLayout, and the entry and group files share the end of their line records through
 * writeLineTail.
 */
#include "files/EditionExportRecords.h"

#include "core/ChartSlots.h"
#include "platform/BinaryWriter.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

using namespace EditionLayout;

namespace {

EditionFileBytes refusedExport(const QString& problem)
{
    return EditionFileBytes{{}, problem};
}

void writeZeros(BinaryWriter& out, int count)
{
    for (int i = 0; i < count; ++i)
        out.writeByte(0);
}

void writeEditionText(BinaryWriter& out, const TaggedText& setting)
{
    if (setting.isAssigned())
        out.writeTaggedText(setting.text());
    else
        out.writeTaggedEmpty();
}

// One record of the header's table: empty texts and zeros around the folios.
void writeHeaderRecord(BinaryWriter& out, const Book& book)
{
    // 33 bytes stand before the folios (2 + 2 + 12 + 2 + 5 + 2 + 4 + 4) and 154 folios of 8 bytes
    // follow, 1265 in all: HeaderRecordBytes. Any change here moves the business name.
    out.writeI16(0); // two empty counted texts
    out.writeI16(0);
    writeZeros(out, 12);
    out.writeI16(0); // an empty counted text
    writeZeros(out, 5);
    out.writeI16(1); // the folio array: one dimension of FolioSlots elements from 0
    out.writeI32(FolioSlots);
    out.writeI32(0);
    // Slots above AccountTop are written as 0 without reading the book, so a short chart still
    // fills the whole table.
    for (int j = 0; j < FolioSlots; ++j)
        out.writeCurrency(j <= book.AccountTop ? book.AccFolio[std::size_t(j)].raw() : 0);
}

// The chart, in arrays of S slots each (S at least 14).
void writeChart(BinaryWriter& out, const Book& book, std::size_t slotCount)
{
    // The true last slot goes first, though the arrays may be longer: with AccountTop 5 the number
    // is 5 and each array still has 14 slots.
    out.writeI16(book.AccountTop);
    for (std::size_t i = 0; i < slotCount; ++i)
        out.writeCurrency(book.AccFolio[i].raw());
    for (std::size_t i = 0; i < slotCount; ++i)
        out.writeCountedText(book.AccName[i]);
    for (std::size_t i = 0; i < slotCount; ++i)
        out.writeByte(book.AccType[i]);
    // All details come first, then all addresses; the two are not interleaved by account.
    for (const auto* texts : {&book.AccDetails, &book.AccAddress}) {
        for (std::size_t i = 0; i < slotCount; ++i)
            out.writeCountedText((*texts)[i]);
    }
}

// The whole day number of a date, halves to even; nothing when it does not fit 32 bits.
std::optional<std::int32_t> dayNumber(DateValue date)
{
    // NaN would pass both comparisons below, as each is false for it, so it must be stopped here.
    if (!std::isfinite(date))
        return std::nullopt;
    // Rounding comes before the range test, so the value tested is the one cast. A day of 2.5
    // gives 2 and 3.5 gives 4.
    const double day = std::nearbyint(date);
    if (day < std::numeric_limits<std::int32_t>::min() || day > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return std::int32_t(day);
}

// The fields a group line and an entry record share, from the kind on.
void writeLineTail(BinaryWriter& out, const EntryLine& line)
{
    // 1 + 8 + 8 + 2 = 19 bytes before the note's own. With the 5 bytes a group line puts in front
    // that makes GroupLineBytes, 24.
    out.writeByte(line.LineKind);
    out.writeCurrency(line.LineFolio.raw());
    out.writeCurrency(line.LineAmount.raw());
    out.writeCountedText(line.LineNote);
}

} // namespace

EditionFileBytes EditionHeaderFile(const Book& book)
{
    // AccountTop is the last index, not a count: 153 fills the 154 slots exactly and 154 is
    // refused.
    if (book.AccountTop >= FolioSlots)
        return refusedExport(QStringLiteral("The chart of accounts has %1 account slots, and the other edition's files hold "
                                      "at most %2. Nothing was exported.")
                           .arg(int(book.AccountTop) + 1)
                           .arg(FolioSlots));
    const std::size_t slotCount = std::size_t(std::max<int>(book.AccountTop, MinChartTop) + 1);
    // Must stay ahead of the writers below, which index the chart's arrays without a check of
    // their own.
    if (const QString chart = ChartShapeProblem(book); !chart.isEmpty())
        return refusedExport(chart);

    const AccountFileSettings& s = book.Settings;
    BinaryWriter head;
    head.writeByte(0);
    head.writeI16(s.AutoIncrementId);
    head.writeI32(s.HeaderFlag);
    head.writeI16(s.FolioDash);
    head.writeTaggedEmpty();
    head.writeTaggedEmpty();
    // The last index, 5 for six records. It ends the 15 bytes that HeaderRecordsOffset counts.
    head.writeI16(HeaderRecords - 1);
    for (int r = 0; r < HeaderRecords; ++r)
        writeHeaderRecord(head, book);
    writeEditionText(head, s.BusinessName);
    writeEditionText(head, s.BusinessAddress);
    if (!head.ok())
        return refusedExport(QStringLiteral("The business name or address is too long for the other "
                                                   "edition's files. Nothing was exported."));
    // The chart gets its own writer so that a text too long here is told apart from one in the
    // business settings.
    BinaryWriter chart;
    writeChart(chart, book, slotCount);
    if (!chart.ok())
        return refusedExport(QStringLiteral("An account's name, details or address is too long for the "
                                                   "other edition's files. Nothing was exported."));

    EditionFileBytes file;
    file.bytes.reserve(ChartOffset + chart.data().size());
    file.bytes.append(head.data());
    // Zeros fill the gap up to the chart's fixed offset. The head stays far shorter than that, as
    // its two texts are bounded by 16-bit counts.
    file.bytes.append(ChartOffset - file.bytes.size(), '\0');
    file.bytes.append(chart.data());
    return file;
}

EditionFileBytes EditionEntryFile(const Book& book)
{
    // A LastLine of -1 or less gives 0 records and an empty file; 9 gives 10.
    const std::size_t count = std::size_t(std::max(book.LastLine, -1) + 1);
    // Lines and LineId are read by the same index, so both must reach the count.
    if (book.Lines.size() < count || book.LineId.size() < count)
        return refusedExport(QStringLiteral("The journal holds fewer lines than its last line number says."));
    BinaryWriter out;
    for (std::size_t i = 0; i < count; ++i) {
        const EntryLine& line = book.Lines[i];
        const std::optional<std::int32_t> day = dayNumber(line.LineDate);
        if (!day)
            return refusedExport(QStringLiteral("The date of journal line %1 cannot be written in the other edition's "
                                          "files. Nothing was exported.")
                               .arg(i + 1));
        // Each record opens with its own 1-based position in the file: the first has 1, and after
        // a first note of 5 bytes the second has 46 + 5 + 1 = 52.
        const qsizetype position = out.data().size() + 1;
        if (position > std::numeric_limits<std::int32_t>::max())
            return refusedExport(QStringLiteral("The journal is too long for the other edition's entry file. "
                                                       "Nothing was exported."));
        out.writeI32(std::int32_t(position));
        out.writeFixedText(book.LineId[i].text(), LineIdLength);
        out.writeByte(line.LineReconciled > 1 ? 0 : line.LineReconciled);
        out.writeI32(0);
        out.writeI32(*day);
        writeLineTail(out, line);
        // Asked after each record rather than once at the end, so that the message can name the
        // line.
        if (!out.ok())
            return refusedExport(QStringLiteral("The note of journal line %1 is too long for the other edition's files. "
                                          "Nothing was exported.")
                               .arg(i + 1));
    }
    return EditionFileBytes{out.data(), {}};
}

EditionFileBytes EditionGroupFile(const FixedText<GroupNameLength>& title, const std::vector<EntryLine>& lines)
{
    BinaryWriter out;
    out.writeByte(0);
    out.writeI16(0);
    out.writeFixedText(title.text(), GroupNameLength);
    // The last index, not the count: 3 lines give 2, and no lines give -1.
    out.writeI32(std::int32_t(lines.size()) - 1);
    for (const EntryLine& line : lines) {
        out.writeByte(line.LineReconciled);
        out.writeI32(0);
        writeLineTail(out, line);
    }
    if (!out.ok())
        return refusedExport(QStringLiteral("A note of the entry group \"%1\" is too long for the other "
                                                   "edition's files. Nothing was exported.")
                                        .arg(title.trimmed()));
    return EditionFileBytes{out.data(), {}};
}
