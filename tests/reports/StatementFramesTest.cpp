// The frames every statement document shares: the RTF head and its
// fixed-width columns, and the HTML head.

#include "reports/StatementHtml.h"
#include "reports/StatementRtf.h"

#include <gtest/gtest.h>

TEST(StatementRtf, HeadCarriesTheGeneratorGroupAndEscapedBookText)
{
    const QString head = RtfStatementHead(QStringLiteral("{\\*\\generator X;}\\fs28 "),
                                          QStringLiteral("Smith {\\} & Sons"), QStringLiteral("Caf\u00E9 \u20AC"));
    EXPECT_EQ(head, QStringLiteral(
                        "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang3081{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}"
                        "{\\f1\\fmodern\\fprq1\\fcharset0 Courier New;}}\r\n"
                        "{\\*\\generator X;}\\fs28 Smith \\{\\\\\\} & Sons\\par\r\n"
                        "\\par\r\n"
                        "Caf\\'e9 \\'80\\par\r\n"
                        "\\fs24\\par\r\n"));
    EXPECT_EQ(RtfStatementEnd(), QStringLiteral("}"));
}

TEST(StatementRtf, NamesAreCutOrPaddedAndAmountsAlwaysFollowABlank)
{
    struct Case {
        QString text;
        int width;
        QString name;   // as a name column
        QString amount; // as an amount column
    };
    const Case cases[] = {
        {"Cash", 6, "Cash  ", "  Cash"},
        {"Receivables", 6, "Receiv", " Receivables"},       // an amount widens its line, a blank before it
        {"1,234,567,890.00", 12, "1,234,567,89", " 1,234,567,890.00"},
        {"(123,456.78)", 12, "(123,456.78)", " (123,456.78)"}, // a full column keeps its blank too
        {"a{b}", 6, "a\\{b\\}  ", "  a\\{b\\}"},             // padded by what shows, then escaped
        {"", 3, "   ", "   "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(RtfNameColumn(c.text, c.width), c.name);
        EXPECT_EQ(RtfAmountColumn(c.text, c.width), c.amount);
    }
}

TEST(StatementHtml, HeadAndTailAreTheFixedFrameAroundEscapedText)
{
    EXPECT_EQ(HtmlStatementHead(QStringLiteral("Center"), QStringLiteral("A & B <Ltd>"), QStringLiteral("05 M\u00E4rz 2024")),
              QStringLiteral("<html><body><br><br><p align=\"Center\" Style=\"font-family:Arial; font-size:12pt; "
                             "Width:800px;\"><b>A &amp; B &lt;Ltd&gt;<br><br>05 M&#228;rz 2024</b></p>"
                             "<table cellspacing=\"0\" cellpadding=\"0\" Style=\"font-size:12pt; border:none; "
                             "Width:800px;\">"));
    EXPECT_EQ(HtmlStatementTail(), QStringLiteral("</table></body></html>"));
}

