#include "core/Book.h"
#include "core/Lookups.h"
#include "support/JournalBuilder.h"
#include "support/TestSupport.h"
#include "views/RunningPage.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Every character 7 pixels wide, 8 in bold.
double Measure(const QString& text, bool bold)
{
    return double(text.size()) * (bold ? 8 : 7);
}

class RunningPageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        book = LedgerChartBook();
        book.Settings.DateStyleIndex = 2;
        book.Settings.TAccountDecimals = 2;
    }

    // Rows of the given balances, debits and credits; row r from line 10 r.
    static LedgerRows Rows(const std::vector<std::array<double, 3>>& cells)
    {
        LedgerRows rows;
        std::int32_t line = 0;
        for (const auto& c : cells) {
            rows.append(line, Jan(2), EntryNumber(QStringLiteral("7")), Currency::fromInt(400), Currency::fromDouble(c[0]),
                        Currency::fromDouble(c[1]), Currency::fromDouble(c[2]));
            line += 10;
        }
        return rows;
    }
    RunningPage draw(const LedgerRows& rows, int height = 400, std::int32_t first = 0, std::int32_t clicked = -1,
                     int width = 904)
    {
        return DrawRunningPage({width, height, &rows, first, clicked, 2, &book, NumberChars{}}, Measure);
    }
    static std::vector<QString> TextsAt(const RunningPage& page, double y)
    {
        std::vector<QString> texts;
        for (const PageText& t : page.texts)
            if (t.y == y)
                texts.push_back(t.text);
        return texts;
    }

    ScopedLocale locale{DayFirstLocale()};
    Book book;
};

} // namespace

TEST_F(RunningPageTest, FiveRowsOnAFourHundredPixelPage)
{
    const LedgerRows rows = Rows({{1, 0, 1}, {2, 0, 3}, {0, 1, 2}, {0, 2, 0}, {0, 1, -1}});
    const RunningPage page = draw(rows);
    EXPECT_EQ(page.PageRows, 16); // slots 0 .. 16
    ASSERT_EQ(page.PageRowTops.size(), 18u);
    EXPECT_EQ(page.PageRowTops[0], 60);
    EXPECT_EQ(page.PageRowTops[4], 140);
    EXPECT_EQ(page.PageRowTops[5], 180); // the last row's band is 40 pixels high
    EXPECT_EQ(page.PageRowTops[6], 0);
    EXPECT_EQ(page.PageRowLines[4], 40);

    const struct {
        double x, y;
        bool click;
        int slot;
    } probes[] = {
        {100, 60, false, 0}, {100, 60, true, -1}, {100, 140, false, 4}, {100, 179, true, 4},
        {100, 180, false, -1}, {883, 100, false, 2}, {884, 110, true, -1}, {883, 110, true, 2}, {100, 100, true, -1},
    };
    for (const auto& p : probes) {
        SCOPED_TRACE(testing::Message() << p.x << "," << p.y << (p.click ? " click" : " hover"));
        EXPECT_EQ(RunningPageSlotAt(page, p.x, p.y, 904, p.click), p.slot);
    }
    // The header band: six boxes from y 32 to 55, then the white body.
    ASSERT_EQ(page.boxes.size(), 7u);
    EXPECT_EQ(page.boxes[0].x1, 2);
    EXPECT_EQ(page.boxes[0].fill, 0xC0FFFFu);
    EXPECT_EQ(page.boxes[6].y2, 377);
    EXPECT_DOUBLE_EQ(page.boxes[5].x2, 879);
}

TEST_F(RunningPageTest, TheDrCrMarkCarriesOverZeroBalancesAndZeroAmountsAreBlank)
{
    const LedgerRows rows = Rows({{0, 0, 0}, {0, 5, -5}, {5, 0, 0}, {0.004, 0, 0.004}, {0.5, 0, 0.504}, {0, -3, 3.504}});
    const RunningPage page = draw(rows);
    const std::vector<std::vector<QString>> expected = {
        {"02/01/2024", "7", "Sales", "0.00"},
        {"02/01/2024", "7", "Sales", "5.00", "5.00 Cr"},
        {"02/01/2024", "7", "Sales", "5.00", "0.00 Cr"},
        {"02/01/2024", "7", "Sales", "0.00 Cr"},
        {"02/01/2024", "7", "Sales", "0.50", "0.50 Dr"},
        {"02/01/2024", "7", "Sales", "(3.00)", "3.50 Dr"},
    };
    for (std::size_t r = 0; r < expected.size(); ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(TextsAt(page, 60 + 20.0 * double(r)), expected[r]);
    }
    // Right-aligned: the balance ends 4 pixels inside W.
    for (const PageText& t : page.texts) {
        if (t.text == QStringLiteral("0.50 Dr")) {
            EXPECT_DOUBLE_EQ(t.x + Measure(t.text, false), 879 - 4);
        }
    }
}

TEST_F(RunningPageTest, ScrollingStartsAtTheValueAndTheClickedSlotIsBold)
{
    LedgerRows rows;
    for (int r = 0; r < 40; ++r)
        rows.append(r, Jan(2), EntryNumber(QString::number(r)), Currency::fromInt(400), Currency::fromInt(1), Currency(),
                    Currency::fromInt(r + 1));
    const RunningPage page = draw(rows, 400, 30, 2);
    EXPECT_EQ(page.PageRowLines[0], 30);
    EXPECT_EQ(page.PageRowTops[10], 280); // rows 30..39 fill slots 0..9
    for (const PageText& t : page.texts) {
        if (t.y >= 60) {
            EXPECT_EQ(t.bold, t.y == 100) << t.text.toStdString();
        }
    }
    // A full page: the slot after the last ends the band.
    const RunningPage full = draw(rows, 400, 0);
    EXPECT_EQ(full.PageRowTops[17], 60 + 20 * 17);
    // A low window still has its 20 rows less 26 pixels.
    EXPECT_EQ(draw(rows, 60).PageRows, 0);
}

// A long account name, or one holding a line break, stays in the Account
// column on its one line, clipped with "..." before the figures.
// A window kept narrow by the screen (670 pixels at scale 1.5 on 1024x768)
// shows each date whole, from its first digit, and the number after it.
TEST_F(RunningPageTest, ANarrowWindowShowsWholeDates)
{
    const LedgerRows rows = Rows({{1, 1, 0}, {2, 0, 1}});
    for (const int width : {904, 670, 500}) {
        SCOPED_TRACE(width);
        const RunningPage page = draw(rows, 400, 0, -1, width);
        int dates = 0;
        for (const PageText& t : page.texts)
            if (t.text == QStringLiteral("02/01/2024")) {
                ++dates;
                EXPECT_GE(t.x, 2);
                for (const PageText& number : page.texts)
                    if (number.y == t.y && number.text == QStringLiteral("7")) {
                        EXPECT_GE(number.x, t.x + Measure(t.text, false));
                    }
            }
        EXPECT_EQ(dates, 2);
    }
}

TEST_F(RunningPageTest, ALongAccountNameIsClippedBeforeTheFigures)
{
    const struct {
        const char* what;
        QString name;
        QString shown;
    } cases[] = {
        {"fits", QStringLiteral("Sales"), QStringLiteral("Sales")},
        // From 188.6 to 4 short of the debit figure at 522.5: 47 characters of 7 pixels.
        {"long", QString(200, QLatin1Char('S')), QString(44, QLatin1Char('S')) + QStringLiteral("...")},
        {"two lines", QStringLiteral("Sales\r\nand more"), QStringLiteral("Sales and more")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        book.AccName[std::size_t(AccountSlotByFolio(book, Currency::fromInt(400)))] = c.name;
        const LedgerRows rows = Rows({{900000000000, 900000000000, 900000000000}});
        const RunningPage page = draw(rows);
        const auto name = std::find_if(page.texts.begin(), page.texts.end(),
                                       [](const PageText& t) { return t.text.startsWith(QStringLiteral("Sales")) || t.text.startsWith(QStringLiteral("SSS")); });
        ASSERT_NE(name, page.texts.end());
        EXPECT_EQ(name->text, c.shown);
        for (const PageText& other : page.texts)
            if (other.y == name->y && other.x > name->x) {
                EXPECT_LE(name->x + Measure(name->text, name->bold), other.x) << other.text.toStdString();
            }
    }
}
