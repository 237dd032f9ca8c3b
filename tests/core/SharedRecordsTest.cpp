// The records notes and entry numbers keep their bytes in: a handle reads
// back its own bytes whatever was freed beside it, and the one-byte note
// header holds every length up to where the long header takes over.

#include "core/EntryNumber.h"
#include "core/NoteText.h"
#include "core/SharedRecords.h"
#include "platform/CodePage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <vector>

namespace {

QByteArray RecordBytes(SharedRecords::Handle record, std::size_t size)
{
    return QByteArray(SharedRecords::bytesOf(record), qsizetype(size));
}

} // namespace

TEST(SharedRecords, EachHandleKeepsItsBytesWhileBlocksAroundItAreFreedAndReused)
{
    // Enough records for many blocks, some with blocks of their own; half
    // go in a random order, then as many again are made in the freed room.
    std::mt19937 random(11);
    struct Held {
        SharedRecords::Handle handle;
        QByteArray bytes;
    };
    std::vector<Held> held;
    auto make = [&](int i) {
        const std::size_t size = i % 997 == 5 ? 70000 + std::size_t(i) : 1 + std::size_t(i % 40);
        QByteArray bytes(qsizetype(size), char('a' + i % 26));
        bytes[0] = char(i);
        char* into = nullptr;
        const SharedRecords::Handle handle = SharedRecords::create(size, &into);
        std::memcpy(into, bytes.constData(), size);
        ASSERT_NE(handle, 0u);
        held.push_back({handle, bytes});
    };
    for (int i = 0; i < 20000; ++i)
        make(i);
    std::shuffle(held.begin(), held.end(), random);
    for (std::size_t k = 0; k < held.size() / 2; ++k)
        SharedRecords::release(held[k].handle);
    held.erase(held.begin(), held.begin() + std::ptrdiff_t(held.size() / 2));
    for (int i = 20000; i < 30000; ++i)
        make(i);
    // A second holder keeps a record after the first lets it go.
    SharedRecords::retain(held.front().handle);
    SharedRecords::release(held.front().handle);
    for (const Held& h : held) {
        ASSERT_EQ(RecordBytes(h.handle, std::size_t(h.bytes.size())), h.bytes);
        SharedRecords::release(h.handle);
    }
}

TEST(NoteText, ReadsBackEveryLengthAroundTheShortHeader)
{
    for (const qsizetype length : {1, 2, 30, 31, 32, 33, 255, 256, 70000}) {
        for (const QChar c : {QChar(u'n'), QChar(u' '), QChar(u'\u20AC'), QChar(u'\u2116'), QChar(u'\u3000')}) {
            const QString text(length, c);
            SCOPED_TRACE(qPrintable(QStringLiteral("%1 x U+%2").arg(length).arg(c.unicode(), 4, 16)));
            const NoteText note = text;
            EXPECT_EQ(note.size(), length);
            EXPECT_EQ(note.toString(), text);
            EXPECT_EQ(note.isBlank(), c.isSpace());
            EXPECT_EQ(note.isCodePage(), c != QChar(u'\u2116') && c != QChar(u'\u3000'));
            EXPECT_TRUE(note == text);
            EXPECT_FALSE(note == NoteText(text + c)) << "one character longer";
            EXPECT_FALSE(note == NoteText(text.left(length - 1))) << "one character shorter";
            if (note.isCodePage()) {
                EXPECT_EQ(note.codePageBytes(), CodePage::encode(text));
                EXPECT_TRUE(NoteText::fromCodePage(CodePage::encode(text)) == note);
            }
        }
    }
}

TEST(EntryNumber, KeepsAnyFourteenBytesAndComparesThem)
{
    const QByteArray cases[] = {
        QByteArray(LineIdLength, '\0'),
        QByteArray(LineIdLength, ' '),
        QByteArray("12            ", LineIdLength),
        QByteArray("12\0\0\0\0\0\0\0\0\0\0\0\0", LineIdLength),
        QByteArray("ABCDEFGHIJKLMN", LineIdLength),
        QByteArray(" \x80\xff 7 \0    x ", LineIdLength),
    };
    for (const QByteArray& bytes : cases) {
        SCOPED_TRACE(bytes.toHex().toStdString());
        const EntryNumber number = EntryNumber::fromCodePage(bytes.constData());
        EXPECT_EQ(QByteArray(number.bytes(), LineIdLength), bytes);
        EXPECT_EQ(number.text(), CodePage::decode(bytes));
        for (const QByteArray& other : cases)
            EXPECT_EQ(number == EntryNumber::fromCodePage(other.constData()), other == bytes);
    }
    EXPECT_TRUE(EntryNumber() == EntryNumber::fromCodePage(cases[0].constData())) << "never assigned: 14 NULs";
    EXPECT_FALSE(EntryNumber() == EntryNumber(QString())) << "assigned empty: 14 spaces";
}

TEST(EntryNumber, AssigningOneLeavesItsCopiesAsTheyWere)
{
    EntryNumber number = QStringLiteral("17");
    const EntryNumber copy = number;
    EXPECT_EQ(copy.bytes(), number.bytes()) << "a copy shares the bytes";
    number = QStringLiteral("18");
    EXPECT_EQ(number.trimmed(), QStringLiteral("18"));
    EXPECT_EQ(copy.trimmed(), QStringLiteral("17"));
    EntryNumber moved = std::move(number);
    EXPECT_EQ(moved.trimmed(), QStringLiteral("18"));
    moved = copy;
    EXPECT_TRUE(moved == copy);
    moved = EntryNumber();
    EXPECT_EQ(moved.text(), QString(LineIdLength, QChar(u'\0')));
}

TEST(SharedRecords, CopiesWhoseHoldsAreTakenTogetherOutliveTheirSource)
{
    // More copies of a note than one batch of holds, and runs of entry
    // numbers of every small length; each copy reads back its bytes after
    // every other holder has gone, with records made and freed around them.
    std::vector<NoteText> notes;
    {
        NoteCopies underscore{NoteText(QStringLiteral("_"))};
        NoteCopies none{NoteText()};
        for (int i = 0; i < 10000; ++i)
            notes.push_back(underscore.copy());
        notes.push_back(none.copy());
        EXPECT_EQ(underscore.note().toString(), QStringLiteral("_"));
    }
    std::vector<EntryNumber> numbers;
    numbers.reserve(1);
    const char* const texts[] = {"A1", "B22", "C333", "D4444"};
    for (std::size_t run = 0; run < 4; ++run)
        EntryNumber::appendCopies(numbers, EntryNumber(QString::fromLatin1(texts[run])), run);
    EntryNumber::appendCopies(numbers, EntryNumber(), 2);
    for (int i = 0; i < 5000; ++i)
        NoteText churn(QStringLiteral("churn %1").arg(i));

    ASSERT_EQ(notes.size(), 10001u);
    EXPECT_TRUE(notes.back().isEmpty());
    notes.pop_back();
    for (const NoteText& note : notes)
        ASSERT_EQ(note.toString(), QStringLiteral("_"));
    const char* const expected[] = {"B22", "C333", "C333", "D4444", "D4444", "D4444", "", ""};
    ASSERT_EQ(numbers.size(), std::size(expected));
    for (std::size_t i = 0; i < numbers.size(); ++i)
        EXPECT_EQ(numbers[i].trimmed(), QString::fromLatin1(expected[i])) << i;
    EXPECT_EQ(numbers[1].bytes(), numbers[2].bytes());
}
