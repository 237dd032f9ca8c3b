/*
 * Closes small books in two ways and compares the journals that come out. BringBalancesForward is
 * expected to write each balance other than 0 as a pair of lines against folio 1, while
 * CarryAccountsOver leaves the revenue and expense accounts out and shares their net among the
 * capital accounts in credit. Books start from chart(), and most journals are compared as text
 * through describe(), with pairs() giving the expected lines. The tests check for a refusal or a
 * missing journal before they read the optional journal. The last two tests cover the refusals
 * with their messages and the question raised by journals whose sides differ.
 */
#include "support/JournalBuilder.h"

#include "ledger/BalanceSheet.h"
#include "ledger/PeriodClose.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// A fixed date keeps the results independent of the clock. One case below has an entry of 2030,
// later than this date, and its balance is still expected to be carried.
const DateValue Today = Day(2025, 6, 1);

// Each line as "Dr 110 300" or "Cr 1 300 Balance Brought / Forward".
QStringList describe(const NewJournal& journal)
{
    QStringList lines;
    for (const EntryLine& line : journal.Lines) {
        // The three texts go to one arg() call, which fills all the places in a single pass, so a
        // percent sign in one of them could not be taken for a place. A line of a kind other than
        // DebitLine is shown as "Cr".
        QString text = QStringLiteral("%1 %2 %3")
                           .arg(line.LineKind == DebitLine ? "Dr" : "Cr", line.LineFolio.toPlainText(),
                                line.LineAmount.toPlainText());
        // Without a note nothing is added, not even the space. An expected "Dr 110 300" therefore
        // also proves that the line has no note.
        if (!line.LineNote.isEmpty())
            text += QLatin1Char(' ') + line.LineNote;
        lines << text;
    }
    return lines;
}

// The leading space matches the one describe() puts before a note, so "Cr 1 300" + BF equals the
// described line exactly.
const QString BF = QStringLiteral(" Balance Brought / Forward");
// Also used with endsWith() further down to pick the distribution pairs out of a whole journal, so
// it must differ from the ending of the carried balances.
const QString PL = QStringLiteral(" Profit / Loss Distribution");

// Flattens the pairs into the line order describe() gives: two pairs become four strings, first
// and second line in turn. The lists are compared whole, so the order of the pairs is tested too.
QStringList pairs(std::initializer_list<std::pair<QString, QString>> given)
{
    QStringList lines;
    for (const auto& [first, second] : given)
        lines << first << second;
    return lines;
}

BookBuilder chart()
{
    // The chained calls work on a temporary builder, and std::move lets the returned builder take
    // over its contents before the temporary ends. A sub() belongs to the account() before it,
    // which makes "Petty cash" folio 110.1. The expected pairs follow the order of the accounts
    // here, so moving an account changes what the tests must expect.
    return std::move(BookBuilder()
                         .account(1, "Balance b/f", AccountType::Other)
                         .account(110, "Cash")
                         .sub(1, "Petty cash")
                         .account(200, "Creditors", AccountType::CurrentLiability)
                         .account(300, "Capital A", AccountType::CapitalEquity)
                         .account(310, "Capital B", AccountType::CapitalEquity)
                         .account(400, "Revenue", AccountType::Revenue)
                         .account(600, "Expense", AccountType::Expense));
}

TEST(BroughtForward, CarriesEveryBalanceAgainstFolioOne)
{
    struct Case {
        const char* name;
        Book book;
        QStringList expected; // empty: nothing to carry
    };
    // In the first case account 200 has 800 - 500 = 300 in credit and cash 800 - 500 = 300 in
    // debit. A debit balance gives Dr account / Cr 1, a credit balance Dr 1 / Cr account. In the
    // third case the 70 stays on 110.1, so folio 110 shows only the credit of 10, and folio 1 has
    // its own 30 written against itself. In the last case 110 stands twice in the chart, yet its
    // 40 may appear only once, or the new journal would hold 80.
    const Case cases[] = {
        {"account 200 with debits 500 and credits 800",
         chart()
             .entry("1", Jan(5), {Dr(200, 500), Cr(110, 500)})
             .entry("2", Jan(6), {Dr(110, 800), Cr(200, 800)}, "Paid in")
             .build(),
         pairs({{"Dr 110 300", "Cr 1 300" + BF}, {"Dr 1 300", "Cr 200 300" + BF}})},
        {"every account nets to zero",
         chart()
             .entry("1", Jan(5), {Dr(110, 500), Cr(200, 500)})
             .entry("2", Jan(6), {Dr(200, 500), Cr(110, 500)})
             .build(),
         {}},
        {"folio 1 and a sub-account carried like any other, income accounts too",
         chart()
             .entry("1", Jan(5), {Dr(110.1, 70), Dr(1, 30), Cr(400, 100)})
             .entry("2", Day(2030, 1, 1), {Dr(600, 10), Cr(110, 10)})
             .build(),
         pairs({{"Dr 1 30", "Cr 1 30" + BF},
                {"Dr 1 10", "Cr 110 10" + BF},
                {"Dr 110.1 70", "Cr 1 70" + BF},
                {"Dr 1 100", "Cr 400 100" + BF},
                {"Dr 600 10", "Cr 1 10" + BF}})},
        {"a duplicate folio carried once",
         chart().account(110, "Cash again").entry("1", Jan(5), {Dr(110, 40), Cr(200, 40)}).build(),
         pairs({{"Dr 110 40", "Cr 1 40" + BF}, {"Dr 1 40", "Cr 200 40" + BF}})},
    };
    // A failed ASSERT leaves the whole test, so the cases after it do not run; a failed EXPECT
    // goes on to the next check. The trace names the case in either message.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PeriodCloseResult result = BringBalancesForward(c.book, Today);
        // A refused result has no journal either, so this check must come first: without it a
        // refusal would pass for a book with nothing to carry.
        ASSERT_FALSE(result.refused());
        if (c.expected.isEmpty()) {
            // Nothing to carry means no journal at all, not a journal with zero lines.
            EXPECT_FALSE(result.journal.has_value());
            continue;
        }
        ASSERT_TRUE(result.journal.has_value());
        EXPECT_EQ(describe(*result.journal), c.expected);
        // LineId runs parallel to Lines. The sizes must agree before the loop uses one index for
        // both.
        ASSERT_EQ(result.journal->LineId.size(), result.journal->Lines.size());
        for (std::size_t k = 0; k < result.journal->Lines.size(); ++k) {
            const EntryLine& line = result.journal->Lines[k];
            EXPECT_EQ(line.LineDate, Today);
            EXPECT_EQ(line.LineReconciled, 0);
            // Compared once as an entry number and once, below, as text with its trailing spaces,
            // so the padded width is held as well as the letters.
            EXPECT_EQ(result.journal->LineId[k], EntryNumber(QStringLiteral("B/D")));
            EXPECT_EQ(result.journal->LineId[k].text(), QStringLiteral("B/D           "));
        }
    }
}

// Cash 4,000 from capital A 3,000 and B 1,000; revenue and expense of the
// amounts given, through cash.
Book capitalBook(double revenue, double expense)
{
    // The capitals stand 3 to 1, so a net of 400 splits into 300 and 100. Cash ends at 4000 +
    // revenue - expense: 4400 for revenue 1000 and expense 600, 3600 the other way round.
    return chart()
        .entry("1", Jan(3), {Dr(110, 4000), Cr(300, 3000), Cr(310, 1000)})
        .entry("2", Jan(10), {Dr(110, revenue), Cr(400, revenue)})
        .entry("3", Jan(20), {Dr(600, expense), Cr(110, expense)})
        .build();
}

TEST(CarriedOver, ClosesTheIncomeAccountsAndSharesTheNet)
{
    struct Case {
        const char* name;
        Book book;
        // Positive for a profit, negative for a loss. The values used are whole numbers, which a
        // double holds exactly, so EXPECT_EQ is enough.
        double net;
        QStringList expected; // empty: nothing to write
    };
    // Carried balances come first in chart order, then the shares. Folios 400 and 600 have no
    // pair: leaving them out is what closes them. 100 over three equal capitals is 33.33 each,
    // 99.99 together, and the cent left goes to folio 300; a loss mirrors this with the sides
    // changed. A capital account in debit has no part in the sharing: with 300 at 3000 credit and
    // 310 at 1000 debit, the whole 400 goes to 300. Where A has 500 and B is 600 overdrawn, cash
    // ends at 500 - 600 + 100 = 0 and so has no pair.
    const Case cases[] = {
        {"a profit of 400 shared 300 and 100", capitalBook(1000, 600), 400,
         pairs({{"Dr 110 4400", "Cr 1 4400" + BF},
                {"Dr 1 3000", "Cr 300 3000" + BF},
                {"Dr 1 1000", "Cr 310 1000" + BF},
                {"Dr 1 300", "Cr 300 300" + PL},
                {"Dr 1 100", "Cr 310 100" + PL}})},
        {"a loss of 400 shared 300 and 100", capitalBook(600, 1000), -400,
         pairs({{"Dr 110 3600", "Cr 1 3600" + BF},
                {"Dr 1 3000", "Cr 300 3000" + BF},
                {"Dr 1 1000", "Cr 310 1000" + BF},
                {"Dr 300 300", "Cr 1 300" + PL},
                {"Dr 310 100", "Cr 1 100" + PL}})},
        {"three equal capitals: the left-over cent to the first, 33.34, 33.33, 33.33",
         chart()
             .account(320, "Capital C", AccountType::CapitalEquity)
             .entry("1", Jan(3), {Dr(110, 300), Cr(300, 100), Cr(310, 100), Cr(320, 100)})
             .entry("2", Jan(4), {Dr(110, 100), Cr(400, 100)})
             .build(),
         100,
         pairs({{"Dr 110 400", "Cr 1 400" + BF},
                {"Dr 1 100", "Cr 300 100" + BF},
                {"Dr 1 100", "Cr 310 100" + BF},
                {"Dr 1 100", "Cr 320 100" + BF},
                {"Dr 1 33.34", "Cr 300 33.34" + PL},
                {"Dr 1 33.33", "Cr 310 33.33" + PL},
                {"Dr 1 33.33", "Cr 320 33.33" + PL}})},
        {"three equal capitals and a loss of 100: the first takes -33.34",
         chart()
             .account(320, "Capital C", AccountType::CapitalEquity)
             .entry("1", Jan(3), {Dr(110, 300), Cr(300, 100), Cr(310, 100), Cr(320, 100)})
             .entry("2", Jan(4), {Dr(600, 100), Cr(110, 100)})
             .build(),
         -100,
         pairs({{"Dr 110 200", "Cr 1 200" + BF},
                {"Dr 1 100", "Cr 300 100" + BF},
                {"Dr 1 100", "Cr 310 100" + BF},
                {"Dr 1 100", "Cr 320 100" + BF},
                {"Dr 300 33.34", "Cr 1 33.34" + PL},
                {"Dr 310 33.33", "Cr 1 33.33" + PL},
                {"Dr 320 33.33", "Cr 1 33.33" + PL}})},
        {"no net and no capital account: nothing to share",
         chart().entry("1", Jan(4), {Dr(110, 100), Cr(200, 100)}).build(), 0,
         pairs({{"Dr 110 100", "Cr 1 100" + BF}, {"Dr 1 100", "Cr 200 100" + BF}})},
        {"an overdrawn partner takes no share of a profit",
         chart()
             .entry("1", Jan(3), {Dr(110, 2000), Dr(310, 1000), Cr(300, 3000)})
             .entry("2", Jan(4), {Dr(110, 400), Cr(400, 400)})
             .build(),
         400,
         pairs({{"Dr 110 2400", "Cr 1 2400" + BF},
                {"Dr 1 3000", "Cr 300 3000" + BF},
                {"Dr 310 1000", "Cr 1 1000" + BF},
                {"Dr 1 400", "Cr 300 400" + PL}})},
        {"capital 1,000 and drawings 200 of the capital type: the profit all to capital",
         chart()
             .account(320, "Drawings", AccountType::CapitalEquity)
             .entry("1", Jan(3), {Dr(110, 1000), Cr(300, 1000)})
             .entry("2", Jan(4), {Dr(320, 200), Cr(110, 200)})
             .entry("3", Jan(5), {Dr(110, 100), Cr(400, 100)})
             .build(),
         100,
         pairs({{"Dr 110 900", "Cr 1 900" + BF},
                {"Dr 1 1000", "Cr 300 1000" + BF},
                {"Dr 320 200", "Cr 1 200" + BF},
                {"Dr 1 100", "Cr 300 100" + PL}})},
        {"partner A 500 in credit, B 600 overdrawn: the profit all to A",
         chart()
             .entry("1", Jan(3), {Dr(110, 500), Cr(300, 500)})
             .entry("2", Jan(4), {Dr(310, 600), Cr(110, 600)})
             .entry("3", Jan(5), {Dr(110, 100), Cr(400, 100)})
             .build(),
         100,
         pairs({{"Dr 1 500", "Cr 300 500" + BF}, {"Dr 310 600", "Cr 1 600" + BF}, {"Dr 1 100", "Cr 300 100" + PL}})},
        {"an overdrawn partner takes no share of a loss",
         chart()
             .entry("1", Jan(3), {Dr(110, 2000), Dr(310, 1000), Cr(300, 3000)})
             .entry("2", Jan(4), {Dr(600, 400), Cr(110, 400)})
             .build(),
         -400,
         pairs({{"Dr 110 1600", "Cr 1 1600" + BF},
                {"Dr 1 3000", "Cr 300 3000" + BF},
                {"Dr 310 1000", "Cr 1 1000" + BF},
                {"Dr 300 400", "Cr 1 400" + PL}})},
        {"revenue on a sub-account of its own type counts in the net",
         chart()
             .account(500, "Other income", AccountType::Revenue)
             .sub(1, "Interest", AccountType::Revenue)
             .entry("1", Jan(3), {Dr(110, 100), Cr(300, 100)})
             .entry("2", Jan(4), {Dr(110, 50), Cr(500.1, 50)})
             .build(),
         50,
         pairs({{"Dr 110 150", "Cr 1 150" + BF}, {"Dr 1 100", "Cr 300 100" + BF}, {"Dr 1 50", "Cr 300 50" + PL}})},
        {"every balance zero",
         chart()
             .entry("1", Jan(3), {Dr(400, 100), Cr(110, 100)})
             .entry("2", Jan(4), {Dr(110, 100), Cr(400, 100)})
             .build(),
         0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PeriodCloseResult result = CarryAccountsOver(c.book);
        ASSERT_FALSE(result.refused());
        // Checked before the branch below, so the net is also tested where no journal is written.
        EXPECT_EQ(result.netDistributed.toDouble(), c.net);
        if (c.expected.isEmpty()) {
            EXPECT_FALSE(result.journal.has_value());
            continue;
        }
        ASSERT_TRUE(result.journal.has_value());
        EXPECT_EQ(describe(*result.journal), c.expected);
        // CarryAccountsOver is given no date: the new lines take that of the old journal's last
        // line. LastLine is the index of that line, not a count.
        const DateValue closing = c.book.Lines.at(std::size_t(c.book.LastLine)).LineDate;
        for (std::size_t k = 0; k < result.journal->Lines.size(); ++k) {
            EXPECT_EQ(result.journal->Lines[k].LineDate, closing);
            EXPECT_EQ(result.journal->Lines[k].LineReconciled, 0);
            // The lines carried over have a blank entry number, unlike the "B/D" of the balances
            // brought forward.
            EXPECT_EQ(result.journal->LineId[k], EntryNumber());
        }
    }
}

// Partners 300, 310, 320 (and 330 when `fourth` is not 0) paid in through
// cash, then the net through revenue (a profit) or expense (a loss), all
// in ten-thousandths, so that amounts beyond a double's cents stay exact.
Book partnersBook(std::int64_t first, std::int64_t fourth, std::int64_t netRaw)
{
    // The entries are first built with amounts of 1, only to get their sides and folios; the real
    // amounts are then written over them as raw integers. A double could not hold the largest of
    // them to the cent.
    BookBuilder builder = chart();
    // Capital D is in the chart even when nothing is paid into it. Its balance is then 0, and it
    // must get neither a share nor a pair.
    builder.account(320, "Capital C", AccountType::CapitalEquity).account(330, "Capital D", AccountType::CapitalEquity);
    std::vector<LineShape> paidIn{Dr(110, 1), Cr(300, 1), Cr(310, 1), Cr(320, 1)};
    if (fourth != 0)
        paidIn.push_back(Cr(330, 1));
    builder.entry("1", Jan(3), paidIn);
    // The sign of the net chooses the accounts: revenue in credit for a profit, expense in debit
    // for a loss. The amounts themselves stay positive.
    if (netRaw > 0)
        builder.entry("2", Jan(4), {Dr(110, 1), Cr(400, 1)});
    else
        builder.entry("2", Jan(4), {Dr(600, 1), Cr(110, 1)});
    Book book = builder.build();
    // The cash line gets the sum of all the capitals, so the first entry balances: 30 * 3 + 10 =
    // 100.
    const std::int64_t paid = first * 3 + fourth;
    const std::int64_t raws[] = {paid, first, first, first};
    for (std::size_t k = 0; k < 4; ++k)
        book.Lines[k].LineAmount = Currency::fromRaw(raws[k]);
    // Index of the first line after the four fixed ones. It steps over the fourth partner's line
    // if there is one, so the net's two lines are 5 and 6 with that partner and 4 and 5 without.
    std::size_t next = 4;
    if (fourth != 0)
        book.Lines[next++].LineAmount = Currency::fromRaw(fourth);
    // Both sides take the size without the sign, since the accounts already tell profit from loss.
    // A netRaw of -500 writes 500, that is 0.05, on each line.
    book.Lines[next].LineAmount = Currency::fromRaw(netRaw > 0 ? netRaw : -netRaw);
    book.Lines[next + 1].LineAmount = Currency::fromRaw(netRaw > 0 ? netRaw : -netRaw);
    return book;
}

// The net is shared exactly in integers, the left-over cents by largest
// remainder (the first in chart order among equal remainders): each share
// within a cent of its exact value, none of the other sign than the net,
// the shares adding up to the net. A share of 0 writes no pair.
TEST(CarriedOver, SharesTheNetInWholeCentsByLargestRemainder)
{
    // A cent is 100 of these, so 500 is 0.05 and the 5700 below is 0.57.
    constexpr std::int64_t Unit = 10000; // ten-thousandths in one
    // For 0.05 over 30/30/30/10 the exact shares are 1.5, 1.5, 1.5 and 0.5 cents. Rounded down
    // they make 3 cents, and the 2 left go to the first two of four equal remainders: 2, 2, 1, 0.
    // Rounding each to the nearest cent could give 2, 2, 2 and leave the last partner with the
    // opposite sign. In the large case a third of the net ends in .8566..., so .85 three times
    // leaves 2 cents, giving .86, .86, .85. That net times a balance goes beyond 64 bits.
    const struct {
        const char* name;
        Book book;
        QStringList distribution;
    } cases[] = {
        {"a profit of 0.05 over 30/30/30/10: no partner debited",
         partnersBook(30 * Unit, 10 * Unit, 500),
         pairs({{"Dr 1 0.02", "Cr 300 0.02" + PL}, {"Dr 1 0.02", "Cr 310 0.02" + PL}, {"Dr 1 0.01", "Cr 320 0.01" + PL}})},
        {"a profit near the largest amount over three equal partners: .86, .86, .85",
         partnersBook(100 * Unit, 0, 900000000000002 * Unit + 5700),
         pairs({{"Dr 1 300000000000000.86", "Cr 300 300000000000000.86" + PL},
                {"Dr 1 300000000000000.86", "Cr 310 300000000000000.86" + PL},
                {"Dr 1 300000000000000.85", "Cr 320 300000000000000.85" + PL}})},
        {"a loss of 0.05 over 30/30/30/10: no partner credited",
         partnersBook(30 * Unit, 10 * Unit, -500),
         pairs({{"Dr 300 0.02", "Cr 1 0.02" + PL}, {"Dr 310 0.02", "Cr 1 0.02" + PL}, {"Dr 320 0.01", "Cr 1 0.01" + PL}})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PeriodCloseResult result = CarryAccountsOver(c.book);
        ASSERT_FALSE(result.refused()) << PeriodCloseRefusalMessage(result).toStdString();
        ASSERT_TRUE(result.journal.has_value());
        const QStringList lines = describe(*result.journal);
        QStringList distribution;
        // Steps over whole pairs. The note stands on the second line of a pair, so that line
        // decides whether both are kept; the carried balances end otherwise and drop out.
        for (qsizetype k = 0; k + 1 < lines.size(); k += 2) {
            if (lines[k + 1].endsWith(PL))
                distribution << lines[k] << lines[k + 1];
        }
        EXPECT_EQ(distribution, c.distribution);
    }
}

// A partner's capital account kept as a sub-account of cash is drawn in
// another section (equity): rolled up it keeps its own row, so its share of
// the profit moves no figure of the rolled-up cash row.
TEST(CarriedOver, LeavesTheRolledUpBalanceSheetRowsAsTheyWere)
{
    // Folio 300 has 400 in credit and 111.5 has 200, so the profit of 100 is shared 66.67 and
    // 33.33. Folio 310 has no balance and gets nothing.
    const Book book = chart()
                          .account(111, "Till")
                          .sub(5, "Partner", AccountType::CapitalEquity)
                          .entry("1", Jan(3), {Dr(111, 600), Cr(300, 400), Cr(111.5, 200)})
                          .entry("2", Jan(4), {Dr(110, 100), Cr(400, 100)})
                          .build();
    const PeriodCloseResult result = CarryAccountsOver(book);
    ASSERT_FALSE(result.refused());
    ASSERT_TRUE(result.journal.has_value());
    // Keeps the chart of the old book and swaps its journal. Lines, LineId and LastLine describe
    // the same lines and must be replaced together; a LastLine left over from the old journal
    // would point at the wrong line.
    Book closed = book;
    closed.Lines = result.journal->Lines;
    closed.LineId = result.journal->LineId;
    closed.LastLine = std::int32_t(closed.Lines.size()) - 1;
    // The date lies after the entries of the book, and both sheets get the same input, so a
    // difference can come only from the journal.
    const BalanceSheetInput rolledUp{Day(2030, 1, 1), false};
    const BalanceSheetResult before = ComputeBalanceSheet(book, rolledUp);
    const BalanceSheetResult after = ComputeBalanceSheet(closed, rolledUp);
    // Till must show its own 600 in both sheets. Were 111.5 rolled up into it, the row would be
    // 600 - 200 = 400 before and 600 - 233.33 = 366.67 after closing.
    const std::vector<SectionItem> cash{{"Cash", Currency::fromInt(100), {}}, {"Till", Currency::fromInt(600), {}}};
    EXPECT_EQ(before.CurrentAssetItems, cash);
    EXPECT_EQ(after.CurrentAssetItems, cash);
    // The profit moves into equity without changing in size: capital of 400 + 200 and the shared
    // 100 make 700.
    EXPECT_EQ(after.EquityTotal, before.EquityTotal + before.PeriodProfit);
}

TEST(CarriedOver, DatesTheNewJournalWithTheLastLineNotTheLatestDate)
{
    Book book = capitalBook(1000, 600);
    // Marks the old first line, so that the checks at the end can tell a freshly written line from
    // a changed copy of it.
    book.Lines[0].LineReconciled = 1;
    book.Lines[0].LineNote = QStringLiteral("old note");
    // Stored last though dated first: the entries before it are of January 3, 10 and 20. A closing
    // that looked for the latest date would give January 20 and fail.
    AppendEntry(book, "4", {Dr(110, 5), Cr(400, 5)}, "_", Jan(2));
    const PeriodCloseResult result = CarryAccountsOver(book);
    ASSERT_TRUE(result.journal.has_value());
    for (const EntryLine& line : result.journal->Lines)
        EXPECT_EQ(line.LineDate, Jan(2));
    // The first pair carries nothing of the old journal's first lines.
    EXPECT_EQ(result.journal->Lines[0].LineReconciled, 0);
    // A null and an empty QString compare equal, so this only asks that the note be empty.
    EXPECT_EQ(result.journal->Lines[0].LineNote, QString());
}

TEST(PeriodClose, RefusesWhatItCannotCarryWhole)
{
    // Folios 999 and 0 both appear in two entries, one of them with an amount of 0, yet the
    // refusal must list each once, in the order first met: 999, then 0.
    const Book unknown = chart()
                             .entry("1", Jan(3), {Dr(110, 100), Cr(999, 60), Cr(0, 40)})
                             .entry("2", Jan(4), {Dr(999, 1), Dr(0, 0), Cr(110, 1)})
                             .build();
    // One capital account is 500 overdrawn and the other 500 in credit, so together they make 0,
    // and there is no income or expense.
    const Book zeroCapital = chart().entry("1", Jan(3), {Dr(300, 500), Cr(310, 500)}).build();
    // A profit of 100 and the only capital account overdrawn.
    const Book noCredit = chart()
                              .entry("1", Jan(3), {Dr(300, 500), Cr(110, 500)})
                              .entry("2", Jan(4), {Dr(110, 100), Cr(400, 100)})
                              .build();
    // A profit of 100 and no capital account with a balance to share it.
    const Book noCapital = chart().entry("1", Jan(4), {Dr(110, 100), Cr(400, 100)}).build();
    Book huge = chart().entry("1", Jan(3), {Dr(110, 1), Dr(110, 1), Cr(200, 1), Cr(200, 1)}).build();
    // Half the maximum rounded down, plus 1, is 2^62, which is a valid amount. Two such debits on
    // folio 110 make 2^63, one more than the type can hold, so only the balance is out of range,
    // not a line.
    huge.Lines[0].LineAmount = huge.Lines[1].LineAmount = Currency::fromRaw(std::numeric_limits<std::int64_t>::max() / 2 + 1);

    struct Case {
        const char* name;
        PeriodCloseResult result;
        PeriodCloseRefusal refusal;
        std::vector<Currency> folios;
        // Only the start of the message is compared, so what follows the reason may change without
        // failing the test.
        QString begins; // the message
    };
    // A default Currency is 0 and stands here for folio 0.
    const std::vector<Currency> unknownFolios{Currency::fromInt(999), Currency()};
    // The results are computed while this table is built, before a trace is set, so a crash in
    // either function would not name its case.
    const Case cases[] = {
        {"brought forward: lines outside the chart", BringBalancesForward(unknown, Today),
         PeriodCloseRefusal::UnknownFolios, unknownFolios,
         QStringLiteral("Lines on accounts that are not in the chart: 999, 0\r\n")},
        {"carried over: lines outside the chart", CarryAccountsOver(unknown), PeriodCloseRefusal::UnknownFolios,
         unknownFolios, QStringLiteral("Lines on accounts that are not in the chart: 999, 0\r\n")},
        {"carried over: a profit and no capital balance", CarryAccountsOver(noCapital),
         PeriodCloseRefusal::NoCapitalBalance, {},
         QStringLiteral("No capital account has a credit balance: the profit of 100.00 cannot be shared")},
        {"carried over: a profit and only an overdrawn capital account", CarryAccountsOver(noCredit),
         PeriodCloseRefusal::NoCapitalBalance, {},
         QStringLiteral("No capital account has a credit balance: the profit of 100.00 cannot be shared")},
        {"brought forward: a balance beyond the range", BringBalancesForward(huge, Today), PeriodCloseRefusal::Overflow,
         {}, QStringLiteral("Balance too large.")},
        {"carried over: a balance beyond the range", CarryAccountsOver(huge), PeriodCloseRefusal::Overflow, {},
         QStringLiteral("Balance too large.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.result.refusal, c.refusal);
        // The whole list is compared, so order and repeats count. For the other refusals it must
        // be empty.
        EXPECT_EQ(c.result.unknownFolios, c.folios);
        EXPECT_FALSE(c.result.journal.has_value());
        EXPECT_TRUE(PeriodCloseRefusalMessage(c.result).startsWith(c.begins)) << PeriodCloseRefusalMessage(c.result).toStdString();
    }
    // Set by hand, since no book here leads to this refusal; only its message is tested.
    PeriodCloseResult outOfMemory;
    outOfMemory.refusal = PeriodCloseRefusal::OutOfMemory;
    EXPECT_EQ(PeriodCloseRefusalMessage(outOfMemory), QStringLiteral("Out of Memory, (Time to Upgrade to 64bit)"));
    // The reason comes first, never "Accounts Not Balanced." on a book that balances.
    for (const Case& c : cases)
        EXPECT_FALSE(PeriodCloseRefusalMessage(c.result).contains(QStringLiteral("Not Balanced")));
    // Capital balances that add up to 0 and no net to share: nothing refused.
    EXPECT_FALSE(BringBalancesForward(zeroCapital, Today).refused());
    // Folio 310 has a credit balance but there is no net to share, so the capital accounts matter
    // only once there is something to distribute.
    EXPECT_FALSE(CarryAccountsOver(zeroCapital).refused());
}

TEST(PeriodClose, AnUnbalancedJournalIsNamedWithItsDifference)
{
    Book beyond = chart().entry("1", Jan(3), {Dr(110, 1), Dr(200, 1), Cr(300, 0)}).build();
    // Two debits of the maximum raw amount against a credit of 0 differ by 18446744073709551614
    // ten-thousandths, about twice what a signed 64-bit integer holds. The difference must
    // therefore be taken in a wider type to read 1844674407370955,1614.
    beyond.Lines[0].LineAmount = beyond.Lines[1].LineAmount = Currency::fromRaw(std::numeric_limits<std::int64_t>::max());
    const struct {
        const char* name;
        Book book;
        QString says; // "" for no question
    } cases[] = {
        {"balanced", capitalBook(1000, 600), QString()},
        {"debits larger", chart().entry("1", Jan(3), {Dr(110, 50.5), Cr(400, 0)}).build(),
         QStringLiteral("the debits are larger than the credits by 50,50.")},
        {"credits larger", chart().entry("1", Jan(3), {Dr(110, 10), Cr(400, 12.3456)}).build(),
         QStringLiteral("the credits are larger than the debits by 2,3456.")},
        {"a difference beyond the currency range", beyond,
         QStringLiteral("the debits are larger than the credits by 1844674407370955,1614.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The second argument is the decimal sign of the text. The expected amounts show at least
        // two decimals and up to four: 50.5 gives "50,50", and 12.3456 - 10 gives "2,3456".
        const std::optional<QString> question = UnbalancedJournalQuestion(c.book, QLatin1Char(','));
        if (c.says.isEmpty()) {
            EXPECT_FALSE(question.has_value());
            continue;
        }
        ASSERT_TRUE(question.has_value());
        EXPECT_TRUE(question->contains(c.says)) << question->toStdString();
        EXPECT_TRUE(question->contains(QStringLiteral("folio 1")));
    }
}

} // namespace
