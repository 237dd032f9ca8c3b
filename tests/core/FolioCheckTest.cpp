// The folio check without windows: which lines name no account in the
// chart, and which entries changed since the book was read or saved Save
// refuses, named by their number.

#include "core/FolioCheck.h"
#include "support/JournalBuilder.h"

#include <gtest/gtest.h>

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

TEST(FolioCheck, SaveRefusesOnlyEntriesChangedSinceTheBookWasReadOrSaved)
{
    const struct Case {
        const char* name;
        void (*edit)(Book&);
        std::optional<EntryBounds> fault;
        const char* message;
    } cases[] = {
        {"the old book unchanged", [](Book&) {}, std::nullopt, ""},
        {"an old entry's amount changed", [](Book& b) { b.Lines[5].LineAmount = Currency::fromInt(6); },
         EntryBounds{4, 5}, "Entry 3: 999 is not in the chart. Mend the folio or choose the account, then save."},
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
        const FolioBaseline baseline(book);
        c.edit(book);
        const std::optional<EntryBounds> fault = FirstChangedFolioFault(book, baseline);
        EXPECT_EQ(fault, c.fault);
        if (fault) {
            EXPECT_EQ(EntryFolioFaultMessage(book, *fault, {}), QString::fromLatin1(c.message));
        }
        EXPECT_EQ(FirstChangedFolioFault(book, FolioBaseline(book)), std::nullopt) << "once saved, it saves";
    }
}

TEST(FolioCheck, GroupLinesPassWhenEmptyOrInTheChart)
{
    const Book book = OldBook();
    const auto line = [](double folio, double amount) {
        return EntryLine{0, DebitLine, Currency::fromDouble(folio), Currency::fromDouble(amount), {}, 0};
    };
    EXPECT_EQ(FirstFolioFault(book, std::vector<EntryLine>{line(101, 1), line(0, 0), line(102, 0)}), std::nullopt);
    EXPECT_EQ(FirstFolioFault(book, std::vector<EntryLine>{line(101, 1), line(0, 3)}), 1u);
    EXPECT_EQ(FirstFolioFault(book, std::vector<EntryLine>{line(999, 0), line(0, 3)}), 0u);
    EXPECT_EQ(FirstFolioFault(book, GroupTemplate()), std::nullopt);
}
