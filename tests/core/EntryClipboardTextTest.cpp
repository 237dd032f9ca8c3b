/*
 * Checks the text form in which a journal entry is copied and pasted: writing it from a Book,
 * reading it back, and refusing what cannot be read without doubt. A row holds debit folio, credit
 * folio, account name, amount and note, separated by tabs and ended by CR LF; the marker "NV"
 * closes the text. WriteEntryClipboardText takes its lines from the book, while
 * ReadEntryClipboardText returns loose lines with a problem code, which View cuts down for
 * comparison. The reader is told the decimal character, whereas the writer's output must not
 * depend on the locale in force.
 */
#include "core/EntryClipboardText.h"
#include "core/SpreadsheetCells.h"

#include "support/JournalBuilder.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

namespace {

// Folio 110 Cash, 400.1 Sales, 120 "Bank<TAB>One".
Book ShopBook()
{
    Book book;
    // The argument is the highest index, not the count: accounts 0 to 2 are filled in below.
    book.resizeChart(2);
    book.AccName[0] = QStringLiteral("Cash");
    book.AccFolio[0] = Currency::fromInt(110);
    book.AccName[1] = QStringLiteral("Sales");
    book.AccFolio[1] = Currency::fromDouble(400.1);
    book.AccName[2] = QStringLiteral("Bank\tOne");
    book.AccFolio[2] = Currency::fromInt(120);
    return book;
}

// The part of an EntryLine that the clipboard text carries. Date and entry number are left out,
// since no column holds them.
struct LineView {
    std::uint8_t kind;
    double folio;
    double amount;
    QString note;
};

// Keeps the order of the lines, so comparing two views also checks how the reader sorted them.
std::vector<LineView> View(const std::vector<EntryLine>& lines)
{
    std::vector<LineView> view;
    for (const EntryLine& line : lines)
        view.push_back({line.LineKind, line.LineFolio.toDouble(), line.LineAmount.toDouble(), line.LineNote});
    return view;
}

// Compares the doubles without tolerance, so a figure that changes on the way fails. It must stay
// in the namespace of LineView, where the comparison of two vectors finds it through the element
// type.
bool operator==(const LineView& a, const LineView& b)
{
    return a.kind == b.kind && a.folio == b.folio && a.amount == b.amount && a.note == b.note;
}

// GoogleTest finds this through the argument's namespace and uses it in failure messages. The kind
// is converted to int because a uint8_t would be streamed as a character.
void PrintTo(const LineView& v, std::ostream* out)
{
    *out << int(v.kind) << "/" << v.folio << "/" << v.amount << "/" << v.note.toStdString();
}

const QChar ClipPoint = QLatin1Char('.');
const QChar ClipComma = QLatin1Char(',');

} // namespace

TEST(EntryClipboardTextWriter, RowsOfTabSeparatedFieldsEndedByTheMarker)
{
    Book book = ShopBook();
    AppendEntry(book, QStringLiteral("1"), {{DebitLine, 110, 100}, {CreditLine, 400.1, 100}}, QStringLiteral("May"));
    // Numbers are written locale-free, whatever the writer's locale.
    for (const char* name : {"en_US", "de_DE", "fr_FR"}) {
        // Lives for one pass of the loop, so each name is tried on its own. Under de_DE a
        // locale-bound writer would give "400,1" where "400.1" is expected.
        ScopedLocale locale(SystemLocale::fromQLocale(QLocale(QString::fromLatin1(name))));
        // The side is told by the column alone: a debit has its folio in the first field, a credit
        // in the second. The note stands on the last row only.
        EXPECT_EQ(WriteEntryClipboardText(book, {0, 1}), "110\t\tCash\t100\t\r\n\t400.1\tSales\t100\tMay\r\nNV") << name;
    }

    // No account: folio "0" and no name; a TAB in a name is dropped, in a
    // note written "~~"; a line break in a note becomes a blank.
    Book other = ShopBook();
    // The note holds both kinds of break: CR LF must give one blank, not two, and the lone LF
    // gives one as well, so "b\r\nc\nd" becomes "b c d".
    AppendEntry(other, QStringLiteral("1"), {{DebitLine, 0, 12.5}, {CreditLine, 120, 12.5}},
                QStringLiteral("a\tb\r\nc\nd"));
    EXPECT_EQ(WriteEntryClipboardText(other, {0, 1}),
              "0\t\t\t12.5\t\r\n\t120\tBankOne\t12.5\ta~~b c d\r\nNV");
}

TEST(EntryClipboardTextWriter, NamesAndNotesPasteIntoASpreadsheetAsText)
{
    Book book = ShopBook();
    book.AccName[0] = QStringLiteral("=1+1");
    book.AccName[1] = QStringLiteral("@SUM(A1)");
    // The blank before "=" covers a formula that does not start at the first character.
    AppendEntry(book, QStringLiteral("1"), {{DebitLine, 110, 5}, {CreditLine, 400.1, 5}},
                QStringLiteral(" =HYPERLINK(\"http://x\",\"y\")"));
    const QString text = WriteEntryClipboardText(book, {0, 1});
    // Splits the text as a spreadsheet does on pasting, rows at CR LF and cells at tabs. Folios,
    // amounts and the marker go through the same check as names and notes.
    for (const QString& row : text.split(QStringLiteral("\r\n")))
        for (const QString& cell : row.split(QLatin1Char('\t')))
            EXPECT_FALSE(ReadAsFormula(cell) || ReadAsInexactNumber(cell)) << cell.toStdString();
}

TEST(EntryClipboardTextRoundTrip, EntriesComeBackAsTheyWere)
{
    struct Case {
        const char* name;
        std::vector<LineShape> lines;
        QString note;
        std::vector<LineView> expected;
    };
    // Expected lines have the note on the last line and an empty one on those before it. A note of
    // "_" comes back unchanged.
    const Case cases[] = {
        {"simple", {{DebitLine, 110, 100}, {CreditLine, 400.1, 100}}, "May",
         {{DebitLine, 110, 100, ""}, {CreditLine, 400.1, 100, "May"}}},
        {"compound", {{DebitLine, 110, 10}, {DebitLine, 120, 20.25}, {CreditLine, 400.1, 30.25}}, "_",
         {{DebitLine, 110, 10, ""}, {DebitLine, 120, 20.25, ""}, {CreditLine, 400.1, 30.25, "_"}}},
        {"TAB in a note comes back as ~~", {{DebitLine, 110, 1}, {CreditLine, 120, 1}}, "x\ty",
         {{DebitLine, 110, 1, ""}, {CreditLine, 120, 1, "x~~y"}}},
        {"fractions", {{DebitLine, 110.1, 1234.56}, {CreditLine, 400.1, 1234.56}}, "_",
         {{DebitLine, 110.1, 1234.56, ""}, {CreditLine, 400.1, 1234.56, "_"}}},
        {"debit without an account", {{DebitLine, 0, 3}, {CreditLine, 110, 3}}, "_",
         {{DebitLine, 0, 3, ""}, {CreditLine, 110, 3, "_"}}},
        // Notes a spreadsheet would evaluate travel marked as text and come
        // back without the mark, apostrophes of their own kept.
        {"a formula note", {{DebitLine, 110, 1}, {CreditLine, 120, 1}}, "=HYPERLINK(\"http://x\")",
         {{DebitLine, 110, 1, ""}, {CreditLine, 120, 1, "=HYPERLINK(\"http://x\")"}}},
        {"an apostrophe before a formula", {{DebitLine, 110, 1}, {CreditLine, 120, 1}}, "'@SUM(A1)",
         {{DebitLine, 110, 1, ""}, {CreditLine, 120, 1, "'@SUM(A1)"}}},
        {"two apostrophes before a formula", {{DebitLine, 110, 1}, {CreditLine, 120, 1}}, "''+1",
         {{DebitLine, 110, 1, ""}, {CreditLine, 120, 1, "''+1"}}},
        {"an apostrophe before text", {{DebitLine, 110, 1}, {CreditLine, 120, 1}}, "'tis paid",
         {{DebitLine, 110, 1, ""}, {CreditLine, 120, 1, "'tis paid"}}},
        {"more digits than a number cell keeps", {{DebitLine, 110, 1}, {CreditLine, 120, 1}}, "12345678901234567",
         {{DebitLine, 110, 1, ""}, {CreditLine, 120, 1, "12345678901234567"}}},
    };
    for (const Case& c : cases) {
        Book book = ShopBook();
        AppendEntry(book, QStringLiteral("1"), c.lines, c.note);
        // Bounds include both ends, so LastLine is passed as it is, without adding one.
        const QString text = WriteEntryClipboardText(book, {0, book.LastLine});
        // The same text is read with either decimal character, because what the writer produces
        // must not depend on who pastes it.
        for (const QChar decimal : {ClipPoint, ClipComma}) {
            const PastedEntry pasted = ReadEntryClipboardText(text, decimal);
            EXPECT_EQ(pasted.problem, PastedEntry::None) << c.name;
            EXPECT_EQ(View(pasted.lines), c.expected) << c.name;
        }
    }
}

// Copy under one locale, paste under another (two programs): every figure
// arrives exactly, to the last of its four decimals.
// Every line keeps its side: a line of no side is written with both folio
// columns empty, so that no column moves, and is not pasted, never read as
// a debit or a credit.
TEST(EntryClipboardTextRoundTrip, EachLineKeepsItsSide)
{
    Book book = ShopBook();
    // A debit, a line of kind 0 and a credit without an account, which differ in the text only by
    // which folio columns are filled.
    AppendEntry(book, QStringLiteral("1"), {{DebitLine, 110, 5}, {0, 0, 0}, {CreditLine, 0, 5}}, QStringLiteral("n"));
    const QString text = WriteEntryClipboardText(book, {0, book.LastLine});
    // The credit without an account writes "0" in the second column. If it were left empty, the
    // row would look like the line of no side above it and would be lost on pasting.
    EXPECT_EQ(text, "110\t\tCash\t5\t\r\n\t\t\t0\t\r\n\t0\t\t5\tn\r\nNV");
    const PastedEntry pasted = ReadEntryClipboardText(text, ClipPoint);
    EXPECT_EQ(pasted.problem, PastedEntry::None);
    // Three rows were written but two lines come back.
    EXPECT_EQ(View(pasted.lines),
              (std::vector<LineView>{{DebitLine, 110, 5, ""}, {CreditLine, 0, 5, "n"}}));
    // A row of no side on its own.
    const std::optional<EntryLine> row = ReadEntryClipboardRow(QStringLiteral("\t\tCash\t4\tx"), ClipPoint);
    // Read singly, the row is still returned, with kind 0 and folio 0 even though it names an
    // account. Leaving it out is up to ReadEntryClipboardText.
    ASSERT_TRUE(row.has_value());
    EXPECT_EQ(row->LineKind, 0);
    EXPECT_EQ(row->LineFolio, Currency());
}

TEST(EntryClipboardTextRoundTrip, AnyLocaleReadsWhatAnyLocaleWrote)
{
    // Each of the eight locales writes and each reads, which makes 64 pairs, equal ones included.
    const char* const locales[] = {"de_DE", "de_CH", "fr_FR", "en_US", "en_IN", "ja_JP", "C", "ar_EG"};
    Book book = ShopBook();
    book.AccFolio[0] = Currency::fromDouble(110.1);
    book.AccName[0] = QStringLiteral("Petty cash");
    // Its raw value has 19 digits, more than a double can hold, so any detour through double on
    // writing or reading changes the last decimals.
    const Currency largest = Currency::fromRaw(std::numeric_limits<std::int64_t>::max());
    // 0.0001 is the smallest step a Currency has, one raw unit. The 0 of the credit line is only a
    // placeholder, replaced below.
    AppendEntry(book, QStringLiteral("1"), {{DebitLine, 110.1, 1234.56}, {DebitLine, 120, 0.0001}, {CreditLine, 400.1, 0}},
                QStringLiteral("May"));
    book.Lines[2].LineAmount = largest;
    for (const char* writer : locales) {
        QString text;
        {
            // The inner block ends the writer's locale before a reader's locale is set, so the two
            // are never in force together.
            ScopedLocale locale(SystemLocale::fromQLocale(QLocale(QString::fromLatin1(writer))));
            text = WriteEntryClipboardText(book, {0, book.LastLine});
        }
        for (const char* reader : locales) {
            ScopedLocale locale(SystemLocale::fromQLocale(QLocale(QString::fromLatin1(reader))));
            // Asks for the character while the reader's locale is in force, so the argument
            // follows that locale.
            const PastedEntry pasted = ReadEntryClipboardText(text, SystemLocale::current().decimalChar);
            ASSERT_EQ(pasted.problem, PastedEntry::None) << writer << " to " << reader;
            // Must stop the test on failure, because the loop below indexes three lines.
            ASSERT_EQ(pasted.lines.size(), 3u);
            for (std::size_t k = 0; k < 3; ++k) {
                // Compares the Currency values themselves. View would turn them into doubles and
                // could hide a difference in the last digits of the largest amount.
                EXPECT_EQ(pasted.lines[k].LineFolio, book.Lines[k].LineFolio) << writer << " to " << reader << " " << k;
                EXPECT_EQ(pasted.lines[k].LineAmount, book.Lines[k].LineAmount) << writer << " to " << reader << " " << k;
            }
        }
    }
}

// Older versions wrote the writer's decimal character and no grouping:
// a lone "." or "," is the decimal point under any reader, and so is the
// reader's own character; a mark the reader cannot place is refused.
TEST(EntryClipboardTextReader, ReadsWhatOlderVersionsWroteWhereItIsUnambiguous)
{
    // Builds the text by hand, since WriteEntryClipboardText cannot produce a decimal character
    // other than the point. Both rows carry the same amount, and the debit folio has a fraction so
    // that folios are tested as well.
    const auto Old = [](const QString& folio, const QString& amount) {
        return folio + QStringLiteral("\t\tPetty cash\t") + amount + QStringLiteral("\t\r\n\t400\tSales\t") + amount
            + QStringLiteral("\tMay\r\nNV");
    };
    // U+066B is the Arabic decimal separator. It is neither "." nor ",", so only a reader that has
    // it as its own character can place it.
    const QChar arabicPoint(0x066B);
    struct Case {
        const char* name;
        QString text;
        QChar readerDecimal;
        bool read; // else refused
    };
    const Case cases[] = {
        {"de_DE text under en_US", Old("110,1", "1234,56"), ClipPoint, true},
        {"de_DE text under de_DE", Old("110,1", "1234,56"), ClipComma, true},
        {"en_US text under de_DE", Old("110.1", "1234.56"), ClipComma, true},
        {"en_US text under ja_JP", Old("110.1", "1234.56"), ClipPoint, true},
        {"ar_EG text under ar_EG", Old(QStringLiteral("110") + arabicPoint + "1", QStringLiteral("1234") + arabicPoint + "56"),
         arabicPoint, true},
        {"ar_EG text under en_US", Old(QStringLiteral("110") + arabicPoint + "1", QStringLiteral("1234") + arabicPoint + "56"),
         ClipPoint, false},
    };
    for (const Case& c : cases) {
        const PastedEntry pasted = ReadEntryClipboardText(c.text, c.readerDecimal);
        // A refusal covers the whole text: there must be no lines left that could be pasted in
        // part.
        if (!c.read) {
            EXPECT_EQ(pasted.problem, PastedEntry::UnreadableNumber) << c.name;
            EXPECT_TRUE(pasted.lines.empty()) << c.name;
            continue;
        }
        ASSERT_EQ(pasted.problem, PastedEntry::None) << c.name;
        // The accepted cases all spell the same figures, 110.1 and 1234.56, so one expectation
        // serves them all.
        const std::vector<LineView> expected = {{DebitLine, 110.1, 1234.56, ""}, {CreditLine, 400, 1234.56, "May"}};
        EXPECT_EQ(View(pasted.lines), expected) << c.name;
    }
}

TEST(EntryClipboardTextReader, NumbersAreReadExactlyOrNotAtAll)
{
    struct Case {
        const char* field;
        std::optional<double> value; // nothing: cannot be read without doubt
    };
    // Whether there is a digit decides between 0 and refusal: "ten" has none and reads as 0,
    // "ten5" has one and is refused. "1.23456" is rounded to four decimals, 1.2346. The seventeen
    // nines exceed the largest Currency, about 922 trillion, and are refused rather than cut.
    const Case cases[] = {
        {"1234.56", 1234.56}, {"1234,56", 1234.56}, {" 12.5 ", 12.5}, {"-3", -3}, {"007", 7}, {"1.23456", 1.2346},
        {"1,234", 1.234}, // never grouped by any version: three decimals
        // Not a number at all: 0, as a missing field.
        {"", 0}, {"ten", 0}, {"-", 0}, {".", 0},
        // A number whose reading depends on who wrote it, or not a plain one.
        {"1.234,56", {}}, {"1,234.56", {}}, {"1.234.567", {}}, {"12 345", {}}, {"12\u00a0345", {}}, {"1234x56", {}},
        {"1e5", {}}, {"100 EUR", {}}, {"ten5", {}}, {"5.", {}}, {".5", {}}, {"110-1", {}}, {"+5", {}},
        {"99999999999999999", {}},
    };
    for (const Case& c : cases) {
        // The case with the no-break space holds two bytes for it in UTF-8, so decoding as Latin-1
        // would test another text.
        const std::optional<Currency> read = ReadEntryClipboardNumber(QString::fromUtf8(c.field), ClipPoint);
        // Must stop the test on a mismatch, since the value is dereferenced next.
        ASSERT_EQ(read.has_value(), c.value.has_value()) << c.field;
        if (c.value) {
            EXPECT_EQ(*read, Currency::fromDouble(*c.value)) << c.field;
        }
    }
    // Such a number in a folio or an amount refuses the whole text.
    for (const QString& text : {QStringLiteral("110\t\t\t1.234,56\t\r\n\t400\t\t1\t_\r\nNV"),
                                QStringLiteral("110\t\t\t1\t\r\n\t400 1\t\t1\t_\r\nNV")}) {
        // "1.234,56" is refused even when the comma is the reader's own decimal character, because
        // the grouping mark makes it more than a plain number. The second text has the doubtful
        // number in a credit folio.
        const PastedEntry pasted = ReadEntryClipboardText(text, ClipComma);
        EXPECT_EQ(pasted.problem, PastedEntry::UnreadableNumber) << text.toStdString();
        EXPECT_TRUE(pasted.lines.empty());
    }
    EXPECT_FALSE(PasteProblemMessage(PastedEntry::UnreadableNumber).isEmpty());
}

TEST(EntryClipboardTextReader, OrdersDebitsFirstAndKeepsTheNoteOnTheLastLine)
{
    // The rows come in the order credit 400, debit 110, credit 401, debit 111. Debits move to the
    // front and each side keeps its order: 110, 111, 400, 401. The last row is a debit, but its
    // note belongs to the line that ends the sorted entry, here 401.
    const PastedEntry pasted = ReadEntryClipboardText(
        QStringLiteral("\t400\t\t5\tfirst\r\n110\t\t\t2\t\r\n\t401\t\t-3\t\r\n111\t\t\t3\t  \r\nNV"), ClipPoint);
    ASSERT_EQ(pasted.problem, PastedEntry::None);
    // A negative amount is refused (0); the last row's blank note becomes "_";
    // a note on an earlier row would split the entry and is dropped.
    const std::vector<LineView> expected = {
        {DebitLine, 110, 2, ""}, {DebitLine, 111, 3, ""}, {CreditLine, 400, 5, ""}, {CreditLine, 401, 0, "_"}};
    EXPECT_EQ(View(pasted.lines), expected);

    // Missing fields keep their start values; an empty row is a line of no
    // side and is left out.
    const PastedEntry sparse = ReadEntryClipboardText(QStringLiteral("7\r\n\r\n\t0\r\nNV"), ClipPoint);
    ASSERT_EQ(sparse.problem, PastedEntry::None);
    // "7" alone is a debit with folio 7 and amount 0. A tab and "0" is a credit without an
    // account, and its missing note becomes "_" because it is the last line.
    const std::vector<LineView> sparseLines = {{DebitLine, 7, 0, ""}, {CreditLine, 0, 0, "_"}};
    EXPECT_EQ(View(sparse.lines), sparseLines);
}

TEST(EntryClipboardTextReader, LineBreaksInANoteBecomeTheBlanksACopyWrites)
{
    struct Case {
        QString note;
        QString kept;
    };
    // LF followed by CR is not a pair and gives two blanks, whereas CR LF would end the row.
    const Case cases[] = {
        {"one\ntwo", "one two"}, {"one\rtwo", "one two"}, {"a\n\rb", "a  b"}, {"\nend\r", " end "},
        {"plain", "plain"},
    };
    for (const Case& c : cases) {
        // In the case ending in CR the row closes with CR CR LF: the first CR belongs to the note
        // and becomes a blank, the other two characters end the row.
        const PastedEntry pasted =
            ReadEntryClipboardText(QStringLiteral("110\t\t\t5\t\r\n\t400\t\t5\t") + c.note + "\r\nNV", ClipPoint);
        ASSERT_EQ(pasted.problem, PastedEntry::None) << c.note.toStdString();
        EXPECT_EQ(pasted.lines.back().LineNote, c.kept) << c.note.toStdString();
        // Copied again, the entry gives the same note: one text everywhere.
        Book book;
        AppendEntry(book, QStringLiteral("1"), {{DebitLine, 110, 5}, {CreditLine, 400, 5}}, pasted.lines.back().LineNote);
        const PastedEntry again = ReadEntryClipboardText(WriteEntryClipboardText(book, {0, book.LastLine}), ClipPoint);
        // The kept form must survive a second round unchanged, so "a  b" still has both blanks.
        EXPECT_EQ(again.lines.back().LineNote, c.kept);
    }
    // The byte form follows the same rule: CR LF gives one blank, and so does a lone CR or LF,
    // even at the end.
    EXPECT_EQ(NoteOnOneLine(QByteArrayView("x\r\ny\rz\n")), QByteArray("x y z "));
    EXPECT_FALSE(HasLineBreak(QByteArrayView("no break")));
}

TEST(EntryClipboardTextReader, RefusesTextsTheWindowCannotTake)
{
    // Ends in CR LF, so that cases can append a marker directly.
    const QString twoLines = QStringLiteral("110\t\t\t1\t\r\n\t120\t\t1\t_\r\n");
    QString tooMany;
    // 32 debits and one credit make 33 lines. The amounts balance at 32 and both sides are
    // present, so the number of lines is what gets the text refused.
    for (int i = 0; i < 32; ++i)
        tooMany += QStringLiteral("110\t\t\t1\t\r\n");
    tooMany += QStringLiteral("\t120\t\t32\t_\r\nNV");
    struct Case {
        QString text;
        PastedEntry::Problem problem;
    };
    // The marker must be the very end of the text and in capitals. "NV" alone passes that check
    // and then fails for having no debit and no credit.
    const Case cases[] = {
        {QString(), PastedEntry::NoMarker},
        {QStringLiteral("hello"), PastedEntry::NoMarker},
        {twoLines + QStringLiteral("NV\r\n"), PastedEntry::NoMarker}, // CR LF after the marker
        {twoLines + QStringLiteral("nv"), PastedEntry::NoMarker},
        {QStringLiteral("NV"), PastedEntry::SideMissing},
        {QStringLiteral("110\t\t\t1\t_\r\nNV"), PastedEntry::SideMissing},
        {QStringLiteral("\t110\t\t1\t\r\n\t120\t\t1\t_\r\nNV"), PastedEntry::SideMissing},
        {tooMany, PastedEntry::TooManyLines},
        {twoLines + QStringLiteral("NV"), PastedEntry::None},
    };
    for (const Case& c : cases) {
        const PastedEntry pasted = ReadEntryClipboardText(c.text, ClipPoint);
        EXPECT_EQ(pasted.problem, c.problem) << c.text.left(40).toStdString();
        if (c.problem != PastedEntry::None) {
            EXPECT_TRUE(pasted.lines.empty());
        }
    }
    // Text without the marker is turned down silently, while an entry that is too long has a
    // message to show.
    EXPECT_TRUE(PasteProblemMessage(PastedEntry::NoMarker).isEmpty());
    EXPECT_FALSE(PasteProblemMessage(PastedEntry::TooManyLines).isEmpty());
}
