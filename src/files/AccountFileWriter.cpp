/*
 * Turns a Book into the bytes of an account file, in three stages: layoutProblem looks for reasons
 * to refuse, the header, chart, groups and settings go through a BinaryWriter, and the journal
 * follows through a buffer of its own. WriteAccountFileInParts runs the stages in that order and
 * hands the first part over once everything ahead of the journal is encoded without error.
 * WriteAccountFile uses the same path and gathers the parts into one array. The order of the write
 * calls is the file format itself, so moving one moves every field behind it.
 */
#include "files/AccountFileWriter.h"

#include "core/ChartSlots.h"
#include "core/LineSides.h"
#include "files/AccountFileLayout.h"
#include "files/JournalSteps.h"
#include "files/LineSideRules.h"
#include "files/PasswordScramble.h"
#include "platform/BinaryWriter.h"
#include "platform/HugePages.h"
#include "platform/CodePage.h"

#include <QtEndian>

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>
#include <vector>

namespace {

using namespace AccountFileLayout;

// Keeps a setting that was never assigned apart from one that was assigned, even when the assigned
// text is empty.
void writeTextSetting(BinaryWriter& out, const TaggedText& setting)
{
    if (setting.isAssigned())
        out.writeTaggedText(setting.text());
    else
        out.writeTaggedEmpty();
}

// Writes a group line. The fields and their order are those writeJournal lays out by hand, without
// the entry number in front, so a change to the line layout has to be made in both places.
void writeEntryLine(BinaryWriter& out, const EntryLine& line)
{
    out.writeDouble(line.LineDate);
    out.writeByte(line.LineKind);
    out.writeCurrency(line.LineFolio.raw());
    out.writeCurrency(line.LineAmount.raw());
    out.writeCountedText(line.LineNote);
    out.writeByte(line.LineReconciled);
}

// Why the book cannot be laid out as a file; "" when it can.
QString layoutProblem(const Book& book)
{
    // LastLine is an index, so 4 means five lines and -1 means none. Without the max a value of -2
    // would give -1, which as a size_t is a huge count.
    const std::size_t journalLines = std::size_t(std::max(book.LastLine, -1) + 1);
    if (book.Lines.size() < journalLines || book.LineId.size() < journalLines)
        return QStringLiteral("The journal holds fewer lines than its last line number says.");
    if (QString chart = ChartShapeProblem(book); !chart.isEmpty())
        return chart;
    // The list's last index is written as a 16-bit number, and the cast there would cut a larger
    // one without notice.
    if (book.AccountList.size() > std::numeric_limits<std::int16_t>::max())
        return QStringLiteral("The account list has more than %1 items.").arg(std::numeric_limits<std::int16_t>::max());
    // The loader would refuse the file.
    return GroupLineSideProblem(book);
}

// Fields 1 to 20.
void writeHeaderAndChart(BinaryWriter& out, const Book& book, const QString& caption, std::size_t chartSlots)
{
    const AccountFileSettings& s = book.Settings;
    out.writeTaggedText(QString(CurrentMarker) + caption);
    writeTextSetting(out, s.BusinessName);
    // Tested by its text and not by isAssigned, so a password assigned as empty is written like
    // one never assigned.
    if (s.FilePassword.text().isEmpty())
        out.writeTaggedEmpty();
    else
        out.writeTaggedText(ScramblePassword(s.FilePassword.text()));
    out.writeI32(std::max(book.LastLine, -1));
    for (std::int16_t places :
         {s.JournalDecimals, s.TAccountDecimals, s.TrialDecimals, s.IncomeDecimals, s.BalanceDecimals})
        out.writeI16(places);
    // The last index, not the count: an empty list gives -1 and three items give 2.
    out.writeI16(std::int16_t(book.AccountList.size() - 1));
    for (const QString& item : book.AccountList)
        out.writeTaggedText(item);
    out.writeI16(book.AccountTop);
    out.writeI16(s.DateStyleIndex);
    // The chart is written column by column, all folios first, then all names and so on. Every
    // column must run over the same chartSlots, which can be more than the AccountTop written
    // above plus one.
    for (std::size_t i = 0; i < chartSlots; ++i)
        out.writeCurrency(book.AccFolio[i].raw());
    for (std::size_t i = 0; i < chartSlots; ++i)
        out.writeCountedText(book.AccName[i]);
    for (std::size_t i = 0; i < chartSlots; ++i)
        out.writeByte(book.AccType[i]);
    for (const auto* texts : {&book.AccDetails, &book.AccAddress, &book.AccReserved}) {
        for (std::size_t i = 0; i < chartSlots; ++i)
            out.writeCountedText((*texts)[i]);
    }
    for (const auto& name : book.GroupNames)
        out.writeFixedText(name.text(), GroupNameLength);
}

// Fields 21 to 31.
void writeGroupsAndSettings(BinaryWriter& out, const Book& book)
{
    const AccountFileSettings& s = book.Settings;
    out.writeCurrency(WrittenFormatVersion);
    out.writeI32(s.HeaderFlag);
    for (const std::vector<EntryLine>& group : book.GroupNLines) {
        // Again a last index: -1 for a group of no line, 1 for a group of two.
        out.writeI32(std::int32_t(group.size()) - 1);
        for (const EntryLine& line : group)
            writeEntryLine(out, line);
    }
    out.writeI16(s.AutoIncrementId);
    writeTextSetting(out, s.AppFontName);
    out.writeI16(s.FontSpare);
    out.writeI16(s.AppFontCharset);
    writeTextSetting(out, s.AdminPassword);
    out.writeI16(s.FolioDash);
    writeTextSetting(out, s.BusinessAddress);
    out.writeI32(s.HeaderSpare);
}

// Field 32. The journal is the bulk of every file, so its lines are laid
// out straight into a buffer and handed to `write` about a megabyte at a
// time; entry numbers and notes are kept as the file's bytes already.
QString writeJournal(const Book& book, const FileProgress& progress, const AccountFilePartWriter& write)
{
    constexpr qsizetype PartBytes = 1 << 20;
    const std::size_t count = std::size_t(std::max(book.LastLine, -1) + 1);
    // Room for a part and one more line of the longest note.
    std::vector<char> part(std::size_t(PartBytes + JournalLineMinBytes + BinaryWriter::MaxCountedBytes));
    char* out = part.data();
    // Rewinds `out` before handing the bytes over, so the next line overwrites them: `write` has
    // to use or copy its view before it returns.
    const auto flush = [&] {
        const QByteArrayView bytes(part.data(), out - part.data());
        out = part.data();
        return write(bytes);
    };

    // Declared outside the loop's branches because `note` may be a view into it and must stay
    // valid until the bytes are copied below.
    QByteArray encoded; // a note with a character the code page lacks
    JournalSteps steps(progress, book.LastLine);
    for (std::size_t i = 0; i < count; ++i) {
        const EntryLine& line = book.Lines[i];
        // A line the loader would refuse is never written.
        if (!HasSide(line))
            return JournalLineSideProblem(line, book.LineId[i], i);
        // A note that is not empty and has no code-page bytes holds a
        // character the code page lacks.
        QByteArrayView note = line.LineNote.codePageBytes();
        if (note.isEmpty() && !line.LineNote.isEmpty()) {
            encoded = CodePage::encode(line.LineNote);
            note = encoded;
        }
        // Has to come before the copying: the buffer's spare room and the 16-bit length both count
        // on this limit.
        if (note.size() > BinaryWriter::MaxCountedBytes)
            return QStringLiteral("The note of journal line %1 is longer than the %2 bytes a note can hold.")
                .arg(i)
                .arg(BinaryWriter::MaxCountedBytes);

        // The offsets follow from the field sizes: 14 bytes of entry number, 8 of date, 1 of kind,
        // 8 of folio, 8 of amount and 2 of note length bring the note to 41. The reconciled byte
        // follows it, so a line with a 5-byte note takes 47 bytes.
        std::memcpy(out, book.LineId[i].bytes(), LineIdLength);
        qToLittleEndian(std::bit_cast<std::uint64_t>(line.LineDate), out + 14);
        out[22] = char(line.LineKind);
        qToLittleEndian(line.LineFolio.raw(), out + 23);
        qToLittleEndian(line.LineAmount.raw(), out + 31);
        qToLittleEndian(std::uint16_t(note.size()), out + 39);
        if (!note.isEmpty()) // an empty view may have no data at all
            std::memcpy(out + 41, note.data(), std::size_t(note.size()));
        out[41 + note.size()] = char(line.LineReconciled);
        out += JournalLineMinBytes + note.size();
        steps.line();
        // Checked after each line, so a line starts with less than PartBytes in the buffer and the
        // extra room holds it whole. A stop asked for by `write` is no fault of the book and gives
        // "".
        if (out - part.data() >= PartBytes && !flush())
            return {};
    }
    // The rest that never filled a part. Its answer is not needed, since nothing is left to
    // encode.
    if (out != part.data())
        flush();
    return {};
}

} // namespace

QString WriteAccountFileInParts(const Book& book, const QString& caption, const FileProgress& progress,
                                const AccountFilePartWriter& write)
{
    const std::size_t chartSlots = std::size_t(std::max<int>(book.AccountTop, MinChartTop) + 1);
    if (QString problem = layoutProblem(book); !problem.isEmpty())
        return problem;
    BinaryWriter out;
    writeHeaderAndChart(out, book, caption, chartSlots);
    writeGroupsAndSettings(out, book);
    // Asked before the first `write`, so a text that does not fit leaves the receiver with no
    // bytes at all.
    if (!out.ok())
        return out.error();
    if (!write(QByteArrayView(out.data())))
        return {};
    return writeJournal(book, progress, write);
}

AccountFileWriteResult WriteAccountFile(const Book& book, const QString& caption, const FileProgress& progress)
{
    AccountFileWriteResult result;
    QByteArray file;
    bool reserved = false;
    result.error = WriteAccountFileInParts(book, caption, progress, [&](QByteArrayView part) {
        // The first part shows the size of everything ahead of the journal. layoutProblem has
        // passed by then, so Lines reaches LastLine and the sum can be taken. Reserving once
        // spares the appends from copying a growing file again and again.
        if (!reserved) {
            // The header, then the journal: notes never take more bytes than characters.
            qsizetype mostBytes = part.size();
            for (std::int32_t i = 0; i <= book.LastLine; ++i)
                mostBytes += JournalLineMinBytes + book.Lines[std::size_t(i)].LineNote.size();
            file.reserve(mostBytes);
            AdviseHugePages(file.constData(), std::size_t(mostBytes));
            reserved = true;
        }
        file.append(part);
        return true;
    });
    // A journal line can be refused after earlier parts were gathered; that partial file is
    // dropped here and bytes stays empty.
    if (result.ok())
        result.bytes = std::move(file);
    return result;
}
