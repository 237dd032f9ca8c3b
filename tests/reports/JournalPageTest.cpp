/*
 * Checks the on-screen journal page as a list of drawing operations, without a window or real
 * fonts. Draw() passes the book, the selected lines, a first row and a window size to
 * DrawJournalPage, together with a fixed text measure, so each expected pixel can be worked out by
 * hand. The same page result also answers which row lies under a mouse position, and the tests
 * compare that with the row tops. The last two tests cover the helpers that build, wrap and cut
 * caption text, with one unit per character.
 */
#include "reports/JournalPage.h"
#include "support/JournalBuilder.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Seven pixels a character, eight in bold italic; rows of 15 pixels.
double FixedWidth(const QString& text, bool bold, bool italic)
{
    // "Rent / 7" as a caption is 8 * 8 = 64 pixels wide, while "10.00" as a plain amount is 5 * 7
    // = 35.
    return double(text.size()) * (bold && italic ? 8 : 7);
}
const JournalPageMeasure Measure{FixedWidth, 15};

double Plain(const QString& text)
{
    return FixedWidth(text, false, false);
}

class JournalPageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        book = LedgerChartBook();
        book.Settings.DateStyleIndex = 2; // dd/mm/yyyy
        AppendEntry(book, "7", {{DebitLine, 110, 10}, {CreditLine, 400, 10}}, "Rent", Jan(1));
        // The "_" note draws no caption, but its entry still takes two blank rows below the credit
        // line, which the row tops below depend on.
        AppendEntry(book, "8", {{DebitLine, 120, 5}, {CreditLine, 110, 5}}, "_", Jan(1));
        AppendEntry(book, "", {{DebitLine, 500, 1}, {CreditLine, 110, 1}}, "Fee", Jan(2));
        lines = {0, 1, 2, 3, 4, 5};
    }

    // The value is the index in lines of the first row drawn, and the last index is size - 1, here
    // 5. With no lines that would be -1, so the empty-selection test calls DrawJournalPage itself.
    JournalPage Draw(std::int32_t value = 0, int width = 719, int height = 419)
    {
        return DrawJournalPage(
            book, {&lines, value, std::int32_t(lines.size()) - 1, width, height, Qt::gray, NumberChars{}}, Measure);
    }
    static std::vector<JournalDrawOp> Texts(const JournalPage& page)
    {
        std::vector<JournalDrawOp> texts;
        for (const JournalDrawOp& op : page.ops) {
            if (op.kind == JournalDrawOp::Kind::Text)
                texts.push_back(op);
        }
        return texts;
    }
    // Null when the text was not drawn; otherwise a pointer into page.ops, good only while the
    // page lives.
    static const JournalDrawOp* Find(const JournalPage& page, const QString& text)
    {
        for (const JournalDrawOp& op : page.ops) {
            if (op.kind == JournalDrawOp::Kind::Text && op.text == text)
                return &op;
        }
        return nullptr;
    }

    ScopedLocale locale{DayFirstLocale()};
    Book book;
    std::vector<std::int32_t> lines;
};

TEST_F(JournalPageTest, EmptySelectionDrawsHeadingsListBoxAndRulesOnly)
{
    lines.clear();
    const JournalPage page = DrawJournalPage(book, {&lines, 0, 0, 719, 419, Qt::gray, NumberChars{}}, Measure);
    EXPECT_EQ(page.DrawnRowCount, 0);
    EXPECT_EQ(Texts(page).size(), 5u); // Date, Journal Entry, Folio, Debit, Credit
    int rules = 0, boxes = 0;
    for (const JournalDrawOp& op : page.ops) {
        // Each comparison adds 0 or 1, so one pass counts both kinds.
        rules += op.kind == JournalDrawOp::Kind::Rule;
        boxes += op.kind == JournalDrawOp::Kind::Box;
    }
    EXPECT_EQ(rules, 4);
    EXPECT_EQ(boxes, 3); // heading band, list box, bottom edge
    EXPECT_EQ(page.rowAt(70, JournalFirstRowTop), -1);
}

TEST_F(JournalPageTest, RowsDatesAmountsAndCaptions)
{
    const JournalPage page = Draw();
    // Rows: 0 debit, 1 credit + "Rent / 7" caption + blank, 2, 3 + two blank rows, 4, 5 + "Fee" + blank.
    const std::int32_t tops[] = {58, 73, 118, 133, 178, 193, 238};
    // A plain row is 15 pixels, and a credit row with its caption and blank is 45: 58, 73, 118,
    // 133, 178, 193, 238. Entry 0 holds 0 instead of 58, which is why rowAt() is given the first
    // row's top separately. Entry 6 is the bottom of the last row, so six rows need seven entries.
    for (int r = 0; r <= 6; ++r)
        EXPECT_EQ(page.DrawnRowTop[std::size_t(r)], r == 0 ? 0 : tops[r]) << r;
    EXPECT_EQ(page.DrawnRowCount, 6);
    // The date is written where it changes only.
    std::vector<QString> dates;
    for (const JournalDrawOp& op : Texts(page)) {
        if (op.text.contains(QStringLiteral("/2024")))
            dates.push_back(op.text);
    }
    EXPECT_EQ(dates, (std::vector<QString>{"01/01/2024", "02/01/2024"}));
    const JournalDrawOp* credit = Find(page, QStringLiteral("Sales"));
    ASSERT_TRUE(credit);
    EXPECT_EQ(credit->x1, 112);
    const JournalDrawOp* amount = Find(page, QStringLiteral("10.00"));
    ASSERT_TRUE(amount);
    // Five characters of 7 pixels put x1 at 553; the right edge at 588 is the fixed part.
    EXPECT_EQ(amount->x1 + Plain(amount->text), 588);
    const JournalDrawOp* caption = Find(page, QStringLiteral("Rent / 7")); // the last caption line is trimmed
    ASSERT_TRUE(caption);
    EXPECT_TRUE(caption->bold && caption->italic);
    EXPECT_TRUE(Find(page, QStringLiteral("Fee"))); // a blank number: no " / "
    EXPECT_FALSE(Find(page, QStringLiteral("_")));
}

TEST_F(JournalPageTest, FirstRowInsideASameDateRunIsGrey)
{
    // Starts on the credit line of the first entry. Its date was already written on the line
    // scrolled off above, so it is repeated here in grey.
    const JournalPage page = Draw(1);
    const std::vector<JournalDrawOp> texts = Texts(page);
    const auto firstRow = std::find_if(texts.begin(), texts.end(), [](const auto& op) { return op.y1 == 58; });
    ASSERT_NE(firstRow, texts.end());
    EXPECT_EQ(firstRow->text, QStringLiteral("01/01/2024"));
    // Stops at the first text of another height, so the caption below the row is not tested for
    // grey.
    for (auto op = firstRow; op != texts.end() && op->y1 == 58; ++op)
        EXPECT_EQ(op->colour, QColor(224, 224, 224)) << op->text.toStdString();
    EXPECT_EQ(Find(page, QStringLiteral("02/01/2024"))->colour, QColor(Qt::black));
}

TEST_F(JournalPageTest, ColumnsFollowTheWindowsWidthDownToThreeQuarters)
{
    const JournalPage page = Draw(0, 900);
    EXPECT_DOUBLE_EQ(page.k, 900.0 / 719);
    // The scale is the width over 719, about 1.2517 here, which moves the heading from 525 to
    // about 657.16.
    EXPECT_DOUBLE_EQ(Find(page, QStringLiteral("Debit"))->x1, 525 * 900.0 / 719);
    // A window narrowed to the screen (670 pixels at scale 1.5 on 1024x768)
    // shows its Credit column whole; a narrower one stops at three quarters.
    const JournalPage narrow = Draw(0, 670);
    EXPECT_DOUBLE_EQ(narrow.k, 670.0 / 719);
    for (const JournalDrawOp& op : narrow.ops)
        EXPECT_LE(std::max(op.x1, op.x2), 670) << op.text.toStdString();
    // 500 / 719 would be about 0.695, below the floor of 0.75.
    EXPECT_DOUBLE_EQ(Draw(0, 500).k, 0.75);
}

TEST_F(JournalPageTest, ClickOnCaptionFindsTheNoteLine)
{
    const JournalPage page = Draw();
    // Row 1 runs from 73 to 118 and its caption takes the second 15 pixels, 88 to 103, so 100
    // falls in the caption and still belongs to the credit line.
    EXPECT_EQ(page.rowAt(100, JournalFirstRowTop), 1); // inside "Rent / 7"
    EXPECT_EQ(page.DrawnRowLine[1], 1);
    EXPECT_EQ(page.rowAt(60, JournalFirstRowTop), 0);
    EXPECT_EQ(page.rowAt(50, JournalFirstRowTop), -1);
    EXPECT_EQ(page.rowAt(300, JournalFirstRowTop), -1);
    // Rows ending below the window do not answer the mouse.
    EXPECT_EQ(Draw(0, 719, 120).DrawnRowCount, 2);
}

struct WrapCase {
    const char* caption;
    double limit;
    std::vector<QString> expected;
};

TEST(JournalCaptionWrap, BreaksAtBlanksAndInsideLongWords)
{
    const auto width = [](const QString& t) { return double(t.size()); };
    // A break keeps the blank at the end of its line: "aaa bbb " uses 8 of 10, as "ccc" would not
    // fit. A word longer than the limit starts on a new line and is then cut, "cdefg" and "hijk".
    // An empty caption still gives one empty line.
    const WrapCase cases[] = {
        {"short", 10, {"short"}},
        {"aaa bbb ccc", 10, {"aaa bbb ", "ccc"}},
        {"abcdefghijkl", 6, {"abcdef", "ghijkl"}},
        {"ab cdefghijk", 5, {"ab ", "cdefg", "hijk"}},
        {"", 5, {""}},
    };
    for (const WrapCase& c : cases) {
        SCOPED_TRACE(c.caption);
        std::vector<QString> got;
        for (const CaptionLine& line : WrapCaption(QString::fromLatin1(c.caption), c.limit, QString(), width))
            got.push_back(line.text);
        EXPECT_EQ(got, c.expected);
        QString joined;
        for (const QString& part : got)
            joined += part;
        EXPECT_EQ(joined, QString::fromLatin1(c.caption)); // no character lost
    }
}

TEST(JournalCaptionWrap, CaptionAndCut)
{
    // The number's padding stays in the caption here; a number of blanks alone drops the " / " as
    // well.
    EXPECT_EQ(EntryCaption("Rent", "7             "), QStringLiteral("Rent / 7             "));
    EXPECT_EQ(EntryCaption("Rent", "              "), QStringLiteral("Rent"));
    const auto width = [](const QString& t) { return double(t.size()); };
    EXPECT_EQ(CutToWidth("Cash", 10, width), QStringLiteral("Cash"));
    EXPECT_EQ(CutToWidth("Accounts receivable", 5, width), QStringLiteral("Accou"));
}

} // namespace
