// The one rule per kind of document: what book text becomes in a
// tab-separated text, a CSV file, an RTF line and an HTML cell, and a name
// clipped to its drawn column.

#include "platform/RecordingCanvas.h"
#include "reports/DocumentText.h"
#include "reports/PrintColumns.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

TEST(DocumentText, BookTextInEachKindOfDocument)
{
    struct Case {
        QString text;
        QString tab;     // TabTextCell
        QString csv;     // CsvTextCell
        QString rtf;     // RtfCellText: a spreadsheet pastes an RTF line as a cell
        bool formula;    // ReadAsFormula
    };
    const Case cases[] = {
        {"Cash", "Cash", "Cash", "Cash", false},
        {"Tab\there", "Tab here", "Tab\there", "Tab here", false},
        {"Drawings\r\nwith CRLF", "Drawings with CRLF", "\"Drawings\r\nwith CRLF\"", "Drawings with CRLF", false},
        {"a\rb\nc", "a b c", "\"a\rb\nc\"", "a b c", false},
        {"Quote \"q\", comma", "Quote \"q\", comma", "\"Quote \"\"q\"\", comma\"", "Quote \"q\", comma", false},
        {"=1+1", "'=1+1", "'=1+1", "'=1+1", true},
        {"+SUM(A1)", "'+SUM(A1)", "'+SUM(A1)", "'+SUM(A1)", true},
        {"-2+3", "'-2+3", "'-2+3", "'-2+3", true},
        {"@cmd", "'@cmd", "'@cmd", "'@cmd", true},
        {"=HYPERLINK(\"x\",\"y\")", "'=HYPERLINK(\"x\",\"y\")", "\"'=HYPERLINK(\"\"x\"\",\"\"y\"\")\"",
         "'=HYPERLINK(\"x\",\"y\")", true},
        {"\tlead", " lead", "'\tlead", " lead", true}, // a TAB cleaned from a tab text leaves nothing to evaluate
        {"\r\nlead", " lead", "\"'\r\nlead\"", " lead", true},
        // White space a page collapses or a spreadsheet trims before the formula.
        {"\n=1+1", "' =1+1", "\"'\n=1+1\"", "' =1+1", true},
        {"\f=HYPERLINK(\"x\")", "'\f=HYPERLINK(\"x\")", "\"'\f=HYPERLINK(\"\"x\"\")\"", "'\f=HYPERLINK(\"x\")", true},
        {"\v@cmd", "'\v@cmd", "'\v@cmd", "'\v@cmd", true},
        {"\u00A0\u3000-2+3", "'\u00A0\u3000-2+3", "'\u00A0\u3000-2+3", "'\\'a0\\u12288?-2+3", true},
        {"a\n=b", "a =b", "\"a\n=b\"", "a =b", false},
        {"{\\b}", "{\\b}", "{\\b}", "\\{\\\\b\\}", false},
        {"a=b", "a=b", "a=b", "a=b", false},
        {"", "", "", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(TabTextCell(c.text), c.tab);
        EXPECT_EQ(CsvTextCell(c.text), c.csv);
        EXPECT_EQ(RtfCellText(c.text), c.rtf);
        EXPECT_EQ(ReadAsFormula(c.text), c.formula);
    }
    // Numbers are quoted only when they must be, never marked as text.
    EXPECT_EQ(CsvNumberCell(QStringLiteral("-5.00")), QStringLiteral("-5.00"));
    EXPECT_EQ(CsvNumberCell(QStringLiteral("1,234.00")), QStringLiteral("\"1,234.00\""));
}

TEST(DocumentText, HtmlCellsThatWouldReadAsFormulasAreMarkedAsText)
{
    const QString mark = QStringLiteral(" sdnum=\"1033;0;@\"");
    struct Case {
        QString attributes;
        QString content;
        QString cell;
    };
    const Case cases[] = {
        {"", "Cash", "<td>Cash</td>"},
        {" align=\"right\"", "(1,234.00)", "<td align=\"right\">(1,234.00)</td>"},
        {"", "=1+1", "<td style=\"mso-number-format:\\@;\"" + mark + ">=1+1</td>"},
        {" width=\"10%\" style=\"border:none\" align=\"left\"", "<b>@cmd</b>",
         "<td width=\"10%\" style=\"mso-number-format:\\@;border:none\" align=\"left\"" + mark + "><b>@cmd</b></td>"},
        {" bgcolor=\"#F0F0F0\"", "&nbsp;&nbsp;-2+3",
         "<td bgcolor=\"#F0F0F0\" style=\"mso-number-format:\\@;\"" + mark + ">&nbsp;&nbsp;-2+3</td>"},
        // Past the white space a page collapses, written or as a reference.
        {"", "\n=1+1", "<td style=\"mso-number-format:\\@;\"" + mark + ">\n=1+1</td>"},
        {"", "<b>\f\v+SUM(A1)</b>", "<td style=\"mso-number-format:\\@;\"" + mark + "><b>\f\v+SUM(A1)</b></td>"},
        {"", "&#160;&#x0A;&#12;@cmd", "<td style=\"mso-number-format:\\@;\"" + mark + ">&#160;&#x0A;&#12;@cmd</td>"},
        {"", "&#61;1", "<td style=\"mso-number-format:\\@;\"" + mark + ">&#61;1</td>"},
        {"", "&amp;=1", "<td>&amp;=1</td>"},
        {"", "a\n=b", "<td>a\n=b</td>"},
        {"", "a=b", "<td>a=b</td>"},
        {" align=\"right\"", "<b>922,337,203,685,477.58</b>",
         "<td align=\"right\" style=\"mso-number-format:\\@;\"" + mark + "><b>922,337,203,685,477.58</b></td>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content.toStdString());
        EXPECT_EQ(HtmlCell(c.attributes, c.content), c.cell);
    }
}

// A spreadsheet number keeps 15 significant digits: a text of more reads
// as a nearby, different figure unless it is kept as text.
TEST(DocumentText, NumbersOfMoreThanFifteenDigitsAreKeptAsText)
{
    struct Case {
        QString text;
        bool inexact; // ReadAsInexactNumber
    };
    const Case cases[] = {
        {"1,234.50", false},
        {"900,000,000,000,000.00", false},  // one significant digit
        {"999,999,999,999,999", false},     // 15
        {"9,999,999,999,999,999", true},    // 16
        {"922,337,203,685,477.58", true},
        {"(922,337,203,685,477.58)", true},
        {"-922337203685477.5807", true},
        {"922 337 203 685 477,58", true},
        {"922,337,203,685,477.58 Dr", false}, // text to a spreadsheet anyway
        {"Account 12345678901234567", false},
        {"12345678901234567", true},        // an entry number of digits
        {"\v\f12345678901234567", true},
        {"1234567890123456\vx", false},
        {"0000000000000000012", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(ReadAsInexactNumber(c.text), c.inexact);
        EXPECT_EQ(SpreadsheetAmount(c.text), c.inexact ? QLatin1Char('\'') + c.text : c.text);
        EXPECT_EQ(TabTextCell(c.text), c.inexact ? QLatin1Char('\'') + c.text : c.text);
    }
}

TEST(DocumentText, APageLineThatASpreadsheetWouldChangeStandsAsATextCell)
{
    const QString table = QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"0\" "
                                         "style=\"border:none; font:inherit\"><tr>");
    const QString mark = QStringLiteral(" style=\"mso-number-format:\\@;\" sdnum=\"1033;0;@\"");
    struct Case {
        QString content;
        QString align;
        QString lineEnd;
        QString line;
    };
    const Case cases[] = {
        {"<b>Acme</b>", "right", "<br>", "<b>Acme</b><br>"},
        {"Cash (110)", "center", "", "Cash (110)"},
        {"<b>=1+1</b>", "right", "<br>", table + "<td align=\"right\"" + mark + "><b>=1+1</b></td></tr></table>"},
        {"=HYPERLINK(&quot;x&quot;) (110)", "center", "<br>",
         table + "<td align=\"center\"" + mark + ">=HYPERLINK(&quot;x&quot;) (110)</td></tr></table>"},
        {"<b>\n=1+1</b>", "right", "<br>", table + "<td align=\"right\"" + mark + "><b>\n=1+1</b></td></tr></table>"},
        {"&#160;\v-2+3", "left", "", table + "<td align=\"left\"" + mark + ">&#160;\v-2+3</td></tr></table>"},
        {"12345678901234567890", "left", "", table + "<td align=\"left\"" + mark + ">12345678901234567890</td></tr></table>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content.toStdString());
        EXPECT_EQ(HtmlTextLine(c.content, c.align, c.lineEnd), c.line);
    }
}

TEST(PrintColumns, NamesAreClippedToTheirColumnWithAnEllipsis)
{
    RecordingCanvas canvas;
    canvas.Font.Size = 10; // 100 twips a character
    EXPECT_EQ(ClipToWidth(canvas, QStringLiteral("Cash"), 400), QStringLiteral("Cash"));
    EXPECT_EQ(ClipToWidth(canvas, QStringLiteral("Receivables"), 800), QStringLiteral("Recei..."));
    EXPECT_EQ(ClipToWidth(canvas, QStringLiteral("Two\r\nlines"), 900), QStringLiteral("Two lines"));
    EXPECT_EQ(ClipToWidth(canvas, QStringLiteral("Receivables"), 250), QString());
    EXPECT_EQ(ClipToWidth(canvas, QStringLiteral("Receivables"), 300), QStringLiteral("..."));
    // Amount columns: the widest figure and its gap, never less than their share.
    EXPECT_EQ(AmountColumnWidth(canvas, {QStringLiteral("1.00"), QStringLiteral("(1,000.00)")}, 50, 500), 1050);
    EXPECT_EQ(AmountColumnWidth(canvas, {QStringLiteral("1.00")}, 50, 500), 500);
}
