// The rolling calculator window offscreen: typing in upper and last rows,
// Enter growing the tape, the arrows at both ends, rounded values left
// alone, operator clicks, the menus and the layout.

#include "calculators/FigureBoxes.h"
#include "calculators/Rolling_Caculator.h"
#include "platform/Clipboard.h"
#include "platform/Messages.h"
#include "support/TestSupport.h"

#include <QAction>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

namespace {

// Drives a real Rolling_Caculator through key presses, its click handlers and the clipboard, then
// reads the outcome from the boxes, the result line and the tape behind them. A fresh, small
// window is shown for each fixture test under a month-first locale. Typed keys go to whichever box
// has the focus, so the window's own focus moves decide where the next character lands. The
// clipboard and the recorded messages are shared state, so tests set the one and clear the other
// before relying on them.
class RollingCalculator : public ::testing::Test {
protected:
    void SetUp() override
    {
        window = std::make_unique<Rolling_Caculator>();
        window->resize(250, 200); // a few rows, so the last row is near
        window->show();
        window->activateWindow();
        // A widget in an inactive window never reports hasFocus(), so the focus checks depend on
        // this wait. A failed assertion here keeps the test body from running.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        last = window->tape().VisibleRows;
        // Some tests read box(3), so row index 3 must exist.
        ASSERT_GE(last, 3);
    }

    QLineEdit* box(int row) { return window->CalAmount[std::size_t(row)]; }
    // The prompts of the message boxes shown since the last MessageSeam::clear().
    static QStringList prompts()
    {
        QStringList shown;
        for (const ShownMessage& message : MessageSeam::shown())
            shown << message.prompt;
        return shown;
    }
    QString total() { return window->TotalAmount->text(); }
    // Types each character of `keys` into whichever row has the focus.
    void type(const QString& keys)
    {
        // The focus widget is looked up again for each key because an operator key moves the focus
        // in mid-text. Characters outside Latin-1 would become 0, so `keys` must stay within it.
        for (QChar c : keys)
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    }
    void focus(int row)
    {
        box(row)->setFocus();
        // A failed ASSERT in a helper leaves only the helper; the calling test goes on.
        ASSERT_TRUE(box(row)->hasFocus());
    }
    int focusedRow()
    {
        for (int row = 0; row <= last; ++row)
            if (box(row)->hasFocus())
                return row;
        return -1;
    }

    // Declared before the window so that it is destroyed after it: the window lives wholly under
    // this locale.
    ScopedLocale english{MonthFirstLocale()};
    std::unique_ptr<Rolling_Caculator> window;
    // Index of the last visible row, not a count: the rows run from 0 to last.
    int last = 0;
};

TEST_F(RollingCalculator, StartsClearedWithTheDesignedControls)
{
    EXPECT_EQ(window->windowTitle(), "Norvale V7.5");
    EXPECT_TRUE(box(0)->hasFocus());
    EXPECT_EQ(total(), "");
    EXPECT_EQ(box(0)->toolTip(), "Enter Value...");
    EXPECT_EQ(window->TotalAmount->toolTip(), "Total...");
    EXPECT_TRUE(window->dp1[2]->isChecked());
    EXPECT_TRUE(window->CalcFuntions[0]->isChecked());
    // The result line stays inside the window, under the last shown row.
    EXPECT_LE(window->TotalAmount->geometry().bottom(), window->centralWidget()->height());
    EXPECT_GT(window->TotalAmount->y(), box(last)->geometry().bottom());
}

TEST_F(RollingCalculator, TenTimesThreeInAnUpperRowAndInTheLastRow)
{
    type("10*");
    EXPECT_EQ(focusedRow(), 1);
    EXPECT_EQ(total(), "10.00") << "the operator reaches the tape with the next row's key";
    EXPECT_EQ(box(0)->text(), "10.00");
    type("3");
    EXPECT_EQ(total(), "30.00");

    window->Clear_Total_Click();
    // No row lies below this one, so the operator key has to add a line and scroll. M goes from 0
    // to 1 and the 3 is typed into the same box, now showing the new line.
    focus(last);
    type("10*3");
    EXPECT_EQ(total(), "30.00");
    EXPECT_EQ(window->tape().M, 1);
    EXPECT_EQ(focusedRow(), last);
}

TEST_F(RollingCalculator, EnterAtTheEndAddsOneLineAndTheArrowsStopAtBothEnds)
{
    focus(last);
    type("5");
    QTest::keyClick(box(last), Qt::Key_Return);
    EXPECT_EQ(window->tape().M, 1);
    EXPECT_EQ(window->tape().V, 1);
    // U is the index of the tape's last line: the furthest view start, M, plus the last row's
    // index.
    EXPECT_EQ(window->tape().U(), 1 + last);
    EXPECT_EQ(window->ScrollNum->value(), 1);
    EXPECT_EQ(box(last - 1)->text(), "5.00");
    EXPECT_EQ(window->tape().LineOps.back(), QLatin1Char('+'));

    QTest::keyClick(box(last), Qt::Key_Down); // V = M: nothing moves
    EXPECT_EQ(window->tape().V, 1);
    EXPECT_EQ(focusedRow(), last);
    focus(0);
    QTest::keyClick(box(0), Qt::Key_Up);
    EXPECT_EQ(window->tape().V, 0);
    QTest::keyClick(box(0), Qt::Key_Up); // V = 0: nothing moves
    EXPECT_EQ(window->tape().V, 0);
    EXPECT_EQ(focusedRow(), 0);
    // Away from the ends an arrow moves the focus between rows and leaves the view alone.
    QTest::keyClick(box(0), Qt::Key_Down);
    EXPECT_EQ(focusedRow(), 1);
}

TEST_F(RollingCalculator, ARoundedValueKeepsItsExactValueUnderTheArrows)
{
    Clipboard::setText("3.33333333333\r\n1");
    window->P_m_Click();
    EXPECT_EQ(box(0)->text(), "3.33");
    focus(0);
    // The arrows and Shift pass over a box that shows 3.33. If any of them stored the box's text
    // again, the total below would come to 4.33 instead of 4.33333333333.
    QTest::keyClick(box(0), Qt::Key_Down);
    QTest::keyClick(box(1), Qt::Key_Up);
    QTest::keyClick(box(0), Qt::Key_Shift);
    window->dp1_Click(25);
    EXPECT_EQ(total(), "4.33") << "the result keeps its text until the next recomputation";
    window->CalcFuntions_Click(0);
    EXPECT_EQ(total(), "4.33333333333");
    EXPECT_EQ(box(0)->text(), "3.33333333333");
}

TEST_F(RollingCalculator, RejectedKeysAndTheOperatorButton)
{
    type("1H2I3a");
    EXPECT_EQ(box(0)->text(), "123");
    EXPECT_EQ(total(), "123.00");
    // The first line's operator counts as well: with "-" the total is 0 - 123. The box stays black
    // because its own value is still positive.
    window->Op_Click(0);
    EXPECT_EQ(window->Op[0]->text(), "-");
    EXPECT_EQ(total(), "(123.00)");
    EXPECT_EQ(box(0)->palette().color(QPalette::Text), QColor(Qt::black));
    box(0)->clear();
    type(".40");
    for (int i = 0; i < 50; ++i)
        type("1");
    EXPECT_EQ(box(0)->text().size(), 40) << "typing stops at 40 characters";
}

TEST_F(RollingCalculator, AValueTheTapeCannotHoldIsRefusedWhereItIsTypedOrPasted)
{
    MessageSeam::clear();
    // The limit lies in the value, not the digit count: 28 nines fit, 29 nines exceed
    // 79228162514264337593543950335, yet the 29-digit sum of 28 nines and 1 is still shown.
    type(QString(28, QLatin1Char('9')));
    EXPECT_TRUE(prompts().isEmpty());
    type("9"); // the 29th digit: beyond the range
    ASSERT_EQ(prompts(), QStringList{"The value is too large for the calculator."});
    EXPECT_EQ(box(0)->text(), QString(28, QLatin1Char('9'))) << "the box shows what its line holds";
    type("+1");
    window->dp1_Click(25);
    window->CalcFuntions_Click(0);
    EXPECT_EQ(total(), "10000000000000000000000000000");

    MessageSeam::clear();
    Clipboard::setText("5\r\n1000000000000000000000000000000\r\n7");
    window->P_m_Click();
    ASSERT_EQ(prompts(),
              QStringList{"Line 2 of the clipboard holds a value too large for the calculator. Nothing was pasted."});
    EXPECT_EQ(total(), "10000000000000000000000000000") << "the tape stays as it was";
    EXPECT_EQ(box(0)->text(), QString(28, QLatin1Char('9')));
}

TEST_F(RollingCalculator, APasteCutAtTheTapesLimitSaysSo)
{
    MessageSeam::clear();
    QStringList many(40'000, QStringLiteral("1"));
    Clipboard::setText(many.join("\r\n"));
    window->P_m_Click();
    const int kept = PasteViewLimit + 1 + last + 1;
    ASSERT_EQ(prompts(), QStringList{QStringLiteral("The tape holds no more lines: the first %1 lines were "
                                                             "pasted and the rest of the clipboard was left out.")
                                                  .arg(kept)});
    EXPECT_EQ(window->tape().U() + 1, kept);
    // Each line holds 1, so the total equals the number of lines kept.
    EXPECT_EQ(total(), QLocale(QLocale::English).toString(kept) + ".00") << "not \"Overflow\"";
}

TEST_F(RollingCalculator, PasteSortCopyAndModes)
{
    Clipboard::setText("5\r\n0\r\n3\r\n-2");
    window->P_m_Click();
    EXPECT_EQ(total(), "6.00");
    EXPECT_EQ(box(3)->text(), "(2.00)");
    EXPECT_EQ(box(3)->palette().color(QPalette::Text), QColor(255, 0, 0));
    // Sorting puts the zero after the other values, where its box shows blank. The total holds
    // because every operator here is "+".
    window->SortNm_Click();
    EXPECT_EQ(box(0)->text(), "(2.00)");
    EXPECT_EQ(box(3)->text(), "");
    EXPECT_EQ(total(), "6.00");
    window->C_m_Click();
    EXPECT_TRUE(Clipboard::text().startsWith("-2\r\n3\r\n5\r\n0\r\n"));
    // The median takes the positive lines only: 3 and 5 give 4. In the mode below each occurs
    // once, and the tie goes to the smaller, 3.
    window->CalcFuntions_Click(2);
    EXPECT_EQ(total(), "Mean : 4");
    EXPECT_TRUE(window->CalcFuntions[2]->isChecked());
    EXPECT_FALSE(window->CalcFuntions[0]->isChecked());
    window->CalcFuntions_Click(3);
    EXPECT_EQ(total(), "Mode : 3");

    Clipboard::setText("1\t\tCash\t100\tsale\r\n\t2\tSales\t60\t\r\n\t3\tTax\t40\t_\r\nNV");
    // Back to the plain total first, as the mode set above would otherwise shape the result. The
    // credit rows are subtracted: 100 - 60 - 40 leaves .00.
    window->CalcFuntions_Click(0);
    window->P_m_Click();
    EXPECT_EQ(total(), ".00");
    EXPECT_EQ(window->Op[1]->text(), "-");
}

TEST_F(RollingCalculator, AnEntryCopyWithADoubtfulNumberIsRefusedAsTheMainWindowRefusesIt)
{
    Clipboard::setText("5\r\n3");
    window->P_m_Click();
    // Cleared after the first paste, so that the prompt checked below can only come from the
    // refused one.
    MessageSeam::clear();
    Clipboard::setText("1\t\tCash\t1.234,56\tsale\r\n\t2\tSales\t1.234,56\t_\r\nNV");
    window->P_m_Click();
    ASSERT_EQ(prompts(), QStringList{"A number of the entry on the clipboard cannot be read without doubt: "
                                     "nothing was pasted."});
    EXPECT_EQ(total(), "8.00") << "the tape stays as it was";
}

TEST_F(RollingCalculator, ATallWindowGetsRowsAndKeepsItsResultLine)
{
    window->resize(250, 5000);
    const int rows = window->tape().VisibleRows;
    EXPECT_GT(rows, 100);
    EXPECT_GE(int(window->CalAmount.size()), rows + 1);
    EXPECT_LE(window->TotalAmount->geometry().bottom(), window->centralWidget()->height());
    // Asking for less than the smallest size must leave the window at least that large.
    window->resize(10, 10);
    EXPECT_GE(window->width(), 248);
    EXPECT_GE(window->height(), 267);
}

} // namespace

// A tape copied under one locale pastes under another as the same figures:
// 1,234 and 2 copied under de_DE were pasted under en_US as 1234 and 2.
TEST(RollingCalculatorLocales, ACopiedTapePastesTheSameFiguresUnderAnotherLocale)
{
    const struct {
        const char* from;
        const char* tape; // pasted under `from`, then copied
        const char* to;
        const char* total; // under `to`, once pasted there
    } cases[] = {
        {"de_DE", "1,234\r\n2", "en_US", "3.23"},     {"en_US", "1.234\r\n2", "de_DE", "3,23"},
        {"de_DE", "1.234\r\n2", "en_US", "1,236.00"}, {"en_US", "0.5\r\n1,000", "fr_FR", "1\u202F000,50"},
        {"fr_FR", "2,5", "de_CH", "2.50"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " to " + c.to + ": " + c.tape);
        {
            ScopedLocale from(NamedLocale(c.from));
            Rolling_Caculator copying;
            Clipboard::setText(QString::fromUtf8(c.tape));
            copying.P_m_Click();
            copying.C_m_Click();
        }
        ScopedLocale to(NamedLocale(c.to));
        Rolling_Caculator pasting;
        MessageSeam::clear();
        pasting.P_m_Click();
        EXPECT_TRUE(MessageSeam::shown().empty());
        EXPECT_EQ(pasting.TotalAmount->text(), QString::fromUtf8(c.total));
    }
}

// The result line shows the whole of the longest total, at any decimals
// and however narrow the window is made (its leading digits were cut).
TEST_F(RollingCalculator, TheResultLineShowsTheWholeTotal)
{
    // The largest value a line can hold, and so the widest whole part; 24 places then add the
    // longest run of decimals tried here.
    Clipboard::setText("79228162514264337593543950335");
    window->P_m_Click();
    int widest = 0;
    for (int places : {2, 24}) {
        window->dp1_Click(places);
        window->CalcFuntions_Click(0);
        const QString shown = total();
        EXPECT_TRUE(shown.startsWith("79,228,162,514,264,337,593,543,950,335.")) << shown.toStdString();
        // 10 is far too narrow for the total, so the window has to hold itself wider than asked.
        for (int width : {250, 10}) {
            window->resize(width, 200);
            EXPECT_LE(WidthToShow(*window->TotalAmount, shown), window->TotalAmount->width()) << places << " " << width;
            widest = std::max(widest, window->width());
        }
    }
    Clipboard::setText("1");
    window->P_m_Click();
    window->resize(10, 200);
    // Compared with the widest width seen above, this shows that the minimum follows the current
    // total and does not stay at its largest.
    EXPECT_LT(window->width(), widest) << "a short total gives the window back its smallest width";
}
