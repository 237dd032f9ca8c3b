/*
 * Turns one page of a running-balance ledger into lists of boxes, lines and texts, without
 * painting anything. DrawRunningPage fixes the column edges first, then the frame and rules, then
 * fills the slots from the first row on and records each slot's top and journal line.
 * RunningPageSlotAt later finds the mouse's slot from those same tops, so the page passed to it
 * must be the one on screen. Widths come from the caller's measure function, which has to use the
 * painting font or the right-aligned figures will be off.
 */
#include "views/RunningPage.h"

#include "core/DateStyle.h"
#include "core/DateValue.h"
#include "core/Lookups.h"
#include "platform/SystemLocale.h"
#include "ledger/ContraNames.h"
#include "ledger/FolioIndex.h"
#include "ledger/LedgerAmounts.h"
#include "platform/StringIds.h"
#include "platform/StringTable.h"
#include "reports/PrintColumns.h"

#include <algorithm>

#include <array>
#include <cmath>

namespace {

// Pale yellow: in this byte order C0 is the blue part, and green and red are FF.
constexpr std::uint32_t HeaderFill = 0xC0FFFF;
constexpr int HeaderTop = 32, HeaderBottom = 55, HeadingY = 36;
constexpr int FirstSlotY = 60, SlotHeight = 20;

// The column shares of W: Date, No., Account, Debit, Credit, Balance.
constexpr std::array<double, 6> ColumnShares{0.09, 0.12, 0.41, 0.12, 0.12, 0.14};
// Same order as the column shares; both are read with one index.
constexpr std::array<int, 6> HeadingIds{StringId::Date,  StringId::NoDot,  StringId::Account,
                                        StringId::Debit, StringId::Credit, StringId::Balance};

} // namespace

RunningPage DrawRunningPage(const RunningPageInput& in, const PageMeasure& measure)
{
    RunningPage page;
    // The shares add up to 1, so the last edge is W. A width of 825 gives W = 800 and edges 0, 72,
    // 168, 496, 592, 688 and 800.
    const double W = in.scaleWidth - 25;
    std::array<double, 7> edge{}; // column c runs from edge[c] to edge[c + 1]
    for (std::size_t c = 0; c < ColumnShares.size(); ++c)
        edge[c + 1] = edge[c] + ColumnShares[c] * W;
    // On a narrow window the Date column still holds a whole date (a wide
    // one, with room for its margins and the clicked row's bold); the
    // Account column gives up what it lacks.
    const QString wideDate = FormatEntryDate(QDateToDate(QDate(2088, 12, 28)), in.book->Settings.DateStyleIndex,
                                             SystemLocale::current());
    // With those edges, a date 80 wide lacks 80 + 8 - 72 = 16. Edges 1 and 2 move to 88 and 184,
    // so No. keeps its 96 and Account shrinks from 328 to 312.
    const double lack = measure(wideDate, false) + 8 - edge[1];
    if (lack > 0)
        for (std::size_t c = 1; c <= 2; ++c)
            edge[c] += lack;

    for (std::size_t c = 0; c < 6; ++c) {
        page.boxes.push_back({c == 0 ? 2.0 : edge[c], double(HeaderTop), edge[c + 1], double(HeaderBottom), HeaderFill});
        const QString heading = LoadResString(HeadingIds[c]);
        page.texts.push_back({edge[c] + (edge[c + 1] - edge[c] - measure(heading, true)) / 2, double(HeadingY), heading, true});
    }
    page.boxes.push_back({2, double(HeaderBottom), W, double(in.scaleHeight - 23), 0xFFFFFF});
    for (std::size_t c = 1; c < 6; ++c)
        page.lines.push_back({edge[c], double(HeaderTop), edge[c], double(in.scaleHeight - 1)});

    // A height in pixels despite its name. Height 457 gives 400 - 26 = 374, and 374 / 20 rounds to
    // 19. The floor of 20 gives -6 for a very low window: no row lines, and PageRows is 0, which
    // still leaves slot 0.
    const int pageRows = std::max(int(std::nearbyint(double(in.scaleHeight - 57))), 20) - 26;
    for (int y = 1; y <= pageRows; y += SlotHeight)
        page.lines.push_back({2, double(y + 76), W, double(y + 76)});
    page.PageRows = int(std::nearbyint(double(pageRows) / SlotHeight)); // halves to even
    page.PageRowTops.assign(std::size_t(std::max(page.PageRows + 2, 1)), 0);
    page.PageRowLines.assign(std::size_t(std::max(page.PageRows + 1, 0)), 0);

    const Book& book = *in.book;
    const AmountStyle amountStyle = [&] {
        AmountStyle style = LedgerPrintStyle(in.decimals);
        style.blankAtZero = true;
        return style;
    }();
    // Carries its Dr/Cr state from one balance to the next, so it is asked once per row, from top
    // to bottom.
    BalanceMarkCarry balances(LedgerPrintStyle(in.decimals), in.chars);
    const FolioIndex index(book);
    int s = 0;
    for (; s <= page.PageRows; ++s) {
        const std::int64_t n = std::int64_t(in.first) + s;
        // Also ends the loop at once when there is no ledger, leaving just the frame.
        if (!in.rows || n < 0 || n >= in.rows->RowCount)
            break;
        const auto k = std::size_t(n);
        const double y = FirstSlotY + SlotHeight * s;
        const bool bold = s == in.clickedRow;
        page.PageRowLines[std::size_t(s)] = in.rows->RowLine[k];
        page.PageRowTops[std::size_t(s)] = int(y);
        auto right = [&](const QString& text, double end) {
            if (!text.isEmpty())
                page.texts.push_back({end - measure(text, bold), y, text, bold});
        };
        right(FormatEntryDate(in.rows->RowDate[k], book.Settings.DateStyleIndex, SystemLocale::current()), edge[1] - 2);
        right(in.rows->id(std::int32_t(n)), edge[2] - 2);
        // Marks where this row's figures begin, so the scan below sees only them and not the date
        // or number.
        const std::size_t nameAt = page.texts.size();
        right(FormatAmount(in.rows->RowDebit[k], amountStyle, in.chars), edge[4] - 2);
        right(FormatAmount(in.rows->RowCredit[k], amountStyle, in.chars), edge[5] - 4);
        right(balances.text(in.rows->RowBalance[k]), W - 4);
        // The name ends before the Debit column, or before the first figure
        // when a large one reaches further left; on one line, clipped with "...".
        double nameEnd = edge[3];
        for (std::size_t t = nameAt; t < page.texts.size(); ++t)
            nameEnd = std::min(nameEnd, page.texts[t].x);
        // Leaves 4 pixels free on both sides of the name.
        const QString name = ClipToMeasure(RunningContraName(book, index, in.rows->RowContraFolio[k]), nameEnd - 4 - (edge[2] + 4),
                                           [&](const QString& text) { return measure(text, bold); });
        // Put in front of the figures, so the texts stay in column order.
        if (!name.isEmpty())
            page.texts.insert(page.texts.begin() + std::ptrdiff_t(nameAt), {edge[2] + 4, y, name, bold});
    }
    // s is now the first slot without a row. Its top closes the slot before it, which could not be
    // hit with a bottom of 0. On a full page of 20 slots this is 60 + 20 * 20 = 460.
    if (std::size_t(s) < page.PageRowTops.size())
        page.PageRowTops[std::size_t(s)] = FirstSlotY + SlotHeight * s + (s <= page.PageRows ? SlotHeight : 0);
    return page;
}

// At y = 80, the border of slots 0 and 1, hovering gives slot 1 but a click gives -1. Slots past
// the last row have a bottom of 0 and never match.
int RunningPageSlotAt(const RunningPage& page, double x, double y, int scaleWidth, bool click)
{
    if (x >= scaleWidth - 20)
        return -1;
    for (int s = 0; s <= page.PageRows && std::size_t(s + 1) < page.PageRowTops.size(); ++s) {
        const double top = page.PageRowTops[std::size_t(s)], bottom = page.PageRowTops[std::size_t(s + 1)];
        if ((click ? top < y : top <= y) && y < bottom)
            return s;
    }
    return -1;
}
