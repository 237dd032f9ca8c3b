// The depreciation window offscreen: the schedule's rows and captions,
// the scroll bar above thirteen years, a shorter schedule after a longer
// one, years below one, an overflowing year, and scrolling there and back.

#include "calculators/Depreciation.h"
#include "platform/Twips.h"
#include "support/TestSupport.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include <gtest/gtest.h>

namespace {

class DepreciationWindow : public ::testing::Test {
protected:
    void calculate(const char* cost, const char* percent, const char* years)
    {
        w.Cost->setText(QString::fromLatin1(cost));
        w.Percent->setText(QString::fromLatin1(percent));
        w.TheYears->setText(QString::fromLatin1(years));
        w.Command1->click();
    }
    int rowWidgets() const { return int(w.Picture1->findChildren<QWidget*>().size()); }

    ScopedLocale english{MonthFirstLocale()};
    Depreciation w;
};

TEST_F(DepreciationWindow, LoadsWithTheDesignedTexts)
{
    EXPECT_EQ(w.windowTitle(), "Depreciation Calculator...");
    EXPECT_EQ(w.Label1[3]->text(), "Reducing Balance :");
    EXPECT_EQ(w.Command1->text(), "Calculate");
    EXPECT_EQ(w.Frame1->title(), "Reducing Balance Depreciation");
    EXPECT_EQ(w.Percent->text(), "20");
    EXPECT_EQ(w.Cost->maxLength(), 10);
    EXPECT_EQ(w.TheYears->maxLength(), 2);
    EXPECT_EQ(w.size(), QSize(380, 442));
    EXPECT_FALSE(w.Frame1->isVisibleTo(&w));
}

TEST_F(DepreciationWindow, ShowsTheScheduleRowByRow)
{
    calculate("1000", "20", "3");
    ASSERT_EQ(w.RowsShown, 2);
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
    calculate("9e14", "-9", "5");
    ASSERT_EQ(w.L1.size(), 2u) << "nothing below the overflowing year";
    EXPECT_EQ(w.Stage1[0]->text(), "900,000,000,000,000.00");
    EXPECT_EQ(w.Stage1[1]->text(), "Overflow");
    EXPECT_EQ(w.L1[1]->text(), "Year 2:");

    calculate("9e14", "-9", "20");
    EXPECT_FALSE(w.VScroll1->isVisibleTo(&w)) << "two rows need no scroll bar";

    calculate("1e20", "20", "5");
    ASSERT_EQ(w.L1.size(), 1u);
    EXPECT_EQ(w.Stage1[0]->text(), "Overflow");
    EXPECT_EQ(w.Stage2[0]->text(), "");
}

} // namespace
