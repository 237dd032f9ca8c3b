/*
 * Checks the arithmetic that turns a window's size into the report's positions; it works on plain
 * numbers, so no window is opened. The designed size of 792 x 436 pixels is the reference, and the
 * other cases show how far each position moves away from it. The scroll bar cases start from the
 * lastVisibleRow of that designed height, 22.
 */
#include "views/ReportLayout.h"

#include <gtest/gtest.h>

TEST(ReportLayout, RowLabelsForTheScreensHeight)
{
    const struct {
        int screenHeight;
        // The cases agree with one row for each whole 14 pixels above 110: (1080 - 110) / 14 is
        // 69.3 and gives 69, while a height of 110 leaves no row.
        int rows;
    } cases[] = {{768, 47}, {1080, 69}, {800, 49}, {110, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screenHeight);
        EXPECT_EQ(ReportScreenRows(c.screenHeight), c.rows);
    }
}

TEST(ReportLayout, DesignedHeightShowsTwentyThreeRows)
{
    const ReportLayout l = ComputeReportLayout(792, 436, 48, 19);
    // lastVisibleRow is an index from 0, so 23 fitting rows end at row 22.
    EXPECT_EQ(l.fit, 23);
    EXPECT_EQ(l.lastVisibleRow, 22);
    EXPECT_EQ(l.totalsRuleY, 361);
    EXPECT_EQ(l.totalsTop, 365);
    EXPECT_EQ(l.broughtDownTop, 381);
    EXPECT_EQ(l.detailTop, 414);
    EXPECT_EQ(l.scrollHeight, 326);
    EXPECT_EQ(l.centreRuleBottom, 406);
    // More room than labels: the last label shown is the last created.
    EXPECT_EQ(ComputeReportLayout(792, 2000, 48, 19).lastVisibleRow, 47);
}

TEST(ReportLayout, WidthsPlaceTheHeaderColumnsAndTotals)
{
    const struct {
        // From 792 to 900 the header fields and the credit money column move by the full 108, the
        // centre rule by half of it (380 to 434). At 700 the text columns give up half of the
        // missing 92 (185 to 139).
        int width;
        int account, folio, page0, page1, headerRule, centre, scroll, text, money, creditDate, creditText,
            creditMoney, debitTotal, creditTotal;
    } cases[] = {
        {792, 277, 520, 597, 626, 765, 380, 768, 185, 267, 387, 460, 651, 76, 461},
        {900, 385, 628, 705, 734, 873, 434, 876, 239, 321, 441, 514, 759, 130, 569},
        {700, 277, 520, 597, 626, 673, 334, 676, 139, 221, 341, 414, 559, 30, 369}, // narrower: the header stays
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        const ReportLayout l = ComputeReportLayout(c.width, 436, 48, 19);
        EXPECT_EQ(l.accountWidth, c.account);
        EXPECT_EQ(l.folioLeft, c.folio);
        EXPECT_EQ(l.pageLeft[0], c.page0);
        EXPECT_EQ(l.pageLeft[1], c.page1);
        EXPECT_EQ(l.headerRuleRight, c.headerRule);
        EXPECT_EQ(l.centreRuleX, c.centre);
        EXPECT_EQ(l.scrollLeft, c.scroll);
        EXPECT_EQ(l.textWidth, c.text);
        EXPECT_EQ(l.moneyLeft, c.money);
        EXPECT_EQ(l.creditDateLeft, c.creditDate);
        EXPECT_EQ(l.creditTextLeft, c.creditText);
        EXPECT_EQ(l.creditMoneyLeft, c.creditMoney);
        EXPECT_EQ(l.debitTotalLeft, c.debitTotal);
        EXPECT_EQ(l.creditTotalLeft, c.creditTotal);
    }
}

TEST(ReportLayout, AWiderDateColumnTakesItsRoomFromTheTextAfterIt)
{
    const struct {
        int width, measured;
        int date, debitText, text, creditText;
    } cases[] = {
        {792, 0, 65, 76, 185, 460},  // the designed columns
        {792, 60, 65, 76, 185, 460}, // a narrower date keeps the designed width
        {792, 72, 72, 83, 178, 467},
        {900, 72, 72, 83, 232, 521},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " " << c.measured);
        // A measured date of 72 is 7 over the designed 65: the text starts 7 later (83) and is 7
        // shorter (178), so it still ends at 261, before the money at 267.
        const ReportLayout l = ComputeReportLayout(c.width, 436, 48, 19, 1.0, c.measured);
        EXPECT_EQ(l.dateWidth, c.date);
        EXPECT_EQ(l.debitTextLeft, c.debitText);
        EXPECT_EQ(l.textWidth, c.text);
        EXPECT_EQ(l.creditTextLeft, c.creditText);
        // The money columns stay where they were designed.
        EXPECT_EQ(l.moneyLeft, ComputeReportLayout(c.width, 436, 48, 19).moneyLeft);
        EXPECT_LE(l.debitTextLeft + l.textWidth, l.moneyLeft);
    }
}

TEST(ReportLayout, ScrollBarForTheRowCount)
{
    const struct {
        int maxRows;
        int lastVisibleRow;
        ReportScrollSetting setting;
    } cases[] = {
        {40, 22, {true, 19, 21}},
        {10, 22, {false, 0, 0}},
        {22, 22, {true, 1, 21}},
        {21, 22, {false, 0, 0}},
    };
    // The page step is lastVisibleRow - 1, here 21, and the range is the rows beyond it: 40 - 21 =
    // 19 and 22 - 21 = 1. With 21 rows nothing is left to scroll, so the bar is hidden.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.maxRows);
        const ReportScrollSetting s = ComputeReportScroll(c.maxRows, c.lastVisibleRow);
        EXPECT_EQ(s.visible, c.setting.visible);
        EXPECT_EQ(s.valueMax, c.setting.valueMax);
        EXPECT_EQ(s.largeChange, c.setting.largeChange);
    }
}
