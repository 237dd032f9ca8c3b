// The pieces the text and CSV files share: numbers in the files' form,
// rule and blank lines, fields, the cleaning of texts and the walk over lines.

#include "files/TextAccountFileFormat.h"
#include "files/TextAccountFileFields.h"
#include "files/TextAccountFileNumbers.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <limits>

// Expected values are raw amounts in ten-thousandths, so "110" is 1100000. An empty optional means
// the text is refused as a whole; no number is taken from its beginning, as "12abc" and "1.2.3"
// show.
TEST(TextAccountFileFormat, ReadsNumbersInTheFilesFormExactly)
{
    constexpr std::int64_t Max = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t Min = std::numeric_limits<std::int64_t>::min();
    // Digits after the fourth decimal are rounded: 0.00005 is half a unit and goes to the even 0,
    // 0.00015 is one and a half and goes to 2, and 0.000051 lies past the half and goes to 1.
    // Rounding may carry into the whole part, as 1.99995 does. The negative end of the range
    // reaches one unit further than the positive one.
    const std::pair<const char*, std::optional<std::int64_t>> cases[] = {
        {"110", 1100000},
        {" 100 ", 1000000},
        {"\t-5 ", -50000},
        {"+2.5", 25000},
        {".5", 5000},
        {"5.", 50000},
        {"0.0001", 1},
        {"0.00005", 0},  // half to even
        {"0.00015", 2},  // half to even
        {"0.000051", 1}, // beyond the half
        {"1.99995", 20000},
        {"-0", 0},
        {"0000000000000000000000012", 120000},
        {"900719925474.0993", 9007199254740993}, // more digits than a double keeps
        {"922337203685477.5807", Max},
        {"-922337203685477.5808", Min},
        {"922337203685477.5808", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"", std::nullopt},
        {"  ", std::nullopt},
        {".", std::nullopt},
        {"-", std::nullopt},
        {"1,5", std::nullopt},
        {"1 000", std::nullopt},
        {"1e3", std::nullopt},
        {"12abc", std::nullopt},
        {"$5", std::nullopt},
        {"1.2.3", std::nullopt},
        {"--1", std::nullopt},
    };
    for (const auto& [text, raw] : cases) {
        const std::optional<Currency> value = ParseFileNumber(text);
        EXPECT_EQ(value.has_value(), raw.has_value()) << text;
        // When only one side has a value, the check above has already failed, and there is nothing
        // to compare.
        if (value && raw) {
            EXPECT_EQ(value->raw(), *raw) << text;
        }
    }
}

TEST(TextAccountFileFormat, WritesPlainDecimalsAndPrintedAmountsFromTheExactValue)
{
    // The plain form has no blanks. The printed form ends in a blank and starts with one where a
    // negative amount has its minus. Both drop zeros at the end of the decimals: 1101000 is 110.1.
    const std::tuple<std::int64_t, const char*, const char*> cases[] = {
        {0, "0", " 0 "},
        {1100000, "110", " 110 "},
        {1101000, "110.1", " 110.1 "},
        {22500, "2.25", " 2.25 "},
        {1, "0.0001", " 0.0001 "},
        {-50000, "-5", "-5 "},
        {-5000, "-0.5", "-0.5 "},
        {9007199254740993, "900719925474.0993", " 900719925474.0993 "},
        {std::numeric_limits<std::int64_t>::max(), "922337203685477.5807", " 922337203685477.5807 "},
        {std::numeric_limits<std::int64_t>::min(), "-922337203685477.5808", "-922337203685477.5808 "},
    };
    for (const auto& [raw, plain, printed] : cases) {
        QByteArray p;
        AppendPlainDecimal(p, Currency::fromRaw(raw));
        EXPECT_EQ(p, QByteArray(plain));
        QByteArray a;
        AppendPrintedAmount(a, Currency::fromRaw(raw));
        EXPECT_EQ(a, QByteArray(printed));
        // Whatever is written must read back as the same raw value, blanks included.
        // 9007199254740993 would come back changed if either way went through a double.
        EXPECT_EQ(ParseFileNumber(p), Currency::fromRaw(raw)) << plain;
        EXPECT_EQ(ParseFileNumber(a), Currency::fromRaw(raw)) << printed;
    }
}

TEST(TextAccountFileFormat, RuleLinesAreMadeOfDashesOnly)
{
    // One dash is enough for a rule line, but an empty line is none, and a single blank before or
    // after the dashes makes it ordinary text.
    const std::pair<const char*, bool> cases[] = {
        {"-", true}, {"--------", true}, {"", false}, {"- ", false}, {" -", false}, {"-1", false}, {"-,a", false},
    };
    for (const auto& [line, rule] : cases)
        EXPECT_EQ(IsRuleLine(line), rule) << line;
}

TEST(TextAccountFileFormat, SplitsFieldsKeepingTheRestInTheLast)
{
    // Only as many fields as the returned count are filled by a call, so the first check looks no
    // further than fields[1].
    QByteArrayView fields[3];
    EXPECT_EQ(SplitFields("a,b", fields, 3), 2);
    EXPECT_EQ(fields[1], QByteArrayView("b"));
    EXPECT_EQ(SplitFields("a,,c,d,e", fields, 3), 3);
    EXPECT_EQ(fields[1], QByteArrayView(""));
    EXPECT_EQ(fields[2], QByteArrayView("c,d,e"));
    // An empty line is one empty field, not none.
    EXPECT_EQ(SplitFields("", fields, 3), 1);
}

TEST(TextAccountFileFormat, CleansTextsAsTheWritersPutThem)
{
    // Built from a QChar, since a zero inside a string literal would end the text there.
    const QString nul(QChar(0));
    // A note loses its outer blanks, then its commas, and a text that had something in it but has
    // nothing left becomes "_". So "," gives "_", while ", ," keeps the blank between its commas
    // and an empty text stays empty.
    const std::tuple<QString, QString, QString> cases[] = {
        // text, cleaned keeping commas, note
        {"plain", "plain", "plain"},
        {" a, b ", " a, b ", "a b"},
        {"one\r\ntwo\nthree\rfour", "one two three four", "one two three four"},
        {"\r\n", " ", "_"},
        {"a" + nul + "b", "ab", "ab"},
        {",", ",", "_"},
        // Outer blanks go before the commas do.
        {", edge ,", ", edge ,", " edge "},
        {" ,x, ", " ,x, ", "x"},
        {", ,", ", ,", " "},
        {"", "", ""},
    };
    for (const auto& [text, cleaned, note] : cases) {
        EXPECT_EQ(CleanFileText(text, false), cleaned);
        EXPECT_EQ(CleanFileNote(text), note);
    }
    // Entry numbers are cleaned like notes: the comma goes, the line break turns into a blank and
    // the outer blanks are dropped.
    EXPECT_EQ(FileEntryNumber(EntryNumber(" 1,2\n3 ")), QByteArray("12 3"));
    EXPECT_EQ(FileEntryNumber(EntryNumber()), QByteArray());
}

TEST(TextAccountFileFormat, WalksLinesSkippingBlankOnesAndCountingAll)
{
    const QByteArray bytes("a\r\n\r\n \t\nb\rc\n\r\nd");
    TextLineReader lines(bytes);
    QByteArrayView line;
    QList<std::pair<QByteArray, int>> seen;
    // The line is only a view, so each one is copied before the next is read.
    while (lines.next(line))
        seen.append({line.toByteArray(), lines.lineNumber()});
    const QList<std::pair<QByteArray, int>> expected = {{"a", 1}, {"b", 4}, {"c", 5}, {"d", 7}};
    EXPECT_EQ(seen, expected);
    EXPECT_FALSE(lines.tooLong());
}
