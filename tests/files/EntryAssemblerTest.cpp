// The entry assembler shared by the text, CSV and insert readers: order of
// sides within an entry and never across entries, entry numbers left in
// file order, the stop at an entry too big, and the closing of a last entry.

#include "files/EntryAssembler.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

// One line as "id debit credit note", with "." for a blank column.
struct Row {
    const char* id;
    const char* debit;
    const char* credit;
    const char* note;
};

LineRefusal add(EntryAssembler& entries, const Row& row)
{
    auto column = [](const char* text) { return QByteArrayView(text == QByteArrayView(".") ? "" : text); };
    return entries.add(
        {QByteArrayView(row.id), "2023-03-15", "110", column(row.debit), column(row.credit), QByteArrayView(row.note)});
}

// "D", "C" or "-" for each line, then "|" after each line with a note.
QString shape(const std::vector<EntryLine>& lines)
{
    QString s;
    for (const EntryLine& line : lines) {
        s += line.LineKind == DebitLine   ? QLatin1Char('D')
            : line.LineKind == CreditLine ? QLatin1Char('C')
                                          : QLatin1Char('-');
        if (!line.LineNote.isEmpty())
            s += QLatin1Char('|');
    }
    return s;
}

} // namespace

TEST(EntryAssembler, OrdersSidesWithinEachEntryOnly)
{
    EntryAssembler entries;
    const Row rows[] = {
        {"1", ".", "5", ""}, {"1", ".", ".", ""},
        {"1", "5", ".", ""}, {"1", ".", "5", "a"}, // C (no side) D, then C with the note
        {"2", "5", ".", ""}, {"2", ".", "5", "b"}, // already in order
        {"3", ".", ".", ""}, {"3", ".", "1", ""},
        {"3", "1", "1", ""}, {"3", "2", ".", "c"}, // (no side) C C(both), then D
    };
    for (const Row& row : rows)
        ASSERT_FALSE(add(entries, row));
    entries.finish();
    // The lines with neither amount are not kept.
    EXPECT_EQ(shape(entries.lines()), QStringLiteral("DCC|DC|CCD|"));
    QString ids;
    for (const EntryNumber& id : entries.entryNumbers())
        ids += id.trimmed();
    EXPECT_EQ(ids, QStringLiteral("11122333"));
}

// A line with both amount columns blank has no side: no entry could show it
// and Save would refuse it. It is read as an entry group's line of no side
// is: left out, its note ending the entry it belongs to.
TEST(EntryAssembler, ALineWithNeitherAmountIsLeftOutAndItsNoteKept)
{
    struct Case {
        const char* what;
        std::vector<Row> rows;
        QString shape;
        std::vector<QString> notes; // of the lines kept, in order
    };
    const Case cases[] = {
        {"the note on a line of no side ends its entry",
         {{"1", "70", ".", ""}, {"1", ".", "70", ""}, {"1", ".", ".", "Rent"}, {"2", "5", ".", ""}, {"2", ".", "5", "b"}},
         "DC|DC|", {"", "Rent", "", "b"}},
        {"a line of no side without a note",
         {{"1", "70", ".", ""}, {"1", ".", ".", ""}, {"1", ".", "70", "a"}},
         "DC|", {"", "a"}},
        {"an entry of no other line: its note joins the entry before",
         {{"1", "5", ".", ""}, {"1", ".", "5", "a"}, {"2", ".", ".", "aside"}, {"3", "1", ".", ""}, {"3", ".", "1", "_"}},
         "DC|DC|", {"", "a aside", "", "_"}},
        {"before any line: the first entry to end takes it",
         {{"1", ".", ".", "first"}, {"2", "5", ".", ""}, {"2", ".", "5", "b"}},
         "DC|", {"", "first b"}},
        {"the last entry without a note of its own",
         {{"1", "5", ".", ""}, {"1", ".", "5", ""}, {"1", ".", ".", ""}},
         "DC|", {"", "_"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EntryAssembler entries;
        for (const Row& row : c.rows)
            ASSERT_FALSE(add(entries, row));
        Book book;
        entries.finishInto(book);
        EXPECT_EQ(shape(book.Lines), c.shape);
        std::vector<QString> notes;
        for (const EntryLine& line : book.Lines)
            notes.push_back(line.LineNote.toString());
        EXPECT_EQ(notes, c.notes);
        EXPECT_EQ(book.LineId.size(), book.Lines.size());
    }
}

TEST(EntryAssembler, AnEntryTooBigStopsAtItsThirtyFirstLineWithoutANote)
{
    EntryAssembler entries;
    for (int i = 0; i < MaxLinesBeforeNote; ++i)
        ASSERT_FALSE(add(entries, {"1", "1", ".", ""}));
    const LineRefusal refusal = add(entries, {"1", "1", ".", ""});
    EXPECT_TRUE(refusal.stop);
    EXPECT_EQ(refusal.message, QStringLiteral("Stopping, a compound entry was too big to load..."));
    // The refused line was not taken; a note line still closes the entry.
    EXPECT_EQ(entries.lines().size(), std::size_t(MaxLinesBeforeNote));
    EXPECT_FALSE(add(entries, {"1", ".", "1", "n"}));
    EXPECT_FALSE(add(entries, {"2", "1", ".", ""}));
}

TEST(EntryAssembler, FinishClosesOnlyAnOpenLastEntry)
{
    EntryAssembler closed;
    ASSERT_FALSE(add(closed, {"1", "1", ".", "kept"}));
    closed.finish();
    EXPECT_EQ(closed.lines().back().LineNote, QStringLiteral("kept"));

    EntryAssembler open;
    ASSERT_FALSE(add(open, {"1", "1", ".", ""}));
    open.finish();
    EXPECT_EQ(open.lines().back().LineNote, QStringLiteral("_"));

    EntryAssembler empty;
    empty.finish();
    EXPECT_TRUE(empty.lines().empty());
}

TEST(EntryAssembler, RefusesFieldsItCannotRead)
{
    const std::pair<JournalLineFields, const char*> cases[] = {
        {{"1", "2023-13-15", "1", "1", "", "n"},
         "The date \"2023-13-15\" is not a date: dates are written year-month-day (yyyy-mm-dd)."},
        {{"1", "2023-03-15", "1 1", "1", "", "n"}, "The folio \"1 1\" is not a number."},
        {{"1", "2023-03-15", "1", "1-", "", "n"}, "The debit amount \"1-\" is not a number."},
        {{"1", "2023-03-15", "1", "", "..", "n"}, "The credit amount \"..\" is not a number."},
    };
    for (const auto& [fields, message] : cases) {
        EntryAssembler entries;
        const LineRefusal refusal = entries.add(fields);
        EXPECT_FALSE(refusal.stop) << message;
        EXPECT_EQ(refusal.message, QString::fromLatin1(message));
        EXPECT_TRUE(entries.lines().empty()) << message;
    }
}

TEST(EntryAssembler, LineBreaksInANoteBecomeBlanks)
{
    EntryAssembler entries;
    const Row rows[] = {{"1", "5", ".", ""}, {"1", ".", "5", "rent\r\nMarch\rpaid\n"}, {"2", "5", ".", "\n"}};
    for (const Row& row : rows)
        ASSERT_FALSE(add(entries, row));
    entries.finish();
    ASSERT_EQ(entries.lines().size(), 3u);
    EXPECT_EQ(entries.lines()[1].LineNote, QStringLiteral("rent March paid "));
    EXPECT_EQ(entries.lines()[2].LineNote, QStringLiteral(" "));
}
