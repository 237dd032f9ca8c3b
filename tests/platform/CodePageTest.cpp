/*
 * Checks the conversion between Unicode text and the single bytes of the Windows code page, in
 * both directions, for whole strings and for single character codes. Decoding loses nothing, since
 * each of the 256 bytes has its own character. Encoding can lose characters: each one the code
 * page lacks becomes a question mark, and an open LostCharacters scope notes which they were.
 * Scopes nest, and an inner one hands its notes to the outer one when it ends.
 */
#include "platform/CodePage.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

TEST(CodePage, EveryByteDecodesToItsOwnCharacterAndEncodesBack)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    const QString text = CodePage::decode(all);
    // The loop below indexes text up to 255, so a shorter result has to stop the test here.
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(CodePage::encode(text), all);
    for (int b = 0; b < 256; ++b) {
        EXPECT_EQ(CodePage::charCode(text.at(b)), b);
        EXPECT_EQ(CodePage::charOfCode(b), text.at(b));
    }
}

struct ByteAndChar {
    int byte;
    char16_t unicode;
};

class CodePageKnownBytes : public ::testing::TestWithParam<ByteAndChar> {};

TEST_P(CodePageKnownBytes, MapBothWays)
{
    const ByteAndChar c = GetParam();
    EXPECT_EQ(CodePage::decode(QByteArray(1, char(c.byte))), QString(QChar(c.unicode)));
    EXPECT_EQ(CodePage::encode(QString(QChar(c.unicode))), QByteArray(1, char(c.byte)));
}

// The bytes 0x81, 0x8D, 0x8F, 0x90 and 0x9D have no printable character and map to the control
// character of the same number. Without that they could not be encoded back.
INSTANTIATE_TEST_SUITE_P(Table, CodePageKnownBytes,
                         ::testing::Values(ByteAndChar{0x00, u'\0'}, ByteAndChar{0x41, u'A'},
                                           ByteAndChar{0x7F, u'\x7F'}, ByteAndChar{0x80, u'\u20AC'},
                                           ByteAndChar{0x81, u'\u0081'}, ByteAndChar{0x8A, u'\u0160'},
                                           ByteAndChar{0x8D, u'\u008D'}, ByteAndChar{0x8F, u'\u008F'},
                                           ByteAndChar{0x90, u'\u0090'}, ByteAndChar{0x93, u'\u201C'},
                                           ByteAndChar{0x97, u'\u2014'}, ByteAndChar{0x9D, u'\u009D'},
                                           ByteAndChar{0x9F, u'\u0178'}, ByteAndChar{0xA0, u'\u00A0'},
                                           ByteAndChar{0xE9, u'\u00E9'}, ByteAndChar{0xFF, u'\u00FF'}));

TEST(CodePage, CharactersTheCodePageLacksBecomeOneQuestionMarkEach)
{
    const struct {
        QString text;
        QByteArray bytes;
    } cases[] = {
        {QStringLiteral("中文"), "??"},
        {QStringLiteral("a中b"), "a?b"},
        {QString(QChar(0x0080)), "?"}, // the control character whose byte holds the euro sign
        {QString(QChar(0x0100)), "?"},
        {QStringLiteral("x\U0001F600y"), "x?y"}, // outside 16 bits: a surrogate pair
        {QString(QChar(0xD800)), "?"},           // a lone surrogate
    };
    for (const auto& c : cases)
        EXPECT_EQ(CodePage::encode(c.text), c.bytes) << c.text.toStdString();
}

TEST(CodePage, LostCharactersAreNotedOnceEachInTheScopeOpen)
{
    EXPECT_EQ(CodePage::encode(QStringLiteral("中")), "?"); // with none open, nothing is kept
    CodePage::LostCharacters outer;
    // Two marks are written for the repeated character, but it is noted once; é has a byte and is
    // not noted.
    EXPECT_EQ(CodePage::encode(QStringLiteral("Café 中中")), "Caf\xe9 ??");
    {
        const CodePage::LostCharacters inner;
        // The emoji takes two UTF-16 units yet gives one mark and is noted as a whole pair.
        EXPECT_EQ(CodePage::encode(QStringLiteral("x\U0001F600y中Ω")), "x?y??");
        EXPECT_EQ(inner.characters(), QStringLiteral("\U0001F600中Ω"));
        // The inner scope is still open, so its characters have not reached the outer one.
        EXPECT_EQ(outer.characters(), QStringLiteral("中"));
    }
    // What the inner one noted passes on to the outer one, each once.
    EXPECT_EQ(outer.characters(), QStringLiteral("中\U0001F600Ω"));
    // Text compared as it would be stored writes the same bytes and notes nothing.
    EXPECT_EQ(CodePage::encodeUnnoted(QStringLiteral("Café 東")), "Caf\xe9 ?");
    EXPECT_EQ(outer.characters(), QStringLiteral("中\U0001F600Ω"));
    // A write that failed forgets what it noted.
    CodePage::LostCharacters::forgetNoted();
    EXPECT_TRUE(outer.characters().isEmpty());
    EXPECT_EQ(CodePage::encode(QStringLiteral("中")), "?");
    EXPECT_EQ(outer.characters(), QStringLiteral("中"));
}

TEST(CodePage, CharacterCodes)
{
    EXPECT_EQ(CodePage::charCode(QLatin1Char('a')), 97);
    EXPECT_EQ(CodePage::charCode(QChar(0x20AC)), 0x80);
    // A character without a byte gives 63, the same code as a real question mark, so the result
    // alone can't tell them apart.
    EXPECT_EQ(CodePage::charCode(QChar(0x4E2D)), int('?'));
    EXPECT_EQ(CodePage::charOfCode(0x80), QChar(0x20AC));
    // Codes run from 0 to 255; the values just outside give no character.
    EXPECT_EQ(CodePage::charOfCode(-1), std::nullopt);
    EXPECT_EQ(CodePage::charOfCode(256), std::nullopt);
}
