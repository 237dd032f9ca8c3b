// Group lines that are neither a debit nor a credit, from either form of
// the account file: an empty one is dropped when read, any other refuses
// the file naming the group and the line; what is read can be included,
// saved and read again with every figure kept, and the writer never writes
// a line the loader would refuse.

#include "AccountFileBuilder.h"
#include "files/AccountFileReader.h"
#include "files/AccountFileWriter.h"
#include "ledger/GroupInclude.h"

#include <gtest/gtest.h>

namespace {

constexpr DateValue Today = 46000;
const Currency Bank = Currency::fromInt(100);
const Currency Sales = Currency::fromInt(200);

// Leaves the first and last members at zero. Expected group lines built here are compared whole
// with the lines read, so the loader must return zeros there too.
EntryLine GroupLine(std::uint8_t kind, Currency folio, std::int64_t amount, const QString& note = QString())
{
    return EntryLine{0, kind, folio, Currency::fromInt(amount), note, 0};
}

AccountFileParts WithChart(AccountFileParts p)
{
    p.chart[1] = {Bank, QStringLiteral("Bank"), 0, {}, {}, {}};
    p.chart[2] = {Sales, QStringLiteral("Sales"), 5, {}, {}, {}};
    return p;
}

// Puts the lines at index 1, which the loader's messages call group 2. An old line has room for a
// debit folio and a credit folio: both are filled in the journal below, one or neither in the
// groups of the cases. A line with neither is read as kind 0.
AccountFileParts OldForm(std::vector<OldEntryLine> group)
{
    AccountFileParts p = WithChart(AccountFileParts::version5());
    p.oldGroups[1] = std::move(group);
    p.oldJournal = {{QStringLiteral("1"), MakeOldLine(Bank, Sales, 5, QStringLiteral("Opening"))},
                    {QStringLiteral("2"), MakeOldLine(Bank, Sales, 7, QStringLiteral("Sale"))}};
    return p;
}

// Unlike the old form, each line states its own kind here, so a case can store a value such as 3
// or 255 that is no side at all.
AccountFileParts CurrentForm(std::vector<EntryLine> group)
{
    AccountFileParts p = WithChart(AccountFileParts());
    p.groups[1] = std::move(group);
    AddEntry(p, QStringLiteral("1"), 45000, Bank, Sales, Currency::fromInt(5), QStringLiteral("Opening"));
    return p;
}

} // namespace

TEST(GroupLineSides, ReadIncludedSavedAndReadAgainOrRefusedNamingTheGroup)
{
    struct Case {
        const char* name;
        AccountFileParts file;
        std::vector<EntryLine> group; // group 2 as read; unused when refused
        QString refusal;              // "" when the file is read
    };
    // The amounts 3, 4 and 9 of the old form are expected back as 0, while the current form keeps
    // its 8. A dropped line's note goes to a line that ends an entry, which is one with a note:
    // "first" skips the Bank line without a note and gives "first Wages" on Sales. With no such
    // line, the last line kept takes it, as with "Rent". A folio alone makes a line not empty, so
    // kind 255 on Bank is refused with amount 0.
    const std::vector<Case> cases = {
        {"kind 0 without amount from the old form, its note kept",
         OldForm({MakeOldLine(Bank, Currency(), 3, QString()), MakeOldLine(Currency(), Sales, 4, QString()),
                  MakeOldLine(Currency(), Currency(), 9, QStringLiteral("Rent"))}),
         {GroupLine(DebitLine, Bank, 0), GroupLine(CreditLine, Sales, 0, QStringLiteral("Rent"))},
         {}},
        {"kind 0 between the sides from the old form",
         OldForm({MakeOldLine(Bank, Currency(), 3, QStringLiteral("Rent")), MakeOldLine(Currency(), Currency(), 0, {}),
                  MakeOldLine(Currency(), Sales, 4, QStringLiteral("Wages"))}),
         {GroupLine(DebitLine, Bank, 0, QStringLiteral("Rent")), GroupLine(CreditLine, Sales, 0, QStringLiteral("Wages"))},
         {}},
        {"kind 0 with a note after a line that ends an entry: the notes joined",
         OldForm({MakeOldLine(Bank, Currency(), 3, QStringLiteral("Rent")),
                  MakeOldLine(Currency(), Currency(), 0, QStringLiteral("aside")),
                  MakeOldLine(Currency(), Sales, 4, QStringLiteral("Wages"))}),
         {GroupLine(DebitLine, Bank, 0, QStringLiteral("Rent aside")), GroupLine(CreditLine, Sales, 0, QStringLiteral("Wages"))},
         {}},
        {"kind 0 with a note before every line: the first line to end takes it",
         OldForm({MakeOldLine(Currency(), Currency(), 0, QStringLiteral("first")), MakeOldLine(Bank, Currency(), 3, {}),
                  MakeOldLine(Currency(), Sales, 4, QStringLiteral("Wages"))}),
         {GroupLine(DebitLine, Bank, 0), GroupLine(CreditLine, Sales, 0, QStringLiteral("first Wages"))},
         {}},
        {"kind 3 without folio or amount in the current form",
         CurrentForm({GroupLine(DebitLine, Bank, 8), GroupLine(CreditLine, Sales, 8), GroupLine(3, {}, 0, "_")}),
         {GroupLine(DebitLine, Bank, 8), GroupLine(CreditLine, Sales, 8, "_")},
         {}},
        {"kind 3 with an amount in the current form",
         CurrentForm({GroupLine(DebitLine, Bank, 8), GroupLine(3, {}, 8), GroupLine(CreditLine, Sales, 8, "_")}),
         {},
         "Group 2 holds a line (line 2 of the group) that is neither a debit nor a credit (its kind is 3)."},
        {"kind 255 on a folio in the current form",
         CurrentForm({GroupLine(255, Bank, 0), GroupLine(CreditLine, Sales, 8, "_")}),
         {},
         "Group 2 holds a line (line 1 of the group) that is neither a debit nor a credit (its kind is 255)."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const AccountFileResult first = ReadAccountFile(BuildAccountFile(c.file), Today);
        if (!c.refusal.isEmpty()) {
            EXPECT_EQ(first.error, c.refusal);
            EXPECT_FALSE(first.book.has_value());
            continue;
        }
        ASSERT_TRUE(first.ok()) << first.error.toStdString();
        Book book = *first.book;
        EXPECT_EQ(book.GroupNLines[1], c.group);

        // LastLine is the index of the last journal line, so it must rise by exactly the number of
        // lines kept; a dropped line that still reached the journal would show here.
        const std::int32_t before = book.LastLine;
        IncludeGroup(book, book.GroupNLines[1], Today, QLatin1Char('.'));
        EXPECT_EQ(book.LastLine, before + std::int32_t(c.group.size()));

        const AccountFileWriteResult saved = WriteAccountFile(book, QStringLiteral("Norvale"));
        ASSERT_TRUE(saved.ok()) << saved.error.toStdString();
        const AccountFileResult again = ReadAccountFile(saved.bytes, Today);
        ASSERT_TRUE(again.ok()) << again.error.toStdString();
        // The comparison is with the book after the include, so the round trip covers the lines
        // just added as well as the groups.
        EXPECT_EQ(again.book->Lines, book.Lines);
        EXPECT_EQ(again.book->GroupNLines, book.GroupNLines);
    }
}

TEST(GroupLineSides, TheWriterRefusesWhatTheLoaderWouldRefuseAndNothingElse)
{
    struct Case {
        const char* name;
        void (*change)(Book&);
        QString refusal; // "" when the book is written and reads back
    };
    const std::vector<Case> cases = {
        {"every line has a side", [](Book&) {}, {}},
        {"an empty group line of kind 0", [](Book& b) { b.GroupNLines[4].push_back(GroupLine(0, {}, 0)); }, {}},
        {"a group line of kind 3 with an amount", [](Book& b) { b.GroupNLines[4].push_back(GroupLine(3, {}, 2)); },
         "Group 5 holds a line (line 3 of the group) that is neither a debit nor a credit (its kind is 3)."},
        {"a journal line of kind 3", [](Book& b) { b.Lines[1].LineKind = 3; },
         "Entry 1 holds a line (line 2 of the journal) that is neither a debit nor a credit (its kind is 3)."},
        {"an empty journal line of kind 0", [](Book& b) { b.Lines[0] = GroupLine(0, {}, 0); },
         "Entry 1 holds a line (line 1 of the journal) that is neither a debit nor a credit (its kind is 0)."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case reads a new book, so one case's change does not reach the next.
        Book book = *ReadAccountFile(BuildAccountFile(CurrentForm(GroupTemplate())), Today).book;
        // Must come before the change, which appends to this group and counts on the template's
        // lines being there.
        book.GroupNLines[4] = GroupTemplate();
        c.change(book);
        const AccountFileWriteResult saved = WriteAccountFile(book, QStringLiteral("Norvale"));
        // For an accepted case the expected text is empty, so this one check also shows that
        // saving reported no error.
        EXPECT_EQ(saved.error, c.refusal);
        if (!c.refusal.isEmpty()) {
            EXPECT_TRUE(saved.bytes.isEmpty());
            continue;
        }
        EXPECT_TRUE(ReadAccountFile(saved.bytes, Today).ok());
    }
}
