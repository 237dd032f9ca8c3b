/*
 * Checks how BinaryReader turns little-endian bytes into numbers, texts and tagged values, and
 * what it does when the bytes run out. A reader is built over a byte array and walks it from front
 * to back, so the reads have to follow the order in which the fields were laid down. Failure is a
 * lasting state of the reader: the caller may read a whole record and ask ok() once at the end,
 * since reads after a failure yield zero or empty text. The tagged tests cover values that carry a
 * 16-bit type code before their data.
 */
#include "platform/BinaryReader.h"
#include "platform/BinaryWriter.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Takes ints so that values above 0x7F can be listed without a narrowing error. The cast to char
// keeps the low eight bits, so 0xFF is stored as the byte FF.
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray result;
    for (int v : values)
        result.append(char(v));
    return result;
}

} // namespace

TEST(BinaryReader, ReadsLittleEndianFieldsOfEachWidth)
{
    // The fields differ in width and sign, and a read of the wrong width would shift those after
    // it. FE FF appears twice on purpose: it is -2 as a signed 16-bit number and 65534 as an
    // unsigned one.
    BinaryReader r(bytes({0x7F,                                             // byte
                          0xFE, 0xFF,                                       // int16 -2
                          0xFE, 0xFF,                                       // uint16 65534
                          0x78, 0x56, 0x34, 0x12,                           // int32
                          0x70, 0x11, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00,   // currency 7
                          0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,   // int64 -1
                          0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF8, 0x3F,   // double 1.5
                          0x00, 0x00, 0x50, 0x40}));                        // single 3.25
    EXPECT_EQ(r.readByte(), 0x7F);
    EXPECT_EQ(r.readI16(), -2);
    EXPECT_EQ(r.readU16(), 65534);
    EXPECT_EQ(r.readI32(), 0x12345678);
    // A currency is read as its raw count of ten-thousandths, so 7 comes back as 70000.
    EXPECT_EQ(r.readCurrency(), 70000);
    EXPECT_EQ(r.readI64(), -1);
    EXPECT_EQ(r.readDouble(), 1.5);
    EXPECT_EQ(r.readSingle(), 3.25f);
    EXPECT_TRUE(r.ok());
    EXPECT_TRUE(r.atEnd());
    // 1 + 2 + 2 + 4 + 8 + 8 + 8 + 4 = 37 bytes, which shows that no read took more or less than
    // its width.
    EXPECT_EQ(r.position(), 37);
}

TEST(BinaryReader, CountedTextLengthIsUnsigned)
{
    // Read as a signed 16-bit number the count FF FF would be -1, and the 65535 characters behind
    // it would be lost.
    QByteArray data = bytes({0xFF, 0xFF});
    data.append(QByteArray(0xFFFF, 'x'));
    BinaryReader r(data);
    EXPECT_EQ(r.readCountedText().size(), 65535);
    EXPECT_TRUE(r.ok());
    EXPECT_TRUE(r.atEnd());
}

TEST(BinaryReader, TextsAreWindows1252AndFixedTextsKeepTheirPadding)
{
    // Three texts stand in a row: a count of 3 with its three bytes, a count of 0 without any, and
    // four bytes without a count. The fixed text comes back with both its blanks and its closing
    // zero character, so trimming is left to the caller.
    BinaryReader r(bytes({0x03, 0x00, 0x80, 0xE9, 0x41, 0x00, 0x00, '1', ' ', ' ', 0x00}));
    EXPECT_EQ(r.readCountedText(), QStringLiteral("\u20AC\u00E9A"));
    EXPECT_EQ(r.readCountedText(), QString());
    EXPECT_EQ(r.readFixedText(4), QStringLiteral("1  ") + QChar(0));
    EXPECT_TRUE(r.ok());
    EXPECT_TRUE(r.atEnd());
}

// One journal line of an account file: date, kind, folio, amount, note, reconciled mark.
TEST(BinaryReader, RecordCutAtEveryByteFailsCleanly)
{
    BinaryWriter w;
    w.writeDouble(45000.0);
    w.writeByte(1);
    w.writeCurrency(1101000);
    w.writeCurrency(-250000);
    w.writeCountedText(QStringLiteral("Rent"));
    w.writeByte(1);
    const QByteArray record = w.data();
    // The fixed parts take 8 + 1 + 8 + 8 + 2 + 1 = 28 bytes, where the 2 is the count of the note,
    // and "Rent" adds 4.
    ASSERT_EQ(record.size(), 28 + 4);

    // The loop includes the full length, so its last round is the uncut record and the one in
    // which ok() must hold.
    for (qsizetype cut = 0; cut <= record.size(); ++cut) {
        SCOPED_TRACE(cut);
        BinaryReader r(record.left(cut));
        const double date = r.readDouble();
        const int kind = r.readByte();
        const std::int64_t folio = r.readCurrency();
        const std::int64_t amount = r.readCurrency();
        const QString note = r.readCountedText();
        const int reconciled = r.readByte();
        // A field whose last byte is cut off, and every field after it, reads as zero or empty.
        auto whole = [cut](qsizetype fieldEnd) { return cut >= fieldEnd; };
        // The numbers passed to whole are the offsets at which the fields end. With a cut at 20,
        // date, kind and folio end at 8, 9 and 17 and are read, while the amount would end at 25
        // and reads as 0.
        EXPECT_EQ(date, whole(8) ? 45000.0 : 0.0);
        EXPECT_EQ(kind, whole(9) ? 1 : 0);
        EXPECT_EQ(folio, whole(17) ? 1101000 : 0);
        EXPECT_EQ(amount, whole(25) ? -250000 : 0);
        EXPECT_EQ(note, whole(31) ? QStringLiteral("Rent") : QString());
        EXPECT_EQ(reconciled, whole(32) ? 1 : 0);
        EXPECT_EQ(r.ok(), cut == record.size());
        EXPECT_EQ(r.error().isEmpty(), r.ok());
        // A failed read must not move the position past the bytes that exist.
        EXPECT_LE(r.position(), cut);
    }
}

TEST(BinaryReader, StaysFailedAfterTheFirstShortRead)
{
    // A 32-bit read needs four bytes and finds three. It takes none of them, so the position stays
    // 0 and three bytes remain.
    BinaryReader r(bytes({0x01, 0x02, 0x03}));
    EXPECT_EQ(r.readI32(), 0);
    const QString reason = r.error();
    EXPECT_FALSE(reason.isEmpty());
    EXPECT_EQ(r.position(), 0);
    EXPECT_EQ(r.readByte(), 0); // the byte is there, but the reader has failed
    EXPECT_EQ(r.remaining(), 3);
    EXPECT_EQ(r.readFixedText(1), QString());
    // The later reads failed too, yet the message is still that of the first one, which tells
    // where the data went wrong.
    EXPECT_EQ(r.error(), reason);
}

TEST(BinaryReader, LengthsThatCannotBeReadFail)
{
    const struct {
        const char* what;
        QByteArray data;
        int fixedWidth; // < 0: read a counted text instead
    } cases[] = {
        {"count beyond the end", bytes({0xFF, 0xFF, 'a', 'b'}), -1},
        {"count one beyond", bytes({0x03, 0x00, 'a', 'b'}), -1},
        {"count cut itself", bytes({0x03}), -1},
        {"fixed wider than left", bytes({'a', 'b'}), 3},
        {"fixed of negative width", bytes({'a', 'b'}), -5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        BinaryReader r(c.data);
        // Exactly -1 selects the counted read, so the width of -5 does reach readFixedText and is
        // refused there.
        const QString text = c.fixedWidth == -1 ? r.readCountedText() : r.readFixedText(c.fixedWidth);
        EXPECT_EQ(text, QString());
        EXPECT_FALSE(r.ok());
    }
}

// One row of the suite below. The number is 0 for a text and the text is empty for a number, so
// each row also checks that the member not in use stays blank.
struct TaggedCase {
    const char* what;
    QByteArray data;
    std::uint16_t type;
    double number;
    QString text;
};

class BinaryReaderTagged : public ::testing::TestWithParam<TaggedCase> {};

TEST_P(BinaryReaderTagged, ReadsTypeAndData)
{
    const TaggedCase& c = GetParam();
    BinaryReader r(c.data);
    const TaggedValue v = r.readTagged();
    EXPECT_TRUE(r.ok()) << r.error().toStdString();
    EXPECT_TRUE(r.atEnd());
    EXPECT_EQ(v.type, c.type);
    EXPECT_EQ(v.number, c.number);
    EXPECT_EQ(v.text, c.text);
}

// The last argument makes the test name from what, so these words have to be unique and limited to
// letters, digits and underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(
    EachType, BinaryReaderTagged,
    ::testing::Values(
        TaggedCase{"Empty", bytes({0, 0}), TaggedType::Empty, 0, {}},
        TaggedCase{"Null", bytes({1, 0}), TaggedType::Null, 0, {}},
        TaggedCase{"Int16", bytes({2, 0, 0x00, 0x80}), TaggedType::Int16, -32768, {}},
        TaggedCase{"Int32", bytes({3, 0, 0xFF, 0xFF, 0xFF, 0x7F}), TaggedType::Int32, 2147483647, {}},
        TaggedCase{"Single", bytes({4, 0, 0x00, 0x00, 0x50, 0xC0}), TaggedType::Single, -3.25, {}},
        TaggedCase{"Double", bytes({5, 0, 0, 0, 0, 0, 0, 0, 0xF8, 0x3F}), TaggedType::Double, 1.5, {}},
        TaggedCase{"Currency", bytes({6, 0, 0x70, 0x11, 0x01, 0, 0, 0, 0, 0}), TaggedType::Currency, 7, {}},
        TaggedCase{"Date", bytes({7, 0, 0, 0, 0, 0, 0, 0xF8, 0xE5, 0x40}), TaggedType::Date, 44992, {}},
        TaggedCase{"Text", bytes({8, 0, 3, 0, 'a', 'b', 'c'}), TaggedType::Text, 0, QStringLiteral("abc")},
        TaggedCase{"EmptyText", bytes({8, 0, 0, 0}), TaggedType::Text, 0, {}},
        TaggedCase{"Boolean", bytes({11, 0, 0xFF, 0xFF}), TaggedType::Boolean, -1, {}},
        TaggedCase{"Byte", bytes({17, 0, 0xC8}), TaggedType::Byte, 200, {}}),
    [](const auto& info) { return std::string(info.param.what); });

// The largest 64-bit count has more digits than a double can hold, so the exact amount is taken
// from currencyRaw and not from number.
TEST(BinaryReader, TaggedCurrencyKeepsItsExactCount)
{
    BinaryReader r(bytes({6, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}));
    const TaggedValue v = r.readTagged();
    EXPECT_EQ(v.currencyRaw, std::numeric_limits<std::int64_t>::max());
}

// An unknown type code fails even with bytes behind it, as the reader cannot know how long its
// data is. The value returned then has the type Empty, so ok() is what tells a failure from a
// genuine empty value.
TEST(BinaryReader, TaggedValuesOfUnknownTypeOrCutShortFail)
{
    const struct {
        const char* what;
        QByteArray data;
    } cases[] = {
        {"type 9", bytes({9, 0, 0, 0})},
        {"type 12", bytes({12, 0, 0, 0})},
        {"type 0xFFFF", bytes({0xFF, 0xFF})},
        {"type cut", bytes({8})},
        {"int32 cut", bytes({3, 0, 1, 2, 3})},
        {"text cut", bytes({8, 0, 5, 0, 'a'})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        BinaryReader r(c.data);
        const TaggedValue v = r.readTagged();
        EXPECT_FALSE(r.ok());
        EXPECT_EQ(v.type, TaggedType::Empty);
        EXPECT_EQ(v.textOrEmpty(), QString());
    }
}
