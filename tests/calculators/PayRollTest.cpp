// The payroll window offscreen: the load's titles and figures, leaving
// time, amount and percentage boxes, the key filter, a percentage change
// that ends, and the system decimal character in percentages.

#include "calculators/FigureBoxes.h"
#include "calculators/PayRoll.h"
#include "core/BookSession.h"
#include "platform/Messages.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class PayRollWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        w = std::make_unique<PayRoll>(session);
        w->Form_Load(QStringLiteral("$ :"));
        w->show();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    }
    // Types the text into the box and leaves it for the next one.
    void typeAndLeave(QLineEdit* box, const QString& text)
    {
        box->setFocus();
        box->clear();
        QTest::keyClicks(box, text);
        w->PayNetT->setFocus();
    }

    // Gives each box the focus as Tab does and returns those that do not
    // show whole inside the window then (the window scrolls a box that
    // takes the focus into view), or that cut their figure.
    QStringList boxesNotWhole()
    {
        QStringList faults;
        for (QLineEdit* box : w->findChildren<QLineEdit*>()) {
            if (WidthToShow(*box, box->text()) > box->width())
                faults << QStringLiteral("cut: ") + box->text();
            box->setFocus(Qt::TabFocusReason);
            QApplication::processEvents();
            // The part of the box its parents show, in the window.
            QRect shown(box->mapTo(w.get(), QPoint(0, 0)), box->size());
            for (QWidget* up = box->parentWidget(); up && up != w.get(); up = up->parentWidget())
                shown &= QRect(up->mapTo(w.get(), QPoint(0, 0)), up->size());
            if (shown.size() != box->size() || !w->rect().contains(shown))
                faults << QStringLiteral("outside: ") + box->text();
        }
        return faults;
    }

    ScopedLocale english{MonthFirstLocale()};
    BookSession session;
    std::unique_ptr<PayRoll> w;
};

TEST_F(PayRollWindow, LoadsTitlesAndAnEmptySheet)
{
    EXPECT_EQ(w->windowTitle(), "Payroll Calculator...");
    const std::pair<int, const char*> titles[] = {
        {0, "Start Time :"}, {2, "Lunch :"}, {3, "Hr / Mins :"}, {4, "Total :"}, {5, "Rate $ : P/H"},
        {6, "Gross $ :"},    {7, "% =  $ :"}, {10, "$ :"},       {12, "Net $ :"}, {13, "Deductions :"},
        {15, "TOTALS :"}};
    for (const auto& [index, text] : titles)
        EXPECT_EQ(w->PayTitle[std::size_t(index)]->text(), QString::fromLatin1(text)) << index;
    EXPECT_EQ(w->ShiftT[6]->text(), "Period 7");
    EXPECT_EQ(w->PaySt[0]->text(), "09:00 am");
    EXPECT_EQ(w->PayEnd[6]->text(), "09:00 am");
    EXPECT_EQ(w->PayBreak[3]->text(), "00:00");
    EXPECT_EQ(w->PayTotal[3]->text(), "00:00");
    EXPECT_EQ(w->PayRate[3]->text(), "0");
    EXPECT_EQ(w->PayGross[3]->text(), "0.00");
    EXPECT_EQ(w->PayDe[5][3]->text(), "0");
    EXPECT_EQ(w->PayNet[3]->text(), "0.00");
    EXPECT_EQ(w->PayTotalT->text(), "0:00");
    EXPECT_EQ(w->PayDT[1]->text(), "0.00");
    EXPECT_EQ(w->PayNetT->text(), "0.00");
    EXPECT_TRUE(w->PayGross[0]->isReadOnly());
    EXPECT_EQ(w->size(), QSize(791, 401));
}

TEST_F(PayRollWindow, BoxesShowTheWholeFigureAndRefuseWhatDoesNotFit)
{
    typeAndLeave(w->PayEnd[0], QStringLiteral("10:00 am"));
    typeAndLeave(w->PayRate[0], QStringLiteral("999999999"));
    EXPECT_EQ(w->PayGross[0]->text(), "999,999,999.00");
    for (std::size_t p = 1; p < PayPeriods; ++p) {
        typeAndLeave(w->PayEnd[p], QStringLiteral("08:59 am"));
        typeAndLeave(w->PayRate[p], QStringLiteral("999999999"));
    }
    EXPECT_EQ(w->PayGrossT->text().size(), 18) << "some 145 thousand million";
    // The columns widen for the figures, within the screen; what the screen
    // cannot hold scrolls.
    EXPECT_EQ(boxesNotWhole(), QStringList());
    EXPECT_TRUE(w->screen()->availableGeometry().contains(w->frameGeometry()));

    struct Case {
        QLineEdit* box;
        const char* typed;
        const char* kept;
        const char* message;
    };
    const Case cases[] = {
        {w->PayRate[1], "1234567890", "123456789", "The rate per hour takes at most 9 characters."},
        {w->PayP[0], "-123456", "-1234", "The percentage takes at most 5 characters."},
    };
    for (const Case& c : cases) {
        MessageSeam::clear();
        typeAndLeave(c.box, QString::fromLatin1(c.typed));
        EXPECT_EQ(c.box->text(), c.kept);
        ASSERT_FALSE(MessageSeam::shown().isEmpty()) << c.typed;
        EXPECT_EQ(MessageSeam::shown().front().prompt, c.message);
    }
}

// A window the screen keeps narrower than designed (671 pixels, a
// 1024-pixel screen at a scale of 1.5) narrows its columns no further than
// their figures: a figure that no longer fits scrolls, never loses digits,
// and a box that takes the focus is scrolled whole into view.
TEST_F(PayRollWindow, AWindowKeptNarrowScrollsRatherThanCutAFigure)
{
    w->setMinimumSize(0, 0); // as the screen keeper lowers it
    w->resize(671, w->height());
    for (std::size_t p = 0; p < PayPeriods; ++p) {
        typeAndLeave(w->PayEnd[p], QStringLiteral("11:30 pm"));
        typeAndLeave(w->PayRate[p], QStringLiteral("9999"));
    }
    ASSERT_EQ(w->PayGrossT->text(), "1,014,898.50");
    ASSERT_EQ(w->width(), 671);
    EXPECT_EQ(boxesNotWhole(), QStringList());
}

TEST_F(PayRollWindow, WorksAPeriodAsTheUserTypes)
{
    typeAndLeave(w->PayEnd[0], QStringLiteral("5:30 pm"));
    typeAndLeave(w->PayBreak[0], QStringLiteral("00:30"));
    typeAndLeave(w->PayRate[0], QStringLiteral("20"));
    typeAndLeave(w->PayP[0], QStringLiteral("10"));
    EXPECT_EQ(w->PayEnd[0]->text(), "05:30 pm");
    EXPECT_EQ(w->PayTotal[0]->text(), "08:00");
    EXPECT_EQ(w->PayGross[0]->text(), "160.00");
    EXPECT_EQ(w->PayDe[0][0]->text(), "16");
    EXPECT_EQ(w->PayNet[0]->text(), "144.00");

    typeAndLeave(w->PayDe[3][0], QStringLiteral("12.50"));
    EXPECT_EQ(w->PayDe[3][0]->text(), "12.5");
    EXPECT_EQ(w->PayDT[4]->text(), "12.50");
    EXPECT_EQ(w->PayNetT->text(), "131.50");

    w->PayDe[0][0]->setText(QStringLiteral("3")); // deductions 1 to 3 follow the percentage
    EXPECT_EQ(w->PayDe[0][0]->text(), "16");
}

TEST_F(PayRollWindow, LeavingATimeBox)
{
    typeAndLeave(w->PaySt[1], QStringLiteral("21:30"));
    EXPECT_EQ(w->PaySt[1]->text(), "09:30 pm");
    EXPECT_EQ(w->PayTotal[1]->text(), "11:30");

    // A text that is no time stays as typed and shows red; the period keeps
    // the figures of its last times (they were reset to midnight: 09:00).
    const QColor normal = w->PaySt[1]->palette().color(QPalette::Text);
    for (QLineEdit* box : {w->PayBreak[1], w->PaySt[1], w->PayEnd[1]}) {
        const QString kept = w->PayTotal[1]->text(); // 11:30 at first
        for (const char* typed : {"abc", "09:00 am08:00 am", "25:00", ""}) {
            SCOPED_TRACE(typed);
            typeAndLeave(box, QString::fromLatin1(typed));
            EXPECT_EQ(box->text(), QString::fromLatin1(typed));
            EXPECT_EQ(box->palette().color(QPalette::Text), QColor(Qt::red));
            EXPECT_EQ(w->PayTotal[1]->text(), kept);
        }
        typeAndLeave(box, QStringLiteral("00:00"));
        EXPECT_EQ(box->palette().color(QPalette::Text), normal);
    }
    EXPECT_EQ(w->PaySt[1]->text(), "12:00 am");
    EXPECT_EQ(w->PayTotal[1]->text(), "00:00");
}

// A box shows its text selected however it takes the focus, the first
// start-time box as the window opens included: a time typed at once
// replaces the one shown (it was added to it, and the unreadable result
// became 12:00 am: 08:00 am to 05:00 pm with an hour's lunch at 20 gave
// 16 hours and 320.00).
TEST_F(PayRollWindow, ABoxTakingTheFocusSelectsItsTextSoATimeTypedAtOnceReplacesIt)
{
    for (const Qt::FocusReason reason : {Qt::ActiveWindowFocusReason, Qt::OtherFocusReason, Qt::TabFocusReason}) {
        for (QLineEdit* box : {w->PaySt[0], w->PayBreak[2], w->PayRate[3], w->PayP[0], w->PayDe[4][1]}) {
            SCOPED_TRACE(testing::Message() << "reason " << int(reason) << " box " << box->text().toStdString());
            w->PayNetT->setFocus();
            box->setFocus(reason);
            EXPECT_EQ(box->selectedText(), box->text());
        }
    }
    w->PayNetT->setFocus();
    w->PaySt[0]->setFocus(Qt::ActiveWindowFocusReason); // as the window opens
    QTest::keyClicks(w->PaySt[0], QStringLiteral("08:00 am"));
    EXPECT_EQ(w->PaySt[0]->text(), "08:00 am");
    for (const char* typed : {"05:00 pm", "01:00"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(typed));
    }
    typeAndLeave(w->PayRate[0], QStringLiteral("20"));
    EXPECT_EQ(w->PayEnd[0]->text(), "05:00 pm");
    EXPECT_EQ(w->PayBreak[0]->text(), "01:00");
    EXPECT_EQ(w->PayTotal[0]->text(), "08:00");
    EXPECT_EQ(w->PayGross[0]->text(), "160.00");
}

TEST_F(PayRollWindow, AmountBoxesCleanUpWhenLeft)
{
    const std::pair<const char*, const char*> cases[] = {
        {"1,000", "1000"}, {"12.50", "12.5"}, {"0.125", "0.12"}, {"", "0"}, {"-", "0"}};
    for (const auto& [typed, shown] : cases) {
        typeAndLeave(w->PayRate[2], QString::fromLatin1(typed));
        EXPECT_EQ(w->PayRate[2]->text(), QString::fromLatin1(shown)) << typed;
    }
    w->PayDe[4][2]->setText(QStringLiteral("12abc")); // only a paste can bring letters in
    w->PayDe[4][2]->setFocus();
    w->PayNetT->setFocus();
    EXPECT_EQ(w->PayDe[4][2]->text(), "0") << "no amount: the 0 it counts as";
}

TEST_F(PayRollWindow, PercentagesAboveAHundredBecomeNinetyNine)
{
    typeAndLeave(w->PayP[1], QStringLiteral("150"));
    EXPECT_EQ(w->PayP[1]->text(), "99");
    typeAndLeave(w->PayP[2], QStringLiteral("100"));
    EXPECT_EQ(w->PayP[2]->text(), "100");
}

TEST_F(PayRollWindow, AmountBoxesDiscardLettersTimeBoxesTakeAnyKey)
{
    typeAndLeave(w->PayRate[0], QStringLiteral("1a2.b5"));
    EXPECT_EQ(w->PayRate[0]->text(), "12.5");
    w->PaySt[0]->setFocus();
    w->PaySt[0]->selectAll();
    QTest::keyClicks(w->PaySt[0], QStringLiteral("ab"));
    EXPECT_EQ(w->PaySt[0]->text(), "ab");
}

TEST_F(PayRollWindow, APercentageChangeEnds)
{
    typeAndLeave(w->PayRate[0], QStringLiteral("20"));
    w->PayEnd[0]->setText(QStringLiteral("05:00 pm"));
    w->PayTime(0);
    const int before = w->payTimeCalls();
    w->PayP[0]->setText(QStringLiteral("10"));
    EXPECT_EQ(w->payTimeCalls() - before, PayPeriods) << "one run per period, no endless nesting";
    EXPECT_EQ(w->PayDe[0][0]->text(), "16");
}

TEST(PayRollLocale, PercentagesTakeTheSystemDecimalCharacter)
{
    SystemLocale comma = DayFirstLocale();
    comma.decimalChar = QLatin1Char(',');
    comma.groupChar = QLatin1Char('.');
    ScopedLocale scoped(comma);
    BookSession session;
    PayRoll w(session);
    w.Form_Load(QStringLiteral("€ :"));
    w.PayRate[0]->setText(QStringLiteral("100"));
    w.PayEnd[0]->setText(QStringLiteral("10:00 am")); // one hour: gross 100
    w.PayTime(0);
    w.PayP[0]->setText(QStringLiteral("12,5"));
    EXPECT_EQ(w.PayDe[0][0]->text(), "12,5");
    w.PayP[1]->setText(QStringLiteral("100,5"));
    w.PercentLeft(w.PayP[1]);
    EXPECT_EQ(w.PayP[1]->text(), "99");
    EXPECT_EQ(w.PayTitle[6]->text(), "Gross € :");
}

// Under de_DE a rate of "12.5" was read as 125 (the "." skipped as a
// grouping): it is no amount there, and the boxes show the 0 it counts as.
TEST(PayRollLocale, RatesAndPercentagesWithTheOtherMarkCountAsZeroAndShowIt)
{
    ScopedLocale scoped(NamedLocale("de_DE"));
    BookSession session;
    PayRoll w(session);
    w.Form_Load(QStringLiteral("€ :"));
    w.PayEnd[0]->setText(QStringLiteral("10:00 am")); // one hour
    w.PayRate[0]->setText(QStringLiteral("12.5"));
    w.PayTime(0);
    EXPECT_NE(w.PayGross[0]->text(), "125,00");
    w.AmountLeft(w.PayRate[0], 0);
    EXPECT_EQ(w.PayRate[0]->text(), "0");
    EXPECT_EQ(w.PayGross[0]->text(), "0,00");
    w.PayRate[0]->setText(QStringLiteral("1.012,5"));
    w.AmountLeft(w.PayRate[0], 0);
    EXPECT_EQ(w.PayRate[0]->text(), "1012,5");
    EXPECT_EQ(w.PayGross[0]->text(), "1.012,50");
    w.PayP[0]->setText(QStringLiteral("12.5"));
    w.PercentLeft(w.PayP[0]);
    EXPECT_EQ(w.PayP[0]->text(), "0");
    EXPECT_EQ(w.PayDe[0][0]->text(), "0");
}

} // namespace

// A figure with a fifth decimal is one the book cannot keep: every amount
// box the user types into (found from the window's boxes) keeps it as typed,
// red, and counts it as 0, instead of rounding it unmarked.
TEST_F(PayRollWindow, AFifthDecimalStaysAsTypedInRedAndCountsForNothing)
{
    const QString typed = QStringLiteral("12.34567");
    int checked = 0;
    for (QLineEdit* box : w->findChildren<QLineEdit*>()) {
        if (box->isReadOnly() || !box->isVisible())
            continue;
        typeAndLeave(box, QStringLiteral("12.5"));
        if (box->palette().color(QPalette::Text) == QColor(Qt::red) || box->text() != QStringLiteral("12.5"))
            continue; // a time box (12.5 is no time), or one the sheet works out
        MessageSeam::clear();
        typeAndLeave(box, typed);
        if (!MessageSeam::shown().isEmpty())
            continue; // a percentage: the figure is longer than the box takes, refused in words
        SCOPED_TRACE(box->toolTip().toStdString());
        EXPECT_EQ(box->text(), typed) << "changed";
        EXPECT_EQ(box->palette().color(QPalette::Text), QColor(Qt::red)) << "kept unmarked";
        typeAndLeave(box, QStringLiteral("12.5"));
        EXPECT_NE(box->palette().color(QPalette::Text), QColor(Qt::red));
        ++checked;
    }
    EXPECT_GE(checked, 4) << "the rates and the typed deductions";

    // A red rate counts as 0: the period's gross pay is 0, not 8 hours at 12.3457.
    typeAndLeave(w->PaySt[0], QStringLiteral("9:00 am"));
    typeAndLeave(w->PayEnd[0], QStringLiteral("5:00 pm"));
    typeAndLeave(w->PayBreak[0], QStringLiteral("00:00"));
    typeAndLeave(w->PayRate[0], QStringLiteral("10"));
    EXPECT_EQ(w->PayGross[0]->text(), "80.00");
    typeAndLeave(w->PayRate[0], typed);
    EXPECT_EQ(w->PayRate[0]->text(), typed);
    EXPECT_EQ(w->PayGross[0]->text(), "0.00");
}
