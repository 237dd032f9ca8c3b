#pragma once
// The T-account window's geometry as numbers: how many row labels the
// screen's height needs, where every control goes for a client size, how
// many rows fit, and how the scroll bar is set for a ledger's row count.
// All in pixels; the window applies them.

#include <cstdint>

// Designed values, in pixels at 96 dots per inch.
namespace ReportDesign {
constexpr int RowHeight = 14;    // DateR(0).Height: the row step
constexpr int FirstRowTop = 35;  // DateR(0).Top
constexpr int ClientWidth = 792;
constexpr int ClientHeight = 436;
constexpr int ScrollWidth = 21;
constexpr int DetailHeight = 22;
constexpr int TotalsWidth = 300;
constexpr int DateWidth = 65;     // DateR(0).Width, the least a date column takes
constexpr int DebitTextLeft = 76; // DebitR(0).Left with the designed date width
} // namespace ReportDesign

// N: the index of the last row label created at load, for a screen that
// many pixels high ((height - 110) / 14 to the nearest whole number, halves
// to the even one). The totals labels sit at N + 1 and the b/d at N + 2.
int ReportScreenRows(int screenHeight);

// Places for one client size.
struct ReportLayout {
    int W = 0;        // extra width, never below 0
    int Wl = 0;       // extra width, may be negative
    double Half = 0;  // Wl / 2
    int accountWidth = 0;
    int folioLeft = 0;
    int pageLeft[2] = {0, 0};
    int headerRuleRight = 0; // Line2.X2, also Line3.X2
    int centreRuleX = 0;     // Line1.X1 = X2
    int centreRuleBottom = 0;
    int scrollLeft = 0;
    int scrollHeight = 0;
    int detailTop = 0;
    int detailWidth = 0;
    int dateWidth = 0;       // DateR and DateR2
    int debitTextLeft = 0;   // DebitR
    int textWidth = 0;       // DebitR and CreditR
    int moneyLeft = 0;       // MoneyR
    int creditDateLeft = 0;  // DateR2
    int creditTextLeft = 0;  // CreditR
    int creditMoneyLeft = 0; // CMoneyR
    int fit = 0;             // rows that fit
    int lastVisibleRow = 0;  // the last row label shown; the page size of paging
    int totalsRuleY = 0;     // Line3
    int totalsTop = 0;
    int broughtDownTop = 0;
    int debitTotalLeft = 0;
    int creditTotalLeft = 0;
};

// The layout for a client area of that size, with row labels 0 ..
// totalsRow - 1. `lastVisibleRow` is kept when no row fits. A date column
// wider than designed (`dateWidth`, for the widest date in the row font)
// takes its extra width from the text column after it.
ReportLayout ComputeReportLayout(int clientWidth, int clientHeight, int totalsRow, int lastVisibleRow,
                                 double dpiScale = 1.0, int dateWidth = ReportDesign::DateWidth);

// The scroll bar for a ledger of `maxRows` rows: hidden (and at 0) when
// they all fit, else the range and page step.
struct ReportScrollSetting {
    bool visible = false;
    std::int32_t valueMax = 0;
    std::int32_t largeChange = 0;
};
ReportScrollSetting ComputeReportScroll(std::int32_t maxRows, int lastVisibleRow);

// The window's smallest outer size, in twips: 12120 × 3600.
constexpr int ReportMinWidthTwips = 12120;
constexpr int ReportMinHeightTwips = 3600;
