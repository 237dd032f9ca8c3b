// Exact decimal arithmetic: exact results, one rounding half to even,
// overflow and division by zero, reading and the plain form.

#include "core/ExactDecimal.h"

#include <gtest/gtest.h>

namespace {

// This is 2^96 - 1, the largest magnitude a value holds; the next integer must come out as
// Overflow or fail to read.
const QString Max = QStringLiteral("79228162514264337593543950335");

// Operands come from text, so no binary double blurs them. Reading rounds to 28 decimals itself,
// so a literal with more is already rounded before the operation under test.
ExactDecimal D(const QString& text)
{
    const auto value = ParseExactDecimal(text, QLatin1Char('.'));
    EXPECT_TRUE(value) << text.toStdString();
    // EXPECT_TRUE records a failure and goes on, so a default value is returned instead of reading
    // an empty optional.
    return value.value_or(ExactDecimal{});
}

// Folds error and value into one string, so a single expected column covers both; the value is
// shown only when the error is None.
QString Shown(const DecimalResult& result)
{
    switch (result.error) {
    case DecimalError::Overflow: return QStringLiteral("Overflow");
    case DecimalError::DivideByZero: return QStringLiteral("DivideByZero");
    case DecimalError::None: break;
    }
    return result.value.toPlainString();
}

enum class Op { Add, Sub, Mul, Div };

struct ArithmeticCase {
    QString a;
    Op op;
    QString b;
    QString expected;
};

TEST(ExactDecimalTest, ArithmeticIsExactOrRoundedOnceHalfToEven)
{
    // The range applies after rounding. Max / 2 is ...167.5 and goes to the even ...168; doubling
    // that gives 2^96, one past Max, so Overflow. Max + 0.5 overflows too, since ...335.5 ties to
    // the even ...336.
    const ArithmeticCase cases[] = {
        {"1.10", Op::Add, "2.2", "3.3"},
        {"0.1", Op::Add, "0.2", "0.3"},
        {"5", Op::Sub, "7.25", "-2.25"},
        {"-5", Op::Sub, "-5", "0"},
        {"1.5", Op::Mul, "-4", "-6"},
        {"10", Op::Div, "3", "3.3333333333333333333333333333"},
        {"20", Op::Div, "3", "6.6666666666666666666666666667"},
        {"1", Op::Div, "4", "0.25"},
        {"5", Op::Div, "0.01", "500"},
        {"-1", Op::Div, "8", "-0.125"},
        {"0.3333333333333333333333333333", Op::Mul, "3", "0.9999999999999999999999999999"},
        {Max, Op::Sub, "0.5", "79228162514264337593543950334"},  // 334.5 to the even 334
        {"79228162514264337593543950333", Op::Add, "0.5", "79228162514264337593543950334"},
        {"79228162514264337593543950332", Op::Add, "0.5", "79228162514264337593543950332"},
        {Max, Op::Div, "2", "39614081257132168796771975168"},
        {Max, Op::Add, "0.5", "Overflow"},
        {Max, Op::Add, "1", "Overflow"},
        {Max, Op::Mul, "10", "Overflow"},
        {"39614081257132168796771975168", Op::Mul, "2", "Overflow"},
        {Max, Op::Div, "0.1", "Overflow"},
        {"-" + Max, Op::Sub, "1", "Overflow"},
        {Max, Op::Div, "5", "15845632502852867518708790067"},
        {"5", Op::Div, "0", "DivideByZero"},
        {"0", Op::Div, "0", "DivideByZero"},
        // The exact product has 56 decimals: kept to 28, the tie beyond rounded once.
        {"0.0000000000000000000000000001", Op::Mul, "0.5", "0"},
        {"0.0000000000000000000000000003", Op::Mul, "0.5", "0.0000000000000000000000000002"},
        {"1.0000000000000000000000000001", Op::Mul, "1.0000000000000000000000000001", "1.0000000000000000000000000002"},
        // Rounding up to 2^96 goes one digit shorter, from the exact value.
        {"7922816251426433759354395033.55", Op::Add, "0", "7922816251426433759354395034"},
        // A tie in the 29th decimal goes to the even neighbour.
        {"15845632502852867518708790067", Op::Div, "20000000000000000000000000000", "0.7922816251426433759354395034"},
        {"15845632502852867518708790065", Op::Div, "20000000000000000000000000000", "0.7922816251426433759354395032"},
    };
    for (const auto& c : cases) {
        const ExactDecimal a = D(c.a), b = D(c.b);
        DecimalResult result;
        switch (c.op) {
        case Op::Add: result = Add(a, b); break;
        case Op::Sub: result = Subtract(a, b); break;
        case Op::Mul: result = Multiply(a, b); break;
        case Op::Div: result = Divide(a, b); break;
        }
        // Comparing text also checks that trailing zeros are dropped: 1.10 + 2.2 must show 3.3,
        // not 3.30.
        EXPECT_EQ(Shown(result), c.expected) << c.a.toStdString() << " op" << int(c.op) << " " << c.b.toStdString();
    }
}

TEST(ExactDecimalTest, ReadingFollowsTheSystemRules)
{
    struct Case {
        QString text;
        QChar decimal;
        QString expected; // "" for a text that does not read
    };
    // Too small a number rounds to 0 (1E-300), too large a one does not read (1E29). A 5 in the
    // 29th decimal is a tie and falls to the even 1, but a further 1 much later lifts it above the
    // tie, so digits far beyond the 28th must still count.
    const Case cases[] = {
        {"(12.5)", '.', "-12.5"},
        {"12.5-", '.', "-12.5"},
        {" -12.5 ", '.', "-12.5"},
        {"+7", '.', "7"},
        {"1.5E3", '.', "1500"},
        {"25e-2", '.', "0.25"},
        {"100,50", ',', "100.5"},
        {"100.50", ',', ""},
        {".5", '.', "0.5"},
        {"5.", '.', "5"},
        {Max, '.', Max},
        {"79228162514264337593543950336", '.', ""},
        {"1E29", '.', ""},
        {"1E-300", '.', "0"},
        {"0E999", '.', "0"},
        {"1.00000000000000000000000000005", '.', "1"},
        {"1.00000000000000000000000000015", '.', "1.0000000000000000000000000002"},
        {"1.000000000000000000000000000050000000000000000000001", '.', "1.0000000000000000000000000001"},
        {"", '.', ""},
        {"abc", '.', ""},
        {"1.2.3", '.', ""},
        {"-(5)", '.', ""},
        {"(5", '.', ""},
        {"5e", '.', ""},
        {"H", '.', ""},
    };
    for (const auto& c : cases) {
        const auto value = ParseExactDecimal(c.text, c.decimal);
        // A null QString equals an empty one, so a refused text matches the "" in the table.
        EXPECT_EQ(value ? value->toPlainString() : QString(), c.expected) << c.text.toStdString();
    }
}

TEST(ExactDecimalTest, PlainFormAndDigits)
{
    EXPECT_EQ(D("0.50").toPlainString(), "0.5");
    EXPECT_EQ(D("-12.00").toPlainString(QLatin1Char(',')), "-12");
    EXPECT_EQ(D("-0.25").toPlainString(QLatin1Char(',')), "-0,25");
    EXPECT_EQ(D("-0").toPlainString(), "0");
    EXPECT_EQ(ExactDecimal::max().toPlainString(), Max);
    // A zero whole part gives no digits rather than "0"; the fraction keeps its leading zero and
    // loses the trailing ones.
    EXPECT_EQ(D("0.0700").wholeDigits(), "");
    EXPECT_EQ(D("0.0700").fractionDigits(), "07");
    EXPECT_EQ(D("120.5").wholeDigits(), "120");
    // The magnitude is one more than INT64_MAX, so negating the argument as a 64-bit integer would
    // overflow.
    EXPECT_EQ(ExactDecimal::fromInteger(INT64_MIN).toPlainString(), "-9223372036854775808");
    // The second argument counts decimals: -1005000 / 10^4 is -100.5.
    EXPECT_EQ(ExactDecimal::fromInteger(-1005000, 4).toPlainString(), "-100.5");
}

// Fifteen significant digits hide the binary error: the double 0.1 is slightly above 0.1 yet reads
// as 0.1. 1e30 lies beyond Max and NaN is no number, so both give an empty optional.
TEST(ExactDecimalTest, DoublesAreReadByFifteenDigits)
{
    EXPECT_EQ(ExactDecimal::fromDouble(0.1)->toPlainString(), "0.1");
    EXPECT_EQ(ExactDecimal::fromDouble(100.5)->toPlainString(), "100.5");
    EXPECT_EQ(ExactDecimal::fromDouble(-1.0 / 3)->toPlainString(), "-0.333333333333333");
    EXPECT_FALSE(ExactDecimal::fromDouble(1e30));
    EXPECT_FALSE(ExactDecimal::fromDouble(std::nan("")));
}

TEST(ExactDecimalTest, ComparesByValue)
{
    EXPECT_EQ(Compare(D("1.50"), D("1.5")), 0);
    EXPECT_EQ(Compare(D("-2"), D("1")), -1);
    EXPECT_EQ(Compare(D("-2"), D("-3")), 1);
    EXPECT_EQ(Compare(D("0"), D("-0")), 0);
    // Written with 28 decimals, Max would need 57 digits, far more than a value holds, yet the
    // order must still come out right.
    EXPECT_EQ(Compare(ExactDecimal::max(), D("0.0000000000000000000000000001")), 1);
}

} // namespace
