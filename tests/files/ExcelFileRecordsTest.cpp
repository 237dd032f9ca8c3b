/*
 * Checks the byte level of the sheet format: the functions that each append one record to a byte
 * array, and the conversion of text to the bytes a cell can hold. Both tests run through a table
 * of named cases, so a new record or text needs only another row. Rows, columns and widths are
 * given here as they are stored, with the first row and column as 0 and widths in 256ths of a
 * character.
 */
#include "files/ExcelFileRecords.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace BiffRecord;

// Written in this order as the three attribute bytes 40 40 5a, since 90 is 5a in hexadecimal.
const CellAttributes TitleAttributes{64, 64, 90};

} // namespace

TEST(ExcelFileRecords, EachRecordKindHasItsBytes)
{
    // The hex is split by field: record number, length of what follows, then the content, with
    // numbers stored low byte first. For the label abc the length is 2 + 2 + 3 + 1 + 3 = 11,
    // written 0b00: row, column, attributes, text length and text.
    const struct {
        const char* what;
        std::function<void(QByteArray&)> write;
        const char* hex;
    } cases[] = {
        {"BOF of a worksheet", [](QByteArray& b) { appendBof(b); }, "0900040002001000"},
        {"code page 1252", [](QByteArray& b) { appendCodePage(b); }, "420002000180"},
        {"EOF", [](QByteArray& b) { appendEof(b); }, "0a000000"},
        {"INTEGER", [](QByteArray& b) { appendInteger(b, {0, 1}, TitleAttributes, 7); },
         "0200" "0900" "0000" "0100" "40405a" "0700"},
        {"INTEGER of the top of the unsigned range", [](QByteArray& b) { appendInteger(b, {2, 0}, {}, 0xFFFF); },
         "0200" "0900" "0200" "0000" "000000" "ffff"},
        {"NUMBER", [](QByteArray& b) { appendNumber(b, {1, 2}, {0, 0, 3}, 1.5); },
         "0300" "0f00" "0100" "0200" "000003" "000000000000f83f"},
        {"LABEL abc", [](QByteArray& b) { appendLabel(b, {0, 0}, TitleAttributes, "abc"); },
         "0400" "0b00" "0000" "0000" "40405a" "03" "616263"},
        {"empty LABEL", [](QByteArray& b) { appendLabel(b, {0, 5}, {}, ""); },
         "0400" "0800" "0000" "0500" "000000" "00"},
        {"LABEL on the last row and column", [](QByteArray& b) { appendLabel(b, {0xFFFF, 0xFF}, {}, "x"); },
         "0400" "0900" "ffff" "ff00" "000000" "01" "78"},
        {"top margin half an inch", [](QByteArray& b) { appendMargin(b, TopMargin, 0.5); },
         "2800" "0800" "000000000000e03f"},
        {"left margin", [](QByteArray& b) { appendMargin(b, LeftMargin, 1.0); }, "2600" "0800" "000000000000f03f"},
        {"COLWIDTH of column 1, 127 characters", [](QByteArray& b) { appendColumnWidth(b, 0, 0, 127 * 256); },
         "2400" "0400" "00" "00" "007f"},
        {"COLWIDTH of columns 3 to 4", [](QByteArray& b) { appendColumnWidth(b, 2, 3, 10 * 256); },
         "2400" "0400" "02" "03" "000a"},
        {"FONT Arial 9 points bold italic", [](QByteArray& b) { appendFont(b, 180, 3, "Arial"); },
         "3100" "0a00" "b400" "03" "00" "05" "417269616c"},
        {"HEADER", [](QByteArray& b) { appendHeader(b, "Hi"); }, "1400" "0300" "02" "4869"},
        {"empty FOOTER", [](QByteArray& b) { appendFooter(b, ""); }, "1500" "0100" "00"},
        {"PRINTGRIDLINES off", [](QByteArray& b) { appendPrintGridLines(b, false); }, "2b00" "0200" "0000"},
        {"PRINTGRIDLINES on", [](QByteArray& b) { appendPrintGridLines(b, true); }, "2b00" "0200" "0100"},
        {"PROTECT on", [](QByteArray& b) { appendProtect(b, true); }, "1200" "0200" "0100"},
        {"PROTECT off", [](QByteArray& b) { appendProtect(b, false); }, "1200" "0200" "0000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Starting from a filled array shows that a record is added at the end and leaves earlier
        // bytes alone.
        QByteArray bytes("before");
        c.write(bytes);
        EXPECT_EQ(bytes.toHex(), QByteArray("before").toHex() + QByteArray(c.hex));
    }
}

TEST(ExcelFileRecords, SheetTextIsWindows1252CutAfter255Characters)
{
    const QString a254(254, QLatin1Char('a'));
    const QString a255(255, QLatin1Char('a'));
    // Tells counting characters from counting units: 254 letters plus this make 255 characters but
    // 256 units. It has to come out as a single question mark, neither split in half nor doubled.
    const QString smiley = QStringLiteral("\U0001F600"); // two UTF-16 units, one character
    const struct {
        const char* what;
        QString text;
        QByteArray expected;
    } cases[] = {
        {"plain", QStringLiteral("abc"), "abc"},
        {"empty", QString(), ""},
        {"typographic characters", QStringLiteral("\u20AC\u00E9\u201C\u2013"), "\x80\xE9\x93\x96"},
        {"a character the code page lacks", QStringLiteral("x\u4E2Dy"), "x?y"},
        {"255 characters whole", a255, a255.toLatin1()},
        {"256 characters cut to 255", a255 + QLatin1Char('b'), a255.toLatin1()},
        {"a very long text", QString(100000, QLatin1Char('z')), QByteArray(255, 'z')},
        {"a two-unit character as the 255th", a254 + smiley + QLatin1Char('b'), a254.toLatin1() + '?'},
        {"a two-unit character after the 255th", a255 + smiley, a255.toLatin1()},
        {"300 two-unit characters", smiley.repeated(300), QByteArray(255, '?')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Compared as hex so that a failure shows bytes above 7f, such as 80 for the euro sign, in
        // readable form.
        EXPECT_EQ(SheetText(c.text).toHex(), c.expected.toHex());
    }
}
