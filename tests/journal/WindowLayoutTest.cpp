#include "journal/WindowLayout.h"

#include <gtest/gtest.h>

namespace {

ResizeInput WindowOf(int width, int height)
{
    ResizeInput in;
    in.innerWidth = width;
    in.innerHeight = height;
    in.outerWidth = width;
    in.statusWidth = 5200;
    return in;
}

} // namespace

TEST(WindowLayout, PositionsAtTheMinimumSize)
{
    const ResizePositions p = ComputeResizePositions(WindowOf(9850, 3300));
    EXPECT_EQ(p.scrollAccLeft, 9850 - 500);
    EXPECT_EQ(p.frameWidth, 9400);
    EXPECT_EQ(p.eBoxWidth, 9400);
    EXPECT_EQ(p.counterLeft, 7750);
    EXPECT_EQ(p.command1Left, 7900);
    EXPECT_EQ(p.command1Top, 2900);
    EXPECT_EQ(p.groupBuLeft, 7900 - 780 + 10); // the two buttons overlap by 10 twips
    EXPECT_EQ(p.groupBuTop, 2900);
    EXPECT_EQ(p.statusTop, 3080);
    EXPECT_EQ(p.statusLeft, 9850 - 8250);
    EXPECT_EQ(p.debitAccNameWidth, 4170);
    EXPECT_EQ(p.debitAmountLeft, 6290);
    EXPECT_EQ(p.creditAccNameWidth, 4170);
    EXPECT_EQ(p.creditAmountLeft, 7050);
    EXPECT_EQ(p.debitCurrencyLeft, 1900 + 4170 + 20);
    EXPECT_EQ(p.creditCurrencyLeft, 2640 + 4170 + 20);
    EXPECT_EQ(p.accNoteWidth, 7460);
    EXPECT_EQ(p.frameHeight, 2500);
    EXPECT_EQ(p.scrollAccHeight, 2380);
    EXPECT_EQ(p.eScrollHeight, 1480);
    EXPECT_EQ(p.eScrollLeft, 9010);
    EXPECT_EQ(p.eBoxHeight, 2900 - 1125 - 30); // ends above Include and New Entry
    EXPECT_EQ(p.compoundDebitLeft, 6290 + 1515);
    EXPECT_EQ(p.compoundCreditLeft, 7050 + 1515);
    EXPECT_EQ(p.helpButtonLeft, 9850 - 500);
}

TEST(WindowLayout, AWiderAndTallerWindowMovesTheRightAndBottomControlsByTheSame)
{
    const ResizePositions small = ComputeResizePositions(WindowOf(9850, 3300));
    const ResizePositions large = ComputeResizePositions(WindowOf(10850, 4800));
    // Widening by 1000 twips.
    for (auto member : {&ResizePositions::scrollAccLeft, &ResizePositions::debitAccNameWidth,
                        &ResizePositions::creditAccNameWidth, &ResizePositions::debitAmountLeft,
                        &ResizePositions::creditAmountLeft, &ResizePositions::accNoteWidth,
                        &ResizePositions::command1Left, &ResizePositions::statusLeft, &ResizePositions::eScrollLeft,
                        &ResizePositions::compoundDebitLeft, &ResizePositions::compoundCreditLeft,
                        &ResizePositions::debitCurrencyLeft, &ResizePositions::bandWidth})
        EXPECT_EQ(large.*member - small.*member, 1000);
    // Heightening by 1500 twips.
    for (auto member : {&ResizePositions::frameHeight, &ResizePositions::eBoxHeight, &ResizePositions::scrollAccHeight,
                        &ResizePositions::eScrollHeight, &ResizePositions::command1Top, &ResizePositions::statusTop})
        EXPECT_EQ(large.*member - small.*member, 1500);
}

// A currency label wider than the design's room ("CHF :") narrows the name
// boxes of its side; one that fits ("$ :") changes nothing.
TEST(WindowLayout, AWideCurrencyLabelTakesItsRoomFromTheNameBoxes)
{
    const struct {
        int labelWidth, debitNameWidth, creditNameWidth;
    } cases[] = {
        {0, 4170, 4170},
        {180, 4170, 4170},   // fits before both amount boxes
        {210, 4160, 4170},   // 10 too wide on the debit side only
        {450, 3920, 3940},   // "CHF :" covered the amount's first digits
    };
    for (const auto& c : cases) {
        ResizeInput in = WindowOf(9850, 3300);
        in.debitCurrencyWidth = c.labelWidth;
        in.creditCurrencyWidth = c.labelWidth;
        const ResizePositions p = ComputeResizePositions(in);
        EXPECT_EQ(p.debitAccNameWidth, c.debitNameWidth) << c.labelWidth;
        EXPECT_EQ(p.creditAccNameWidth, c.creditNameWidth) << c.labelWidth;
        EXPECT_EQ(p.debitCurrencyLeft, 1900 + c.debitNameWidth + 20);
        EXPECT_EQ(p.creditCurrencyLeft, 2640 + c.creditNameWidth + 20);
        EXPECT_LE(p.debitCurrencyLeft + c.labelWidth, p.debitAmountLeft);
        EXPECT_LE(p.creditCurrencyLeft + c.labelWidth, p.creditAmountLeft);
        EXPECT_EQ(p.debitAmountLeft, 6290) << "the amount columns keep their places";
        EXPECT_EQ(p.creditAmountLeft, 7050);
    }
}

TEST(WindowLayout, CompoundScrollerOnResize)
{
    // The rows fit: back to the top, hidden; maximum from the rows at offset 0.
    const CompoundScrollerPlan fits = CompoundScrollerOnResize(2000, 1200, 0);
    EXPECT_TRUE(fits.rowsFit);
    EXPECT_EQ(fits.maximum, 1200 - 1500);
    // Rows still taller than the box keep the scroller, with the offset counted.
    const CompoundScrollerPlan tall = CompoundScrollerOnResize(2000, 2500, 300);
    EXPECT_FALSE(tall.rowsFit);
    EXPECT_EQ(tall.maximum, 300 + 2500 - 1500);
    // An offset that made the rows fit only because they moved up still counts.
    EXPECT_FALSE(CompoundScrollerOnResize(2000, 1900, 300).rowsFit);
    // Maxima round halves to even.
    EXPECT_EQ(CompoundScrollerOnResize(1002, 2500, 0).maximum, 1748); // 2500 - 751.5
}
