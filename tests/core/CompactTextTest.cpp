// The compact forms of the journal's texts: notes in shared blocks and
// entry numbers as code-page bytes read back exactly what was stored.

#include "core/EntryNumber.h"
#include "core/NoteText.h"
#include "platform/CodePage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

// True for an empty text as well, since all_of over nothing holds; an empty note therefore counts
// as blank.
bool AllSpace(const QString& text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.isSpace(); });
}

} // namespace

TEST(NoteText, ReadsBackWhatWasStored)
{
    struct Case {
        const char16_t* text;
        bool codePage;
    };
    // codePage says whether every character fits in one byte of the code page. One that doesn't,
    // such as U+2116, makes the whole note use the wider storage, but the text must read back the
    // same either way.
    const Case cases[] = {
        {u"", true},
        {u"_", true},
        {u"Invoice 12 paid", true},
        {u"\u20AC 5 \u2013 \u201Cquoted\u201D \u2026", true}, // typographic characters of 0x80..0x9F
        {u"caf\u00E9 \u00FC\u00DF", true},
        {u"   ", true},
        {u"\u00A0\t", true},
        {u"\u2116 5 \u2713", false}, // no byte holds them
        {u"smile \U0001F600", false},
        {u"\u3000", false}, // a blank the code page lacks
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        SCOPED_TRACE(qPrintable(text));
        const NoteText note = text;
        EXPECT_EQ(note.toString(), text);
        EXPECT_EQ(note.withView([](QStringView view) { return view.toString(); }), text);
        EXPECT_EQ(note.size(), text.size());
        EXPECT_EQ(note.isEmpty(), text.isEmpty());
        EXPECT_EQ(note.isBlank(), AllSpace(text));
        EXPECT_EQ(note.trimmed(), text.trimmed());
        EXPECT_EQ(note.isCodePage(), c.codePage);
        // The bytes are compared just for notes kept in the code page, as the others have no exact
        // byte form.
        if (c.codePage) {
            EXPECT_EQ(note.codePageBytes(), CodePage::encode(text));
        }
        EXPECT_TRUE(note == text);
        EXPECT_FALSE(note == text + QLatin1Char('x'));
        const NoteText copy = note;
        EXPECT_TRUE(copy == note);
        EXPECT_EQ(copy.toString(), text);
    }
}

TEST(NoteText, KeepsEveryByteOfAFileAsItIs)
{
    QByteArray bytes;
    // Starts at 1, so the 255 nonzero byte values are covered and NUL is left out.
    for (int b = 1; b < 256; ++b)
        bytes.append(char(b));
    const NoteText note = NoteText::fromCodePage(bytes);
    EXPECT_EQ(note.codePageBytes(), bytes);
    EXPECT_EQ(note.toString(), CodePage::decode(bytes));
    // The round trip must also work from the text side: decoding the bytes and storing the result
    // gives an equal note, including for bytes with no printable character.
    EXPECT_TRUE(note == NoteText(CodePage::decode(bytes))) << "the decoded text stores the same bytes";
    EXPECT_TRUE(NoteText::fromCodePage(QByteArrayView()).isEmpty());
}

TEST(NoteText, EqualityComparesCharactersNotStorage)
{
    EXPECT_TRUE(NoteText(QStringLiteral("Rent")) == NoteText::fromCodePage("Rent"));
    EXPECT_FALSE(NoteText(QStringLiteral("Rent")) == NoteText(QStringLiteral("Rent ")));
    EXPECT_FALSE(NoteText(QStringLiteral("a")) == NoteText());
    EXPECT_TRUE(NoteText() == NoteText(QString()));
    EXPECT_TRUE(NoteText(QStringLiteral("_")) == QLatin1String("_"));
    // U+2116 would turn into "?" if forced into the code page, so a comparison of converted bytes
    // would wrongly call these two equal.
    EXPECT_FALSE(NoteText(QStringLiteral("\u2116")) == NoteText(QStringLiteral("?")));
}

TEST(NoteText, NotesOutliveTheNotesBesideThem)
{
    // Enough notes for many blocks, some larger than a block, freed in a
    // random order: every survivor still reads its own text.
    std::vector<QString> texts;
    std::vector<NoteText> notes;
    for (int i = 0; i < 30000; ++i) {
        QString text = QStringLiteral("Note %1 ").arg(i);
        // Picks the notes 7, 5007 and so on up to 25007, six in all, and makes each longer than
        // 70000 characters.
        if (i % 5000 == 7)
            text += QString(70000 + i, i % 2 ? QChar(u'x') : QChar(u'\u2116'));
        texts.push_back(text);
        notes.emplace_back(text);
    }
    std::vector<std::size_t> order(notes.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    // The fixed seed repeats the same order from run to run, so a failure can be reproduced.
    std::shuffle(order.begin(), order.end(), std::mt19937(7));
    // Copies of the first 100 notes, the long note 7 among them, must keep their text when the
    // originals are cleared.
    std::vector<NoteText> copies(notes.begin(), notes.begin() + 100);
    // Clears 15000 of the 30000 notes, leaving gaps among the survivors.
    for (std::size_t k = 0; k < order.size() / 2; ++k)
        notes[order[k]].clear();
    for (std::size_t i = 0; i < notes.size(); ++i) {
        // Every text starts with "Note", so an empty one here can only be a note that was cleared.
        if (!notes[i].isEmpty()) {
            ASSERT_EQ(notes[i].toString(), texts[i]) << i;
        }
    }
    // Now all the originals are gone, and the copies alone must keep their text alive.
    notes.clear();
    for (std::size_t i = 0; i < copies.size(); ++i)
        ASSERT_EQ(copies[i].toString(), texts[i]) << i;
}

TEST(EntryNumber, KeepsCodePageBytesAndReadsThemBack)
{
    // Byte 0x81 has no printable character and decodes to U+0081, while 0x80 decodes to the euro
    // sign. Both must survive the trip through text, or saving a file would alter its entry
    // numbers.
    const char raw[LineIdLength] = {'7', '\x81', '\x80', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
    const EntryNumber fromFile = EntryNumber::fromCodePage(raw);
    EXPECT_EQ(QByteArrayView(fromFile.bytes(), LineIdLength), QByteArrayView(raw, LineIdLength));
    EXPECT_EQ(fromFile.trimmed(), QStringLiteral("7\u0081\u20AC"));
    EXPECT_EQ(EntryNumber(fromFile.text()), fromFile) << "the decoded text stores the same bytes";

    // A character no byte holds is kept as the file would keep it.
    EXPECT_EQ(EntryNumber(QStringLiteral("\u2116 5")).trimmed(), QStringLiteral("? 5"));
}

TEST(EntryNumber, ComparesWithoutCase)
{
    // The outer spaces are ignored and case is folded beyond ASCII, so U+00E9 matches U+00C9 but
    // not a plain E. The whole number has to match: leaving off the final " 7" fails.
    const EntryNumber number = QStringLiteral("  Inv-\u00E9 7 ");
    EXPECT_TRUE(number.equalsIgnoringCase(u"INV-\u00C9 7"));
    EXPECT_TRUE(number.equalsIgnoringCase(u"inv-\u00E9 7"));
    EXPECT_FALSE(number.equalsIgnoringCase(u"INV-E 7"));
    EXPECT_FALSE(number.equalsIgnoringCase(u"Inv-\u00E9"));
    // A number that was never assigned is filled with NULs, and it still has to match an empty
    // text.
    EXPECT_TRUE(EntryNumber().equalsIgnoringCase(u""));
    EXPECT_EQ(number.withTrimmed([](QStringView view) { return view.toString(); }), QStringLiteral("Inv-\u00E9 7"));
}
