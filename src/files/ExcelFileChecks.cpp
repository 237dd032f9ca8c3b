/*
 * Builds the records ExcelFile writes, checking each argument before it is narrowed to the 8 or 16
 * bits of its field. Values go through toNumber, toInteger or toText by the cell type asked for,
 * and BiffRecord then lays out the bytes. A refused record carries an error and no bytes. In
 * general, Overflow means a number outside what its type can hold and InvalidArgument one that
 * fits but has no meaning there, so the order of the tests decides which error the caller gets.
 */
#include "files/ExcelFileChecks.h"

#include "core/Currency.h"
#include "core/DateStyle.h"
#include "platform/SystemLocale.h"

#include <cmath>
#include <limits>
#include <optional>

using namespace ExcelError;

namespace {

// Bits of the first two attribute bytes that would name format records.
constexpr int RecordIndexBits = 0x3F;

constexpr double MaxFontPoints = 1638; // 1638 x 20 still fits 16 bits
constexpr int MaxColumnWidth = 127;    // 127 x 256 still fits 16 bits signed

CheckedRecord refusedRecord(int error)
{
    return CheckedRecord{error, {}};
}

// The value as a number, the way the classic runtime converts a variant:
// empty is 0, a text must read as a number in the system's way.
int toNumber(const TaggedValue& value, double& number)
{
    switch (value.type) {
    case TaggedType::Empty:
        number = 0;
        return 0;
    case TaggedType::Null:
        return InvalidUseOfNull;
    case TaggedType::Text: {
        // Blanks around the number are dropped first; a text that does not read as a number,
        // unlike an Empty value, is a mismatch and not 0.
        const std::optional<double> read = SystemLocale::current().parseNumber(value.text.trimmed());
        if (!read)
            return TypeMismatch;
        number = *read;
        break;
    }
    case TaggedType::Currency:
        number = double(value.currencyRaw) / double(Currency::Scale);
        break;
    case TaggedType::Int16:
    case TaggedType::Int32:
    case TaggedType::Single:
    case TaggedType::Double:
    case TaggedType::Date:
    case TaggedType::Boolean:
    case TaggedType::Byte:
        number = value.number;
        break;
    default:
        return TypeMismatch;
    }
    // One test for all types that break out of the switch: an infinity or NaN never reaches a
    // cell.
    return std::isfinite(number) ? 0 : Overflow;
}

// Rounded to a whole number, halves to even (the default rounding mode).
int toInteger(const TaggedValue& value, std::int16_t& integer)
{
    double number = 0;
    if (const int error = toNumber(value, number))
        return error;
    // The range is tested after rounding: 2.5 gives 2, 32767.4 gives 32767, and 32767.5 rounds to
    // 32768 and overflows.
    const double whole = std::nearbyint(number);
    if (whole < std::numeric_limits<std::int16_t>::min() || whole > std::numeric_limits<std::int16_t>::max())
        return Overflow;
    integer = std::int16_t(whole);
    return 0;
}

// A floating-point number as the classic runtime shows it: up to the given
// significant digits, the system's decimal character, "E" before an exponent.
QString cellNumberText(double number, int digits)
{
    // With 7 digits, 123456789 becomes "1.234568e+08", then "1.234568E+08", and with a decimal
    // comma "1,234568E+08".
    QString text = QString::number(number, 'g', digits);
    text.replace(QLatin1Char('e'), QLatin1Char('E'));
    text.replace(QLatin1Char('.'), SystemLocale::current().decimalChar);
    return text;
}

int toText(const TaggedValue& value, QString& text)
{
    const SystemLocale& locale = SystemLocale::current();
    switch (value.type) {
    case TaggedType::Empty:
        text.clear();
        return 0;
    case TaggedType::Null:
        return InvalidUseOfNull;
    case TaggedType::Text:
        text = value.text;
        return 0;
    case TaggedType::Boolean:
        text = value.number != 0 ? QStringLiteral("True") : QStringLiteral("False");
        return 0;
    case TaggedType::Int16:
    case TaggedType::Int32:
    case TaggedType::Byte:
        // Through a 64-bit integer, so whole numbers show all their digits and no exponent.
        text = QString::number(qint64(value.number));
        return 0;
    case TaggedType::Single:
        text = cellNumberText(value.number, 7);
        return 0;
    case TaggedType::Double:
        text = cellNumberText(value.number, 15);
        return 0;
    case TaggedType::Currency:
        text = Currency::fromRaw(value.currencyRaw).toPlainText(locale.decimalChar);
        return 0;
    case TaggedType::Date:
        text = FormatSystemShortDate(value.number, locale);
        return 0;
    default:
        return TypeMismatch;
    }
}

// One attribute byte: 0..255, and when recordIndexBits is set, those bits 0.
int toAttribute(int value, bool recordIndexBits, std::uint8_t& byte)
{
    if (value < 0 || value > 0xFF)
        return Overflow;
    // The low six bits belong to the format index: 0x40 passes, 0x41 is refused.
    if (recordIndexBits && (value & RecordIndexBits) != 0)
        return InvalidArgument;
    byte = std::uint8_t(value);
    return 0;
}

} // namespace

CheckedCell CellRecord(int ValueType, int CellFontUsed, int Alignment, int HiddenLocked, std::int32_t lrow,
                       std::int32_t lcol, const TaggedValue& Value, int FormatIndex)
{
    // The row is set before any check, so that WriteValue can ask beyondLastRow of whatever comes
    // back.
    CheckedCell cell;
    cell.row = lrow;
    auto refuse = [&cell](int error) {
        cell.error = error;
        return cell;
    };
    // A row past the last is no error here, only a row below 1; the test after the conversion
    // deals with it.
    if (lrow < 1 || lcol < 1 || lcol > ExcelLastColumn)
        return refuse(Overflow);

    BiffRecord::CellAttributes attributes;
    if (const int error = toAttribute(HiddenLocked, true, attributes.hiddenLocked))
        return refuse(error);
    if (const int error = toAttribute(CellFontUsed, true, attributes.fontUsed))
        return refuse(error);
    if (FormatIndex < 0 || FormatIndex > RecordIndexBits)
        return refuse(InvalidArgument);
    // The six low bits are known to be 0, so the index can be merged in: font 0x40 with format 3
    // gives 0x43.
    attributes.fontUsed = std::uint8_t(attributes.fontUsed | FormatIndex);
    if (const int error = toAttribute(Alignment, false, attributes.alignment))
        return refuse(error);

    std::int16_t integer = 0;
    double number = 0;
    QString text;
    switch (ValueType) {
    case ExcelInteger:
        if (const int error = toInteger(Value, integer))
            return refuse(error);
        break;
    case ExcelNumber:
        if (const int error = toNumber(Value, number))
            return refuse(error);
        break;
    case ExcelText:
        if (const int error = toText(Value, text))
            return refuse(error);
        break;
    default:
        // An unknown type gives neither an error nor bytes, so WriteValue appends nothing and
        // reports success.
        return cell;
    }
    // Placed after the conversion, so a bad value is still an error below the last row, and before
    // the casts, which would wrap a large row number into the sheet.
    if (cell.beyondLastRow())
        return cell;

    // Callers count from 1, the records from 0: row 1, column 1 becomes 0, 0.
    const BiffRecord::CellPlace place{std::uint16_t(lrow - 1), std::uint16_t(lcol - 1)};
    // The integer record takes an unsigned value, so a negative whole number such as -5 goes out
    // as a floating-point number record.
    if (ValueType == ExcelInteger && integer >= 0)
        BiffRecord::appendInteger(cell.bytes, place, attributes, std::uint16_t(integer));
    else if (ValueType == ExcelInteger)
        BiffRecord::appendNumber(cell.bytes, place, attributes, integer);
    else if (ValueType == ExcelNumber)
        BiffRecord::appendNumber(cell.bytes, place, attributes, number);
    else
        BiffRecord::appendLabel(cell.bytes, place, attributes, BiffRecord::SheetText(text));
    return cell;
}

CheckedRecord MarginRecord(int Margin, double MarginValue)
{
    if (Margin < LeftMargin || Margin > BottomMargin)
        return refusedRecord(InvalidArgument);
    // Ahead of the sign test, so minus infinity is an Overflow, and NaN, which is not below 0, is
    // caught at all.
    if (!std::isfinite(MarginValue))
        return refusedRecord(Overflow);
    if (MarginValue < 0)
        return refusedRecord(InvalidArgument);
    CheckedRecord record;
    BiffRecord::appendMargin(record.bytes, std::uint16_t(Margin), MarginValue);
    return record;
}

CheckedRecord ColumnWidthRecord(int FirstColumn, int LastColumn, int WidthValue)
{
    if (FirstColumn < 1 || FirstColumn > ExcelLastColumn || LastColumn < 1 || LastColumn > ExcelLastColumn)
        return refusedRecord(Overflow);
    if (FirstColumn > LastColumn)
        return refusedRecord(InvalidArgument);
    // The range is that of a signed byte, -128 to 127: -129 is an Overflow, while -5 fits and is
    // refused below as InvalidArgument.
    if (WidthValue > MaxColumnWidth || WidthValue < -MaxColumnWidth - 1)
        return refusedRecord(Overflow);
    if (WidthValue < 0)
        return refusedRecord(InvalidArgument);
    CheckedRecord record;
    // The width is stored in 256ths of a unit: 10 becomes 2560, and the largest, 127, becomes
    // 32512.
    BiffRecord::appendColumnWidth(record.bytes, std::uint8_t(FirstColumn - 1), std::uint8_t(LastColumn - 1),
                                  std::uint16_t(WidthValue * 256));
    return record;
}

CheckedRecord FontRecord(const QString& FontName, int FontHeight, int FontFormat)
{
    // Heights from -1638 to 0 pass this test and are refused by the next as InvalidArgument;
    // anything further out is an Overflow.
    if (FontHeight > MaxFontPoints || FontHeight < -MaxFontPoints)
        return refusedRecord(Overflow);
    if (FontHeight < 1)
        return refusedRecord(InvalidArgument);
    if (FontFormat < 0 || FontFormat > 0xFF)
        return refusedRecord(Overflow);
    CheckedRecord record;
    // The height is stored in twentieths of a point: 12 becomes 240, and 1638 becomes 32760.
    BiffRecord::appendFont(record.bytes, std::uint16_t(FontHeight * 20), std::uint8_t(FontFormat),
                           BiffRecord::SheetText(FontName));
    return record;
}

CheckedRecord FormatRecord(const QString& FormatText)
{
    const QByteArray text = BiffRecord::SheetText(FormatText);
    // Length is measured on the text as given, so one that is too long is refused whatever the
    // conversion does with it. The '?' is sought in the converted bytes, so one put in by the
    // conversion refuses the format just as a typed one does.
    if (FormatText.isEmpty() || FormatText.size() > BiffRecord::MaxTextBytes || text.contains('?'))
        return refusedRecord(InvalidArgument);
    CheckedRecord record;
    BiffRecord::appendFormat(record.bytes, text);
    return record;
}

// Unlike a number format, no text is refused here: the error stays 0, and fitting the text to the
// record is left to SheetText.
CheckedRecord HeaderRecord(const QString& HeaderText)
{
    CheckedRecord record;
    BiffRecord::appendHeader(record.bytes, BiffRecord::SheetText(HeaderText));
    return record;
}

CheckedRecord FooterRecord(const QString& FooterText)
{
    CheckedRecord record;
    BiffRecord::appendFooter(record.bytes, BiffRecord::SheetText(FooterText));
    return record;
}
