/*
 * Checks that one clipboard copy can hold plain text beside RTF or a custom format, and that a new
 * copy replaces the whole of the old one. The tests write and read through the Clipboard
 * functions, and one also looks at the raw bytes on Qt's clipboard. That clipboard outlives a
 * test, so the fixture empties it after each one. Missing text or RTF reads as an empty string, a
 * missing custom format as no value.
 */
#include "platform/Clipboard.h"
#include "support/TestSupport.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <gtest/gtest.h>

namespace {
class ClipboardTest : public ::testing::Test {
protected:
    void TearDown() override { Clipboard::clear(); }
};
} // namespace

TEST_F(ClipboardTest, PlainTextComesBackAndCarriesNoRtf)
{
    Clipboard::setText(QStringLiteral("1\tCash\r\nNV"));
    EXPECT_EQ(Clipboard::text(), QStringLiteral("1\tCash\r\nNV"));
    EXPECT_EQ(Clipboard::rtf(), QString());
}

TEST_F(ClipboardTest, OneCopyHoldsTextAndRtf)
{
    // In the code page é is the single byte 0xE9 and € the single byte 0x80, where UTF-8 would
    // need two and three, so the raw check below tells the encodings apart.
    const QString rtf = QStringLiteral("{\\rtf1\\ansi Caf\u00E9 \u20AC}");
    Clipboard::setTextAndRtf(QStringLiteral("Caf\u00E9 \u20AC"), rtf);
    EXPECT_EQ(Clipboard::text(), QStringLiteral("Caf\u00E9 \u20AC"));
    EXPECT_EQ(Clipboard::rtf(), rtf);
    // Other programs read the RTF as bytes of the Windows code page.
    EXPECT_EQ(QGuiApplication::clipboard()->mimeData()->data(QStringLiteral("text/rtf")),
              QByteArray("{\\rtf1\\ansi Caf\xE9 \x80}"));
}

TEST_F(ClipboardTest, ANewCopyReplacesEveryFormatOfTheOldOne)
{
    Clipboard::setTextAndRtf(QStringLiteral("old"), QStringLiteral("{\\rtf1 old}"));
    Clipboard::setText(QStringLiteral("new"));
    EXPECT_EQ(Clipboard::text(), QStringLiteral("new"));
    EXPECT_EQ(Clipboard::rtf(), QString());

    Clipboard::setTextAndRtf(QStringLiteral("newer"), QStringLiteral("{\\rtf1 newer}"));
    EXPECT_EQ(Clipboard::text(), QStringLiteral("newer"));
    EXPECT_EQ(Clipboard::rtf(), QStringLiteral("{\\rtf1 newer}"));
}

TEST_F(ClipboardTest, ClearLeavesNothing)
{
    Clipboard::setTextAndRtf(QStringLiteral("text"), QStringLiteral("{\\rtf1 text}"));
    Clipboard::clear();
    EXPECT_EQ(Clipboard::text(), QString());
    EXPECT_EQ(Clipboard::rtf(), QString());
}

TEST_F(ClipboardTest, OneCopyHoldsTextAndAFormatOfItsOwnUntilTheNextCopy)
{
    const QString own = QStringLiteral("application/x-norvale-test");
    Clipboard::setTextAndData(QStringLiteral("1.5"), own, QByteArray("1.5\r\n2"));
    EXPECT_EQ(Clipboard::text(), QStringLiteral("1.5"));
    EXPECT_EQ(Clipboard::data(own), QByteArray("1.5\r\n2"));
    // A format that was not copied gives nullopt, which a caller can tell from a format holding
    // zero bytes.
    EXPECT_EQ(Clipboard::data(QStringLiteral("application/x-other")), std::nullopt);
    Clipboard::setText(QStringLiteral("new"));
    EXPECT_EQ(Clipboard::data(own), std::nullopt);
}
