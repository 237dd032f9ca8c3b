/*
 * Works out, as plain arithmetic on the measures passed in, where the stretching controls and the
 * compound-entry scroller go; nothing here touches a widget. Later positions are built on earlier
 * ones, so the order of the assignments matters: both name widths must be final before the
 * currency labels are placed after them.
 */
#include "journal/WindowLayout.h"

#include <algorithm>
#include <cmath>

ResizePositions ComputeResizePositions(const ResizeInput& in)
{
    const int W = in.innerWidth;
    const int H = in.innerHeight;
    ResizePositions p;
    p.scrollAccLeft = W - (in.scrollAccWidth + 50);
    p.frameWidth = W - in.scrollAccWidth;
    p.eBoxWidth = p.frameWidth;
    p.bandWidth = in.outerWidth;
    p.counterLeft = W - 2100;
    p.command1Left = W - 1950;
    p.command1Top = H - 400;
    p.groupBuTop = p.command1Top;
    p.groupBuLeft = p.command1Left - in.groupBuWidth + 10;
    p.statusTop = H - 220;
    p.statusLeft = W - (in.statusWidth + 3050);
    // With W = 10000 the debit name box gets 4320 and its amount starts at 6440. From a left of
    // 1900 the label starts at 6240, which leaves it 200; a label 300 wide cuts the box to 4220.
    p.debitAccNameWidth = W - 5680;
    p.debitAmountLeft = W - 3560;
    p.creditAccNameWidth = W - 5680;
    p.creditAmountLeft = W - 2800;
    // The label stands 20 after its name box and ends at most at its amount box.
    p.debitAccNameWidth -= std::max(0, in.debitAccNameLeft + p.debitAccNameWidth + 20 + in.debitCurrencyWidth - p.debitAmountLeft);
    p.creditAccNameWidth -= std::max(0, in.creditAccNameLeft + p.creditAccNameWidth + 20 + in.creditCurrencyWidth - p.creditAmountLeft);
    p.debitCurrencyLeft = in.debitAccNameLeft + p.debitAccNameWidth + 20;
    p.creditCurrencyLeft = in.creditAccNameLeft + p.creditAccNameWidth + 20;
    p.accNoteWidth = W - 2390;
    p.frameHeight = H - 800;
    p.scrollAccHeight = H - 920;
    p.eScrollHeight = H - 1820;
    p.eScrollLeft = W - 840;
    // The rows' box ends above Include and New Entry, which stand over the
    // frame's lower edge: no row shows half under them.
    p.eBoxHeight = std::min(p.frameHeight - 560, p.command1Top - in.entryBoxTop - 30);
    p.compoundCreditLeft = p.creditAmountLeft + in.creditAmountWidth;
    p.compoundDebitLeft = p.debitAmountLeft + in.debitAmountWidth;
    p.helpButtonLeft = p.bandWidth - (in.helpButtonWidth + 20);
    return p;
}

CompoundScrollerPlan CompoundScrollerOnResize(int boxHeight, int nextRowTop, int entryBoxOffset)
{
    CompoundScrollerPlan plan;
    plan.rowsFit = boxHeight >= nextRowTop + entryBoxOffset;
    const double base = plan.rowsFit ? nextRowTop : double(entryBoxOffset) + nextRowTop;
    // A box of 2000 and a next row at 3000 with offset 0 give 3000 - 1500 = 1500; when the rows
    // fit, the result can be negative.
    plan.maximum = static_cast<std::int32_t>(std::nearbyint(base - 0.75 * boxHeight));
    return plan;
}
