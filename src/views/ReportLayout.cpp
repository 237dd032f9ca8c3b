/*
 * Turns the client area's size into pixel positions for the T-account window and the row counts
 * into scroll settings. It touches no widgets: the caller passes sizes in and applies the returned
 * structs.
 */
#include "views/ReportLayout.h"

#include <algorithm>
#include <cmath>

using namespace ReportDesign;

int ReportScreenRows(int screenHeight)
{
    // Single precision, as the row count was designed.
    const float rows = float(screenHeight - 110) / float(RowHeight);
    return std::max(int(std::nearbyint(rows)), 0);
}

ReportLayout ComputeReportLayout(int clientWidth, int clientHeight, int totalsRow, int lastVisibleRow,
                                 double dpiScale, int dateWidth)
{
    ReportLayout l;
    // W stops at zero while Wl may go negative: in a client 100 pixels too narrow, the selectors
    // keep their designed places but the centre rule moves from 380 to 330.
    l.W = std::max(clientWidth - ClientWidth, 0);
    l.Wl = clientWidth - ClientWidth;
    l.Half = l.Wl / 2.0;
    l.detailWidth = clientWidth;
    l.detailTop = clientHeight - DetailHeight;
    l.scrollHeight = clientHeight - 110;
    l.accountWidth = l.W + 277;
    l.folioLeft = l.W + 520;
    l.pageLeft[0] = l.W + 597;
    l.pageLeft[1] = l.W + 626;
    l.headerRuleRight = l.Wl + 765;
    l.centreRuleX = int(std::nearbyint(l.Half + 380));
    l.centreRuleBottom = clientHeight - 30;
    l.scrollLeft = l.Wl + 768;
    l.fit = int(std::nearbyint(double(clientHeight - 110) / RowHeight));
    l.dateWidth = std::max(dateWidth, DateWidth);
    // Dates wider than designed push the debit text right and narrow it equally, so its right edge
    // stays put.
    const int extra = l.dateWidth - DateWidth;
    l.debitTextLeft = DebitTextLeft + extra;
    l.textWidth = int(std::nearbyint((l.Half + 185) * dpiScale)) - extra;
    l.moneyLeft = int(std::nearbyint(l.Half + 267));
    l.creditDateLeft = int(std::nearbyint(l.Half + 387));
    l.creditTextLeft = l.creditDateLeft + l.dateWidth + 8;
    l.creditMoneyLeft = l.Wl + 651;
    const int shown = std::min(l.fit, totalsRow);
    // A zero-based index: fit 20 and totalsRow 25 give 19. With no room, the caller's previous
    // value stands.
    l.lastVisibleRow = shown > 0 ? shown - 1 : lastVisibleRow;
    l.totalsRuleY = RowHeight * l.lastVisibleRow + FirstRowTop + 18;
    l.totalsTop = l.totalsRuleY + 4;
    l.broughtDownTop = l.totalsRuleY + 20;
    l.debitTotalLeft = l.centreRuleX - 304;
    l.creditTotalLeft = clientWidth - (ScrollWidth + 310);
    return l;
}

ReportScrollSetting ComputeReportScroll(std::int32_t maxRows, int lastVisibleRow)
{
    if (maxRows < lastVisibleRow)
        return {};
    // For example, 30 rows with lastVisibleRow 19 give 12 and 18.
    return {true, maxRows - lastVisibleRow + 1, std::max(lastVisibleRow - 1, 1)};
}
