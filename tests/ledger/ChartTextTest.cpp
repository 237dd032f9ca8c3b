/*
 * Checks how folios are written as text and read back, and how account type codes map to captions.
 * ChartFolioText writes with the decimal character or a dash, and ReadFolioText accepts both
 * forms, so a folio must survive the trip under either setting.
 */
#include "core/EntryFieldNumbers.h"
#include "ledger/ChartText.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

TEST(ChartFolioText, ShowsPlainDecimalsZeroAsZeroAndADashWhenAsked)
{
    // The dash takes precedence over the decimal character, and a folio without decimals never
    // shows one.
    const struct {
        double folio;
        char decimal;
        bool dash;
        const char* text;
    } cases[] = {
        {0, '.', false, "0"},       {1, '.', true, "1"},        {110.1, '.', false, "110.1"},
        {110.1, '.', true, "110-1"}, {110.1, ',', false, "110,1"}, {110.1, ',', true, "110-1"},
        {100.0001, '.', false, "100.0001"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ChartFolioText(Currency::fromDouble(c.folio), QLatin1Char(c.decimal), c.dash),
                  QString::fromLatin1(c.text))
            << c.folio;
}

TEST(ChartFolioText, TheFolioBoxesReadEveryFormBackWhateverTheSettings)
{
    // Dash and point are read under either setting, a comma only when it is the decimal character:
    // otherwise "110,1" stops at 110. Text without a number, or with one too large, gives 0.
    const struct {
        const char* typed;
        char decimal;
        double folio;
    } cases[] = {
        {"110-1", '.', 110.1}, {"110-1", ',', 110.1}, {"110.1", '.', 110.1}, {"110.1", ',', 110.1},
        {"110,1", ',', 110.1}, {"110,1", '.', 110},   {"12/5", '.', 12},     {"", '.', 0},
        {"-", '.', 0},         {"12345678901234567890", '.', 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadFolioText(QString::fromLatin1(c.typed), QLatin1Char(c.decimal)), Currency::fromDouble(c.folio))
            << c.typed << " with " << c.decimal;
    // Reading a folio's own text, in every form, gives the folio back.
    for (const bool dash : {false, true}) {
        for (const char decimal : {'.', ','}) {
            // The zero after the decimal point matters: "4567-0891" must not come back as
            // 4567.891.
            const Currency folio = Currency::fromDouble(4567.0891);
            EXPECT_EQ(ReadFolioText(ChartFolioText(folio, QLatin1Char(decimal), dash), QLatin1Char(decimal)), folio);
        }
    }
}

TEST(AccountTypeCaptions, FollowTheCodesAndAnyOtherCodeIsOther)
{
    const AccountTypeCaptions captions = LoadAccountTypeCaptions();
    EXPECT_EQ(captions[0], QStringLiteral("Current Asset"));
    EXPECT_EQ(captions[1], QStringLiteral("Current Liability"));
    EXPECT_EQ(captions[4], QStringLiteral("Cost of Goods Sold"));
    EXPECT_EQ(captions[7], QStringLiteral("Capital / Equity"));
    EXPECT_EQ(TypeCaptionOf(captions, 8), QStringLiteral("Other"));
    // Codes past 8, up to the largest a byte holds, fall back to the same caption.
    EXPECT_EQ(TypeCaptionOf(captions, 9), QStringLiteral("Other"));
    EXPECT_EQ(TypeCaptionOf(captions, 255), QStringLiteral("Other"));
}
