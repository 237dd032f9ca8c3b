// The file forms Open Project and Save Project offer: which form a pattern
// or type chooses, and each form's writer and reader working on real files
// the way the main window calls them.

#include "TextAccountFileTestBooks.h"

#include "core/FileErrors.h"
#include "files/AccountFileForms.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Gives each test its own temporary folder and holds day-first regional settings for as long as
// the test object lives, so dates are written and read the same way on any machine.
class AccountFileFormsTest : public ::testing::Test {
protected:
    QString path(const QString& name) const { return QDir(m_dir.path()).absoluteFilePath(name); }

    // Lists files only, sorted by name, so a test can compare the whole folder with a fixed list
    // and notice a stray file.
    QStringList folder() const { return QDir(m_dir.path()).entryList(QDir::Files, QDir::Name); }

    QByteArray contents(const QString& name) const
    {
        QFile f(path(name));
        // A file that cannot be opened reads as empty, so compare the result only with contents
        // that are not empty.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Only the file name varies; the sheet look is the same for every form, so one call shape
    // serves the whole table of writers.
    static BookSaveRequest request(const QString& file)
    {
        return BookSaveRequest{file, JournalSheetLook{QStringLiteral("Norvale V7.5 : books.acc"),
                                                      {1300, 3000, 1500, 1500, 1700, 6000}}};
    }

    QTemporaryDir m_dir;
    ScopedLocale m_locale{DayFirstLocale()};
};

} // namespace

// Works on names and patterns alone, without touching the disk, so it does not need the fixture.
// The lists are compared whole, which pins their order as well as their members.
TEST(AccountFileForms, ThePatternChoosesTheReaderAndTheListsKeepTheirOrder)
{
    EXPECT_EQ(OpenFormPatterns(), (QStringList{QStringLiteral("*.acc"), QStringLiteral("*.csv"), QStringLiteral("*.txt")}));
    EXPECT_EQ(SaveFormTypes(), (QStringList{QStringLiteral("acc"), QStringLiteral("csv"), QStringLiteral("xls"),
                                            QStringLiteral("txt"), QStringLiteral("NVX")}));
    const struct {
        const char* pattern;
        const char* form;
    } cases[] = {{"*.acc", "*.acc"}, {"*.txt", "*.txt"}, {"*.csv", "*.csv"},
                 // Any other pattern reads a CSV file; patterns are taken as written.
                 {"*.*", "*.csv"},   {"*.ACC", "*.csv"}, {"", "*.csv"}};
    for (const auto& c : cases)
        EXPECT_EQ(OpenFormOfPattern(QString::fromLatin1(c.pattern)).pattern, QString::fromLatin1(c.form)) << c.pattern;
    // A file named outside the dialog is read as its extension says.
    const struct {
        // Here the extension is matched regardless of case, unlike the patterns above: "BOOK.CSV"
        // is a CSV file. Only the last extension counts, so "a.csv.bak" falls back to the account
        // file, and so does "csv", which has no dot and hence no extension.
        const char* name;
        const char* form;
    } names[] = {{"book.acc", "*.acc"}, {"/a b/book.csv", "*.csv"}, {"BOOK.CSV", "*.csv"}, {"notes.Txt", "*.txt"},
                 {"book", "*.acc"},     {"book.xls", "*.acc"},      {"csv", "*.acc"},      {"a.csv.bak", "*.acc"}};
    for (const auto& c : names)
        EXPECT_EQ(OpenPatternOfFileName(QString::fromLatin1(c.name)), QString::fromLatin1(c.form)) << c.name;
    // Only the account file is the whole book.
    for (const BookOpenForm& form : BookOpenForms())
        EXPECT_EQ(form.accountFile, form.pattern == QLatin1String("*.acc")) << form.pattern.toStdString();
    for (const BookSaveForm& form : BookSaveForms())
        EXPECT_EQ(form.accountFile, form.type == QLatin1String("acc")) << form.type.toStdString();
    // An unknown type gives null and no fallback form, unlike an unknown pattern. The tests below
    // use the pointer unchecked, so their types must come from the list.
    EXPECT_EQ(SaveFormOfType(QStringLiteral("pdf")), nullptr);
}

// Saves one book through each form and compares the complete folder listing, so a missing file, a
// wrong name or a temporary file left behind fails alike.
TEST_F(AccountFileFormsTest, EveryFormWritesItsFilesUnderTheCompletedName)
{
    const Book book = WithSides(HeldBook(7, 20, FileKind::Csv, 2));
    const struct {
        const char* type;
        const char* name;
        QStringList files;
    } cases[] = {
        {"acc", "book.acc", {QStringLiteral("book.acc")}},
        {"csv", "book.csv", {QStringLiteral("book.csv")}},
        {"xls", "book.xls", {QStringLiteral("book.xls")}},
        {"txt", "book.txt", {QStringLiteral("book.txt")}},
        // The export takes the base name of the completed name.
        {"NVX", "book.NVX", {QStringLiteral("book.ENT"), QStringLiteral("book.NVX")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // Removing the folder also removes the directory itself, hence the mkpath after it; each
        // form then starts with an empty folder.
        QDir(m_dir.path()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(m_dir.path()));
        const BookFileSaveResult result =
            SaveFormOfType(QString::fromLatin1(c.type))->write(book, request(path(QString::fromLatin1(c.name))), {});
        EXPECT_TRUE(result.ok()) << result.errorNumber << result.refusal.toStdString();
        EXPECT_TRUE(result.notice.isEmpty());
        EXPECT_EQ(folder(), c.files);
    }
}

// A drive that takes only part of the file, here through the file-size
// limit, fails every form as the drive being full and keeps the old file:
// a small book, which Qt would hold in its buffer until the end, and a
// large one, written in parts.
TEST_F(AccountFileFormsTest, ASaveTheDriveCannotHoldIsDriveFullAndKeepsTheOldFile)
{
    // Differs from anything a writer produces, so finding it afterwards proves that the failed
    // save left the file alone.
    const QByteArray old("the file saved before");
    for (const int entries : {20, 3000}) {
        const Book book = WithSides(HeldBook(5, entries, FileKind::Csv, 2));
        for (const BookSaveForm& form : BookSaveForms()) {
            SCOPED_TRACE(form.type.toStdString() + " of " + std::to_string(entries) + " entries");
            QDir(m_dir.path()).removeRecursively();
            ASSERT_TRUE(QDir().mkpath(m_dir.path()));
            const QString file = path(QStringLiteral("book.") + form.type);
            // A first save without a limit shows which files the form writes and how large they
            // get; the limit below is derived from that.
            ASSERT_TRUE(form.write(book, request(file), {}).ok());
            const QStringList written = folder();
            qint64 largest = 0;
            for (const QString& name : written) {
                largest = std::max(largest, QFileInfo(path(name)).size());
                // Each file is replaced by the old text. The QFile closes at the end of the turn,
                // so the text is on disk before the next save starts.
                QFile stale(path(name));
                ASSERT_TRUE(stale.open(QIODevice::WriteOnly | QIODevice::Truncate));
                stale.write(old);
            }
            // Keeps the halved limit at 1024 bytes or more, so the save has to fail partway
            // through a file and not at its very first bytes.
            ASSERT_GT(largest, 2048);

            BookFileSaveResult result;
            {
                // Half of the largest file: if that has 10000 bytes, writing stops at 5000, so at
                // least one file cannot be completed. The inner block ends the limit before the
                // checks and the next turn's saves, which need room again.
                const ScopedFileSizeLimit limit(rlim_t(largest / 2));
                ASSERT_TRUE(limit.active());
                result = form.write(book, request(file), {});
            }
            // A full drive is reported by number alone; the refusal text is kept for books or
            // contents that a form rejects.
            EXPECT_EQ(result.errorNumber, ErrDiskFull);
            EXPECT_TRUE(result.refusal.isEmpty());
            EXPECT_EQ(folder(), written) << "no temporary file stays";
            // The export for the other edition writes its files one after
            // the other; each single file keeps what it held.
            if (written.size() == 1) {
                EXPECT_EQ(contents(written.front()), old);
            }
        }
    }
}

// Writes a book with one form and reads it back through the pattern of the same extension, on top
// of a different open book. The business name is compared for the text form only.
TEST_F(AccountFileFormsTest, TheTextAndCsvFormsReadBackWhatTheirWritersWrote)
{
    const struct {
        const char* type;
        FileKind kind;
        bool withBusinessName;
    } cases[] = {{"txt", FileKind::Text, true}, {"csv", FileKind::Csv, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        const Book book = HeldBook(11, 40, c.kind, 2);
        const QString file = path(QStringLiteral("held.") + QString::fromLatin1(c.type));
        ASSERT_TRUE(SaveFormOfType(QString::fromLatin1(c.type))->write(book, request(file), {}).ok());
        // Supplies whatever the file does not hold; the password check below relies on it.
        const Book open = OpenBook(2);
        const AccountFileLoadResult read =
            OpenFormOfPattern(QStringLiteral("*.") + QString::fromLatin1(c.type)).read(file, open, TestToday, {});
        ASSERT_TRUE(read.ok()) << read.errorNumber << read.refusal.toStdString();
        EXPECT_EQ(HeldDifference(*read.book, book, c.withBusinessName), QString());
        // What the file does not hold stays as the open book has it.
        EXPECT_EQ(read.book->Settings.AdminPassword.text(), open.Settings.AdminPassword.text());
        EXPECT_TRUE(read.filePassword.isEmpty());
    }
}

// Covers the three ways a save can report back: an error number for the file system, a refusal for
// a book the form cannot take, and a notice for a save that succeeded with something left out.
TEST_F(AccountFileFormsTest, FailuresComeBackAsNumbersRefusalsOrNotices)
{
    Book tooManyAccounts = HeldBook(3, 4, FileKind::Csv, 2);
    // The top index and the chart must change together, or the book itself would be inconsistent
    // and the refusal could have another cause.
    tooManyAccounts.AccountTop = 154;
    tooManyAccounts.resizeChart(154);
    Book longJournal = HeldBook(3, 4, FileKind::Csv, 2);
    // Lines and their numbers run in parallel, so both grow to 65537 by repeating the last
    // element, and LastLine becomes the last index, 65536. The expected notice of 2 rows left out
    // means that 65535 lines are written, one fewer than the 65536 rows an xls sheet can hold.
    longJournal.Lines.resize(65537, longJournal.Lines.back());
    longJournal.LineId.resize(65537, longJournal.LineId.back());
    longJournal.LastLine = 65536;

    // The rows refer to the books above without copying them, which matters for the long one; the
    // books must outlive the table.
    const struct {
        const char* what;
        const char* type;
        const Book& book;
        QString file;
        int errorNumber;
        bool refused;
        QString notice;
    } cases[] = {
        {"csv into a missing folder", "csv", longJournal, path(QStringLiteral("missing/b.csv")), ErrPathNotFound, false, {}},
        {"txt into a missing folder", "txt", longJournal, path(QStringLiteral("missing/b.txt")), ErrPathNotFound, false, {}},
        {"xls into a missing folder", "xls", longJournal, path(QStringLiteral("missing/b.xls")), ErrPathNotFound, false, {}},
        {"a journal longer than a sheet", "xls", longJournal, path(QStringLiteral("b.xls")), 0, false,
         RowsLeftOutMessage(2)},
        {"a chart the other edition cannot hold", "NVX", tooManyAccounts, path(QStringLiteral("b.NVX")), 0, true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const BookFileSaveResult result = SaveFormOfType(QString::fromLatin1(c.type))->write(c.book, request(c.file), {});
        EXPECT_EQ(result.errorNumber, c.errorNumber);
        EXPECT_EQ(!result.refusal.isEmpty(), c.refused) << result.refusal.toStdString();
        EXPECT_EQ(result.notice, c.notice);
    }
    // Only the save that ended in a notice leaves a file: errors and the refusal write nothing,
    // not even the missing folder.
    EXPECT_EQ(folder(), QStringList{QStringLiteral("b.xls")});
}

TEST_F(AccountFileFormsTest, ACsvRefusalSaysWhetherItNamesTheFile)
{
    const struct {
        const char* what;
        QByteArray bytes;
        bool standsAlone;
    } cases[] = {
        {"no CSV account file", FileLines({"Date,ID"}), true},
        {"a line that cannot be read", FileLines({"Folio,Account,Type", "abc,Cash,2"}), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QFile file(path(QStringLiteral("in.csv")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.bytes);
        // Closing writes out the buffered bytes, so the reader finds the complete file.
        file.close();
        const AccountFileLoadResult read =
            OpenFormOfPattern(QStringLiteral("*.csv")).read(file.fileName(), OpenBook(2), TestToday, {});
        ASSERT_FALSE(read.ok());
        // Rejected contents carry a refusal and the number 0; the missing file further down is the
        // opposite case, identified by its number.
        EXPECT_EQ(read.errorNumber, 0);
        EXPECT_EQ(read.refusalStandsAlone, c.standsAlone) << read.refusal.toStdString();
    }
    const AccountFileLoadResult missing =
        OpenFormOfPattern(QStringLiteral("*.txt")).read(path(QStringLiteral("none.txt")), OpenBook(2), TestToday, {});
    EXPECT_EQ(missing.errorNumber, ErrFileNotFound);
}
