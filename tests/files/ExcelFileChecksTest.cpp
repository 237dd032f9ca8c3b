/*
 * Tests for the functions that turn a cell value, margin, column width, font, header or footer
 * into one binary sheet record, or refuse it with an error code. Most tests run a table of cases
 * and compare the error and the record's bytes, written as hex. A cell goes through CellRecord,
 * which gives back an error, the bytes and whether the row lies past the sheet's last one. Empty
 * bytes alone do not mean failure: an unknown value type or a row too far down also gives none,
 * with error 0.
 */
#include "files/ExcelFile.h"
#include "files/ExcelFileChecks.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using namespace ExcelError;

// Builds a value straight from its type tag, for the null, boolean and unknown types the tables
// need. The text stays empty and the last field, which currency() fills with its raw amount, stays
// 0.
TaggedValue valueOf(std::uint16_t type, double number = 0)
{
    return TaggedValue{type, {}, number, 0};
}

// The raw amount counts ten-thousandths, so 125000 stands for 12.5. Both the double and the raw
// integer are filled, so that the two forms of the amount agree.
TaggedValue currency(std::int64_t raw)
{
    return TaggedValue{TaggedType::Currency, {}, double(raw) / 10000, raw};
}

// The cell record of a value at row 1, column 1, plain attributes.
CheckedCell plainCell(int valueType, const TaggedValue& value)
{
    // The three zeros are the font, alignment and hidden/locked arguments, which show up as
    // "000000" in the expected hex. Row 1 and column 1 are counted from 0 in the record and become
    // "0000" "0000".
    return CellRecord(valueType, 0, 0, 0, 1, 1, value);
}

} // namespace

// Each attribute must fit a byte, or the answer is Overflow. Within a byte, the font and
// hidden/locked arguments may still be refused: 192 is 3 * 64 and passes, while 65 is 64 + 1 and
// gives InvalidArgument, as does a hidden/locked value of 1. Alignment takes the whole range up to
// 255.
TEST(ExcelFileChecks, CellArgumentsOutsideTheirRangeAreRefused)
{
    const TaggedValue text = CellText(QStringLiteral("t"));
    const struct {
        const char* what;
        int fontUsed, alignment, hiddenLocked;
        std::int32_t row, column;
        int error;
    } cases[] = {
        {"row 0", 0, 0, 0, 0, 1, Overflow},
        {"negative row", 0, 0, 0, -3, 1, Overflow},
        {"column 0", 0, 0, 0, 1, 0, Overflow},
        {"column past the last", 0, 0, 0, 1, 257, Overflow},
        {"last column", 0, 0, 0, 1, 256, 0},
        {"HiddenLocked above a byte", 0, 0, 256, 1, 1, Overflow},
        {"HiddenLocked negative", 0, 0, -1, 1, 1, Overflow},
        {"HiddenLocked naming a format record", 0, 0, 1, 1, 1, InvalidArgument},
        {"locked and hidden", 0, 0, 192, 1, 1, 0},
        {"CellFontUsed above a byte", 256, 0, 0, 1, 1, Overflow},
        {"CellFontUsed with a number format", 65, 0, 0, 1, 1, InvalidArgument},
        {"font 3", 192, 0, 0, 1, 1, 0},
        {"Alignment above a byte", 0, 256, 0, 1, 1, Overflow},
        {"Alignment negative", 0, -1, 0, 1, 1, Overflow},
        {"every border, shaded, right", 0, 255, 0, 1, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const CheckedCell cell = CellRecord(ExcelText, c.fontUsed, c.alignment, c.hiddenLocked, c.row, c.column, text);
        EXPECT_EQ(cell.error, c.error);
        // The value type is known and no row here is past the sheet's end, so a refusal is the one
        // reason left for empty bytes.
        EXPECT_EQ(cell.bytes.isEmpty(), c.error != 0);
    }
}

// An integer is rounded before its range is checked, with halves going to the even neighbour:
// 32767.4 becomes 32767 and fits, 32767.5 becomes 32768 and overflows. Integers from -32768 to -1
// pass the check but are written as number records, which is why -5 and true (-1) start with "03"
// and not "02".
TEST(ExcelFileChecks, ValuesConvertToTheirCellOrAreRefused)
{
    // The conversions run in the loop below, not while the table is built, so this object has to
    // live until the end of the test. The text "1.5" and the written "-1.25" and "12.5" rely on
    // its decimal point.
    ScopedLocale locale(DayFirstLocale()); // decimal point "."
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    const struct {
        const char* what;
        int valueType;
        TaggedValue value;
        int error;
        // Record number and length come first, two bytes each, low byte first. The length counts
        // what follows: row 2, column 2 and attributes 3, then the value. An integer adds 2 (9,
        // "0900"), a double 8 (15, "0f00"), and a text one length byte plus its characters, so
        // "abc" gives 11, "0b00".
        const char* hex; // the record (when error is 0)
    } cases[] = {
        {"integer", ExcelInteger, CellInteger(7), 0, "02000900" "0000" "0000" "000000" "0700"},
        {"largest integer", ExcelInteger, CellInteger(32767), 0, "02000900" "0000" "0000" "000000" "ff7f"},
        {"integer above 16 bits", ExcelInteger, CellInteger(32768), Overflow, ""},
        {"integer below 16 bits", ExcelInteger, CellInteger(-32769), Overflow, ""},
        {"negative integer as a number", ExcelInteger, CellInteger(-5), 0,
         "03000f00" "0000" "0000" "000000" "00000000000014c0"},
        {"smallest integer as a number", ExcelInteger, CellInteger(-32768), 0,
         "03000f00" "0000" "0000" "000000" "000000000000e0c0"},
        {"integer 2.5 rounds to even", ExcelInteger, CellNumber(2.5), 0, "02000900" "0000" "0000" "000000" "0200"},
        {"integer 3.5 rounds to even", ExcelInteger, CellNumber(3.5), 0, "02000900" "0000" "0000" "000000" "0400"},
        {"integer 32767.4 rounds down", ExcelInteger, CellNumber(32767.4), 0,
         "02000900" "0000" "0000" "000000" "ff7f"},
        {"integer 32767.5 rounds over", ExcelInteger, CellNumber(32767.5), Overflow, ""},
        {"integer of a currency 2.5", ExcelInteger, currency(25000), 0, "02000900" "0000" "0000" "000000" "0200"},
        {"integer of a numeric text", ExcelInteger, CellText(QStringLiteral(" 12 ")), 0,
         "02000900" "0000" "0000" "000000" "0c00"},
        {"integer of a text", ExcelInteger, CellText(QStringLiteral("abc")), TypeMismatch, ""},
        {"integer of empty", ExcelInteger, TaggedValue{}, 0, "02000900" "0000" "0000" "000000" "0000"},
        {"integer of null", ExcelInteger, valueOf(TaggedType::Null), InvalidUseOfNull, ""},
        {"integer of true", ExcelInteger, valueOf(TaggedType::Boolean, -1), 0,
         "03000f00" "0000" "0000" "000000" "000000000000f0bf"},
        {"integer of NaN", ExcelInteger, CellNumber(nan), Overflow, ""},
        {"number", ExcelNumber, CellNumber(1.5), 0, "03000f00" "0000" "0000" "000000" "000000000000f83f"},
        {"number of a currency", ExcelNumber, currency(-12345), 0,
         "03000f00" "0000" "0000" "000000" "8d976e1283c0f3bf"},
        {"number of a numeric text", ExcelNumber, CellText(QStringLiteral("1.5")), 0,
         "03000f00" "0000" "0000" "000000" "000000000000f83f"},
        {"number of a text", ExcelNumber, CellText(QStringLiteral("1.5x")), TypeMismatch, ""},
        {"number of null", ExcelNumber, valueOf(TaggedType::Null), InvalidUseOfNull, ""},
        {"infinite number", ExcelNumber, CellNumber(infinity), Overflow, ""},
        {"number of an unknown type", ExcelNumber, valueOf(99, 1), TypeMismatch, ""},
        {"text", ExcelText, CellText(QStringLiteral("abc")), 0, "04000b00" "0000" "0000" "000000" "03616263"},
        {"empty text", ExcelText, CellText(QString()), 0, "04000800" "0000" "0000" "000000" "00"},
        {"text of empty", ExcelText, TaggedValue{}, 0, "04000800" "0000" "0000" "000000" "00"},
        {"text of a number", ExcelText, CellNumber(-1.25), 0,
         "04000d00" "0000" "0000" "000000" "052d312e3235"},
        {"text of an integer", ExcelText, CellInteger(42), 0, "04000a00" "0000" "0000" "000000" "023432"},
        {"text of a currency", ExcelText, currency(125000), 0, "04000c00" "0000" "0000" "000000" "0431322e35"},
        {"text of true", ExcelText, valueOf(TaggedType::Boolean, -1), 0,
         "04000c00" "0000" "0000" "000000" "0454727565"},
        {"text of null", ExcelText, valueOf(TaggedType::Null), InvalidUseOfNull, ""},
        {"text of an unknown type", ExcelText, valueOf(99), TypeMismatch, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const CheckedCell cell = plainCell(c.valueType, c.value);
        EXPECT_EQ(cell.error, c.error);
        // Refused cases carry an empty hex string, so this also checks that no partial record
        // comes back with an error.
        EXPECT_EQ(cell.bytes.toHex(), QByteArray(c.hex));
    }
}

TEST(ExcelFileChecks, TextLongerThan255CharactersIsCutNotDropped)
{
    const QString note = QString(255, QLatin1Char('n')) + QStringLiteral("lost");
    const CheckedCell cell = plainCell(ExcelText, CellText(note));
    ASSERT_EQ(cell.error, 0);
    EXPECT_EQ(cell.bytes.toHex().left(16), QByteArray("04000701" "00000000")); // length 255 + 8
    // The text starts after 4 bytes of header, 2 of row, 2 of column and 3 of attributes. Its
    // length is a single byte, so 255 characters are the most it can state, and the "lost" at the
    // end is cut.
    EXPECT_EQ(cell.bytes.mid(11), "\xFF" + QByteArray(255, 'n'));
}

TEST(ExcelFileChecks, OtherValueTypesWriteNothing)
{
    for (const int valueType : {-1, 3, 100}) {
        SCOPED_TRACE(valueType);
        const CheckedCell cell = plainCell(valueType, CellText(QStringLiteral("x")));
        EXPECT_EQ(cell.error, 0);
        EXPECT_TRUE(cell.bytes.isEmpty());
        // Nothing is written here either, but the row is fine, so a caller must not take the empty
        // bytes as the end of the sheet.
        EXPECT_FALSE(cell.beyondLastRow());
    }
}

// Rows are stored counted from 0 in 16 unsigned bits: row 32769 becomes 32768, "0080", and row
// 65536 becomes 65535, "ffff". Row 65537 no longer fits and is reported through beyondLastRow(),
// not as an error.
TEST(ExcelFileChecks, RowsFillTheUnsignedRangeAndStopAtTheSheetsLastRow)
{
    const struct {
        std::int32_t row;
        const char* rowBytes; // "" when the row is not written
    } cases[] = {
        {1, "0000"}, {32768, "ff7f"}, {32769, "0080"}, {65536, "ffff"}, {65537, ""}, {1000000, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        const CheckedCell cell = CellRecord(ExcelNumber, 0, 0, 0, c.row, 256, CellNumber(1));
        EXPECT_EQ(cell.error, 0);
        EXPECT_EQ(cell.beyondLastRow(), QByteArray(c.rowBytes).isEmpty());
        // Skips the 4 header bytes and takes row and column together; column 256 is stored as 255,
        // "ff00".
        EXPECT_EQ(cell.bytes.mid(4, 4).toHex(), QByteArray(c.rowBytes).isEmpty() ? QByteArray() : c.rowBytes + QByteArray("ff00"));
    }
    // A cell below the last row is still checked.
    EXPECT_EQ(CellRecord(ExcelNumber, 0, 0, 300, 70000, 1, CellNumber(1)).error, Overflow);
}

TEST(ExcelFileChecks, SheetRecordArgumentsAreCheckedBeforeTheRecordIsMade)
{
    const QString longText = QString(300, QLatin1Char('h'));
    const struct {
        const char* what;
        // The records are made while the table is being built, so the loop only compares results.
        CheckedRecord record;
        int error;
        // Widths are stored in 256ths and font sizes in 20ths of a point, and the scaled number
        // must fit 16 signed bits. Width 127 gives 32512, "007f", while 128 gives 32768 and
        // overflows. Size 1638 gives 32760, "f87f", while 1639 gives 32780 and overflows. Width -1
        // would fit but is refused as InvalidArgument.
        QByteArray hex; // the record (when error is 0)
    } cases[] = {
        {"top margin", MarginRecord(TopMargin, 0.5), 0, "28000800" "000000000000e03f"},
        {"bottom margin 0", MarginRecord(BottomMargin, 0), 0, "29000800" "0000000000000000"},
        {"margin record number below", MarginRecord(37, 0.5), InvalidArgument, ""},
        {"margin record number above", MarginRecord(42, 0.5), InvalidArgument, ""},
        {"end-of-file as a margin", MarginRecord(10, 0.5), InvalidArgument, ""},
        {"negative margin", MarginRecord(LeftMargin, -0.1), InvalidArgument, ""},
        {"infinite margin", MarginRecord(LeftMargin, std::numeric_limits<double>::infinity()), Overflow, ""},
        {"column width 127", ColumnWidthRecord(1, 1, 127), 0, "24000400" "0000007f"},
        {"column width 0", ColumnWidthRecord(2, 6, 0), 0, "24000400" "01050000"},
        {"last column", ColumnWidthRecord(256, 256, 1), 0, "24000400" "ffff0001"},
        {"column width 128", ColumnWidthRecord(1, 1, 128), Overflow, ""},
        {"column width -129", ColumnWidthRecord(1, 1, -129), Overflow, ""},
        {"negative column width", ColumnWidthRecord(1, 1, -1), InvalidArgument, ""},
        {"column 0", ColumnWidthRecord(0, 1, 10), Overflow, ""},
        {"column past the last", ColumnWidthRecord(1, 257, 10), Overflow, ""},
        {"columns reversed", ColumnWidthRecord(3, 2, 10), InvalidArgument, ""},
        {"font", FontRecord(QStringLiteral("Arial"), 9, 4), 0, "31000a00" "b4000400" "05417269616c"},
        {"largest font", FontRecord(QStringLiteral("A"), 1638, 255), 0, "31000600" "f87fff00" "0141"},
        {"font too large", FontRecord(QStringLiteral("A"), 1639, 0), Overflow, ""},
        {"font of 0 points", FontRecord(QStringLiteral("A"), 0, 0), InvalidArgument, ""},
        {"font of negative points", FontRecord(QStringLiteral("A"), -9, 0), InvalidArgument, ""},
        {"font style above a byte", FontRecord(QStringLiteral("A"), 9, 256), Overflow, ""},
        {"negative font style", FontRecord(QStringLiteral("A"), 9, -1), Overflow, ""},
        {"long font name cut", FontRecord(longText, 9, 0), 0,
         "31000401" "b4000000" "ff" + QByteArray(255, 'h').toHex()},
        {"header", HeaderRecord(QStringLiteral("Caf\u00E9")), 0, "14000500" "04436166e9"},
        {"long header cut", HeaderRecord(longText), 0, "14000001" "ff" + QByteArray(255, 'h').toHex()},
        {"footer", FooterRecord(QString()), 0, "15000100" "00"},
        {"long footer cut", FooterRecord(longText), 0, "15000001" "ff" + QByteArray(255, 'h').toHex()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.record.error, c.error);
        EXPECT_EQ(c.record.bytes.toHex(), c.hex);
    }
}
