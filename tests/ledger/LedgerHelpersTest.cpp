/*
 * Checks the helpers behind the ledger views: folio text and its reading, the roll-up of
 * sub-accounts, the bounds of a journal entry, the contra shares of a line, and amount formatting.
 * Most tests run a table of cases through one helper and trace the row, so a failure names its
 * case. Journals are put together with AppendEntry, which numbers lines on from 0 across entries,
 * and the expected line numbers rely on that. BalanceMarkCarry keeps state between calls, so its
 * rows must stay in order.
 */
#include "ledger/LedgerAmounts.h"
#include "ledger/LedgerEntries.h"
#include "ledger/LedgerFolios.h"
#include "support/JournalBuilder.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

// Expected values go through the same conversion as the inputs, so comparisons are exact at
// Currency's four decimal places: 33.3333 and 33.3334 count as different amounts.
Currency C(double value)
{
    return Currency::fromDouble(value);
}

} // namespace

TEST(LedgerFolios, TextOnDotAndCommaSystemsWithAndWithoutDashes)
{
    // With dash set, the dash replaces the point on both systems, so 110.1 gives "110-1" whichever
    // decimal is passed. A whole folio has no point at all, and the dash setting leaves it
    // unchanged.
    const struct {
        double folio;
        QChar decimal;
        bool dash;
        const char* text;
    } cases[] = {
        {0, '.', false, "0"},          {0, ',', true, "0"},
        {110, '.', false, "110"},      {110, ',', true, "110"},
        {110.1, '.', false, "110.1"},  {110.1, ',', false, "110,1"},
        {110.1, '.', true, "110-1"},   {110.1, ',', true, "110-1"},
        {110.25, '.', false, "110.25"}, {1234567, '.', false, "1234567"}, // never grouped
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(LedgerFolioText(C(c.folio), c.decimal, c.dash), QString::fromLatin1(c.text));
    }
}

TEST(LedgerFolios, ReadingTakesDashDotAndTheSystemDecimalAsThePoint)
{
    // Text that yields no folio gives 0, the same value as an unknown account, and raises no
    // error. On a "." system "110,1" is still read as far as the comma, which gives the main
    // account 110 and not 0.
    const struct {
        const char* text;
        QChar decimal;
        double folio;
    } cases[] = {
        {"110-1", '.', 110.1}, {"110-1", ',', 110.1}, {"110.1", ',', 110.1}, {"110,1", ',', 110.1},
        {"110.1", '.', 110.1}, {"110,1", '.', 110},   // "," is no point on a "." system
        {"", '.', 0},          {"abc", '.', 0},       {"12345678901234567890", '.', 0}, // too long: no account
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ReadLedgerFolio(QString::fromLatin1(c.text), c.decimal), C(c.folio));
    }
    // A folio's own text reads back as the folio.
    for (const double folio : {110.0, 110.1, 400.2, 0.5}) {
        // The dash form is read back on a comma system and the point form on a dot system, so both
        // spellings of a sub-account survive the round trip.
        EXPECT_EQ(ReadLedgerFolio(LedgerFolioText(C(folio), ',', true), ','), C(folio));
        EXPECT_EQ(ReadLedgerFolio(LedgerFolioText(C(folio), '.', false), '.'), C(folio));
    }
}

// Each listed name with the folio of its own account: the n-th listing of a
// name is the n-th account of that name; a name of no account has folio 0.
TEST(LedgerFolios, TheAccountListNamesEachAccountByItsOwnFolio)
{
    // Bank stands between the two Cash accounts, so the count has to run per name and not by
    // position. The first "Cash" listed is 110 and the second 120; the third finds no third
    // account and gets 0, as "Gone" does.
    Book book = BookBuilder().account(110, "Cash").account(200, "Bank").account(120, "Cash").build();
    book.AccountList = {"Cash", "Bank", "Cash", "Gone", "Cash"};
    EXPECT_EQ(AccountListFolios(book), (std::vector<Currency>{Currency::fromInt(110), Currency::fromInt(200),
                                                              Currency::fromInt(120), Currency(), Currency()}));
}

TEST(LedgerFolios, MainAccountsTakeInTheirSubAccountsSubAccountsOnlyThemselves)
{
    // A whole folio is compared after cutting the line's folio down to 0 places: 110.9999 becomes
    // 110 and matches, while 109.9999 becomes 109 and does not. A folio with a fraction is
    // compared at four places, so 110.1 takes neither 110 nor 110.12.
    const struct {
        double chosen;
        double line;
        bool matches;
    } cases[] = {
        {110, 110, true},       {110, 110.1, true},     {110, 110.9999, true}, {110, 111, false},
        {110, 109.9999, false}, {110.1, 110.1, true},   {110.1, 110, false},   {110.1, 110.12, false},
        {110, -110.1, false},   {0, 0.5, true},         {0, 0, true},          // an unknown account is 0
        {110, -922337203685477.5808, false},            // the lowest folio of all cannot overflow the cut
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.chosen << " / " << c.line);
        const Currency chosen = C(c.chosen);
        // At this size a double moves in steps of 0.125 and cannot hold the lowest Currency
        // exactly. The number in the table therefore only marks the case, and the raw minimum is
        // put in here.
        const Currency line = c.line < -9e14 ? Currency::fromRaw(INT64_MIN) : C(c.line);
        EXPECT_EQ(RollUpMatches(line, RollUpAccount(chosen), RollUpPlaces(chosen)), c.matches);
    }
    EXPECT_EQ(RollUpPlaces(C(110.1)), 4);
    EXPECT_EQ(RollUpPlaces(C(110)), 0);
}

TEST(LedgerEntries, BoundsStopAtLineZeroAtLastLineAndAtTheReach)
{
    Book book;
    AppendEntry(book, "1", {{DebitLine, 110, 5}, {CreditLine, 400, 5}});
    // 150 lines without a note, then a note: no note within 100 lines either way.
    std::vector<LineShape> tall(150, LineShape{DebitLine, 110, 1});
    tall.push_back({CreditLine, 400, 150});
    AppendEntry(book, "2", tall);
    const struct {
        std::int32_t line;
        EntryBounds bounds;
    } cases[] = {
        {0, {0, 1}},
        {1, {0, 1}},
        {2, {2, 102}},          // the reach on: 100 lines, no note
        {120, {20, 152}},       // the reach back: 100 lines, no note; the note line 152 within reach
        {152, {52, 152}},       // LastLine, which holds the note
        {500, {52, 152}},       // beyond the journal: LastLine's entry
        {-3, {0, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(LedgerEntryBounds(book, c.line), c.bounds);
    }

    Book one;
    AppendEntry(one, "1", {{DebitLine, 110, 5}, {CreditLine, 400, 5}}, QString()); // no note at all
    EXPECT_EQ(LedgerEntryBounds(one, 0), (EntryBounds{0, 1}));
}

TEST(LedgerEntries, ContraSharesAddUpToTheLinesOwnAmount)
{
    // `line` is the line asked about, and `rows` pairs each contra line with its share. A debit
    // looks forward for credits and a credit looks back for debits, passing over lines of its own
    // kind. A share is the own amount times the contra amount over the sum of the contra amounts:
    // 10 against 4 and 10 gives 10 * 4 / 14 = 2.8571, and the last row takes the remaining 7.1429.
    // For 30, -20 and -10, which add up to 0, the sizes out of 60 are used: 40 * 30 / 60 = 20.
    const struct {
        const char* name;
        std::vector<LineShape> entry;
        std::int32_t line;
        std::vector<std::pair<std::int32_t, double>> rows;
    } cases[] = {
        {"Dr Cash 100 / Cr Sales 60, Tax 40: Cash",
         {{DebitLine, 110, 100}, {CreditLine, 400, 60}, {CreditLine, 500, 40}}, 0, {{1, 60}, {2, 40}}},
        {"... Sales", {{DebitLine, 110, 100}, {CreditLine, 400, 60}, {CreditLine, 500, 40}}, 1, {{0, 60}}},
        {"... Tax", {{DebitLine, 110, 100}, {CreditLine, 400, 60}, {CreditLine, 500, 40}}, 2, {{0, 40}}},
        {"Dr A 60, B 40 / Cr C 100: C",
         {{DebitLine, 610, 60}, {DebitLine, 620, 40}, {CreditLine, 630, 100}}, 2, {{0, 60}, {1, 40}}},
        {"... A", {{DebitLine, 610, 60}, {DebitLine, 620, 40}, {CreditLine, 630, 100}}, 0, {{2, 60}}},
        {"thirds take the rounding on the last row",
         {{DebitLine, 110, 100}, {CreditLine, 400, 1}, {CreditLine, 500, 1}, {CreditLine, 610, 1}}, 0,
         {{1, 33.3333}, {2, 33.3333}, {3, 33.3334}}},
        // Contra lines adding up to 0 share the line's amount by their sizes,
        // or equally when all are 0: the line keeps its amount.
        {"contra lines adding up to 0", {{DebitLine, 110, 50}, {CreditLine, 400, 10}, {CreditLine, 500, -10}}, 0,
         {{1, 25}, {2, 25}}},
        {"uneven contra lines adding up to 0",
         {{DebitLine, 110, 40}, {CreditLine, 400, 30}, {CreditLine, 500, -20}, {CreditLine, 610, -10}}, 0,
         {{1, 20}, {2, 13.3333}, {3, 6.6667}}},
        {"Dr Rent 50 / Cr Bank 0: Rent", {{DebitLine, 610, 50}, {CreditLine, 120, 0}}, 0, {{1, 50}}},
        {"... Bank", {{DebitLine, 610, 50}, {CreditLine, 120, 0}}, 1, {{0, 0}}},
        {"two contra lines of 0", {{DebitLine, 110, 0}, {DebitLine, 120, 0}, {CreditLine, 610, 9}}, 2,
         {{0, 4.5}, {1, 4.5}}},
        // A line with no contra line on the other side keeps its amount
        // against "Balance b/f"; a line without an account that carries an
        // amount is a contra line ("No account").
        {"a one-sided debit", {{DebitLine, 110, 30}}, 0, {{NoContraLine, 30}}},
        {"a debit against a line without an account", {{DebitLine, 110, 30}, {CreditLine, 0, 30}}, 0, {{1, 30}}},
        {"a debit against a blank line (no account, no amount)", {{DebitLine, 110, 30}, {CreditLine, 0, 0}}, 0,
         {{NoContraLine, 30}}},
        {"a credit with debits only after it", {{CreditLine, 400, 12}, {DebitLine, 110, 12}}, 0,
         {{NoContraLine, 12}}},
        {"negative contra amounts keep their sign",
         {{DebitLine, 110, 100}, {CreditLine, 400, 150}, {CreditLine, 500, -50}}, 0, {{1, 150}, {2, -50}}},
        {"a negative own amount", {{DebitLine, 110, -30}, {CreditLine, 400, 20}, {CreditLine, 500, 10}}, 0,
         {{1, -20}, {2, -10}}},
        {"a line without an account takes its share",
         {{DebitLine, 110, 10}, {CreditLine, 0, 4}, {CreditLine, 400, 10}}, 0, {{1, 2.8571}, {2, 7.1429}}},
        {"a blank line without an account gives no row",
         {{DebitLine, 110, 10}, {CreditLine, 0, 0}, {CreditLine, 400, 10}}, 0, {{2, 10}}},
        {"a line of amount 0", {{DebitLine, 110, 0}, {CreditLine, 400, 5}}, 0, {{1, 0}}},
    };
    // One vector serves all the cases, so ContraShares has to replace the earlier rows; rows left
    // over would fail the next size check.
    std::vector<ContraShare> rows;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Book book;
        AppendEntry(book, "1", c.entry);
        ContraShares(book, c.line, rows);
        // This has to be an ASSERT: the loop below indexes the expected rows by the actual count
        // and would read past their end if there were too many.
        ASSERT_EQ(rows.size(), c.rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i].line, c.rows[i].first);
            EXPECT_EQ(rows[i].amount, C(c.rows[i].second));
        }
    }
}

TEST(LedgerEntries, ContraWalksStayInsideTheJournal)
{
    Book book;
    AppendEntry(book, "1", {{DebitLine, 110, 5}, {CreditLine, 400, 5}});
    AppendEntry(book, "2", {{DebitLine, 110, 7}, {CreditLine, 400, 7}}, QString()); // the last entry has no note
    std::vector<ContraShare> rows;
    ContraShares(book, 2, rows); // forward walk ends at LastLine
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].line, 3);
    ContraShares(book, 1, rows); // backward walk ends at line 0
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].line, 0);
    ContraShares(book, 99, rows);
    EXPECT_TRUE(rows.empty());

    Book huge;
    // The contra lines add up to 1 - 0.9999 = 0.0001, so the first share would be 10,000 times the
    // line's own amount. With the largest Currency as that amount, the share cannot be represented
    // and the call must throw instead of wrapping round.
    AppendEntry(huge, "1", {{DebitLine, 110, 1}, {CreditLine, 400, 1}, {CreditLine, 500, -0.9999}});
    huge.Lines[0].LineAmount = Currency::fromRaw(INT64_MAX);
    EXPECT_THROW(ContraShares(huge, 0, rows), CurrencyOverflow);
}

TEST(LedgerAmounts, TheViewsStyles)
{
    // The first character is the decimal point and the second the thousands separator.
    const NumberChars dot{'.', ','};
    const NumberChars comma{',', '.'};
    // The screen style drops the zero before the point and the print style keeps it. Rounding
    // comes before the choice of parentheses, so -0.004 shows as ".00" but -0.005 as "(0.01)".
    const struct {
        double amount;
        AmountStyle style;
        NumberChars chars;
        const char* text;
    } cases[] = {
        {0.5, TAccountScreenStyle(2), dot, ".50"},
        {0.5, LedgerPrintStyle(2), dot, "0.50"},
        {-12, TAccountScreenStyle(2), dot, "(12.00)"},
        {-12, LedgerPrintStyle(2), dot, "(12.00)"},
        {0, TAccountScreenStyle(2), dot, ".00"},
        {0, LedgerPrintStyle(2), dot, "0.00"},
        {0.005, LedgerPrintStyle(2), dot, "0.01"},           // halves away from zero
        {-0.005, LedgerPrintStyle(2), dot, "(0.01)"},
        {-0.004, TAccountScreenStyle(2), dot, ".00"}, // a zero shown has no parentheses
        {-12.5, TAccountScreenStyle(0), dot, "(13)"},
        {1234567.891, LedgerPrintStyle(2), dot, "1,234,567.89"},
        {1234567.891, LedgerPrintStyle(2), comma, "1.234.567,89"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FormatAmount(C(c.amount), c.style, c.chars), QString::fromLatin1(c.text));
    }
    // Rounding by first adding half a cent would leave the 64-bit range here, so the largest
    // amount checks that the rounding itself cannot overflow.
    EXPECT_EQ(FormatAmount(Currency::fromRaw(INT64_MAX), LedgerPrintStyle(2), dot),
              QStringLiteral("922,337,203,685,477.58"));
    // Plain text uses a minus sign instead of parentheses, no grouping and no trailing zeros; a
    // whole number has no decimal character.
    EXPECT_EQ(PlainNumberText(C(-1234.5)), QStringLiteral("-1234.5"));
    EXPECT_EQ(PlainNumberText(C(3), ','), QStringLiteral("3"));
}

TEST(LedgerAmounts, BalancesCarryTheirMarkOverZero)
{
    // One object runs through every row, since a zero takes the mark of the balance before it.
    // After 12.50 Dr a zero shows Dr, and after 3.00 Cr it shows Cr, so reordering the rows
    // changes the expected texts.
    BalanceMarkCarry carry(LedgerPrintStyle(2), {'.', ','});
    const struct {
        double balance;
        const char* text;
    } rows[] = {
        {0, "0.00"},         // nothing earlier: no mark
        {12.5, "12.50 Dr"},  {0, "0.00 Dr"}, {0.001, "0.00 Dr"}, // zero at the shown places
        {-3, "3.00 Cr"},     {0, "0.00 Cr"}, {1000, "1,000.00 Dr"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(carry.text(C(row.balance)), QString::fromLatin1(row.text));
    }
}
