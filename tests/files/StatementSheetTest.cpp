/*
 * Checks how amounts of money get into the cells of an .xls sheet. The first test asks the rule
 * alone whether a number cell can hold an amount exactly; the second writes one amount on each
 * side of that rule, closes the sheet and reads the file back to see which kind of cell each
 * became.
 */
#include "files/StatementSheet.h"
#include "support/XlrdReadBack.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <limits>

// A number cell keeps 15 significant digits: an amount with more would
// come back from the spreadsheet as a nearby, different figure.
TEST(StatementSheetTest, OnlyAmountsOfAtMostFifteenDigitsAreNumbers)
{
    // Zeros at the end do not count as digits: 12'345'678'901'234'500 has 17 figures but only 15
    // that matter, while -123'456'789'012'345'600 has 18 and still needs 16.
    const struct {
        std::int64_t raw; // ten-thousandths
        bool number;
    } cases[] = {
        {0, true},
        {12'345'600, true},                   // 1,234.56
        {999'999'999'999'999, true},          // 99,999,999,999.9999: 15 digits
        {1'000'000'000'000'001, false},       // 100,000,000,000.0001: 16 digits
        {12'345'678'901'234'500, true},       // 1,234,567,890,123.45: 15 digits
        {-123'456'789'012'345'600, false},    // -12,345,678,901,234.56: 16 digits
        {std::numeric_limits<std::int64_t>::max(), false},
        {std::numeric_limits<std::int64_t>::min() + 1, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SheetNumberHoldsExactly(Currency::fromRaw(c.raw)), c.number) << c.raw;
}

TEST(StatementSheetTest, AnAmountANumberCannotHoldIsWrittenAsItsText)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sheet.xls"));
    {
        StatementSheet sheet(path, QStringLiteral("Arial"), QStringLiteral("Acme"), {100, 100},
                             {2, true, true, {QLatin1Char(','), QLatin1Char('.')}});
        sheet.amount(1, 1, SheetPlain, SheetRight, false, Currency::fromRaw(12'345'600));
        // This amount needs 19 digits, so it goes in as text, formed with the sheet's own
        // settings: two decimals (.5807 becomes ,58), points between thousands and brackets for
        // the minus.
        sheet.amount(2, 1, SheetPlain, SheetRight, false,
                     Currency::fromRaw(-std::numeric_limits<std::int64_t>::max()));
        ASSERT_EQ(sheet.close(), 0);
    }
    const XlrdSheet read = ReadSheetWithXlrd(path);
    ASSERT_TRUE(read.failure.isEmpty()) << read.failure.toStdString();
    ASSERT_EQ(read.cells.size(), 2);
    EXPECT_TRUE(read.cells[0].startsWith(QStringLiteral("R1C1 number [%1]").arg(XlrdNumber(1234.56))))
        << read.cells[0].toStdString();
    EXPECT_TRUE(read.cells[1].startsWith(QStringLiteral("R2C1 text [(922.337.203.685.477,58)]")))
        << read.cells[1].toStdString();
}
