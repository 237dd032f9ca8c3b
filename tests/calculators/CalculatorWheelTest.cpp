// The mouse wheel over the calculators' rows: the depreciation schedule and
// the rolling tape scroll under it, over their boxes as over their bars.

#include "calculators/Depreciation.h"
#include "calculators/Rolling_Caculator.h"
#include "core/BookSession.h"
#include "platform/Clipboard.h"
#include "platform/Twips.h"
#include "support/TestSupport.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

TEST(CalculatorWheel, ANotchOverTheDepreciationScheduleMovesItByRows)
{
    ScopedLocale english{MonthFirstLocale()};
    BookSession session;
    Depreciation w{session};
    w.show();
    w.Cost->setText(QStringLiteral("1000"));
    w.Percent->setText(QStringLiteral("20"));
    w.TheYears->setText(QStringLiteral("40"));
    w.Command1->click();
    ASSERT_TRUE(w.VScroll1->isVisibleTo(&w));
    const int top = w.Stage1[0]->y();

    for (QWidget* over : {static_cast<QWidget*>(w.Stage1[2]), static_cast<QWidget*>(w.Picture1)}) {
        SCOPED_TRACE(over->metaObject()->className());
        WheelNotchOver(over, -120);
        EXPECT_GE(top - w.Stage1[0]->y(), TwipsToPixels(360)) << "a notch moved less than a row";
        WheelNotchOver(over, 120);
        EXPECT_EQ(w.Stage1[0]->y(), top);
    }
    // An arrow step is a row.
    w.VScroll1->triggerAction(QScrollBar::SliderSingleStepAdd);
    EXPECT_EQ(top - w.Stage1[0]->y(), TwipsToPixels(360));
}

TEST(CalculatorWheel, ANotchOverTheRollingTapeMovesItALine)
{
    ScopedLocale english{MonthFirstLocale()};
    Rolling_Caculator w;
    w.resize(250, 200);
    w.show();
    w.activateWindow(); // its first activation clears the tape
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QStringList lines;
    for (int k = 1; k <= 30; ++k)
        lines << QString::number(k);
    Clipboard::setText(lines.join(QStringLiteral("\r\n")));
    w.P_m_Click();
    ASSERT_GT(w.ScrollNum->maximum(), 2);
    w.ScrollNum->setValue(1);
    const QString shown = w.CalAmount[0]->text();
    WheelNotchOver(w.CalAmount[1], -120); // down the tape, over a box of it
    EXPECT_EQ(w.ScrollNum->value(), 2);
    EXPECT_NE(w.CalAmount[0]->text(), shown) << "the tape did not move";
    WheelNotchOver(w.CalAmount[1], 120);
    EXPECT_EQ(w.ScrollNum->value(), 1);
    EXPECT_EQ(w.CalAmount[0]->text(), shown);
}
