#pragma once
// Where the main window's stretching controls go when the window is resized:
// the account-name boxes grow with the window, the amount columns, the
// scrollers, the New Entry button and the status label keep their distance
// from the right or bottom edge, and the entry box grows downward. All
// values are twips.

#include <cstdint>

// The window is never made smaller than this (outer size).
constexpr int MinimumWindowWidthTwips = 9850;
constexpr int MinimumWindowHeightTwips = 3600;

struct ResizeInput {
    int innerWidth = 0;  // W
    int innerHeight = 0; // H
    int outerWidth = 0;
    int scrollAccWidth = 450;
    int statusWidth = 0; // GL(7)
    int groupBuWidth = 780;
    int debitAccNameLeft = 1900;
    int creditAccNameLeft = 2640;
    int debitAmountWidth = 1515;
    int creditAmountWidth = 1515;
    int helpButtonWidth = 480;
    int debitCurrencyWidth = 0;  // GL(8)
    int creditCurrencyWidth = 0; // GL(9)
    int entryBoxTop = 1125;      // the rows' box (eBox) in the window's client area
};

struct ResizePositions {
    int scrollAccLeft = 0;
    int scrollAccHeight = 0;
    int frameWidth = 0; // xFrame1
    int frameHeight = 0;
    int eBoxWidth = 0;
    int eBoxHeight = 0;
    int bandWidth = 0; // ButtonBar
    int counterLeft = 0; // CELablel
    int command1Left = 0;
    int command1Top = 0;
    int groupBuLeft = 0;
    int groupBuTop = 0;
    int statusLeft = 0; // GL(7)
    int statusTop = 0;
    int debitAccNameWidth = 0;
    int debitAmountLeft = 0;
    int creditAccNameWidth = 0;
    int creditAmountLeft = 0;
    int debitCurrencyLeft = 0;  // GL(8)
    int creditCurrencyLeft = 0; // GL(9)
    int accNoteWidth = 0;
    int eScrollLeft = 0;
    int eScrollHeight = 0;
    int compoundDebitLeft = 0;  // CompoundEntry(1)
    int compoundCreditLeft = 0; // CompoundEntry(2)
    int helpButtonLeft = 0;
};

// A currency label wider than the room the design leaves between an
// account-name box and its amount box ("CHF :") takes its room from the
// name boxes of its side, so that it never covers an amount's first digits.
ResizePositions ComputeResizePositions(const ResizeInput& in);

// The compound-entry scroller after a resize. When every row fits the entry
// box the scroller goes back to the top and is hidden; otherwise it stays,
// keeping its position, with a new maximum.
struct CompoundScrollerPlan {
    bool rowsFit = true;
    std::int32_t maximum = 0;
};
// nextRowTop is measured with the rows at entryBoxOffset; when the rows fit,
// pass the nextRowTop of the layout done again at offset 0 to get the maximum.
CompoundScrollerPlan CompoundScrollerOnResize(int boxHeight, int nextRowTop, int entryBoxOffset);
