/*
 * Checks the bytes that BinaryWriter appends for each kind of field, and that BinaryReader gets
 * the same values back from them. A writer collects its output in memory, and data() hands it
 * over. Numbers and fixed texts are simply appended, while counted and tagged texts can be refused
 * for their length, which turns ok() false and sets an error. The round trip at the end ties both
 * classes together: its reads have to stand in the order of its writes.
 */
#include "platform/BinaryReader.h"
#include "platform/BinaryWriter.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(BinaryWriter, WritesTheBytesOfTheFileEncodings)
{
    // Each case writes one value into a fresh writer. A counted text starts with its length in two
    // bytes, and a tagged text puts the type code 8 before that. A fixed text has no length: it is
    // cut or filled with blanks to its width, so "12" at width 14 gets 12 blanks, and a character
    // outside Windows-1252 becomes one question mark.
    const struct {
        const char* what;
        std::function<void(BinaryWriter&)> write;
        QByteArray expected;
    } cases[] = {
        {"currency 7", [](BinaryWriter& w) { w.writeCurrency(70000); }, QByteArray::fromHex("7011010000000000")},
        {"int16 -1", [](BinaryWriter& w) { w.writeI16(-1); }, QByteArray::fromHex("ffff")},
        {"int32", [](BinaryWriter& w) { w.writeI32(0x12345678); }, QByteArray::fromHex("78563412")},
        {"double 1.5", [](BinaryWriter& w) { w.writeDouble(1.5); }, QByteArray::fromHex("000000000000f83f")},
        {"empty counted text", [](BinaryWriter& w) { w.writeCountedText(QString()); }, QByteArray::fromHex("0000")},
        {"counted text in 1252", [](BinaryWriter& w) { w.writeCountedText(QStringLiteral("\u20ACx")); },
         QByteArray::fromHex("0200") + "\x80x"},
        {"empty tagged value", [](BinaryWriter& w) { w.writeTaggedEmpty(); }, QByteArray::fromHex("0000")},
        {"empty tagged text", [](BinaryWriter& w) { w.writeTaggedText(QString()); }, QByteArray::fromHex("08000000")},
        {"tagged text", [](BinaryWriter& w) { w.writeTaggedText(QStringLiteral("m")); },
         QByteArray::fromHex("08000100") + "m"},
        {"fixed text padded", [](BinaryWriter& w) { w.writeFixedText(QStringLiteral("12"), 14); },
         QByteArray("12") + QByteArray(12, ' ')},
        {"fixed text cut", [](BinaryWriter& w) { w.writeFixedText(QStringLiteral("abcdef"), 3); }, "abc"},
        {"fixed text with a foreign character", [](BinaryWriter& w) { w.writeFixedText(QStringLiteral("\u4E2D"), 2); },
         "? "},
        {"fixed text of width 0", [](BinaryWriter& w) { w.writeFixedText(QStringLiteral("abc"), 0); }, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        BinaryWriter w;
        c.write(w);
        EXPECT_TRUE(w.ok());
        // Compared as hex digits, so that a failure shows readable bytes.
        EXPECT_EQ(w.data().toHex(), c.expected.toHex());
    }
}

TEST(BinaryWriter, TextsBeyondTheCountedLimitAreRefusedWithoutWritingAnything)
{
    // 0xFFFF is the largest length that two bytes can count, and 0x10000 is the first that would
    // wrap round to 0.
    const QString longest(0xFFFF, QLatin1Char('a'));
    const QString tooLong(0x10000, QLatin1Char('a'));

    BinaryWriter fits;
    EXPECT_TRUE(fits.writeCountedText(longest));
    EXPECT_TRUE(fits.ok());
    EXPECT_EQ(fits.data().size(), 2 + 0xFFFF);

    // The byte written beforehand shows that a refused text leaves earlier output as it was and
    // adds no stray count to it.
    BinaryWriter counted;
    counted.writeByte(7);
    EXPECT_FALSE(counted.writeCountedText(tooLong));
    EXPECT_FALSE(counted.ok());
    EXPECT_FALSE(counted.error().isEmpty());
    EXPECT_EQ(counted.data(), QByteArray(1, 7));

    BinaryWriter tagged;
    EXPECT_FALSE(tagged.writeTaggedText(tooLong));
    EXPECT_FALSE(tagged.ok());
    EXPECT_TRUE(tagged.data().isEmpty()); // not even the type code
}

TEST(BinaryWriter, WhatIsWrittenReadsBackTheSame)
{
    // Holds characters above 0x7F and a line break, which must pass through Windows-1252
    // unchanged. It has 14 characters, so the fixed field of 20 reads back with 6 blanks at its
    // end.
    const QString text = QStringLiteral("Caf\u00E9 \u20AC 5\r\nline");
    BinaryWriter w;
    w.writeByte(255);
    w.writeI16(std::numeric_limits<std::int16_t>::min());
    w.writeU16(65535);
    w.writeI32(std::numeric_limits<std::int32_t>::min());
    w.writeI64(std::numeric_limits<std::int64_t>::min());
    w.writeCurrency(-1);
    w.writeDouble(45123.75);
    w.writeDouble(-0.0);
    w.writeSingle(-1.0e-3f);
    w.writeCountedText(text);
    w.writeFixedText(text, 20);
    w.writeTaggedText(text);
    w.writeTaggedEmpty();
    ASSERT_TRUE(w.ok());

    BinaryReader r(w.data());
    EXPECT_EQ(r.readByte(), 255);
    EXPECT_EQ(r.readI16(), std::numeric_limits<std::int16_t>::min());
    EXPECT_EQ(r.readU16(), 65535);
    EXPECT_EQ(r.readI32(), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(r.readI64(), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(r.readCurrency(), -1);
    EXPECT_EQ(r.readDouble(), 45123.75);
    // -0.0 compares equal to 0.0, so only the sign bit shows that the writer kept the bytes of the
    // double.
    const double negativeZero = r.readDouble();
    EXPECT_TRUE(negativeZero == 0.0 && std::signbit(negativeZero));
    EXPECT_EQ(r.readSingle(), -1.0e-3f);
    EXPECT_EQ(r.readCountedText(), text);
    EXPECT_EQ(r.readFixedText(20), text + QString(20 - text.size(), QLatin1Char(' ')));
    const TaggedValue tagged = r.readTagged();
    EXPECT_EQ(tagged.type, TaggedType::Text);
    EXPECT_EQ(tagged.text, text);
    EXPECT_EQ(r.readTagged().type, TaggedType::Empty);
    EXPECT_TRUE(r.ok());
    EXPECT_TRUE(r.atEnd());
}
