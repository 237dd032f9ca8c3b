// What the text and CSV account files cannot keep of a book: only what the
// book holds is named, each kind once.

#include "files/AccountFormLosses.h"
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
    book.Settings.BusinessName = QStringLiteral("Corner Shop");
    return book;
}

} // namespace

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
        {"the book's details",
         [](Book& b) {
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
        EXPECT_TRUE(WhatFormCannotKeep(book, QStringLiteral("acc")).isEmpty());
    }
}

TEST(AccountFormLosses, TheQuestionNamesTheTypeAndEachLoss)
{
    EXPECT_EQ(FormLossQuestion(QStringLiteral("csv"), {QStringLiteral("the business name"),
                                                       QStringLiteral("1 entry group")}),
              QStringLiteral("A CSV file (.csv) cannot keep all this book holds; it would lose:\r\n"
                             "- the business name\r\n- 1 entry group\r\n\r\n"
                             "Do you want to save it as .csv anyway?\r\n"
                             "(No chooses another type, such as .acc, which keeps everything.)"));
}
