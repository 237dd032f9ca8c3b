// Insert Entries and the invoice commands of the main window, driven as the
// user drives them: menu items, the file dialog and the password prompt.

#include "FileCommandFixture.h"

#include "support/JournalBuilder.h"
#include "controls/KelVerticalScroll.h"
#include "core/FileErrors.h"
#include "core/NewBook.h"
#include "core/Lookups.h"
#include "shell/WaitScreen.h"
#include "files/AccountFileWriter.h"
#include "files/CsvAccountFile.h"
#include "controls/ImageControl.h"
#include "platform/Messages.h"
#include "platform/Printer.h"
#include "platform/Shell.h"
#include "platform/StringIds.h"
#include "platform/StringTable.h"
#include "platform/SystemLocale.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>

namespace {

// The file to insert: folio 102 is in the open chart under another name,
// folio 200 is new; two simple entries.
Book InsertedBook()
{
    Book start = MakeNewBook(SystemLocale::current(), TodayDate());
    // LastLine is the index of the last line, so -1 means an empty journal. The two entries below
    // then make up the whole of it, four lines, which is why the tests expect LastLine to grow by
    // 4.
    start.resizeJournal(-1);
    Book book = BookBuilder(std::move(start))
                    .account(102, "Takings")
                    .account(200, "Loan")
                    .entry("7", 45000, {Dr(101, 500), Cr(200, 500)}, "Loan in")
                    .entry("8", 45000, {Dr(101, 30), Cr(102, 30)}, "Cash sale")
                    .build();
    // These values set the inserted book apart from the open one, so a test can tell which book a
    // setting came from afterwards.
    book.Settings.BusinessName = QStringLiteral("Someone else");
    book.Settings.HeaderSpare = 77;
    return book;
}

// Opens a book from disk and runs the insert command on it. Password prompts and file dialogs are
// answered in advance, because they open while the command is still running.
class InsertEntries : public TAcountFiles {
protected:
    // The open window shows the typed book, unchanged since it was loaded.
    TAcount& openTyped(const QString& adminPassword = QString())
    {
        Book typed = TypedBook();
        typed.Settings.AdminPassword = adminPassword;
        // Loading from a file, rather than showing a book directly, gives the session a path and
        // an unchanged state, and the tests check both after the command.
        TAcount& w = open(writeBook(QStringLiteral("open.acc"), typed));
        EXPECT_FALSE(w.session().isChanged());
        return w;
    }

    void insert(TAcount& w, const QString& file, const QString& pattern = QString())
    {
        AnswerFileDialog(file, pattern);
        w.action(MainAction::InsertEntries)->trigger();
    }
};

// Folio and amount of each line from `first` on.
std::vector<std::pair<double, double>> FoliosAndAmounts(const Book& book, std::int32_t first)
{
    std::vector<std::pair<double, double>> lines;
    // LastLine is inclusive; when `first` lies beyond it the result is empty.
    for (std::int32_t i = first; i <= book.LastLine; ++i)
        lines.emplace_back(book.Lines[std::size_t(i)].LineFolio.toDouble(), book.Lines[std::size_t(i)].LineAmount.toDouble());
    return lines;
}

} // namespace

TEST_F(InsertEntries, AnAccountFileOrCsvFileAddsItsNewAccountsAndAppendsItsEntries)
{
    Book inserted = InsertedBook();
    writeBook(QStringLiteral("other.acc"), inserted);
    // Both files come from the same book, so one set of expected lines serves both formats.
    writeBytes(QStringLiteral("other.csv"), WriteCsvAccountFile(inserted));
    const struct {
        const char* file;
        const char* pattern;
        std::int32_t headerSpare;
    } cases[] = {{"other.acc", "", 77}, {"other.csv", "*.csv", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        TAcount& w = openTyped();
        // A copy, not a reference: the command changes the session's book, and the old state is
        // needed for comparison.
        const Book before = session().book();
        insert(w, QString::fromLatin1(c.file), QString::fromLatin1(c.pattern));
        EXPECT_TRUE(MessageSeam::shown().isEmpty());

        const Book& book = session().book();
        // Asserted rather than expected, because the checks below rely on the appended lines being
        // there.
        ASSERT_EQ(book.LastLine, before.LastLine + 4);
        // The old lines occupy 0 to LastLine, so the range ends at LastLine + 1 and has to be
        // unchanged at the front of the new journal.
        EXPECT_TRUE(std::equal(before.Lines.begin(), before.Lines.begin() + before.LastLine + 1, book.Lines.begin()));
        EXPECT_EQ(FoliosAndAmounts(book, before.LastLine + 1),
                  (std::vector<std::pair<double, double>>{{101, 500}, {200, 500}, {101, 30}, {102, 30}}));
        // Only the new folio joins the chart and the account boxes; 102 keeps its name.
        EXPECT_EQ(book.AccountList, QStringList(before.AccountList) << QStringLiteral("Loan"));
        EXPECT_EQ(AccountNameByFolio(book, Currency::fromInt(102)), QStringLiteral("Sales"));
        // The lists of the account boxes have to grow with the chart: folio 200 adds one item,
        // folio 102 none.
        EXPECT_EQ(Probe(w).DebitAccName[0]->count(), before.AccountList.size() + 1);
        // The book is changed, shows its new last entry, and keeps its own settings and groups.
        EXPECT_TRUE(w.session().isChanged());
        EXPECT_EQ(w.ScrollAcc->ValueMax(), book.LastLine);
        // The last entry inserted, the cash sale, has one debit and one credit line, so it covers
        // the last two indexes of the journal.
        EXPECT_EQ(w.editor().shownEntry(), (EntryBounds{book.LastLine - 1, book.LastLine}));
        EXPECT_EQ(book.Settings.BusinessName.text(), before.Settings.BusinessName.text());
        // Unlike the business name, this value depends on the kind of file inserted: 77 after the
        // account file, 0 after the CSV file.
        EXPECT_EQ(book.Settings.HeaderSpare, c.headerSpare);
        EXPECT_TRUE(book.GroupNLines == before.GroupNLines);
        // The session stays with its own file and does not take over the path of the inserted one.
        EXPECT_EQ(session().state().AccountFilePath, path(QStringLiteral("open.acc")));
        EXPECT_FALSE(WaitScreen::IsLoaded());
    }
}

TEST_F(InsertEntries, NothingIsInsertedWhenTheCommandDoesNotGoThrough)
{
    Book protectedBook = InsertedBook();
    protectedBook.Settings.FilePassword = QStringLiteral("key");
    writeBook(QStringLiteral("protected.acc"), protectedBook);
    writeBytes(QStringLiteral("other.csv"), "Name,Amount\r\n");
    writeBytes(QStringLiteral("bad.csv"), "Folio,Account,Type\r\n101,Cash,12\r\n");

    struct Case {
        const char* what;
        // Queues the answers in the order the command asks for them: administrator password, file,
        // then the inserted file's own password. It then runs the command.
        std::function<void(TAcount&)> run;
        QString message; // the start of the one message shown; "" for none
        // How many prompts and dialogs open before the command stops: 1 when the administrator
        // password is wrong, 2 when the file dialog follows, 3 when the file asks for its
        // password. Messages are not counted: the missing file shows one and still gives 2.
        int modals;
    };
    const QString missing = path(QStringLiteral("missing.acc"));
    const Case cases[] = {
        {"the administrator password not given",
         [](TAcount& w) {
             AnswerPasswordPrompt(QStringLiteral("guess"));
             w.InsertEntries_Click();
         },
         QString(), 1},
        {"the dialog cancelled",
         [](TAcount& w) {
             AnswerPasswordPrompt(QStringLiteral("boss"));
             AnswerFileDialog(QString());
             w.InsertEntries_Click();
         },
         QString(), 2},
        {"a name that is not there",
         [](TAcount& w) {
             AnswerPasswordPrompt(QStringLiteral("boss"));
             AnswerFileDialog(QStringLiteral("missing.acc"));
             w.InsertEntries_Click();
         },
         missing + " " + LoadResString(StringId::FileNotFound), 2},
        {"no CSV account file",
         [](TAcount& w) {
             AnswerPasswordPrompt(QStringLiteral("boss"));
             AnswerFileDialog(QStringLiteral("other.csv"), QStringLiteral("*.csv"));
             w.InsertEntries_Click();
         },
         QStringLiteral("other.csv is not a standard Norvale CSV file"), 2},
        {"a line that cannot be read",
         [](TAcount& w) {
             AnswerPasswordPrompt(QStringLiteral("boss"));
             AnswerFileDialog(QStringLiteral("bad.csv"), QStringLiteral("*.csv"));
             w.InsertEntries_Click();
         },
         path(QStringLiteral("bad.csv")) + QStringLiteral("\r\n\r\nLine 2"), 2},
        {"a wrong password of the inserted file",
         [](TAcount& w) {
             AnswerPasswordPrompt(QStringLiteral("boss"));
             AnswerFileDialog(QStringLiteral("protected.acc"));
             // The open book's administrator password does not open the inserted file, whose own
             // password is "key".
             AnswerPasswordPrompt(QStringLiteral("boss"));
             w.InsertEntries_Click();
         },
         QString(), 3},
    };
    TAcount& w = openTyped(QStringLiteral("boss"));
    const QByteArray before = contents(path(QStringLiteral("open.acc")));
    // The whole book as bytes, so one comparison after each case catches a change in any part that
    // is written to a file.
    const QByteArray bookBefore = WriteAccountFile(session().book(), QString()).bytes;
    // All cases share one window and one book, so a change made by one of them would also show in
    // those after it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Forgets the messages and the modal count of the previous case; both checks below count
        // from here.
        MessageSeam::clear();
        c.run(w);
        EXPECT_EQ(MessageSeam::modalsShown(), c.modals);
        if (c.message.isEmpty()) {
            EXPECT_TRUE(MessageSeam::shown().isEmpty());
        } else {
            ASSERT_EQ(MessageSeam::shown().size(), 1);
            EXPECT_TRUE(MessageSeam::shown()[0].prompt.startsWith(c.message))
                << MessageSeam::shown()[0].prompt.toStdString();
        }
        EXPECT_TRUE(WriteAccountFile(session().book(), QString()).bytes == bookBefore);
        EXPECT_FALSE(w.session().isChanged());
    }

    // The right password of the inserted file lets it in.
    MessageSeam::clear();
    AnswerPasswordPrompt(QStringLiteral("boss"));
    AnswerFileDialog(QStringLiteral("protected.acc"));
    AnswerPasswordPrompt(QStringLiteral("key"));
    w.InsertEntries_Click();
    EXPECT_EQ(MessageSeam::modalsShown(), 3);
    EXPECT_EQ(session().book().LastLine, TypedBook().LastLine + 4);
    // The password "key" belongs to the inserted file and does not become the open book's.
    EXPECT_EQ(session().book().Settings.FilePassword.text(), "");
    // Inserting changes the book in memory; the file on disk keeps its bytes until the book is
    // saved.
    EXPECT_EQ(contents(path(QStringLiteral("open.acc"))), before);
}

TEST_F(InsertEntries, InHelpModeTheCommandsOnlyExplainThemselves)
{
    TAcount& w = openTyped();
    SetHelpMode(true);
    w.action(MainAction::InsertEntries)->trigger();
    EXPECT_EQ(HC::Instance()->HelpLabel1->text(), LoadResString(StringId::InsertEntriesEllipsis));
    // Starts from an empty job list, so the check below sees only what this command prints.
    PrinterSeam::clearJobs();
    w.action(MainAction::PrintInvoice)->trigger();
    EXPECT_EQ(HC::Instance()->HelpLabel1->text(), LoadResString(StringId::PrintInvoiceEllipsis));
    EXPECT_EQ(MessageSeam::modalsShown(), 0);
    EXPECT_TRUE(PrinterSeam::jobs().isEmpty());
    EXPECT_FALSE(w.session().isChanged());
}

TEST_F(InsertEntries, TheShownEntryIsPrintedOrWrittenAsAnInvoiceDraft)
{
    TAcount& w = openTyped();
    PrinterSeam::clearJobs();
    PrinterSeam::useStandIns({StandInPrinter{.name = "Laser"}});
    w.action(MainAction::PrintInvoice)->trigger();
    ASSERT_EQ(PrinterSeam::jobs().size(), 1);
    EXPECT_EQ(PrinterSeam::jobs()[0].document, QStringLiteral("Invoice"));
    EXPECT_TRUE(PrinterSeam::jobs()[0].recording.textsInOrder().contains(QStringLiteral("Corner Shop")));

    const QByteArray savedTmp = qgetenv("TMP");
    // TMP names the test's own directory just while the click runs, so that temporary files land
    // there, and is put back straight afterwards.
    qputenv("TMP", m_dir.path().toUtf8());
    ShellSeam::clear();
    w.CalcButton_MouseUp(11, 5, 5);
    qputenv("TMP", savedTmp);
    ASSERT_EQ(ShellSeam::opened().size(), 1);
    EXPECT_TRUE(ShellSeam::opened()[0].endsWith(QStringLiteral(".eml")));
    // The caption names the book by its path; the draft names the file alone.
    const QString caption = w.windowTitle();
    // What follows the last slash is the file name: a caption ending in /books/open.acc gives
    // open.acc.
    const qsizetype slash = caption.lastIndexOf(QLatin1Char('/'));
    ASSERT_GT(slash, 0) << caption.toStdString();
    const QByteArray draft = contents(ShellSeam::opened()[0]);
    EXPECT_TRUE(draft.contains("X-MimeOLE: Produced By Norvale V7.5 : " + caption.mid(slash + 1).toLatin1() + "\r\n"))
        << draft.toStdString();
    EXPECT_FALSE(draft.contains(caption.mid(caption.indexOf(QLatin1Char('/')), slash).toLatin1()));
    EXPECT_TRUE(MessageSeam::shown().isEmpty());
    // The record of opened files is global, so it is emptied for the tests that follow.
    ShellSeam::clear();
}
