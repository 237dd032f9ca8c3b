/*
 * Checks how debit and credit totals are summed and what is derived from them: captions, the
 * warning state and what the Sum button fills in. Totals travel as an optional EntryTotals: the
 * sum functions return nothing when a total leaves the range, and both status functions accept
 * that empty value and turn it into a warning. Expected totals come from the Totals helper, which
 * works out the balance itself, so a wrong balance from the summing code shows as a mismatch. The
 * formatting, caption and fill tests each walk a table of cases.
 */
#include "core/EntryBalance.h"

#include "support/JournalBuilder.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

Currency Units(double value)
{
    return Currency::fromDouble(value);
}

// Decimal character first, grouping character second.
const NumberChars PointSystem{QLatin1Char('.'), QLatin1Char(',')};
// Captions are compared character by character, so the gap between their parts must match exactly.
const QString Blanks5 = QStringLiteral("     ");

// The third member is debit minus credit, negative when credits exceed: Totals(50, 100) carries
// -50. The subtraction is done in double, so use amounts a double holds exactly, such as 12.5 or
// 17.25.
EntryTotals Totals(double debit, double credit)
{
    return {Units(debit), Units(credit), Units(debit - credit)};
}

} // namespace

TEST(EntryTotalsSum, DebitAndCreditLinesOfTheEntryOnly)
{
    Book book = ChartOnlyBook();
    AppendSimpleEntry(book, QStringLiteral("1"), 5);
    AppendEntry(book, QStringLiteral("2"), {{DebitLine, 101, 10}, {DebitLine, 102, 20}, {0, 103, 99}, {CreditLine, 101, 12.5}});
    EXPECT_EQ(SumEntryTotals(book, {2, 5}), Totals(30, 12.5));
    EXPECT_EQ(SumEntryTotals(book, {2, 99}), Totals(30, 12.5)); // lines beyond the journal are not walked
    // Adds the 5 that entry 1 has on each side: 30 + 5 and 12.5 + 5.
    EXPECT_EQ(SumJournalTotals(book), Totals(35, 17.5));
}

TEST(EntryTotalsSum, TotalsBeyondTheRangeAreReportedNotWrapped)
{
    Book book = ChartOnlyBook();
    AppendSimpleEntry(book, QStringLiteral("1"));
    // Five raw steps below the 64-bit maximum: one such amount still fits, two do not.
    const Currency huge = Currency::fromRaw(std::numeric_limits<std::int64_t>::max() - 5);
    book.Lines[0].LineAmount = huge;
    // With no credit, both sums and the balance of this entry stay in range, so the next check
    // shows that a large amount alone is not refused.
    book.Lines[1].LineAmount = Currency();
    ASSERT_TRUE(SumEntryTotals(book, {0, 1}).has_value());
    AppendSimpleEntry(book, QStringLiteral("2"));
    book.Lines[2].LineAmount = huge;
    EXPECT_FALSE(SumJournalTotals(book).has_value()); // two debits beyond the range
    EXPECT_FALSE(SumEntryTotals(book, {0, 3}).has_value());

    // Both sides are passed as single rows, yet without totals the button must be hidden and no
    // figures shown.
    const BalanceStatus entry = EntryBalanceStatus(std::nullopt, true, true, PointSystem);
    EXPECT_TRUE(entry.warning);
    EXPECT_EQ(entry.sumButton, BalanceStatus::Hide);
    EXPECT_FALSE(entry.caption.contains(QStringLiteral("Debit :")));
    EXPECT_TRUE(JournalBalanceStatus(std::nullopt, QLatin1Char('.')).warning);
}

TEST(TotalsFormText, TwoDecimalsGroupedAndNegativesInParentheses)
{
    struct Case {
        // Raw values count ten-thousandths, so 1000000 is 100.00 and the text drops the last two
        // of four decimals.
        std::int64_t raw;
        NumberChars chars;
        const char* text;
    };
    const NumberChars commaSystem{QLatin1Char(','), QLatin1Char('.')};
    const Case cases[] = {
        {0, PointSystem, "0.00"},
        {1000000, PointSystem, "100.00"},
        {-500000, PointSystem, "(50.00)"},
        {12345678900, PointSystem, "1,234,567.89"},
        {12345678900, commaSystem, "1.234.567,89"},
        {1234550, PointSystem, "123.46"},   // halves away from zero
        {-1234550, PointSystem, "(123.46)"},
        {49, PointSystem, "0.00"},
        {-49, PointSystem, "0.00"},         // a negative that shows as zero has no parentheses
        {std::numeric_limits<std::int64_t>::min(), PointSystem, "(922,337,203,685,477.58)"},
    };
    // 1234550 is 123.4550 and goes up to 123.46; 49 is 0.0049 and falls to 0.00. The 64-bit
    // minimum has no positive counterpart, so that case catches a formatter that simply negates
    // the raw value.
    for (const Case& c : cases)
        EXPECT_EQ(FormatAmount(Currency::fromRaw(c.raw), TotalsStyle, c.chars), QString::fromLatin1(c.text)) << c.raw;
}

TEST(EntryBalanceCaption, TotalsColourAndSumButton)
{
    using B = BalanceStatus;
    struct Case {
        EntryTotals totals;
        // Whether the side consists of a single row; the next flag says the same for credits.
        bool debitSingle;
        bool creditSingle;
        QString caption;
        bool warning;
        B::SumButtonChange sum;
    };
    const QString d100c0 = "Debit : 100.00" + Blanks5 + "Credit : 0.00";
    const Case cases[] = {
        // A new entry after its first amount: red, with the balance, and the Sum button.
        {Totals(100, 0), true, true, d100c0 + Blanks5 + "Balance : 100.00  ", true, B::Show},
        // Balanced: black, totals only, the button hidden; both 0 counts as balanced.
        {Totals(100, 100), true, true, "Debit : 100.00" + Blanks5 + "Credit : 100.00", false, B::Hide},
        {Totals(0, 0), true, true, "Debit : 0.00" + Blanks5 + "Credit : 0.00", false, B::Hide},
        // A credit excess shows in parentheses; both sides filled keeps the button as it is.
        {Totals(50, 100), true, true,
         "Debit : 50.00" + Blanks5 + "Credit : 100.00" + Blanks5 + "Balance : (50.00)  ", true, B::Keep},
        {Totals(0, 60), false, true,
         "Debit : 0.00" + Blanks5 + "Credit : 60.00" + Blanks5 + "Balance : (60.00)  ", true, B::Show},
        // Both sides with several rows: nowhere to fill in.
        {Totals(100, 0), false, false, d100c0 + Blanks5 + "Balance : 100.00  ", true, B::Keep},
    };
    for (const Case& c : cases) {
        const BalanceStatus status = EntryBalanceStatus(c.totals, c.debitSingle, c.creditSingle, PointSystem);
        EXPECT_EQ(status.caption, c.caption);
        EXPECT_EQ(status.warning, c.warning) << c.caption.toStdString();
        EXPECT_EQ(status.sumButton, c.sum) << c.caption.toStdString();
    }
}

// The caption names the larger side.
TEST(JournalBalanceCaption, WhichSideIsOutAndByHowMuchInPlainForm)
{
    struct Case {
        EntryTotals totals;
        QChar decimal;
        const char* caption;
        bool warning;
    };
    const Case cases[] = {
        {Totals(112.5, 100), QLatin1Char('.'), "Debit Accounts are out of balance by 12.5", true},
        {Totals(100, 150), QLatin1Char('.'), "Credit Accounts are out of balance by 50", true},
        {Totals(1000, 1012.25), QLatin1Char(','), "Credit Accounts are out of balance by 12,25", true},
        {Totals(70, 70), QLatin1Char('.'), "The Accounts are balanced", false},
    };
    for (const Case& c : cases) {
        // The difference appears without sign or grouping, because the caption already names the
        // side: 100 against 150 gives "Credit" and 50.
        const BalanceStatus status = JournalBalanceStatus(c.totals, c.decimal);
        EXPECT_EQ(status.caption, QString::fromLatin1(c.caption));
        EXPECT_EQ(status.warning, c.warning) << c.caption;
        EXPECT_EQ(status.sumButton, BalanceStatus::Keep);
    }
}

TEST(SumButton, FillsTheSingleRowOfTheSideThatNeedsIt)
{
    struct Case {
        // Rows count from 0, so having a row 1 means the side has more than one.
        bool debitRow1;
        bool creditRow1;
        const char* debitText;
        const char* creditText;
        EntryTotals totals;
        SumFill fill;
    };
    const Case cases[] = {
        // Simple entries copy the filled amount's text to the other side.
        {false, false, "100", "", Totals(100, 0), {SumFill::Credit, "100"}},
        {false, false, "", "12.5", Totals(0, 12.5), {SumFill::Debit, "12.5"}},
        {false, false, "", "", Totals(0, 0), {}},
        // Three debit rows (10, 20, 30) and one empty credit row.
        {true, false, "10", "", Totals(60, 0), {SumFill::Credit, "60"}},
        // Several credit rows, or both sides several: the debit row 0 gets the credit total.
        {false, true, "", "7", Totals(0, 17.25), {SumFill::Debit, "17.25"}},
        {true, true, "1", "2", Totals(1, 2), {SumFill::Debit, "2"}},
    };
    for (const Case& c : cases) {
        // In a compound entry the first row's text is not enough: it says 10, but the credit row
        // needs the total of 60. In a simple entry the text itself is copied, and two empty texts
        // give a default SumFill, which fills nothing.
        const SumFill fill = SumButtonFill(c.debitRow1, c.creditRow1, QString::fromLatin1(c.debitText),
                                           QString::fromLatin1(c.creditText), c.totals, QLatin1Char('.'));
        EXPECT_EQ(fill, c.fill) << c.debitText << "/" << c.creditText;
    }
}
