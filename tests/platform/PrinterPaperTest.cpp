/*
 * Checks the table that ties the Windows paper codes 1 to 41 to Qt page sizes and names, in both
 * directions. Codes lead to a sheet and a name; a page size leads back to the lowest code with
 * that sheet, or to 0 when there is none. The default paper is chosen from the locale's
 * measurement system.
 */
#include "platform/PaperSizes.h"
#include "platform/SystemPrinters.h"
#include "support/TestSupport.h"

#include <QSizeF>
#include <gtest/gtest.h>

TEST(PrinterPaper, EachCodeGivesThePaperOfThatWindowsCode)
{
    struct Case {
        int code;
        double widthMm;
        double heightMm;
    };
    // The sheet sizes the Windows paper codes stand for, in millimetres.
    const Case cases[] = {
        {1, 215.9, 279.4},   {2, 215.9, 279.4},   {3, 279.4, 431.8},   {4, 431.8, 279.4},   {5, 215.9, 355.6},
        {6, 139.7, 215.9},   {7, 184.15, 266.7},  {8, 297, 420},       {9, 210, 297},       {10, 210, 297},
        {11, 148, 210},      {12, 257, 364},      {13, 182, 257},      {14, 215.9, 330.2},  {15, 215, 275},
        {16, 254, 355.6},    {17, 279.4, 431.8},  {18, 215.9, 279.4},  {19, 98.4, 225.4},   {20, 104.8, 241.3},
        {21, 114.3, 263.5},  {22, 120.7, 279.4},  {23, 127, 292.1},    {24, 431.8, 558.8},  {25, 558.8, 863.6},
        {26, 863.6, 1117.6}, {27, 110, 220},      {28, 162, 229},      {29, 324, 458},      {30, 229, 324},
        {31, 114, 162},      {32, 114, 229},      {33, 250, 353},      {34, 176, 250},      {35, 176, 125},
        {36, 110, 230},      {37, 98.4, 190.5},   {38, 92.1, 165.1},   {39, 377.8, 279.4},  {40, 215.9, 304.8},
        {41, 215.9, 330.2},
    };
    // Ties the rows to the table's end, so a code added there without a row here fails.
    ASSERT_EQ(std::size(cases), std::size_t(LastPaperCode));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const QPageSize size = PageSizeOfPaperCode(c.code);
        ASSERT_TRUE(size.isValid());
        const QSizeF mm = size.size(QPageSize::Millimeter);
        // A millimetre of slack allows for rounding of sizes given in inches or points, yet still
        // tells Letter's height of 279.4 from A4's 297.
        EXPECT_NEAR(mm.width(), c.widthMm, 1.0);
        EXPECT_NEAR(mm.height(), c.heightMm, 1.0);
        EXPECT_FALSE(PaperCodeName(c.code).isEmpty());
    }
}

TEST(PrinterPaper, NamesAreTheListedOnesAndCodesOutsideTheTableHaveNone)
{
    EXPECT_EQ(PaperCodeName(1), QString::fromUtf8("Letter, 8\u00BD x 11 in."));
    EXPECT_EQ(PaperCodeName(9), QStringLiteral("A4, 210 x 297 mm"));
    EXPECT_EQ(PaperCodeName(10), QStringLiteral("A4 Small, 210x297 mm"));
    EXPECT_EQ(PaperCodeName(37), QString::fromUtf8("Envelope Monarch, 3 7/8 x 7\u00BD in."));
    EXPECT_EQ(PaperCodeName(41), QString::fromUtf8("German Legal Fanfold, 8\u00BD x 13 in."));
    // 0 and 42 lie just outside the table on either side. Such codes give an invalid size and an
    // empty name.
    for (int code : {-1, 0, 42, 256}) {
        SCOPED_TRACE(code);
        EXPECT_FALSE(PageSizeOfPaperCode(code).isValid());
        EXPECT_TRUE(PaperCodeName(code).isEmpty());
    }
}

TEST(PrinterPaper, APageSizeFindsTheFirstCodeOfItsSheet)
{
    // Codes 9 and 10 are both 210 x 297 mm, and the lower one is the answer.
    EXPECT_EQ(PaperCodeOfPageSize(QPageSize(QPageSize::A4)), 9);
    EXPECT_EQ(PaperCodeOfPageSize(QPageSize(QPageSize::Letter)), 1); // Letter Small and Note share the sheet
    EXPECT_EQ(PaperCodeOfPageSize(QPageSize(QPageSize::EnvelopeDL)), 27);
    // No code has a sheet of 100 x 100 mm. The 0 can't be mistaken for a paper, as codes start at
    // 1.
    EXPECT_EQ(PaperCodeOfPageSize(QPageSize(QSizeF(100, 100), QPageSize::Millimeter)), 0);
    EXPECT_EQ(PaperCodeOfPageSize(QPageSize()), 0);
}

// Qt reports the United Kingdom's system as imperial too, but paper there is A4.
TEST(PrinterPaper, LetterOnlyWhereTheUsSystemIsInUse)
{
    // Three of the rows share the language and differ in country, so it is the country's
    // measurement system that decides.
    const struct {
        QLocale locale;
        int code;
    } cases[] = {
        {QLocale(QLocale::English, QLocale::UnitedStates), 1},
        {QLocale(QLocale::English, QLocale::UnitedKingdom), 9},
        {QLocale(QLocale::German, QLocale::Germany), 9},
        {QLocale(QLocale::English, QLocale::Australia), 9},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DefaultPaperCode(c.locale.measurementSystem()), c.code) << c.locale.name().toStdString();
}
