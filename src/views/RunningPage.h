#pragma once
// One page of the running-balance window as drawing orders, in the
// window's pixels: the header band with its six boxes and headings, the
// white body and its column rules, the row lines and the rows of the page
// from a first row on. Headless: the window paints the orders and the
// mouse handlers read the slots. Texts are measured by the caller's font.

#include "core/AmountFormat.h"
#include "ledger/RunningBalanceLedger.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

struct PageText {
    double x = 0;
    double y = 0; // the text's top
    QString text;
    bool bold = false;
};

struct PageLine {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

struct PageBox {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::uint32_t fill = 0xFFFFFF; // a Windows colour (0xBBGGRR); the outline is black
};

// What one page shows.
struct RunningPageInput {
    int scaleWidth = 0;  // the window's client width
    int scaleHeight = 0; // and height
    const LedgerRows* rows = nullptr;
    std::int32_t first = 0;       // VScroll1.Value: the row in slot 0
    std::int32_t clickedRow = -1; // the slot drawn bold
    int decimals = 2;             // TAccountDecimals
    const Book* book = nullptr;   // the book whose account names and date style the page shows
    NumberChars chars;            // the characters the amounts are written with
};

// The width of a text in the page's font, bold or not.
using PageMeasure = std::function<double(const QString& text, bool bold)>;

struct RunningPage {
    int PageRows = 0;                      // the last slot: slots 0 .. PageRows
    std::vector<int> PageRowTops;          // 0 .. PageRows + 1
    std::vector<std::int32_t> PageRowLines; // 0 .. PageRows
    std::vector<PageBox> boxes;
    std::vector<PageLine> lines;
    std::vector<PageText> texts;
};

// Draws the page: the rows' dates in the book's style, account names by
// folio, amounts with the decimals (blank at zero), balances with the Dr/Cr
// carry of the page.
RunningPage DrawRunningPage(const RunningPageInput& input, const PageMeasure& measure);

// The slot under the mouse, -1 for none: a click needs Tops(s) < y <
// Tops(s + 1), hovering Tops(s) <= y < Tops(s + 1), and x left of the
// scroll bar's strip (x < scaleWidth - 20).
int RunningPageSlotAt(const RunningPage& page, double x, double y, int scaleWidth, bool click);
