// What the text and CSV account files cannot keep of a book: only what the
// book holds is named, each kind once.

#include "files/AccountFormLosses.h"
#include "core/NewBook.h"
#include "files/CsvAccountFile.h"
#include "files/TextAccountFile.h"
#include "platform/SystemLocale.h"
#include "support/JournalBuilder.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// A book the two files keep whole: plain names and notes, a business name.
Book PlainBook()
{
    Book book = BookBuilder()
                    .account(110, "Cash")
                    .account(400, "Sales", AccountType::Revenue)
                    .entry("1", 45000, {Dr(110, 10), Cr(400, 10)}, "Pens and paper")
                    .entry("2", 45001, {Dr(110, 5), Cr(400, 5)})
                    .build();
    // The CSV file has no place for this name, so a case that expects no CSV loss has to clear it
    // first.
    book.Settings.BusinessName = QStringLiteral("Corner Shop");
    // The date style a book opened from such a file gets.
    book.Settings.DateStyleIndex = DefaultDateStyle(SystemLocale::current());
    return book;
}

// The plain book with a third entry of `lines` lines, its note on the last.
Book BookWithEntryOf(int lines)
{
    // All lines but the last debit 1 and the last credits their sum, so the entry balances at any
    // length: 32 lines are 31 debits of 1 and a credit of 31.
    std::vector<LineShape> shapes(std::size_t(lines - 1), Dr(110, 1));
    shapes.push_back(Cr(400, lines - 1));
    Book book = BookBuilder()
                    .account(110, "Cash")
                    .account(400, "Sales", AccountType::Revenue)
                    .entry("1", 45000, {Dr(110, 10), Cr(400, 10)}, "Pens and paper")
                    .entry("2", 45001, shapes, "Stock count")
                    .build();
    // The business name is left unset here, so the length of the entry is the one thing that
    // either file type could lose.
    book.Settings.DateStyleIndex = DefaultDateStyle(SystemLocale::current());
    return book;
}

// Compared word for word in both tests that use it, so a change to the message has to be made here
// too.
const QString TooLongEntry = QStringLiteral("1 compound entry of more than 31 lines: the file would not open again");

} // namespace

// Each case changes a new plain book and gives the complete list of losses for both types. The
// lists are compared whole, so an extra loss, a missing one or another order fails. Some losses
// hit one type only: a comma in an account name matters to the CSV file but not to the text file.
TEST(AccountFormLosses, NamesOnlyWhatTheBookHoldsAndTheTypeDrops)
{
    const struct {
        const char* what;
        std::function<void(Book&)> hold;
        QStringList txt; // what the text file loses
        QStringList csv; // what the CSV file loses
    } cases[] = {
        {"nothing to lose", [](Book&) {}, {}, {"the business name"}},
        {"a comma in a note",
         [](Book& b) { b.Lines[1].LineNote = NoteText(QStringLiteral("Pens, paper")); },
         {"commas, line breaks and outer blanks in 1 note"},
         {"commas, line breaks and outer blanks in 1 note", "the business name"}},
        {"reconciled lines",
         [](Book& b) { b.Lines[0].LineReconciled = b.Lines[2].LineReconciled = 1; },
         {"the reconcile marks of 2 lines"},
         {"the reconcile marks of 2 lines", "the business name"}},
        {"a comma in an account name",
         [](Book& b) { b.AccName[1] = QStringLiteral("Sales, retail"); },
         {},
         {"commas and line breaks in 1 account name", "the business name"}},
        {"a comma in an entry number",
         [](Book& b) { b.LineId[2] = b.LineId[3] = EntryNumber(QStringLiteral("2,a")); },
         {"commas, line breaks and leading blanks in 1 entry number"},
         {"commas, line breaks and leading blanks in 1 entry number", "the business name"}},
        {"no business name", [](Book& b) { b.Settings.BusinessName = QString(); }, {}, {}},
        // A new book's groups open again with any book read from the file.
        {"a new book's ten groups",
         [](Book& b) {
             // Groups count as a loss only where they differ from those of a new book, so copying
             // them all in has to add nothing to the lists.
             const Book fresh = MakeNewBook(SystemLocale::current(), 45000);
             b.GroupNames = fresh.GroupNames;
             b.GroupNLines = fresh.GroupNLines;
         },
         {},
         {"the business name"}},
        {"a NUL character in the business name",
         [](Book& b) { b.Settings.BusinessName = QStringLiteral("Corner") + QChar(0) + QStringLiteral("Shop"); },
         {"line breaks and NUL characters in the business name"},
         {"the business name"}},
        {"decimal places other than a new book's",
         [](Book& b) {
             // Only the settings that differ are named, each with its value. The balance sheet's
             // places are untouched here and so must not appear.
             b.Settings.JournalDecimals = 3;
             b.Settings.TrialDecimals = 3;
             b.Settings.BusinessName = QString();
         },
         {"the decimal places of the journal (3) and the trial balance (3)"},
         {"the decimal places of the journal (3) and the trial balance (3)"}},
        {"one place other than a new book's",
         [](Book& b) {
             b.Settings.BalanceDecimals = 1;
             b.Settings.BusinessName = QString();
         },
         {"the decimal places of the balance sheet (1)"},
         {"the decimal places of the balance sheet (1)"}},
        {"another date style",
         [](Book& b) {
             // The plain book's style depends on the machine's locale. Taking 4, or 5 where 4 is
             // already in use, makes the style differ everywhere.
             b.Settings.DateStyleIndex = std::int16_t(b.Settings.DateStyleIndex == 4 ? 5 : 4);
             b.Settings.BusinessName = QString();
         },
         {"the date style"},
         {"the date style"}},
        {"a compound entry of 32 lines",
         [](Book& b) {
             // Replaces the whole book, business name included, which is why the CSV list does not
             // name it.
             b = BookWithEntryOf(32);
         },
         {TooLongEntry},
         {TooLongEntry}},
        {"the book's details",
         [](Book& b) {
             // Clearing the name leaves both types with the same losses. The five fields set after
             // it are reported one by one in a fixed order, with accounts and groups given as
             // counts.
             b.Settings.BusinessName = QString();
             b.Settings.BusinessAddress = QStringLiteral("1 High Street");
             b.Settings.FilePassword = QStringLiteral("abc");
             b.Settings.AdminPassword = QStringLiteral("def");
             b.AccDetails[0] = QStringLiteral("Cheque account");
             b.GroupNames[3] = QStringLiteral("Rent");
         },
         {"the details and client address of 1 account", "the business address", "the file password",
          "the administrator password", "1 entry group"},
         {"the details and client address of 1 account", "the business address", "the file password",
          "the administrator password", "1 entry group"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Book book = PlainBook();
        c.hold(book);
        EXPECT_EQ(WhatFormCannotKeep(book, QStringLiteral("txt")), c.txt);
        EXPECT_EQ(WhatFormCannotKeep(book, QStringLiteral("csv")), c.csv);
        // The .acc file holds everything, so no case may report a loss for it.
        EXPECT_TRUE(WhatFormCannotKeep(book, QStringLiteral("acc")).isEmpty());
    }
}

TEST(AccountFormLosses, TheQuestionNamesTheTypeAndEachLoss)
{
    // The type appears in capitals as a name and in small letters as an extension. Each loss gets
    // a line of its own in the order passed in, with the line breaks written as CR LF.
    EXPECT_EQ(FormLossQuestion(QStringLiteral("csv"), {QStringLiteral("the business name"),
                                                       QStringLiteral("1 entry group")}),
              QStringLiteral("A CSV file (.csv) cannot keep all this book holds; it would lose:\r\n"
                             "- the business name\r\n- 1 entry group\r\n\r\n"
                             "Do you want to save it as .csv anyway?\r\n"
                             "(No chooses another type, such as .acc, which keeps everything.)"));
}

// What a save as .txt or .csv writes opens again, or the question before
// the save names what cannot be kept: an entry of 31 lines opens again, one
// of 32 lines or more is named.
TEST(AccountFormLosses, AFileThatWouldNotOpenAgainIsNamedBeforeTheSave)
{
    // Both readers take the open book as well. Its longest entry has two lines, so a failed read
    // can come only from the file.
    const Book open = BookWithEntryOf(2);
    // 31 lines is the longest entry that opens again, 32 the first that does not, and 40 shows
    // that the refusal is not tied to one length.
    for (const int lines : {31, 32, 40}) {
        const Book book = BookWithEntryOf(lines);
        // Each book is written and read back in memory as the table is built, so the loop below
        // only has to compare results.
        const struct {
            const char* type;
            FileBookResult read;
        } files[] = {
            {"txt", ReadTextAccountFile(WriteTextAccountFile(book, QStringLiteral("m")), open)},
            {"csv", ReadCsvAccountFile(WriteCsvAccountFile(book), open, QStringLiteral("book.csv"))},
        };
        for (const auto& file : files) {
            SCOPED_TRACE(QStringLiteral("%1 lines, .%2").arg(lines).arg(QLatin1String(file.type)).toStdString());
            const QStringList losses = WhatFormCannotKeep(book, QString::fromLatin1(file.type));
            EXPECT_EQ(file.read.ok(), lines <= 31);
            // The warning and the failed read have to go together. A warning without a failure
            // would trouble the user for nothing, and a failure without a warning would leave a
            // file that cannot be opened.
            EXPECT_EQ(losses.contains(TooLongEntry), !file.read.ok());
        }
    }
}
