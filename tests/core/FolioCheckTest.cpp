// The folio check without windows: which lines name no account in the
// chart, and which entries changed since the book was read or saved Save
// refuses, named by their number.

#include "core/FolioCheck.h"
#include "support/JournalBuilder.h"

#include <gtest/gtest.h>

#include <set>

namespace {

Book OldBook()
{
    return BookBuilder()
        .account(101, "Cash")
        .account(102, "Sales", AccountType::Revenue)
        .entry("1", 45000, {Dr(101, 10), Cr(102, 10)}, "Good")
        .entry("2", 45000, {Dr(999, 5), Cr(102, 5)}, "Old on 999")
        .entry("3", 45000, {Dr(999, 5), Cr(102, 5)}, "Old on 999")
        .build();
}

} // namespace

// A fault counts only if the baseline does not hold the entry as it now stands. A changed amount,
// note, date, side or number is enough, even with the folio left alone.
TEST(FolioCheck, SaveRefusesOnlyEntriesChangedSinceTheBookWasReadOrSaved)
{
    const struct Case {
        const char* name;
        void (*edit)(Book&);
        // First and last line of the refused entry, counted from 0 and both included; nullopt
        // means the book saves, and the message is then not compared.
        std::optional<EntryBounds> fault;
        const char* message;
    } cases[] = {
        {"the old book unchanged", [](Book&) {}, std::nullopt, ""},
        {"an old entry's amount changed", [](Book& b) { b.Lines[5].LineAmount = Currency::fromInt(6); },
         EntryBounds{4, 5}, "Entry 3: 999 is not in the chart. Mend the folio or choose the account, then save."},
        {"an old entry's note changed", [](Book& b) { b.Lines[5].LineNote = QStringLiteral("Old on 998"); },
         EntryBounds{4, 5}, "Entry 3: 999 is not in the chart. Mend the folio or choose the account, then save."},
        {"an old entry's date changed", [](Book& b) { b.Lines[2].LineDate = 45001; }, EntryBounds{2, 3},
         "Entry 2: 999 is not in the chart. Mend the folio or choose the account, then save."},
        {"an old entry's side changed", [](Book& b) { std::swap(b.Lines[2].LineKind, b.Lines[3].LineKind); },
         EntryBounds{2, 3}, "Entry 2: 999 is not in the chart. Mend the folio or choose the account, then save."},
        {"an old entry's number changed", [](Book& b) { b.LineId[2] = QStringLiteral("7"); }, EntryBounds{2, 3},
         "Entry 7: 999 is not in the chart. Mend the folio or choose the account, then save."},
        {"a copy of an old entry added",
         [](Book& b) { AppendEntry(b, QStringLiteral("3"), {Dr(999, 5), Cr(102, 5)}, QStringLiteral("Old on 999")); },
         EntryBounds{6, 7}, "Entry 3: 999 is not in the chart. Mend the folio or choose the account, then save."},
        {"a new entry on a fraction outside the chart",
         [](Book& b) { AppendEntry(b, QStringLiteral("4"), {Dr(101, 5), Cr(102.5, 5)}); }, EntryBounds{6, 7},
         "Entry 4: 102.5 is not in the chart. Mend the folio or choose the account, then save."},
        {"a new entry with an amount on no account",
         [](Book& b) { AppendEntry(b, QStringLiteral("4"), {Dr(0, 2.5), Cr(102, 2.5)}); }, EntryBounds{6, 7},
         "Entry 4: a line of 2.5 has no account. Mend the folio or choose the account, then save."},
        {"a new entry without a number on a negative folio",
         [](Book& b) { AppendEntry(b, QString(), {Dr(101, 1), Cr(-3, 1)}); }, EntryBounds{6, 7},
         "The entry without a number on line 7 of the journal: -3 is not in the chart. Mend the folio or choose "
         "the account, then save."},
        {"a new empty entry", [](Book& b) { AppendEntry(b, QStringLiteral("4"), {Dr(0, 0), Cr(0, 0)}); },
         std::nullopt, ""},
        {"a new entry in the chart", [](Book& b) { AppendEntry(b, QStringLiteral("4"), {Dr(101, 1), Cr(102, 1)}); },
         std::nullopt, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Book book = OldBook();
        // Taken before the edit: a baseline built afterwards would hold the changed entry too, and
        // no case would find a fault.
        const FolioBaseline baseline(book);
        c.edit(book);
        // Copies are counted: the baseline holds entry 3 once, so with a second one added the copy
        // at 4-5 passes and the one at 6-7 is refused.
        const std::optional<EntryBounds> fault = FirstChangedFolioFault(book, baseline);
        EXPECT_EQ(fault, c.fault);
        if (fault) {
            EXPECT_EQ(EntryFolioFaultMessage(book, *fault, {}), QString::fromLatin1(c.message));
        }
        EXPECT_EQ(FirstChangedFolioFault(book, FolioBaseline(book)), std::nullopt) << "once saved, it saves";
    }
}

TEST(FolioCheck, EveryCopyOfAnOldEntrySavesOnceAndAChangedCopyIsRefused)
{
    Book book = OldBook();
    for (int copy = 0; copy < 3; ++copy)
        AppendEntry(book, QStringLiteral("3"), {Dr(999, 5), Cr(102, 5)}, QStringLiteral("Old on 999"));
    const FolioBaseline baseline(book);
    EXPECT_EQ(FirstChangedFolioFault(book, baseline), std::nullopt);
    EXPECT_TRUE(baseline.holds(book, {10, 11}));
    // Only the entry at 8-9 now differs from what was held; the three untouched ones still pass,
    // so the fault names the changed copy rather than the last.
    book.Lines[9].LineReconciled = 1;
    EXPECT_EQ(FirstChangedFolioFault(book, baseline), (EntryBounds{8, 9}));
    EXPECT_FALSE(baseline.holds(book, {8, 9}));
    EXPECT_TRUE(baseline.holds(book, {10, 11}));
}

TEST(FolioCheck, TheChartsFoliosAreFoundAsAWalkOfTheChartFindsThem)
{
    // A full chart of main accounts and sub-accounts (folios 1 to 16384 and
    // their halves), with gaps, a repeated folio and slots beyond AccountTop.
    Book book;
    book.resizeChart(std::int16_t(MaxChartAccounts - 1));
    for (int slot = 1; slot < MaxChartAccounts; ++slot) {
        if (slot % 97 == 0)
            continue; // an empty slot
        book.AccFolio[std::size_t(slot)] = Currency::fromDouble(slot / 2 + (slot % 2 ? 0.5 : 0.0));
    }
    // Folio 50 now stands in slots 100 and 200, and folio 100, which slot 200 had, is gone from
    // the chart.
    book.AccFolio[200] = book.AccFolio[100];
    // Lowered without a resize, so the slots above it keep their folios and a search that ran past
    // AccountTop would find them. ChartFolios is built after this.
    book.AccountTop = std::int16_t(MaxChartAccounts / 2);
    const ChartFolios chart(book);
    std::set<std::int64_t> walked;
    for (int slot = 0; slot <= book.AccountTop; ++slot) {
        if (book.AccFolio[std::size_t(slot)] > Currency())
            walked.insert(book.AccFolio[std::size_t(slot)].raw());
    }
    // Raw values count ten-thousandths: the probes start at -2 and go up by 0.25, so zero,
    // negatives, the quarters between the halves and folios past the top are tried as well as
    // those in use.
    for (std::int64_t raw = -20000; raw < std::int64_t(MaxChartAccounts) * 10000; raw += 2500) {
        const Currency folio = Currency::fromRaw(raw);
        ASSERT_EQ(chart.has(folio), walked.contains(raw)) << folio.toPlainText(u'.').toStdString();
    }
}

TEST(FolioCheck, GroupLinesPassWhenEmptyOrInTheChart)
{
    const Book book = OldBook();
    const auto line = [](double folio, double amount) {
        return EntryLine{0, DebitLine, Currency::fromDouble(folio), Currency::fromDouble(amount), {}, 0};
    };
    // A line passes if its folio is in the chart, or if folio and amount are both 0. The result is
    // the index of the first line that fails: 3 on folio 0 fails, and so does 999 even with no
    // amount.
    EXPECT_EQ(FirstFolioFault(book, std::vector<EntryLine>{line(101, 1), line(0, 0), line(102, 0)}), std::nullopt);
    EXPECT_EQ(FirstFolioFault(book, std::vector<EntryLine>{line(101, 1), line(0, 3)}), 1u);
    EXPECT_EQ(FirstFolioFault(book, std::vector<EntryLine>{line(999, 0), line(0, 3)}), 0u);
    EXPECT_EQ(FirstFolioFault(book, GroupTemplate()), std::nullopt);
}
