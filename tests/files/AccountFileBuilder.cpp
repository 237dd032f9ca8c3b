/*
 * Turns an AccountFileParts into the bytes of an account file, in a single pass whose order of
 * writes is the file layout. Plain fields go through a BinaryWriter, while fields whose type tag a
 * test may choose arrive as ready-made bytes from the Tagged helpers and are spliced in between.
 * Counts are derived from the content unless the parts carry an override, so a test can produce a
 * file whose counts and content disagree. AddEntry and MakeOldLine supply journal and group lines
 * in the new and the old form.
 */
#include "AccountFileBuilder.h"

#include "platform/BinaryWriter.h"
#include "platform/TaggedValue.h"

namespace {

// The order of these writes is the record layout shared by group lines and journal lines. Currency
// goes out as its raw integer, so no rounding enters.
void writeEntryLine(BinaryWriter& out, const EntryLine& line)
{
    out.writeDouble(line.LineDate);
    out.writeByte(line.LineKind);
    out.writeCurrency(line.LineFolio.raw());
    out.writeCurrency(line.LineAmount.raw());
    out.writeCountedText(line.LineNote);
    out.writeByte(line.LineReconciled);
}

// An old record holds both sides at once, the two amounts ahead of the two folios, so it needs no
// kind byte.
void writeOldLine(BinaryWriter& out, const OldEntryLine& line)
{
    out.writeDouble(line.OldLineDate);
    out.writeCurrency(line.OldDebitAmount.raw());
    out.writeCurrency(line.OldCreditAmount.raw());
    out.writeCurrency(line.OldDebitFolio.raw());
    out.writeCurrency(line.OldCreditFolio.raw());
    out.writeCountedText(line.OldLineNote);
    out.writeByte(line.OldLineReconciled);
}

} // namespace

QByteArray TaggedEmptyBytes()
{
    // A 16-bit type word of zero with no value behind it.
    return QByteArray(2, '\0');
}

QByteArray TaggedTextBytes(const QString& text)
{
    BinaryWriter out;
    out.writeTaggedText(text);
    return out.data();
}

QByteArray TaggedInt16Bytes(std::int16_t value)
{
    BinaryWriter out;
    // The type word comes first, then the value in the width that type implies.
    out.writeU16(TaggedType::Int16);
    out.writeI16(value);
    return out.data();
}

QByteArray TaggedDoubleBytes(double value)
{
    BinaryWriter out;
    out.writeU16(TaggedType::Double);
    out.writeDouble(value);
    return out.data();
}

AccountFileParts AccountFileParts::version5()
{
    AccountFileParts parts;
    parts.versionFive = true;
    parts.marker = TaggedTextBytes(QStringLiteral("5"));
    // Raw currency has four decimals, so 50000 is version 5.
    parts.formatVersion = 50000;
    return parts;
}

QByteArray BuildAccountFile(const AccountFileParts& p)
{
    QByteArray file;
    BinaryWriter out;
    // Moves the pending fields to the file and starts a new writer; without the reset the next
    // flush would append them a second time.
    auto flush = [&] {
        file += out.data();
        out = BinaryWriter();
    };
    // Flushing first keeps the order: otherwise ready-made bytes would land ahead of plain fields
    // written before them.
    auto bytes = [&](const QByteArray& b) {
        flush();
        file += b;
    };

    bytes(p.marker);
    bytes(p.businessName);
    bytes(p.password);
    // Only the journal of the chosen form is counted. The header holds the last index, so 4 lines
    // give 3 and an empty journal gives -1.
    const auto lines = p.versionFive ? p.oldJournal.size() : p.journal.size();
    out.writeI32(p.lastLine.value_or(std::int32_t(lines) - 1));
    for (std::int16_t places : p.decimals)
        out.writeI16(places);
    // For an empty list the unsigned subtraction wraps around, and the narrowing to 16 bits turns
    // that into -1.
    out.writeI16(p.listBound.value_or(std::int16_t(p.listItems.size() - 1)));
    for (const QByteArray& item : p.listItems)
        bytes(item);
    out.writeI16(p.accountTop);
    out.writeI16(p.dateStyle);
    // The chart is stored column by column, all folios first, then all names and so on. The
    // accountTop written above is not derived from the slots, so a test that changes one must
    // change the other to keep them in step.
    for (const ChartSlot& slot : p.chart)
        out.writeCurrency(slot.folio.raw());
    for (const ChartSlot& slot : p.chart)
        out.writeCountedText(slot.name);
    for (const ChartSlot& slot : p.chart)
        out.writeByte(slot.type);
    for (const ChartSlot& slot : p.chart)
        out.writeCountedText(slot.details);
    for (const ChartSlot& slot : p.chart)
        out.writeCountedText(slot.address);
    for (const ChartSlot& slot : p.chart)
        out.writeCountedText(slot.reserved);
    for (const QString& name : p.groupNames)
        out.writeFixedText(name, GroupNameLength);

    if (p.versionFive) {
        // An empty override means the bound is derived: a group of 3 lines gets the tagged value
        // 2, an empty one -1.
        for (int k = 0; k < GroupCount; ++k) {
            bytes(p.oldGroupBounds[k].isEmpty() ? TaggedInt16Bytes(std::int16_t(p.oldGroups[k].size() - 1))
                                                : p.oldGroupBounds[k]);
            for (const OldEntryLine& line : p.oldGroups[k])
                writeOldLine(out, line);
        }
        out.writeCurrency(p.formatVersion);
    } else {
        // In this form the version stands ahead of the groups, followed by a flag; the old form
        // has it after them and no flag.
        out.writeCurrency(p.formatVersion);
        out.writeI32(p.headerFlag);
        for (int k = 0; k < GroupCount; ++k) {
            out.writeI32(p.groupBounds[k].value_or(std::int32_t(p.groups[k].size()) - 1));
            for (const EntryLine& line : p.groups[k])
                writeEntryLine(out, line);
        }
    }

    out.writeI16(p.autoIncrement);
    bytes(p.fontName);
    out.writeI16(p.fontSpare);
    out.writeI16(p.fontCharset);
    bytes(p.adminPassword);
    out.writeI16(p.folioDash);
    bytes(p.businessAddress);
    out.writeI32(p.headerSpare);

    // Both journals are written whatever the form, but lastLine counts just one, so fill only the
    // journal that belongs to the form.
    for (const auto& [id, line] : p.journal) {
        out.writeFixedText(id, LineIdLength);
        writeEntryLine(out, line);
    }
    for (const auto& [id, line] : p.oldJournal) {
        out.writeFixedText(id, LineIdLength);
        writeOldLine(out, line);
    }
    bytes(p.trailing);
    flush();
    return file;
}

void AddEntry(AccountFileParts& parts, const QString& entryNumber, DateValue date, Currency debitFolio,
              Currency creditFolio, Currency amount, const QString& note)
{
    EntryLine debit;
    debit.LineDate = date;
    debit.LineKind = DebitLine;
    debit.LineFolio = debitFolio;
    debit.LineAmount = amount;
    // Copied before the note is set, so the debit line stays without one.
    EntryLine credit = debit;
    credit.LineKind = CreditLine;
    credit.LineFolio = creditFolio;
    credit.LineNote = note;
    parts.journal.emplace_back(entryNumber, debit);
    parts.journal.emplace_back(entryNumber, credit);
}

OldEntryLine MakeOldLine(Currency debitFolio, Currency creditFolio, std::int64_t amount, const QString& note,
                         std::uint8_t reconciled)
{
    OldEntryLine old;
    old.OldLineDate = 45000;
    old.OldDebitFolio = debitFolio;
    old.OldCreditFolio = creditFolio;
    // A side without a folio carries no amount, as old versions wrote a
    // line of one side.
    old.OldDebitAmount = debitFolio > Currency() ? Currency::fromInt(amount) : Currency();
    // One more than the debit amount, so that swapped sides show up: an amount of 10 gives debit
    // 10 and credit 11.
    old.OldCreditAmount = creditFolio > Currency() ? Currency::fromInt(amount + 1) : Currency();
    old.OldLineNote = note;
    old.OldLineReconciled = reconciled;
    return old;
}
