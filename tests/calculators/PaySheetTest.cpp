// PayTime over the sheet's texts: the time worked, gross, deductions, net
// and totals of the pay sheet's cases, spans past midnight, and figures
// beyond the currency range.

#include "calculators/PaySheet.h"
#include "calculators/PayTexts.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace {

class PayTimeTest : public ::testing::Test {
protected:
    // A sheet as a new window leaves it.
    PayTimeTest()
    {
        for (std::size_t p = 0; p < PayPeriods; ++p) {
            sheet.PaySt[p] = sheet.PayEnd[p] = QStringLiteral("09:00 am");
            sheet.PayBreak[p] = QStringLiteral("00:00");
            sheet.PayRate[p] = QStringLiteral("0");
            for (auto& deduction : sheet.PayDe)
                deduction[p] = QStringLiteral("0");
            PayTime(sheet, int(p), english);
        }
    }
    void period(int p, const char* start, const char* end, const char* brk, const char* rate)
    {
        sheet.PaySt[std::size_t(p)] = QString::fromLatin1(start);
        sheet.PayEnd[std::size_t(p)] = QString::fromLatin1(end);
        sheet.PayBreak[std::size_t(p)] = QString::fromLatin1(brk);
        sheet.PayRate[std::size_t(p)] = QString::fromLatin1(rate);
        PayTime(sheet, p, english);
    }

    SystemLocale english = MonthFirstLocale();
    PaySheet sheet;
};

TEST_F(PayTimeTest, ANewSheetShowsZeros)
{
    EXPECT_EQ(sheet.PayTotal[0], "00:00");
    EXPECT_EQ(sheet.PayGross[6], "0.00");
    EXPECT_EQ(sheet.PayDe[0][3], "0");
    EXPECT_EQ(sheet.PayNet[2], "0.00");
    EXPECT_EQ(sheet.PayTotalT, "0:00");
    EXPECT_EQ(sheet.PayGrossT, "0.00");
    EXPECT_EQ(sheet.PayDT[5], "0.00");
    EXPECT_EQ(sheet.PayNetT, "0.00");
}

TEST_F(PayTimeTest, SpansGrossAndNet)
{
    struct Case {
        const char *start, *end, *brk, *rate, *worked, *gross;
    };
    const Case cases[] = {
        {"09:00 am", "05:30 pm", "00:30", "20", "08:00", "160.00"},
        {"10:00 pm", "06:00 am", "00:00", "10", "08:00", "80.00"},  // past midnight
        {"01:00 pm", "05:00 pm", "00:00", "10", "04:00", "40.00"},
        {"11:00 am", "09:00 am", "00:00", "20", "22:00", "440.00"}, // the end before the start: the next day
        {"10 pm", "9 pm", "00:00", "1", "23:00", "23.00"},
        {"10 pm", "9:00 xm", "00:00", "2", "23:00", "46.00"},       // an unreadable end: the span stays
        {"09:00 am", "09:00 am", "00:00", "20", "00:00", "0.00"},   // equal: nothing worked
        {"09:00 am", "10:00 am", "02:00", "20", "00:00", "0.00"},   // a break longer than the span
        {"21:30", "23:00", "00:00", "1,000", "01:30", "1,500.00"},  // rewritten, rate with grouping
    };
    for (const Case& c : cases) {
        period(2, c.start, c.end, c.brk, c.rate);
        EXPECT_EQ(sheet.PayTotal[2], QString::fromLatin1(c.worked)) << c.start << " " << c.end;
        EXPECT_EQ(sheet.PayGross[2], QString::fromLatin1(c.gross)) << c.start << " " << c.end;
        EXPECT_EQ(sheet.PayGrossT, QString::fromLatin1(c.gross)) << c.start << " " << c.end;
    }
    EXPECT_EQ(sheet.PaySt[2], "09:30 pm");
    EXPECT_EQ(sheet.PayEnd[2], "11:00 pm");
}

TEST_F(PayTimeTest, PercentageAndTypedDeductions)
{
    sheet.PayP[0] = QStringLiteral("10");
    sheet.PayDe[3][0] = QStringLiteral("12.50");
    period(0, "09:00 am", "05:30 pm", "00:30", "20");
    EXPECT_EQ(sheet.PayDe[0][0], "16");
    EXPECT_EQ(sheet.PayDe[3][0], "12.5");
    EXPECT_EQ(sheet.PayDT[0], "16.00");
    EXPECT_EQ(sheet.PayDT[3], "12.50");
    EXPECT_EQ(sheet.PayNet[0], "131.50");
    EXPECT_EQ(sheet.PayNetT, "131.50");

    period(1, "09:00 am", "10:00 am", "00:00", "1.25"); // gross 1.25 at 10 %: an exact half
    EXPECT_EQ(sheet.PayDe[0][1], "0.12");
    EXPECT_EQ(sheet.PayDT[0], "16.12");
}

TEST_F(PayTimeTest, EachDeductionIsTheExactShareRoundedOnceToTheCent)
{
    // An hour at the rate gives a gross of the rate; the share of it is
    // rounded once, from its exact value, to the cent.
    struct Case {
        const char *rate, *percent, *deduction;
    };
    const Case cases[] = {
        {"0.85", "7.65", "0.07"},  // 0.065025: above the half
        {"0.98", "7.65", "0.07"},  // 0.07497: below the half
        {"3.79", "1.45", "0.05"},  // 0.054955: below the half
        {"1.25", "10", "0.12"},    // 0.125: the even cent
        {"1.35", "10", "0.14"},    // 0.135: the even cent
        {"4800", "33.33", "1599.84"},
    };
    for (const Case& c : cases) {
        sheet.PayP[1] = QString::fromLatin1(c.percent);
        period(5, "09:00 am", "10:00 am", "00:00", c.rate);
        EXPECT_EQ(sheet.PayDe[1][5], QString::fromLatin1(c.deduction)) << c.rate << " at " << c.percent << " %";
    }
}

TEST_F(PayTimeTest, GrossIsTheExactPayForTheMinutesRoundedOnceHalvesToEven)
{
    // The gross of each period, to four decimals, is the ten-thousandth
    // nearest to rate x minutes / 60, a tie on the even one, over a grid of
    // rates (from a ten-thousandth to the largest the rate box takes and
    // beyond) and of times worked from midnight to a minute before the next.
    __extension__ typedef __int128 Wide;
    const std::int64_t rates[] = {
        1, 3, 7, 15, 25, 1250, 187515, 999999, -45,                // halves of a ten-thousandth
        123456789, 777777777, 9999999999, 12345678901, -123456789, // thousands to millions
        9999999999999, 9876543210987,                              // the largest the box takes
        900000000000000, 912345678901237, 123456789012345678,      // more digits than a double holds
    };
    std::vector<std::string> wrong;
    for (const std::int64_t rate : rates) {
        for (int minutes = 0; minutes < 24 * 60; minutes += 7) {
            const QString end = QStringLiteral("%1:%2")
                                    .arg(minutes / 60, 2, 10, QLatin1Char('0'))
                                    .arg(minutes % 60, 2, 10, QLatin1Char('0'));
            period(3, "12:00 am", end.toLatin1().constData(), "00:00",
                   Currency::fromRaw(rate).toPlainText().toLatin1().constData());
            ASSERT_EQ(sheet.PayTotal[3], end);
            // the exact gross in sixtieths of a ten-thousandth
            const Wide exact = Wide(rate) * minutes;
            const PayAmount got = sheet.ShiftGross[3];
            const bool fits = exact / 60 < Wide(std::numeric_limits<std::int64_t>::max()) &&
                              exact / 60 > Wide(std::numeric_limits<std::int64_t>::min());
            bool right = got.has_value() == fits;
            if (right && got) {
                const Wide off = exact - Wide(got->raw()) * 60;
                const Wide twiceOff = 2 * (off < 0 ? -off : off);
                right = twiceOff < 60 || (twiceOff == 60 && got->raw() % 2 == 0);
            }
            if (!right)
                wrong.push_back(Currency::fromRaw(rate).toPlainText().toStdString() + " for " + end.toStdString() +
                                " gave " + (got ? got->toPlainText().toStdString() : std::string("nothing")));
        }
    }
    std::string shown;
    for (std::size_t k = 0; k < wrong.size() && k < 12; ++k)
        shown += "\n  " + wrong[k];
    EXPECT_TRUE(wrong.empty()) << wrong.size() << " wrong:" << shown;
}

TEST_F(PayTimeTest, TotalTimeInHoursAndMinutes)
{
    period(4, "09:00 am", "05:30 pm", "00:00", "0");
    EXPECT_EQ(sheet.PayTotalT, "8:30");
    for (int p = 0; p < PayPeriods; ++p)
        period(p, "09:00 am", "05:00 pm", "00:00", "0");
    EXPECT_EQ(sheet.PayTotalT, "56:00");
}

TEST_F(PayTimeTest, AnUnreadableRateKeepsTheGross)
{
    period(0, "09:00 am", "05:00 pm", "00:00", "10");
    ASSERT_EQ(sheet.PayGross[0], "80.00");
    for (const char* rate : {"", "-", "abc"}) {
        period(0, "09:00 am", "05:00 pm", "00:00", rate);
        EXPECT_EQ(sheet.PayGross[0], "80.00") << rate;
    }
}

TEST_F(PayTimeTest, FiguresBeyondTheRangeShowOverflow)
{
    period(0, "09:00 am", "05:00 pm", "00:00", "10");
    period(1, "09:00 am", "05:00 pm", "00:00", "900000000000000"); // 8 hours of it leave the range
    EXPECT_EQ(sheet.PayGross[1], "Overflow");
    EXPECT_EQ(sheet.PayGrossT, "Overflow");
    EXPECT_EQ(sheet.PayNet[1], "Overflow");
    EXPECT_EQ(sheet.PayNetT, "Overflow");
    EXPECT_EQ(sheet.PayNet[0], "80.00") << "another period keeps its own figures";

    period(1, "09:00 am", "05:00 pm", "00:00", "10");
    sheet.PayDe[4][1] = QStringLiteral("99999999999999999999");
    PayTime(sheet, 1, english);
    EXPECT_EQ(sheet.PayDe[4][1], "Overflow");
    EXPECT_EQ(sheet.PayDT[4], "Overflow");
    EXPECT_EQ(sheet.PayNetT, "Overflow");
    EXPECT_EQ(sheet.PayGrossT, "160.00");
}

TEST(ShiftSpan, PastMidnightAndBelowZero)
{
    constexpr double H = 1.0 / 24;
    EXPECT_NEAR(ShiftSpan(QStringLiteral("10:00 pm"), QStringLiteral("06:00 am"), 22 * H, 6 * H, 0), 8 * H, 1e-12);
    EXPECT_NEAR(ShiftSpan(QStringLiteral("11:00 am"), QStringLiteral("09:00 am"), 11 * H, 9 * H, 0), 22 * H, 1e-12);
    EXPECT_NEAR(ShiftSpan(QStringLiteral("09:00 am"), QStringLiteral("09:00 am"), 9 * H, 9 * H, 0), 0, 1e-12);
    EXPECT_EQ(ShiftSpan(QStringLiteral("09:00 am"), QStringLiteral("10:00 am"), 9 * H, 10 * H, 2 * H), 0);
}

} // namespace
