// The depreciation window offscreen: the schedule's rows and captions,
// the scroll bar above thirteen years, a shorter schedule after a longer
// one, years below one, an overflowing year, and scrolling there and back.

#include "calculators/Depreciation.h"
#include "controls/ButtonKeys.h"
#include "core/BookSession.h"
#include "calculators/FigureBoxes.h"
#include "platform/Messages.h"
#include "platform/Twips.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Drives the depreciation window without showing it, except where a test needs the focus. Each
// test gets a fresh window built on its own session under a month-first locale. It puts texts in
// the cost, rate and years boxes, clicks the button, and then reads the row widgets, captions,
// scroll bar and RowsShown directly. Refusals are read from MessageSeam, which tests clear just
// before the action they judge, so that earlier messages don't count.
class DepreciationWindow : public ::testing::Test {
protected:
    // The click runs its handler before returning, so callers can read the new rows on the next
    // line. setText obeys a box's maximum length just as typing does, so a longer figure needs
    // that limit raised first.
    void calculate(const char* cost, const char* percent, const char* years)
    {
        w.Cost->setText(QString::fromLatin1(cost));
        w.Percent->setText(QString::fromLatin1(percent));
        w.TheYears->setText(QString::fromLatin1(years));
        w.Command1->click();
    }
    // Counts widgets at every depth under Picture1, including any merely hidden or still waiting
    // for deletion, so a row that was not really removed shows up in the number.
    int rowWidgets() const { return int(w.Picture1->findChildren<QWidget*>().size()); }

    // Members are built in this order and destroyed in reverse: the locale is set before the
    // window formats anything, and the session outlives the window that uses it.
    ScopedLocale english{MonthFirstLocale()};
    BookSession session;
    Depreciation w{session};
};

TEST_F(DepreciationWindow, LoadsWithTheDesignedTexts)
{
    EXPECT_EQ(w.windowTitle(), "Depreciation Calculator...");
    EXPECT_EQ(w.Label1[3]->text(), "Reducing Balance :");
    EXPECT_EQ(w.Command1->text(), "Calculate");
    EXPECT_EQ(w.Frame1->title(), "Reducing Balance Depreciation");
    EXPECT_EQ(w.Percent->text(), "20");
    EXPECT_EQ(w.size(), QSize(380, 442));
    // The window is never shown here, so isVisible() would be false for every child; isVisibleTo
    // tells whether the frame itself is hidden.
    EXPECT_FALSE(w.Frame1->isVisibleTo(&w));
}

TEST_F(DepreciationWindow, TypingPastABoxsLengthIsRefusedWithAMessageNotCut)
{
    struct Case {
        QLineEdit* box;
        const char* typed;
        const char* kept;
        const char* message;
    };
    const Case cases[] = {
        {w.Cost, "999999999.99", "999999999.", "The cost of the asset takes at most 10 characters."},
        {w.Percent, "100", "10", "The rate takes at most 2 characters."},
        {w.TheYears, "100", "10", "The number of years takes at most 2 characters."},
    };
    for (const Case& c : cases) {
        // The rate box loads with "20", which already fills its two characters; without clearing
        // it, the first key would be refused.
        c.box->clear();
        MessageSeam::clear();
        QTest::keyClicks(c.box, QString::fromLatin1(c.typed));
        EXPECT_EQ(c.box->text(), c.kept);
        ASSERT_FALSE(MessageSeam::shown().isEmpty()) << c.typed;
        EXPECT_EQ(MessageSeam::shown().front().prompt, c.message);
    }
}

TEST_F(DepreciationWindow, TheValueBoxesShowTheWholeFigure)
{
    calculate("9999999999", "-9", "99"); // the book value grows to some 47 million million
    // RowsShown is the index of the last row, not the count: 99 years give 98, and a single year
    // gives 0.
    ASSERT_EQ(w.RowsShown, 98);
    for (std::size_t i = 0; i < w.Stage1.size(); ++i) {
        for (QLineEdit* box : {w.Stage1[i], w.Stage2[i]})
            EXPECT_LE(WidthToShow(*box, box->text()), box->width()) << box->text().toStdString();
    }
    // QRect's right() is the last pixel inside the box, so the + 1 steps to the first one beyond
    // it before the gap is added.
    EXPECT_EQ(w.L2[98]->x(), w.Stage1[98]->geometry().right() + 1 + TwipsToPixels(105));
    EXPECT_LE(w.Stage2[98]->geometry().right(), w.Picture1->width());
    EXPECT_LE(w.Frame1->geometry().right(), w.width());
}

TEST_F(DepreciationWindow, ShowsTheScheduleRowByRow)
{
    calculate("1000", "20", "3");
    ASSERT_EQ(w.RowsShown, 2);
    // Each year takes 20% of the book value left: 1000 loses 200, 800 loses 160, 640 loses 128.
    const char* const books[] = {"1,000.00", "800.00", "640.00"};
    const char* const years[] = {"200.00", "160.00", "128.00"};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(w.Stage1[i]->text(), QString::fromLatin1(books[i]));
        EXPECT_EQ(w.Stage2[i]->text(), QString::fromLatin1(years[i]));
        EXPECT_EQ(w.L1[i]->text(), QStringLiteral("Year %1:").arg(i + 1));
        EXPECT_EQ(w.L2[i]->text(), "x 20% =");
        EXPECT_TRUE(w.Stage1[i]->isReadOnly());
    }
    EXPECT_EQ(w.Stage1[1]->y(), TwipsToPixels(360 + 250));
    EXPECT_TRUE(w.Frame1->isVisibleTo(&w));
    EXPECT_FALSE(w.VScroll1->isVisibleTo(&w));
}

TEST_F(DepreciationWindow, ScrollBarAboveThirteenYears)
{
    calculate("1000", "20", "13");
    EXPECT_FALSE(w.VScroll1->isVisibleTo(&w));
    calculate("1000", "20", "14");
    EXPECT_TRUE(w.VScroll1->isVisibleTo(&w));
    // The scroll value is in twips, since the expected positions below subtract it before
    // converting to pixels: 360 * 13 + 250 - 115 = 4815 twips for the last row.
    EXPECT_EQ(w.VScroll1->maximum(), 115);
    EXPECT_EQ(w.VScroll1->value(), 0);

    const int top = w.Stage1[13]->y();
    w.VScroll1->setValue(115);
    EXPECT_EQ(w.Stage1[13]->y(), TwipsToPixels(360 * 13 + 250 - 115));
    EXPECT_EQ(w.L1[0]->y(), TwipsToPixels(120 - 115));
    w.VScroll1->setValue(0);
    EXPECT_EQ(w.Stage1[13]->y(), top) << "every row returns to its place";
}

TEST_F(DepreciationWindow, EachCalculationReplacesTheRows)
{
    calculate("1000", "20", "5");
    calculate("1000", "20", "3");
    EXPECT_EQ(w.L1.size(), 3u);
    EXPECT_EQ(rowWidgets(), 12) << "exactly three rows of four controls";

    calculate("1000", "20", ".5"); // below one year: the schedule stays
    EXPECT_EQ(w.L1.size(), 3u);
    calculate("1000", "20", "1");
    EXPECT_EQ(w.L1.size(), 1u);
    EXPECT_EQ(rowWidgets(), 4);
    EXPECT_EQ(w.RowsShown, 0);
}

TEST_F(DepreciationWindow, AYearBeyondTheRangeEndsTheSchedule)
{
    // Ten digits never leave the range: the box is given room for more.
    w.Cost->setMaxLength(32);
    // A rate of -9 makes the value grow: 900 million million becomes 981 million million in year
    // 2, past the roughly 922 million million that a 64-bit count of ten-thousandths can hold.
    calculate("900000000000000", "-9", "5");
    ASSERT_EQ(w.L1.size(), 2u) << "nothing below the overflowing year";
    EXPECT_EQ(w.Stage1[0]->text(), "900,000,000,000,000.00");
    EXPECT_EQ(w.Stage1[1]->text(), "Overflow");
    EXPECT_EQ(w.L1[1]->text(), "Year 2:");

    // The bar follows the rows made, not the years asked for: 20 is above thirteen, but the
    // schedule stops at row two.
    calculate("900000000000000", "-9", "20");
    EXPECT_FALSE(w.VScroll1->isVisibleTo(&w)) << "two rows need no scroll bar";

    // Here the cost itself is out of range, so the first row is also the last and has no
    // depreciation figure.
    calculate("100000000000000000000", "20", "5");
    ASSERT_EQ(w.L1.size(), 1u);
    EXPECT_EQ(w.Stage1[0]->text(), "Overflow");
    EXPECT_EQ(w.Stage2[0]->text(), "");
}

// Under de_DE "10.000" is ten thousand (it was 10,00) and "1234,56" is
// 1.234,56 (it was 1.234,00); "1234.56" is no amount there: a message, and
// the schedule shown stays.
TEST_F(DepreciationWindow, TheCostIsReadByTheLocalesOneRule)
{
    // The window was built under the English locale, so this also shows that the locale is looked
    // up at each calculation, not kept from construction.
    ScopedLocale german{NamedLocale("de_DE")};
    calculate("10.000", "20", "2");
    EXPECT_EQ(w.Stage1[0]->text(), "10.000,00");
    EXPECT_EQ(w.Stage2[0]->text(), "2.000,00");
    calculate("1234,56", "20", "2");
    EXPECT_EQ(w.Stage1[0]->text(), "1.234,56");
    MessageSeam::clear();
    calculate("1234.56", "20", "2");
    ASSERT_EQ(MessageSeam::shown().size(), 1);
    EXPECT_EQ(MessageSeam::shown().front().prompt, "The cost of the asset is not an amount.");
    EXPECT_EQ(w.Stage1[0]->text(), "1.234,56") << "the schedule shown stays";
}

} // namespace

// Return in a figure box calculates, as Calculate does; Return on the
// focused Calculate button presses it.
TEST_F(DepreciationWindow, ReturnInAFigureBoxOrOnCalculateCalculates)
{
    w.show();
    QApplication::setActiveWindow(&w);
    for (QLineEdit* box : {w.Cost, w.Percent, w.TheYears})
        EXPECT_EQ(ButtonForReturn(box), w.Command1) << box->toolTip().toStdString();
    EXPECT_EQ(ButtonForReturn(w.Command1), w.Command1);
    AnswerReturnOnButtons(*qApp);
    // The rate is left at the 20 it loads with, so all three figures are present when Return is
    // pressed.
    w.Cost->setText(QStringLiteral("1000"));
    w.TheYears->setText(QStringLiteral("3"));
    w.TheYears->setFocus(Qt::TabFocusReason);
    QTest::keyClick(w.TheYears, Qt::Key_Return);
    EXPECT_TRUE(w.Frame1->isVisibleTo(&w)) << "Return in a box did not calculate";
}

// A cost with a fifth decimal shows red and is refused in words, not rounded.
TEST_F(DepreciationWindow, ACostWithAFifthDecimalIsRedAndRefused)
{
    calculate("1000", "20", "2");
    const QString shown = w.Stage1[0]->text();
    MessageSeam::clear();
    // Exactly ten characters, the most the cost box takes, so the fifth decimal reaches the check
    // instead of being cut off.
    calculate("1000.12345", "20", "2");
    EXPECT_EQ(w.Cost->text(), QStringLiteral("1000.12345"));
    EXPECT_EQ(w.Cost->palette().color(QPalette::Text), QColor(Qt::red));
    ASSERT_EQ(MessageSeam::shown().size(), 1);
    EXPECT_EQ(MessageSeam::shown().front().prompt,
              "The cost of the asset is not an amount the book can keep (at most four decimals).");
    EXPECT_EQ(w.Stage1[0]->text(), shown) << "the schedule shown stays";
    // No click follows: changing the text alone must take the red away.
    w.Cost->setText(QStringLiteral("1000.1234"));
    EXPECT_NE(w.Cost->palette().color(QPalette::Text), QColor(Qt::red));
}
