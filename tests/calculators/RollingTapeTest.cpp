// The rolling calculator's tape without its window: the result line in its
// four modes, the sort, copy and paste, growth and the size limit.

#include "calculators/RollingClipboard.h"
#include "calculators/RollingResult.h"
#include "calculators/RollingTape.h"

#include "support/TestSupport.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

const QString Max = QStringLiteral("79228162514264337593543950335");
constexpr int Variable = 25;

// A tape from "op value" items such as "+10", "x3", "/0" or "+" (a line
// never set); the view shows its last three lines.
RollingTape Tape(const QStringList& items, int places = 2, int mode = 0)
{
    RollingTape tape;
    tape.VisibleRows = 2;
    tape.DecimalPlaces = places;
    tape.CalcMode = mode;
    for (const QString& item : items) {
        tape.LineOps.push_back(item.front());
        const QString value = item.mid(1);
        tape.RollValues.push_back(value.isEmpty() ? RollValue{}
                                                  : RollValue::of(*ParseExactDecimal(value, QLatin1Char('.'))));
    }
    FitTapeToRows(tape);
    return tape;
}

struct ResultCase {
    QStringList tape;
    int places;
    int mode;
    QString expected;
};

TEST(RollingTapeTest, ResultLineInEveryMode)
{
    const ResultCase cases[] = {
        // The total, strictly left to right, in the value format.
        {{"+10", "-4", "x3"}, 2, 0, "18.00"},
        {{"+10", "/3"}, Variable, 0, "3.3333333333333333333333333333"},
        {{"+20", "/3"}, Variable, 0, "6.6666666666666666666666666667"},
        {{"+1", "/3", "x3"}, Variable, 0, "0.9999999999999999999999999999"},
        {{"+" + Max, "-0.5"}, Variable, 0, "79228162514264337593543950334"},
        {{"+" + Max, "+0.5"}, Variable, 0, "Overflow"},
        {{"+" + Max, "/2", "x2"}, Variable, 0, "Overflow"},
        {{"+5", "/0", "x" + Max, "x10"}, Variable, 0, "Overflow"},
        {{"+" + Max, "x10", "/5", "/0"}, Variable, 0, "Error"},
        {{"+5", "/0"}, 2, 0, "Error"},
        {{"x5", "+2"}, 2, 0, "2.00"},
        {{"+12", "-24"}, 2, 0, "(12.00)"},
        {{"+0.5"}, 2, 0, ".50"},
        {{"+2.5"}, Variable, 0, "2.5"},
        {{"+0.125"}, 2, 0, ".13"},
        {{"-0.001"}, 2, 0, ".00"},
        {{"+1234567.891"}, 1, 0, "1,234,567.9"},
        {{"+", "+"}, 2, 0, ".00"},
        // The average leaves zero lines out; with none it shows its caption alone.
        {{"+2", "+0", "+-4"}, 2, 1, "Average : -1"},
        {{"+10", "+0", "+0", "+20", "+0.5", "-0.5", "+0"}, 2, 1, "Average : 7.75"}, // operators play no part
        {{"+0", "+"}, 2, 1, "Average : "},
        {{"+" + Max, "+1"}, 2, 1, "Overflow"},
        // The median of the positive lines.
        {{"+5", "+1", "+3"}, 2, 2, "Mean : 3"},
        {{"+4", "+1", "+3", "+2"}, 2, 2, "Mean : 2.5"},
        {{"+4", "+0", "+-9", "+1", "+3", "+2"}, 2, 2, "Mean : 2.5"},
        {{"+-1", "+0"}, 2, 2, "Mean : "},
        // The mode: ties keep the smaller value.
        {{"+2", "+3", "+3", "+2"}, 2, 3, "Mode : 2"},
        {{"+1", "+2", "+2"}, 2, 3, "Mode : 2"},
        {{"+7", "+1", "+4"}, 2, 3, "Mode : 1"},
        {{"+-7", "+0"}, 2, 3, "Mode : "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MailCalc(Tape(c.tape, c.places, c.mode), {}), c.expected) << c.tape.join(' ').toStdString();
}

TEST(RollingTapeTest, SelectionsortKeepsThePositiveValuesAscending)
{
    std::vector<ExactDecimal> list;
    for (const char* text : {"5", "0", "-2", "3", "3", "0.5"})
        list.push_back(*ParseExactDecimal(QString::fromLatin1(text), QLatin1Char('.')));
    EXPECT_EQ(Selectionsort(list), 3);
    QStringList shown;
    for (const auto& value : list)
        shown << value.toPlainString();
    EXPECT_EQ(shown.join(' '), "0.5 3 3 5 0 0");
}

TEST(RollingTapeTest, SortKeepsEveryValueAndTheOperators)
{
    RollingTape tape = Tape({"+5", "-0", "x3", "/-2"});
    SortTape(tape);
    EXPECT_EQ(TapeCopyText(tape), "-2\r\n3\r\n5\r\n0");
    EXPECT_EQ(QString(tape.LineOps.data(), 4), "+-x/");
}

TEST(RollingTapeTest, CopyGivesEveryValueInItsPlainForm)
{
    RollingTape tape;
    tape.VisibleRows = 2;
    ClearTape(tape, 3);
    EXPECT_EQ(TapeCopyText(tape), "0\r\n0\r\n0\r\n0");
    tape.RollValues[1] = RollValue::of(*ParseExactDecimal("-2,50", QLatin1Char(',')));
    tape.RollValues[2] = RollValue{};
    EXPECT_EQ(TapeCopyText(tape), "0\r\n-2.5\r\n\r\n0") << "whatever the locale's decimal character";
}

TEST(RollingTapeTest, PasteOfPlainLinesAndOfAnEntryCopy)
{
    struct Case {
        QString clipboard;
        NumberChars separators;
        QString copied;
        QString ops;
        QString total;
    };
    const NumberChars english;
    const NumberChars german{QLatin1Char(','), QLatin1Char('.')};
    const Case cases[] = {
        {"1,000\r\nabc\r\n7", english, "1000\r\n0\r\n7\r\n0", "++++", "1,007.00"},
        {"1,000\nabc\r7", english, "1000\r\n0\r\n7\r\n0", "++++", "1,007.00"},
        {"12\tabc\r\n(3)", english, "12\r\n-3\r\n0\r\n0", "++++", "9.00"}, // up to the tab; spreadsheet negatives
        {"1.500,25\r\n2,5", german, "1500.25\r\n2.5\r\n0\r\n0", "++++", "1.502,75"},
        {"", english, "0\r\n0\r\n0\r\n0", "++++", ".00"},
        {"1\t\tCash\t100\tsale\r\n\t2\tSales\t60\t\r\n\t3\tTax\t40\t_\r\nNV", english,
         "100\r\n60\r\n40\r\n0", "+--+", ".00"},
        {"1\t\tCash\t100,50\tsale\r\n\t2\tSales\t100.5\t_\r\nNV", german, "100.5\r\n100.5\r\n0\r\n0", "+-++", ",00"},
    };
    for (const auto& c : cases) {
        RollingTape tape;
        tape.VisibleRows = 2;
        PasteIntoTape(tape, c.clipboard, 3, c.separators);
        EXPECT_EQ(TapeCopyText(tape), c.copied) << c.clipboard.toStdString();
        EXPECT_EQ(QString(tape.LineOps.data(), qsizetype(tape.LineOps.size())), c.ops);
        EXPECT_EQ(MailCalc(tape, c.separators), c.total);
    }
}

TEST(RollingTapeTest, PasteGrowsTheTapeAndStopsAtTheLimit)
{
    RollingTape tape;
    tape.VisibleRows = 2;
    PasteIntoTape(tape, "1\n2\n3\n4\n5", 2, {});
    EXPECT_EQ(tape.M, 2);
    EXPECT_EQ(tape.U(), 4);
    EXPECT_EQ(MailCalc(tape, {}), "15.00");

    QStringList many;
    for (int i = 0; i < 32100; ++i)
        many << QStringLiteral("1");
    const PasteOutcome cut = PasteIntoTape(tape, many.join('\n'), 2, {});
    EXPECT_EQ(tape.M, PasteViewLimit + 1);
    EXPECT_EQ(tape.U(), PasteViewLimit + 3);
    EXPECT_EQ(cut.kind, PasteOutcome::Kind::Cut);
    EXPECT_EQ(cut.line, PasteViewLimit + 4) << "the count of lines pasted";
    EXPECT_EQ(MailCalc(tape, {}), "32,004.00") << "the lines pasted are totalled, not shown as an overflow";

    many.resize(PasteViewLimit + 4); // exactly what the tape keeps: nothing is cut
    EXPECT_EQ(PasteIntoTape(tape, many.join('\n'), 2, {}).kind, PasteOutcome::Kind::Pasted);
}

TEST(RollingTapeTest, AValueBeyondTheRangeRefusesThePasteAndLeavesTheTape)
{
    struct Case {
        QString clipboard;
        qsizetype line; // 0: pasted
    };
    const Case cases[] = {
        {"1\r\n1000000000000000000000000000000\r\n2", 2}, // 31 digits
        {"99999999999999999999999999999999", 1},   // 32 digits
        {"7\r\n-99999999999999999999999999999", 2}, // 29 digits
        {"5\n99999999999999999999999999999999\tapples", 2}, // up to the tab
        {"1\r\n2\r\n(1,000,000,000,000,000,000,000,000,000,000)", 3},
        {"1\t\tCash\t99999999999999999999999999999\tsale\r\n\t2\tSales\t1\t_\r\nNV", 1},
        {"79228162514264337593543950335\r\n0.0000000000000000000000000000000000000001\r\nabc\r\n1.000000000000000000000000000001", 0},
        {"1\t\tCash\t12345678901234567890.5\tsale\r\nNV", 0}, // beyond an amount, within the tape
    };
    for (const Case& c : cases) {
        RollingTape tape = Tape({"+4", "+5", "+6"});
        const PasteOutcome outcome = PasteIntoTape(tape, c.clipboard, 2, {});
        if (c.line == 0) {
            EXPECT_EQ(outcome.kind, PasteOutcome::Kind::Pasted) << c.clipboard.toStdString();
            continue;
        }
        EXPECT_EQ(outcome.kind, PasteOutcome::Kind::TooLarge) << c.clipboard.toStdString();
        EXPECT_EQ(outcome.line, c.line) << c.clipboard.toStdString();
        EXPECT_EQ(MailCalc(tape, {}), "15.00") << "the tape is left as it was";
    }
    RollingTape entry = Tape({"+4"});
    PasteIntoTape(entry, "1\t\tCash\t12345678901234567890.5\tsale\r\nNV", 2, {});
    EXPECT_EQ(entry.RollValues[0].decimal.toPlainString(), "12345678901234567890.5");
}

TEST(RollingTapeTest, GrowthMovesTheViewAndStopsAtTheLimit)
{
    RollingTape tape;
    tape.VisibleRows = 2;
    ClearTape(tape, 2);
    ASSERT_TRUE(AdvanceTape(tape, QLatin1Char('x')));
    EXPECT_EQ(tape.U(), 3);
    EXPECT_EQ(tape.V, 1);
    EXPECT_EQ(tape.LineOps[3], QLatin1Char('x'));
    EXPECT_EQ(tape.RollValues[3].kind, RollValue::Kind::Empty);

    tape.V = 0; // the view higher up: moving on only scrolls
    ASSERT_TRUE(AdvanceTape(tape, QLatin1Char('-')));
    EXPECT_EQ(tape.V, 1);
    EXPECT_EQ(tape.U(), 3);

    tape.M = tape.V = MaxViewLine;
    tape.RollValues.resize(MaxViewLine + 3);
    tape.LineOps.resize(MaxViewLine + 3, QLatin1Char('+'));
    EXPECT_FALSE(AdvanceTape(tape, QLatin1Char('+')));
    EXPECT_EQ(tape.U(), MaxViewLine + 2);
    EXPECT_EQ(tape.V, MaxViewLine);
}

// Under every locale a pasted line is read as every amount is: a line with
// the other mark refuses the whole paste (it was read as another figure:
// "1,234.56" gave 1.23456 under de_DE, 1 under fr_FR; "1234,56" gave
// 123456 under en_US); a line without a digit still counts as 0.
TEST(RollingTapeTest, PastedLinesReadByTheLocalesOneRule)
{
    constexpr qsizetype Pasted = 0;
    const struct {
        const char* locale;
        const char* clipboard; // UTF-8
        qsizetype refusedLine; // 0: pasted
        const char* total;
    } cases[] = {
        {"de_DE", "1.234,56\r\n10", Pasted, "1.244,56"}, {"de_DE", "5\r\n1,234.56", 2, ""},
        {"de_DE", "1234.56", 1, ""},
        {"fr_FR", "1\u202F234,56\r\n1 000", Pasted, "2\u202F234,56"}, {"fr_FR", "1,234.56", 1, ""},
        {"de_CH", "1'234.56\r\n1\u2019000", Pasted, "2\u2019234.56"}, {"de_CH", "1234,56", 1, ""},
        {"en_US", "1,234.56\r\nTotal\r\n", Pasted, "1,234.56"},    {"en_US", "1234,56", 1, ""},
        {"en_IN", "12,34,567.89", Pasted, "1,234,567.89"},              {"ja_JP", "1234,56", 1, ""},
        {"C", "(1,234.50)\r\n2", Pasted, "(1,232.50)"},                {"C", "12abc", 1, ""},
    };
    for (const auto& c : cases) {
        const NumberChars chars = LocaleNumberChars(NamedLocale(c.locale));
        RollingTape tape = Tape({"+4", "+5", "+6"});
        const PasteOutcome outcome = PasteIntoTape(tape, QString::fromUtf8(c.clipboard), 2, chars);
        if (c.refusedLine == Pasted) {
            EXPECT_EQ(outcome.kind, PasteOutcome::Kind::Pasted) << c.locale << " " << c.clipboard;
            EXPECT_EQ(MailCalc(tape, chars), QString::fromUtf8(c.total)) << c.locale << " " << c.clipboard;
            continue;
        }
        EXPECT_EQ(outcome.kind, PasteOutcome::Kind::NotAmount) << c.locale << " " << c.clipboard;
        EXPECT_EQ(outcome.line, c.refusedLine) << c.locale << " " << c.clipboard;
        EXPECT_EQ(MailCalc(tape, chars), MailCalc(Tape({"+4", "+5", "+6"}), chars)) << "the tape is left as it was";
    }
}

// A tape copied under one locale pastes under every other as the same
// figures: the copy is written locale-free and its own format is read so
// (a copy of 1,234 under de_DE pasted under en_US as 1234). Its plain text,
// read under any locale's one rule, gives the same figures or none.
TEST(RollingTapeTest, ACopyPastesTheSameFiguresUnderEveryLocale)
{
    const char* locales[] = {"de_DE", "de_CH", "fr_FR", "en_US", "en_GB", "en_IN", "ja_JP", "C"};
    const RollingTape copied = Tape({"+1.234", "+2", "+0.5", "+1234567.891", "+0.001", "+12.345", "+-1234", "+"});
    const QString copy = TapeCopyText(copied);
    EXPECT_EQ(copy, "1.2340\r\n2\r\n0.5\r\n1234567.8910\r\n0.0010\r\n12.3450\r\n-1234\r\n");
    QStringList values;
    for (const RollValue& value : copied.RollValues)
        values << value.exact().toPlainString();
    for (const char* name : locales) {
        const NumberChars chars = LocaleNumberChars(NamedLocale(name));
        RollingTape own = Tape({"+9"});
        ASSERT_EQ(PasteIntoTape(own, copy, 2, TapeCopyChars()).kind, PasteOutcome::Kind::Pasted) << name;
        const QStringList lines = copy.split(QStringLiteral("\r\n"));
        for (qsizetype k = 0; k < values.size(); ++k) {
            EXPECT_EQ(own.RollValues[std::size_t(k)].exact().toPlainString(), values[k]) << name << " line " << k;
            const RollReading plain = ReadRollAmount(lines[k], chars);
            if (!lines[k].isEmpty() && plain.kind != RollReading::Kind::NotAmount) {
                EXPECT_EQ(plain.value.toPlainString(), values[k]) << name << " line " << k;
            }
        }
        EXPECT_EQ(MailCalc(own, chars), MailCalc(copied, chars)) << name;
    }
}

// An entry copy pasted under another locale reads its numbers as the main
// window does: the locale-free form, or an older version's lone decimal
// mark ("1234,56" written under de_DE gave 1234 under en_US); a number
// that cannot be read without doubt refuses the whole paste.
TEST(RollingTapeTest, EntryCopyReadAsTheMainWindowReadsIt)
{
    constexpr qsizetype Pasted = 0;
    const struct {
        const char* locale;
        const char* clipboard;
        qsizetype refusedLine; // 0: pasted
        const char* copied;    // the tape's first two values, "." decimals
    } cases[] = {
        {"en_US", "110,1\t\tPetty cash\t1234,56\tsale\r\n\t2\tSales\t1234,56\t_\r\nNV", Pasted, "1234.56|1234.56"},
        {"de_DE", "110.1\t\tPetty cash\t1234.56\tsale\r\n\t2\tSales\t0.5\t_\r\nNV", Pasted, "1234.56|0.5"},
        {"ja_JP", "1\t\tCash\t1234,56\tsale\r\n\t2\tSales\t\t_\r\nNV", Pasted, "1234.56|0"},
        {"en_US", "1\t\tCash\t5\tsale\r\n\t2\tSales\t1.234,56\t_\r\nNV", 2, ""},
        {"de_DE", "1\t\tCash\t1,234.56\tsale\r\nNV", 1, ""},
        {"fr_FR", "1\t\tCash\t1 234,56\tsale\r\nNV", 1, ""},
        {"en_US", "1\t\tCash\t12a\tsale\r\nNV", 1, ""},
        {"en_US", "1\t\tCash\t5\tsale\r\n\t2x\tSales\t5\t_\r\nNV", 2, ""}, // the folio too
    };
    for (const auto& c : cases) {
        const NumberChars chars = LocaleNumberChars(NamedLocale(c.locale));
        RollingTape tape = Tape({"+4", "+5", "+6"});
        const PasteOutcome outcome = PasteIntoTape(tape, QString::fromUtf8(c.clipboard), 2, chars);
        if (c.refusedLine == Pasted) {
            EXPECT_EQ(outcome.kind, PasteOutcome::Kind::Pasted) << c.locale << " " << c.clipboard;
            const QString copied = tape.RollValues[0].exact().toPlainString() + QLatin1Char('|')
                + tape.RollValues[1].exact().toPlainString();
            EXPECT_EQ(copied, QString::fromLatin1(c.copied)) << c.locale << " " << c.clipboard;
            EXPECT_EQ(tape.LineOps[1], QLatin1Char('-')) << "a credit row is subtracted";
            continue;
        }
        EXPECT_EQ(outcome.kind, PasteOutcome::Kind::UnreadableEntry) << c.locale << " " << c.clipboard;
        EXPECT_EQ(outcome.line, c.refusedLine) << c.locale << " " << c.clipboard;
        EXPECT_EQ(MailCalc(tape, chars), MailCalc(Tape({"+4", "+5", "+6"}), chars)) << "the tape is left as it was";
    }
}

// Typed text under each locale: the locale's own form is stored; the other
// mark stores 0, never the figure a skipped grouping character made of it.
TEST(RollingTapeTest, TypedTextReadByTheLocalesOneRule)
{
    const struct {
        const char* locale;
        const char* typed;
        const char* stored; // "" : not an amount, the line holds 0
    } cases[] = {
        {"de_DE", "1.234,56", "1234.56"}, {"de_DE", "1234.56", ""}, // was 123456
        {"de_DE", "12.5", ""},            {"fr_FR", "1 234,5", "1234.5"},
        {"de_CH", "1'234.5", "1234.5"},   {"de_CH", "1.234,56", ""},
        {"en_US", "1,234.56", "1234.56"}, {"en_US", "1234,56", ""}, // was 123456
        {"en_IN", "12,34,567", "1234567"}, {"ja_JP", "1234,5", ""}, {"C", "1,234", "1234"},
        {"de_DE", "0.001", ""},           {"de_DE", "00.500", ""},    {"C", "0,250", ""}, // were 1, 500, 250
    };
    for (const auto& c : cases) {
        const NumberChars chars = LocaleNumberChars(NamedLocale(c.locale));
        RollingTape tape = Tape({"+4", "+5", "+6"});
        const TypedValue typed = StoreTyped(tape, 1, QString::fromUtf8(c.typed), chars.group, chars.decimal);
        const bool amount = *c.stored != 0;
        EXPECT_EQ(typed, amount ? TypedValue::Stored : TypedValue::Unreadable) << c.locale << " " << c.typed;
        EXPECT_EQ(tape.RollValues[1].exact().toPlainString(), amount ? QString::fromLatin1(c.stored) : QStringLiteral("0"))
            << c.locale << " " << c.typed;
    }
}

TEST(RollingTapeTest, TypedTextAndOperatorCycle)
{
    RollingTape tape;
    tape.VisibleRows = 2;
    ClearTape(tape, 2);
    StoreTyped(tape, 0, "1.234,5", QLatin1Char('.'), QLatin1Char(','));
    EXPECT_EQ(tape.RollValues[0].decimal.toPlainString(), "1234.5");
    // Text that is no amount stores nothing: the line holds 0, not 1234.5.
    EXPECT_EQ(StoreTyped(tape, 0, "12H", QLatin1Char(','), QLatin1Char('.')), TypedValue::Unreadable);
    EXPECT_EQ(tape.RollValues[0].kind, RollValue::Kind::Zero);
    StoreTyped(tape, 0, "", QLatin1Char(','), QLatin1Char('.'));
    EXPECT_EQ(tape.RollValues[0].kind, RollValue::Kind::Zero);
    // A number the tape cannot hold is told apart from text that is no number.
    StoreTyped(tape, 0, "9999999999999999999999999999", QLatin1Char(','), QLatin1Char('.'));
    EXPECT_EQ(StoreTyped(tape, 0, "99999999999999999999999999999", QLatin1Char(','), QLatin1Char('.')),
              TypedValue::TooLarge);
    EXPECT_EQ(StoreTyped(tape, 0, "1000000000000000000000000000000", QLatin1Char(','), QLatin1Char('.')),
              TypedValue::TooLarge);
    EXPECT_EQ(tape.RollValues[0].decimal.toPlainString(), "9999999999999999999999999999") << "kept: the box goes back";
    EXPECT_EQ(StoreTyped(tape, 0, "(1,000,000,000,000,000,000,000,000,000,000)", QLatin1Char(','), QLatin1Char('.')),
              TypedValue::TooLarge);
    EXPECT_EQ(StoreTyped(tape, 0, "1e3", QLatin1Char(','), QLatin1Char('.')), TypedValue::Unreadable);
    EXPECT_EQ(tape.RollValues[0].kind, RollValue::Kind::Zero);
    EXPECT_EQ(QString() + NextOperator('+') + NextOperator('-') + NextOperator('x') + NextOperator('/')
                  + NextOperator('?'),
              "-x/+?");
}

TEST(RollingTapeTest, LayoutFitsTheViewToTheRows)
{
    RollingTape tape;
    tape.VisibleRows = 2;
    ClearTape(tape, 2);
    tape.VisibleRows = 5;
    FitTapeToRows(tape);
    EXPECT_EQ(tape.U(), 5);
    EXPECT_EQ(tape.M, 0);
    EXPECT_EQ(tape.RollValues[5].kind, RollValue::Kind::Empty);
    tape.VisibleRows = 1;
    FitTapeToRows(tape);
    EXPECT_EQ(tape.M, 4);
}

} // namespace
