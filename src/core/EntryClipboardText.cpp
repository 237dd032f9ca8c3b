/*
 * Turns journal lines into tab-separated rows and reads such text back into lines. The writer
 * strips line breaks and TABs from names and notes, because the reader finds its fields purely by
 * splitting at CR LF and TAB. Reading checks the marker first, then takes each row through
 * ReadEntryClipboardRow, whose folio and amount both go through ReadEntryClipboardDigits, and
 * judges the two sides once all rows are in. A refused text gives back no lines, so a caller
 * cannot paste half an entry.
 */
#include "core/EntryClipboardText.h"

#include "core/LineSides.h"
#include "core/Lookups.h"

#include "core/CurrencyDigits.h"
#include "core/MarkupEscapes.h"
#include "core/SpreadsheetCells.h"

#include <QStringList>
#include <algorithm>

namespace {

const QString RowEnd = QStringLiteral("\r\n");
const QChar Tab = QLatin1Char('\t');

// Compacts the text in place: `out` never runs ahead of `in`, so no character is overwritten
// before it is read. For "a\r\nb" the pair fills one position, and the four characters end as the
// three of "a b". The template serves both QString and QByteArray.
template <typename Text, typename Char>
Text BreaksToBlanks(Text text, Char cr, Char lf, Char blank)
{
    qsizetype out = 0;
    for (qsizetype in = 0; in < text.size(); ++in, ++out) {
        const Char c = text[in];
        if (c == cr && in + 1 < text.size() && text[in + 1] == lf)
            ++in;
        text[out] = c == cr || c == lf ? blank : c;
    }
    text.truncate(out);
    return text;
}

QString FieldAt(const QStringList& fields, qsizetype index)
{
    return index < fields.size() ? fields.at(index) : QString();
}

// The point every version reads, whatever its locale.
const QChar ClipboardPoint = QLatin1Char('.');

// Just the ASCII digits: QChar::isDigit would also accept the digits of other scripts, which the
// digit strings built here are not meant to carry.
bool IsClipboardDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The length of the run of digits from `from`.
qsizetype DigitRun(QStringView text, qsizetype from)
{
    qsizetype end = from;
    while (end < text.size() && IsClipboardDigit(text[end]))
        ++end;
    return end - from;
}

} // namespace

QString NoteOnOneLine(QString note)
{
    if (!note.contains(QLatin1Char('\r')) && !note.contains(QLatin1Char('\n')))
        return note;
    return BreaksToBlanks(std::move(note), QChar(u'\r'), QChar(u'\n'), QChar(u' '));
}

bool HasLineBreak(QByteArrayView note)
{
    return std::any_of(note.begin(), note.end(), [](char c) { return c == '\r' || c == '\n'; });
}

QByteArray NoteOnOneLine(QByteArrayView note)
{
    return BreaksToBlanks(QByteArray(note.data(), note.size()), '\r', '\n', ' ');
}

std::optional<LeadingDecimal> ReadEntryClipboardDigits(const QString& field, QChar readerDecimal)
{
    const QString trimmed = field.trimmed();
    const QStringView t(trimmed);
    // This test comes first, so that "-" or a word reads as zero. From here on the field holds a
    // digit somewhere and must be readable to its end: "x5" is refused.
    if (std::none_of(t.begin(), t.end(), IsClipboardDigit))
        return LeadingDecimal();
    LeadingDecimal number;
    number.negative = t.startsWith(QLatin1Char('-'));
    const qsizetype wholeStart = number.negative ? 1 : 0;
    const qsizetype wholeLength = DigitRun(t, wholeStart);
    // A whole part is required: "0.5" is read, ".5" is refused.
    if (wholeLength == 0)
        return std::nullopt;
    number.wholeDigits = t.mid(wholeStart, wholeLength).toString();
    qsizetype at = wholeStart + wholeLength;
    // One mark may follow, and the digits after it must reach the end of the field. "12.50"
    // passes; "12." has no fraction, and in "1.234,56" the run stops at the comma, so both are
    // refused. A lone comma is a decimal point too: "1,234" is 1.234, not a thousand and more.
    if (at < t.size()) {
        const QChar mark = t[at];
        if (mark != ClipboardPoint && mark != QLatin1Char(',') && mark != readerDecimal)
            return std::nullopt;
        ++at;
        const qsizetype fractionLength = DigitRun(t, at);
        if (fractionLength == 0 || at + fractionLength != t.size())
            return std::nullopt;
        number.fractionDigits = t.mid(at, fractionLength).toString();
    }
    // Zeros that carry no value go, so that equal numbers have equal digits: "007.50" becomes
    // whole "7" and fraction "5".
    while (number.wholeDigits.startsWith(QLatin1Char('0')))
        number.wholeDigits.remove(0, 1);
    while (number.fractionDigits.endsWith(QLatin1Char('0')))
        number.fractionDigits.chop(1);
    // "-0.00" loses its sign, so that there is one form of zero.
    if (number.isZero())
        number.negative = false;
    return number;
}

std::optional<Currency> ReadEntryClipboardNumber(const QString& field, QChar readerDecimal)
{
    const std::optional<LeadingDecimal> number = ReadEntryClipboardDigits(field, readerDecimal);
    if (!number)
        return std::nullopt;
    return CurrencyFromDecimal(*number);
}

std::optional<EntryLine> ReadEntryClipboardRow(const QString& row, QChar readerDecimal)
{
    const QStringList fields = row.split(Tab);
    EntryLine line;
    const QString debitFolio = FieldAt(fields, 0);
    const QString creditFolio = FieldAt(fields, 1);
    // Both folio columns empty: a line of no side, as the writer writes one.
    line.LineKind = !debitFolio.isEmpty() ? std::uint8_t(DebitLine) : !creditFolio.isEmpty() ? std::uint8_t(CreditLine) : std::uint8_t(0);
    // The debit column wins when both are filled, in step with LineKind above. With both empty,
    // the empty field reads as folio 0.
    const std::optional<Currency> folio
        = ReadEntryClipboardNumber(debitFolio.isEmpty() ? creditFolio : debitFolio, readerDecimal);
    // Field 2, the account name, is not read: the folio alone tells the account.
    const std::optional<Currency> amount = ReadEntryClipboardNumber(FieldAt(fields, 3), readerDecimal);
    // This comes before any look at the side, so even a line of no side refuses the whole text
    // when its amount cannot be read.
    if (!folio || !amount)
        return std::nullopt;
    line.LineFolio = *folio;
    if (*amount > Currency())
        line.LineAmount = *amount;
    // Rows are split at CR LF only, so a lone CR or LF can still be inside the field.
    line.LineNote = NoteOnOneLine(TextOfMarkedCell(FieldAt(fields, 4)));
    return line;
}

QString WriteEntryClipboardText(const Book& book, EntryBounds bounds)
{
    const std::int32_t first = std::max(bounds.first, 0);
    const std::int32_t last = std::min(bounds.last, book.LastLine);
    // Also keeps the subspan below within the journal. The marker alone is a text the reader
    // refuses with SideMissing, since it has no rows.
    if (last < first)
        return EntryClipboardMarker;
    return WriteEntryClipboardText(book, std::span(book.Lines).subspan(std::size_t(first), std::size_t(last - first + 1)),
                                   QStringLiteral("~~"));
}

QString WriteEntryClipboardText(const Book& book, std::span<const EntryLine> lines, const QString& noteTab)
{
    QString text;
    for (const EntryLine& line : lines) {
        QString name = NoteOnOneLine(AccountNameByFolio(book, line.LineFolio));
        name.remove(Tab);
        const QString folio = line.LineFolio.toPlainText(ClipboardPoint);
        if (line.LineKind == DebitLine)
            text += folio + Tab + Tab;
        else if (line.LineKind == CreditLine)
            text += Tab + folio + Tab;
        else // no side: both folio columns empty, so that no column moves
            text += QString(2, Tab);
        QString note = NoteOnOneLine(line.LineNote);
        note.replace(Tab, noteTab);
        // A spreadsheet the copy is pasted into keeps the name and note as text.
        text += MarkedAsText(name) + Tab + line.LineAmount.toPlainText(ClipboardPoint) + Tab + MarkedAsText(note) + RowEnd;
    }
    return text + EntryClipboardMarker;
}

PastedEntry ReadEntryClipboardText(const QString& text, QChar readerDecimal)
{
    PastedEntry entry;
    QStringList rows = text.split(RowEnd);
    // The marker must be the very end of the text: a line end after it leaves an empty last piece,
    // and the problem stays at NoMarker.
    if (rows.isEmpty() || rows.constLast() != EntryClipboardMarker)
        return entry;
    rows.removeLast();

    QString note;
    for (const QString& row : rows) {
        std::optional<EntryLine> read = ReadEntryClipboardRow(row, readerDecimal);
        if (!read) {
            entry.problem = PastedEntry::UnreadableNumber;
            entry.lines.clear();
            return entry;
        }
        EntryLine& line = *read;
        // The entry's note is the last row's; a note on an earlier line would
        // end the entry there.
        note = line.LineNote;
        line.LineNote.clear();
        // A line of no side books nothing in an entry: it is not pasted.
        if (HasSide(line))
            entry.lines.push_back(line);
    }
    const auto debits = std::count_if(entry.lines.cbegin(), entry.lines.cend(),
                                      [](const EntryLine& line) { return line.LineKind == DebitLine; });
    // Lines of no side were left out above, so whatever is not a debit is a credit.
    const auto credits = qsizetype(entry.lines.size()) - debits;
    if (debits == 0 || credits == 0)
        entry.problem = PastedEntry::SideMissing;
    else if (debits > RowsPerSide || credits > RowsPerSide)
        entry.problem = PastedEntry::TooManyLines;
    else
        entry.problem = PastedEntry::None;
    if (entry.problem != PastedEntry::None) {
        entry.lines.clear();
        return entry;
    }

    // The sort is stable, so each side keeps the order of its rows. The note is set after it,
    // because a note set earlier would move with its line and could end up in the middle of the
    // entry.
    std::stable_sort(entry.lines.begin(), entry.lines.end(),
                     [](const EntryLine& a, const EntryLine& b) { return a.LineKind < b.LineKind; });
    entry.lines.back().LineNote = note.trimmed().isEmpty() ? QStringLiteral("_") : note;
    return entry;
}

QString PasteProblemMessage(PastedEntry::Problem problem)
{
    switch (problem) {
    case PastedEntry::UnreadableNumber:
        return QStringLiteral("A number of the entry on the clipboard cannot be read without doubt: nothing was pasted.");
    case PastedEntry::SideMissing:
        return QStringLiteral("The entry on the clipboard needs a debit and a credit line: nothing was pasted.");
    case PastedEntry::TooManyLines:
        // The limit is written out in this text, so it has to change together with RowsPerSide.
        return QStringLiteral("The entry on the clipboard has more than 31 lines on one side: nothing was pasted.");
    default:
        return {};
    }
}
