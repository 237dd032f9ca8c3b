// The entry-group editor's row layout: which line each row shows, where
// its parts stand in twips and in which colour.

#include "chart/GroupRowLayout.h"
#include "core/Book.h"

#include <gtest/gtest.h>

namespace {

EntryLine GroupLine(std::uint8_t kind, double folio, double amount, const QString& note = QString())
{
    EntryLine line;
    line.LineKind = kind;
    line.LineFolio = Currency::fromDouble(folio);
    line.LineAmount = Currency::fromDouble(amount);
    line.LineNote = note;
    return line;
}

} // namespace

TEST(GroupRowLayout, ANewBooksGroupAndAScrollByOneLine)
{
    constexpr int H = 315;
    const std::vector<EntryLine> fresh = GroupTemplate();
    const std::vector<GroupRowPlace> rows = LayoutGroupRows(fresh, 0, H);
    ASSERT_EQ(rows.size(), std::size_t(GroupEditorRows));
    EXPECT_TRUE(rows[0].shown && rows[0].sideLabel && !rows[0].credit);
    EXPECT_EQ(rows[0].labelLeft, -4);
    EXPECT_EQ(rows[0].boxLeft, 765);
    EXPECT_EQ(rows[0].boxTop, -20 + H);
    EXPECT_EQ(rows[0].labelTop, -20 + H + 2);
    EXPECT_EQ(rows[0].colour, GroupRowColour::Debit);
    EXPECT_FALSE(rows[0].note);
    EXPECT_TRUE(rows[1].shown && rows[1].sideLabel && rows[1].credit);
    EXPECT_EQ(rows[1].labelLeft, 31);
    EXPECT_EQ(rows[1].boxLeft, 798);
    EXPECT_EQ(rows[1].boxTop, -20 + 2 * H);
    EXPECT_EQ(rows[1].colour, GroupRowColour::Credit);
    EXPECT_TRUE(rows[1].note);
    EXPECT_EQ(rows[1].noteTop, -20 + 3 * H);
    EXPECT_EQ(rows[1].noteLabelTop, -20 + 3 * H + 2);
    EXPECT_EQ(rows[1].noteText, QString());
    EXPECT_FALSE(rows[2].shown);

    // Two entries of a debit, two credits; scrolled by one line, the first
    // row shows the first credit line without its side label beginning a side.
    std::vector<EntryLine> lines = {GroupLine(DebitLine, 1, 1), GroupLine(CreditLine, 2, 1),
                                    GroupLine(CreditLine, 3, 1, "A"), GroupLine(DebitLine, 4, 1),
                                    GroupLine(CreditLine, 5, 1, "B")};
    const std::vector<GroupRowPlace> top = LayoutGroupRows(lines, 0, H, 0, 2);
    EXPECT_EQ(top[3].boxTop, -20 + 5 * H + 15);
    EXPECT_EQ(top[2].colour, GroupRowColour::Copied);
    EXPECT_EQ(top[3].colour, GroupRowColour::Debit);
    EXPECT_TRUE(top[3].sideLabel);
    EXPECT_FALSE(top[2].sideLabel);
    const std::vector<GroupRowPlace> scrolled = LayoutGroupRows(lines, 1, H);
    EXPECT_EQ(scrolled[0].line, 1);
    EXPECT_TRUE(scrolled[0].sideLabel);
    EXPECT_FALSE(scrolled[1].sideLabel);
    EXPECT_EQ(scrolled[1].noteText, QStringLiteral("A"));
    EXPECT_EQ(scrolled[2].boxTop, -20 + 4 * H + 15);
    EXPECT_FALSE(scrolled[4].shown);
}
