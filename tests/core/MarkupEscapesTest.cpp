#include "core/MarkupEscapes.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

TEST(MarkupEscapes, HtmlEscapesTheFourMarkupCharactersOnly)
{
    struct Case {
        QString text;
        QString html;
    };
    const Case cases[] = {
        {"Smith & Sons", "Smith &amp; Sons"},
        {"<b>\"big\"</b>", "&lt;b&gt;&quot;big&quot;&lt;/b&gt;"},
        {"it's plain", "it's plain"},
        {"Line 1\r\nLine 2\n3\r4", "Line 1\r\nLine 2\n3\r4"},
        {"&amp;", "&amp;amp;"},
        {QStringLiteral("caf\u00E9 \u20AC"), QStringLiteral("caf\u00E9 \u20AC")},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(HtmlEscape(c.text), c.html);
    }
}

TEST(MarkupEscapes, HtmlAsciiEscapeWritesEveryOtherCharacterAsAReference)
{
    struct Case {
        QString text;
        QString html;
    };
    const Case cases[] = {
        {"Smith & Sons <Ltd>", "Smith &amp; Sons &lt;Ltd&gt;"},
        {QStringLiteral("caf\u00E9 \u20AC"), "caf&#233; &#8364;"},
        {QStringLiteral("1\u00A0234.50"), "1&#160;234.50"},                  // a grouping no-break space
        {QString::fromUtf16(u"\U0001F600!"), "&#128512;!"},                   // a pair is one character
        {QString(QChar(0xD800)) + QLatin1Char('x'), "&#65533;x"},             // a lone half
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.html.toStdString());
        EXPECT_EQ(HtmlAsciiEscape(c.text), c.html);
    }
}

TEST(MarkupEscapes, RtfEscapesControlCharactersCodePageBytesUnicodeAndLineBreaks)
{
    struct Case {
        QString text;
        const char* rtf;
    };
    const Case cases[] = {
        {"Smith & Sons <Ltd>", "Smith & Sons <Ltd>"},          // nothing special in RTF
        {"C:\\books\\{2024}", "C:\\\\books\\\\\\{2024\\}"},      // \ { } get a backslash
        {"\\par", "\\\\par"},                                   // a control word typed as text stays text
        {QStringLiteral("caf\u00E9"), "caf\\'e9"},              // Latin-1 half of the code page
        {QStringLiteral("\u20AC5 \u2014 \u201Cq\u201D"), "\\'805 \\'97 \\'93q\\'94"}, // 0x80..0x9F of Windows-1252
        {QStringLiteral("\u00A0\u00FF"), "\\'a0\\'ff"},
        {QStringLiteral("\u0416"), "\\u1046?"},                 // not in the code page
        {QStringLiteral("\uFF21"), "\\u-223?"},                 // above 32767: signed 16-bit
        {QString::fromUcs4(U"\U0001F600"), "\\u-10179?\\u-8704?"}, // a surrogate pair, half by half
        {"a\r\nb\nc\rd", "a\\par\r\nb\\par\r\nc\\par\r\nd"},    // every line break ends a paragraph once
        {"\r\n\r\n", "\\par\r\n\\par\r\n"},
        {"tab\there", "tab\there"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const QString rtf = RtfEscape(c.text);
        EXPECT_EQ(rtf, QString::fromLatin1(c.rtf));
        for (QChar ch : rtf)
            EXPECT_LT(ch.unicode(), 0x80) << "RTF text is plain ASCII";
    }
}
